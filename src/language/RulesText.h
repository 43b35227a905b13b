#pragma once
// The texts of the rules window: eight sections of a heading over a body, in English or in French.
// Bodies are paragraphs separated by CR LF, with an empty line between some of them.
#include <QString>
#include <array>

struct RulesSection {
    QString Heading;
    QString Body;
};

// The sections in their stacking and printing order: gratitude, object of the game, the deal,
// starting the game, playing the hands, card values, scoring during play, scoring of hands.
// French is a write-up of its own, in six sections; its last two headings are empty.
std::array<RulesSection, 8> RulesSections(bool french);

// The addresses of the three rules pages the window links to, without a scheme.
std::array<QString, 3> RulesLinks();
