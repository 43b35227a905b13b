// The Computer Opponents tab: the ten roster names read from the opponents' file into their
// boxes, and the names the player changed written back at their slots.
#include "options/OpponentNames.h"

#include "common/GameState.h"
#include "language/Language.h"
#include "mainwindow/frmCrib.h"
#include "options/frmOptions.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/RecordFile.h"
#include "players/PlayerData.h"
#include "players/Players.h"
#include "players/RecordCodec.h"

#include <QFileInfo>
#include <QLineEdit>

namespace {

// The messages whose text is composed with the players' names: an opponent called so would make
// the message compose itself again.
const char* const kComposedKeys[] = {
    "Mega Winner 1 Trophy",         "Mega Winner",          "Computer Mega Winner 1 Trophy", "Computer Mega Winner",
    "Computers Turn",               "Computers Crib",       "Computer will select a card",   "Computer will select a cut",
    "Computer Deals",               "Player wins",          "Computer wins",                 "Has been Double Skunked",
    "Has Been Doouble Skunked",     "was Double Skunked by", "Player has Skunked",           "Player was Skunked",
};

QString RosterPath()
{
    return players::PlayerFilePath(QStringLiteral("cmc.dat"));
}

// Whether the roster file holds records: false (and the file made, empty, when it was missing)
// for a missing or empty file.
bool RosterHasRecords()
{
    const QString path = RosterPath();
    platform::SetNormalAttributes(path);
    const QFileInfo info(platform::ResolvePath(path));
    if (info.exists() && info.size() > 0) return true;
    platform::RecordFile file(path, records::kPlayerSlotLength);
    if (file.Open()) file.Close();
    return false;
}

void ShowNameBox(FrmOptions& f, size_t k, bool filled)
{
    QLineEdit* box = f.txtComputerPlayer[k];
    box->setEnabled(filled);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, filled ? QColor(Qt::white) : f.palette().color(QPalette::Window));
    box->setPalette(pal);
    f.lblComputerPlayers[k]->SetForeColor(filled ? platform::RgbValue(0, 0, 0) : platform::RgbValue(192, 192, 192));
}

}  // namespace

QString OpponentNameProblem(const QString& name, int index, const std::array<QString, 10>& names)
{
    // The roster file holds names as a player file does.
    if (const QString problem = PlayerNameProblem(name); !problem.isEmpty()) return problem;
    for (const char* key : kComposedKeys)
        if (name.compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
            return name + QLatin1Char(' ') + Translate(QStringLiteral("cannot be the name of a computer opponent")) +
                   QLatin1Char('.');
    if (name.compare(HumanPlayer.Name, Qt::CaseInsensitive) == 0)
        return name + QLatin1Char(' ') + Translate(QStringLiteral("is the name of the current player")) + QLatin1Char('.');
    for (int j = 0; j < static_cast<int>(names.size()); ++j)
        if (j != index && names[static_cast<size_t>(j)].compare(name, Qt::CaseInsensitive) == 0)
            return name + QLatin1Char(' ') + Translate(QStringLiteral("is already the name of another computer opponent")) +
                   QLatin1Char('.');
    return {};
}

void LoadOpponentNames(FrmOptions& f)
{
    std::array<bool, 10> filled{};
    if (RosterHasRecords()) {
        platform::RecordFile file(RosterPath(), records::kPlayerSlotLength);
        if (file.Open()) {
            const qint64 count = std::min<qint64>(file.RecordCount(), 10);
            for (qint64 i = 1; i <= count; ++i) {
                PlayerRecord record;
                // A record that cannot be read keeps its box closed, so nothing is written over it.
                if (!players::ReadPlayerSlot(file, i, record)) continue;
                const size_t k = static_cast<size_t>(i - 1);
                f.txtComputerPlayerTag[k] = record.Name;
                f.txtComputerPlayer[k]->setText(record.Name);
                filled[k] = true;
            }
            file.Close();
        }
    }
    for (size_t k = 0; k < filled.size(); ++k) ShowNameBox(f, k, filled[k]);
}

void SaveOpponentNames(FrmOptions& f)
{
    // The names every slot will carry: a changed box is checked against them in order, so of two
    // boxes given one name only the first takes it.
    std::array<QString, 10> names = f.txtComputerPlayerTag;
    std::array<QString, 10> accepted{};
    for (size_t k = 0; k < names.size(); ++k) {
        QLineEdit* box = f.txtComputerPlayer[k];
        const QString name = box->text().trimmed();
        if (!box->isEnabled() || box->text() == f.txtComputerPlayerTag[k] || name.isEmpty()) continue;
        if (name == f.txtComputerPlayerTag[k]) {
            box->setText(name);  // only blanks around it were added: nothing to store
            continue;
        }
        const QString problem = OpponentNameProblem(name, static_cast<int>(k), names);
        if (!problem.isEmpty()) {
            platform::MsgBox(problem, platform::vbExclamation, QStringLiteral("Brannock"));
            continue;
        }
        names[k] = name;
        accepted[k] = name;
    }
    if (std::all_of(accepted.begin(), accepted.end(), [](const QString& n) { return n.isEmpty(); })) return;
    if (!RosterHasRecords()) return;

    platform::RecordFile file(RosterPath(), records::kPlayerSlotLength);
    if (!file.Open()) {
        platform::MsgBox(Translate(QStringLiteral("The new names of the computer opponents could not be saved.")) +
                             QStringLiteral("\n") + file.ErrorString(),
                         platform::vbExclamation, QStringLiteral("Brannock"));
        return;
    }
    const qint64 count = std::min<qint64>(file.RecordCount(), 10);
    for (qint64 i = 1; i <= count; ++i) {
        const size_t k = static_cast<size_t>(i - 1);
        if (accepted[k].isEmpty()) continue;
        PlayerRecord record;
        // The record goes back to its own slot i, whatever number it carries inside.
        if (!players::ReadPlayerSlot(file, i, record)) continue;
        record.Name = accepted[k];
        if (!players::WritePlayerSlot(file, i, record)) {
            platform::MsgBox(Translate(QStringLiteral("The new names of the computer opponents could not be saved.")) +
                                 QStringLiteral("\n") + file.ErrorString(),
                             platform::vbExclamation, QStringLiteral("Brannock"));
            continue;
        }
        QLineEdit* box = f.txtComputerPlayer[k];
        const QString old = f.txtComputerPlayerTag[k];
        f.txtComputerPlayerTag[k] = accepted[k];
        box->setText(accepted[k]);
        if (old == ComputerPlayer.Name) {
            ComputerPlayer.Name = accepted[k];
            HumanPlayer.Game.OpponentName = accepted[k];
            if (frmCrib && PlayerSeat >= 0 && PlayerSeat <= 1)
                frmCrib->lblColor[static_cast<size_t>(1 - PlayerSeat)]->SetCaption(Translate(accepted[k]));
        }
    }
    file.Close();
}
