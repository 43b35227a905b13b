// What the end of a match asks of the players' records until the tournament lands: the
// per-opponent tallies are kept for real; the tournament round plays no matches yet.
#include "common/GameState.h"
#include "players/Players.h"

#include <QStringList>

QString IncrementOpponentCount(const QString& listText, const QString& name)
{
    const QString cr = QStringLiteral("\r");
    QString text = listText;
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);  // the record's padding
    QStringList lines = text.split(cr);
    for (QString& line : lines) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0 || line.left(equals).compare(name, Qt::CaseInsensitive) != 0) continue;
        line = line.left(equals + 1) + QString::number(line.mid(equals + 1).trimmed().toInt() + 1);
        return lines.join(cr);
    }
    return text + cr + name + QStringLiteral("=1");
}

// The tournament plays no matches yet.
void PlayWorldTournamentRound(PlayerRecord&, PlayerRecord&, int16_t, int16_t, int16_t, int16_t) {}
