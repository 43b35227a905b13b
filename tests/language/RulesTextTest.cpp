// The rules text as the player reads it: French elision, and the places where the text has to
// say what the game really does (the muggins bonus, an early end by a wide margin).
#include "language/RulesText.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString AllText(bool french)
{
    QString text;
    for (const RulesSection& section : RulesSections(french)) text += section.Heading + QStringLiteral("\r\n") + section.Body + QStringLiteral("\r\n");
    return text;
}

// "de", "le", "que"... before a vowel lose their vowel in French: "un jeu d'Odran", never "de Odran".
TEST(RulesTextTest, TheFrenchWriteUpElidesBeforeAVowel)
{
    static const QRegularExpression unElided(
        QStringLiteral("(?<![\\p{L}'])(?:[Dd]e|[Ll]e|[Ll]a|[Qq]ue|[Nn]e|[Jj]e|[Ss]e|[Mm]e|[Tt]e|[Cc]e) "
                       "[aeiouyàâéèêîôûAEIOUYÀÂÉÈÊÎÔÛ]\\p{L}*"));
    const QString text = AllText(true);
    QStringList found;
    for (auto it = unElided.globalMatch(text); it.hasNext();) found << it.next().captured(0);
    EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("un jeu d'Odran Velk")));
}

// Settling a right count gives the bonus only after a challenge with another figure, and an
// early end with a margin over 60 is announced and counted as a double skunk while the games-won
// peg moves 2 holes: both write-ups say so.
TEST(RulesTextTest, TheRulesSayWhatTheGameDoes)
{
    struct Case {
        const char* what;
        bool french;
        const char* phrase;
    };
    const Case cases[] = {
        {"bonus only when challenged", false, "bonus point when it was challenged with another figure"},
        {"no bonus for an accepted count", false, "a count that is accepted earns no bonus"},
        {"early end over 60", false, "(91 to 30, say), the game is announced as a double skunk"},
        {"early end, the match", false, "the games-won peg moves 2 holes"},
        {"bonus only when challenged", true, "Un compte exact que l'adversaire conteste avec un autre total vaut 1 point de bonus"},
        {"no bonus for an accepted count", true, "un compte accepté ne rapporte pas de bonus"},
        {"early end over 60", true, "(91 à 30, par exemple), la partie est annoncée comme un double-skunk"},
        {"early end, the match", true, "la cheville des parties gagnées n'avance que de 2 trous"},
    };
    for (const Case& c : cases) {
        const QString text = AllText(c.french).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.phrase))) << c.what << (c.french ? " (French)" : " (English)");
    }
    EXPECT_FALSE(AllText(false).contains(QStringLiteral("there are no double skunks")));
}

}  // namespace
