// Reading the scores back from the scoring pad's log, as whole-game tests check them against the pegs.
#include "language/Language.h"
#include "support/TestSupport.h"

#include <QRegularExpression>

int PadScore(int seat)
{
    const QString name = seat == PlayerSeat ? HumanPlayer.Name : Translate(ComputerPlayer.Name);
    const QRegularExpression tagged(QStringLiteral("^\\[%1\\] \\[(\\d+)\\]").arg(QRegularExpression::escape(name)));
    const QRegularExpression reached(QStringLiteral("^\\[%1\\]  (\\d+) Points\\.").arg(QRegularExpression::escape(name)));
    for (auto it = PadEntries.rbegin(); it != PadEntries.rend(); ++it) {
        QRegularExpressionMatch m = tagged.match(*it);
        if (!m.hasMatch()) m = reached.match(*it);
        if (m.hasMatch()) return m.captured(1).toInt();
    }
    return 0;
}
