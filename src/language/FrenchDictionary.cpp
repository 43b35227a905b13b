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
        // The statistics window and the tournament window
        {QStringLiteral("Options"), QStringLiteral("Options")},
        {QStringLiteral("To reset other player's statistics you must load that player from the \"File\" menu."),
         QStringLiteral("Pour remettre à zéro les statistiques d'un autre joueur, vous devez d'abord charger ce joueur "
                        "depuis le menu « Fichier ».")},
        {QStringLiteral("    No Statistics Available Yet"), QStringLiteral("    Aucune statistique disponible pour l'instant")},
        {QStringLiteral("with 1 trophy"), QStringLiteral("avec 1 trophée")},
        // The name checks of the player selection window
        {QStringLiteral("Please enter a name."), QStringLiteral("Veuillez entrer un nom.")},
        {QStringLiteral("A name may be at most %1 characters long."),
         QStringLiteral("Un nom ne peut pas dépasser %1 caractères.")},
        {QStringLiteral("A name may not hold the character %1."),
         QStringLiteral("Un nom ne peut pas contenir le caractère %1.")},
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
