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
        // The Preferences dialog: the "(New)" sound set, the sound-file browser and import, the
        // opponents' names
        {QStringLiteral("New"), QStringLiteral("Nouveau")},
        {QStringLiteral("Can Not Open"), QStringLiteral("Impossible d'ouvrir")},
        {QStringLiteral("The Following file is now missing:"), QStringLiteral("Le fichier suivant est maintenant introuvable :")},
        {QStringLiteral("The folder for a new sound set could not be made:"),
         QStringLiteral("Le dossier d'un nouveau jeu de sons n'a pas pu être créé :")},
        {QStringLiteral("The sound could not be copied into the sound set; the set keeps the sound it had."),
         QStringLiteral("Le son n'a pas pu être copié dans le jeu de sons ; le jeu garde le son qu'il avait.")},
        {QStringLiteral("cannot be the name of a computer opponent"),
         QStringLiteral("ne peut pas être le nom d'un adversaire de l'ordinateur")},
        {QStringLiteral("is already the name of another computer opponent"),
         QStringLiteral("est déjà le nom d'un autre adversaire de l'ordinateur")},
        {QStringLiteral("The new names of the computer opponents could not be saved."),
         QStringLiteral("Les nouveaux noms des adversaires de l'ordinateur n'ont pas pu être enregistrés.")},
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
