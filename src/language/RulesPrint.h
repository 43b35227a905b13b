#pragma once
// Printing the rules: a header line with the byline and the title, then every section as an empty
// line, its heading and its body word-wrapped to the page. A section that does not fit in what is
// left of a page goes whole to a new page headed "Page n".
#include "language/RulesText.h"

#include <QString>
#include <QStringList>
#include <functional>

// Word wrap of Body against Width, with TextWidth measuring a text (the widest of its lines). Line
// ends are made CR LF first; paragraphs end at their CR LF, a line broken at a space keeps that
// space at its end and the next line starts without leading spaces. A word wider than Width is cut
// between characters, so every line taken shortens the body. The rest of a body whose every
// paragraph fits comes back whole as one entry, CR LF pairs inside.
QStringList WrapRulesBody(QString Body, double Width, const std::function<double(const QString&)>& TextWidth);

// Prints the sections under Title as one document on the default printer. False when no printer
// is available (nothing is printed); DeviceName then stays as it was.
bool PrintRules(const std::array<RulesSection, 8>& Sections, const QString& Title, QString& DeviceName);
