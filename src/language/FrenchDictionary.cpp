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
        // The damaged player files, the second copy of the game, names the files cannot hold and
        // the pad's text viewer
        {QStringLiteral("A damaged record in the player file %1 could not be read and was set aside."),
         QStringLiteral("Un enregistrement endommag\u00e9 du fichier de joueurs %1 n'a pas pu \u00eatre lu et a \u00e9t\u00e9 mis de c\u00f4t\u00e9.")},
        {QStringLiteral("The record of %1 was damaged and could not be read: %1 starts as a new player."),
         QStringLiteral("L'enregistrement de %1 \u00e9tait endommag\u00e9 et n'a pas pu \u00eatre lu : %1 recommence comme nouveau joueur.")},
        {QStringLiteral("The file as it was is kept as %1."),
         QStringLiteral("Le fichier tel qu'il \u00e9tait est conserv\u00e9 sous le nom %1.")},
        {QStringLiteral("Brannock is already open on the player files in %1."),
         QStringLiteral("Brannock est d\u00e9j\u00e0 ouvert sur les fichiers de joueurs de %1.")},
        {QStringLiteral("A name may not hold the character %1."),
         QStringLiteral("Un nom ne peut pas contenir le caract\u00e8re %1.")},
        {QStringLiteral("A name may be at most %1 characters long."),
         QStringLiteral("Un nom ne peut pas d\u00e9passer %1 caract\u00e8res.")},
        {QStringLiteral("Unable to open file"), QStringLiteral("Impossible d'ouvrir le fichier")},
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
