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
        // The crib tutor's notice when the six dealt cards are not known
        {QStringLiteral("The crib tutor needs the six cards you were dealt, and they are no longer known in this hand."),
         QStringLiteral("Le Guide de Crib a besoin des six cartes qui vous ont été distribuées, mais elles ne sont plus connues dans cette donne.")},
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
