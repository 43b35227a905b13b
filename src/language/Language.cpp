// The text lookup and the choice of language. Every text is written in English in the code and
// passed through Translate when it is shown: in French the French dictionary answers first; the
// English messages that carry names or trophy totals are composed here; any other key is its own
// English text.
#include "language/Language.h"

#include "board/Board.h"
#include "common/GameState.h"
#include "language/Captions.h"
#include "language/FrenchDictionary.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"
#include "platform/QtTexts.h"

#include <QAction>
#include <set>

namespace {

const QString CRLF = QStringLiteral("\r\n");

bool gRecordMissingFrench = false;
std::set<QString>& MissingFrench()
{
    static std::set<QString> keys;
    return keys;
}

QString P() { return HumanPlayer.Name; }
QString O() { return OpponentDisplayName(); }
// Trophy totals as the player files keep them (held at the top of the range).
QString Th() { return QString::number(TrophyTotal(HumanPlayer, HumanCounters)); }
QString Tc() { return QString::number(TrophyTotal(ComputerPlayer, ComputerCounters)); }

// One English message: its key, whether its text shows the opponent's name, and its text built
// at the moment of the lookup. A row without a key stands for the opponent's name itself.
struct EnglishRow {
    const char* key;
    bool usesOpponent;
    QString (*text)();
};

// In lookup order: the first equal key answers. The opponent's name comes after every literal
// key except the sound list's entries.
const EnglishRow kEnglishRows[] = {
    {"low on resource memory", false,
     [] { return QStringLiteral("You are too low on resource memory to Display Users.") + CRLF + QStringLiteral("Please re-boot and try again."); }},
    {"come back", false, [] { return QStringLiteral("You come back now, ya hear!"); }},
    {"The following selection", false,
     [] {
         return QStringLiteral("The following selection is based on best predictable outcomes.") + CRLF +
                QStringLiteral("Click on cards to switch them from the crib to the hand and see what the results are.");
     }},
    {"Mega Winner 1 Trophy", false,
     [] { return QStringLiteral("You're a Mega Super Duper Winner!") + CRLF + CRLF + QStringLiteral("You now have 1 Trophy."); }},
    {"Mega Winner", false,
     [] {
         return QStringLiteral("You're a Mega Super Duper Winner!") + CRLF + CRLF + QStringLiteral("You now have ") + Th() +
                QStringLiteral(" Trophies.");
     }},
    {"Computer Mega Winner 1 Trophy", true,
     [] {
         return O() + QStringLiteral(" is a Mega Super Duper Winner!") + CRLF + CRLF + O() + QStringLiteral(" now has 1 Trophy.");
     }},
    {"Computer Mega Winner", true,
     [] {
         return O() + QStringLiteral(" is a Mega Super Duper Winner!") + CRLF + CRLF + O() + QStringLiteral(" now has ") + Tc() +
                QStringLiteral(" Trophies.");
     }},
    {"The following selection is selected by the user", false,
     [] {
         return QStringLiteral("The following selection is selected by the user.") + CRLF +
                QStringLiteral("Click cards to switch with from crib to hand.");
     }},
    {"Welcome to Brannock", false,
     [] {
         return QStringLiteral("Welcome to Brannock,") + CRLF +
                QStringLiteral("  I really hope that you are enjoying the game.") + CRLF +
                QStringLiteral("  It was made for everyone who likes a friendly hand of cards by the fire,") + CRLF +
                QStringLiteral("  and every Fifteen-two you count keeps an old pastime alive.") + CRLF +
                QStringLiteral("  Well it looks like you've got a tough game of Cribbage to attend to, Good luck and many Trophies to you.") +
                CRLF + QStringLiteral("  Thanks again.");
     }},
    {"View Points by Board", false, [] { return QStringLiteral("View score beside Cribbage Board"); }},
    {"Computers Turn", true, [] { return O() + QStringLiteral("'s Turn"); }},
    {"Computers Crib", true, [] { return O() + QStringLiteral("'s crib"); }},
    {"Computer will select a card", true, [] { return O() + QStringLiteral(" will select a card"); }},
    {"Player wins", false, [] { return P() + QStringLiteral(" Wins"); }},
    {"Computer wins", true, [] { return O() + QStringLiteral(" Wins"); }},
    {"Computer will select a cut", true, [] { return O() + QStringLiteral(" will select a cut"); }},
    {"Computer Deals", true, [] { return O() + QStringLiteral(" Deals"); }},
    {"Has been Double Skunked", true, [] { return P() + QStringLiteral(" has Double Skunked ") + O() + QStringLiteral("!!"); }},
    // The misspelt key older versions left in a saved game's status line reads the same.
    {"Has Been Doouble Skunked", true, [] { return P() + QStringLiteral(" has Double Skunked ") + O() + QStringLiteral("!!"); }},
    {"was Double Skunked by", true, [] { return P() + QStringLiteral(" was just Double Skunked by ") + O() + QStringLiteral("!!"); }},
    {"Player has Skunked", true, [] { return P() + QStringLiteral(" has Skunked ") + O() + QStringLiteral("!!"); }},
    {"Player was Skunked", true, [] { return P() + QStringLiteral(" was just Skunked by ") + O() + QStringLiteral("!!"); }},
    {"Allow Double Skunks", false,
     [] {
         return QStringLiteral("Score 121 before your opponent scores 61 for 3 wins.") + CRLF + CRLF +
                QStringLiteral("Score 121 before your opponent scores 91 for 2 wins.");
     }},
    {"Don't Allow Double Skunks", false,
     [] {
         return QStringLiteral("Score 121 before your opponent scores 91 for 2 wins.") + CRLF + CRLF +
                QStringLiteral("Score 91   before your opponent scores 61 for 2 wins.");
     }},
    {"Permit Double Skunks", false, [] { return QStringLiteral("Allow Double Skunks"); }},
    {nullptr, false, nullptr},  // the opponent's name
    {"English go", false, [] { return QStringLiteral("go"); }},
    {"English fifteen", false, [] { return QStringLiteral("fifteen"); }},
    {"English thirtyone", false, [] { return QStringLiteral("thirtyone"); }},
    {"English byebye", false, [] { return QStringLiteral("byebye"); }},
};

// The opponent's name, with " (Pone)" when the player bears the same name in any letter case.
QString NameWithPone(const QString& name)
{
    if (QString::compare(HumanPlayer.Name, name, Qt::CaseInsensitive) == 0) return name + QStringLiteral(" (Pone)");
    return name;
}

// True when Key is the key of a message that shows the opponent's name.
bool IsOpponentMessageKey(const QString& key)
{
    for (const EnglishRow& row : kEnglishRows) {
        if (row.key && row.usesOpponent && key == QLatin1String(row.key)) return true;
    }
    return false;
}

}  // namespace

QString OpponentDisplayName()
{
    const QString& name = ComputerPlayer.Name;
    // An opponent named like one of the messages that show the opponent's name would compose that
    // message inside itself without end: such a name is shown as it is.
    if (IsOpponentMessageKey(name)) return NameWithPone(name);
    return Translate(name);
}

QString Translate(const QString& key, const QString& /*extra*/)
{
    if (HumanPlayer.Language.toInt() == 1) {
        const QString french = TranslateFrench(key);
        if (!french.isEmpty()) return french;
        if (gRecordMissingFrench) MissingFrench().insert(key);
    }
    for (const EnglishRow& row : kEnglishRows) {
        if (!row.key) {
            if (key == ComputerPlayer.Name) return NameWithPone(key);
        } else if (key == QLatin1String(row.key)) {
            return row.text();
        }
    }
    return key;
}

void SetLanguage(int language)
{
    const int16_t value = static_cast<int16_t>(language);
    HumanPlayer.Language = Tagged::int16(value);
    // Qt's own buttons and menus speak the language the texts are looked up in.
    platform::UseFrenchQtTexts(value == 1);

    // Each step stands on its own: a window that is not there is skipped.
    if (frmCrib) {
        for (QAction* item : frmCrib->mnuLanguage) {
            if (item) item->setChecked(false);
        }
        QAction* checked = frmCrib->mnuLanguage[value == 1 ? 1 : 0];
        if (checked) checked->setChecked(true);
        TranslateMainForm(*frmCrib);
    }
    TranslatePadForm(Pad());
}

void RecordMissingFrench(bool on)
{
    gRecordMissingFrench = on;
    MissingFrench().clear();
}

QStringList MissingFrenchKeys()
{
    QStringList keys;
    for (const QString& key : MissingFrench()) keys << key;
    return keys;
}
