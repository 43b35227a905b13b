// The French dictionary: one constant table from English key to French text. A row either holds
// a fixed text or builds its text when it is looked up (rows that name the players or the
// trophy totals); the first row with an equal key answers.
#include "language/FrenchDictionary.h"

#include <vector>

namespace {

struct FrenchRow {
    QString key;
    QString text;                      // the fixed text, or
    QString (*compose)() = nullptr;    // the recipe of a text built at lookup time
};

// Rows that show the opponent's name take it from OpponentDisplayName() (language/Language.h),
// never from Translate(ComputerPlayer.Name): their keys are the English message keys, and a name
// equal to one of those keys must not compose its own message again.
const std::vector<FrenchRow>& Rows()
{
    static const std::vector<FrenchRow> rows = {
        // The muggins prompts, buttons and messages
        {QStringLiteral("Count your hand"), QStringLiteral("Comptez votre main")},
        {QStringLiteral("Computer will count their hand"), QStringLiteral("L'ordinateur va compter sa main")},
        {QStringLiteral("Computer will count their Crib"), QStringLiteral("L'ordinateur va compter son Crib")},
        {QStringLiteral("Entered a score of:"), QStringLiteral("A inscrit un score de :")},
        {QStringLiteral("submitted a score of"), QStringLiteral("a propos\u00e9 un score de")},
        {QStringLiteral("point"), QStringLiteral("point")},
        {QStringLiteral("Accept"), QStringLiteral("Accepter")},
        {QStringLiteral("Decline"), QStringLiteral("Refuser")},
    };
    return rows;
}

}  // namespace

QString TranslateFrench(const QString& key)
{
    for (const FrenchRow& row : Rows()) {
        if (row.key == key) return row.compose ? row.compose() : row.text;
    }
    return {};
}
