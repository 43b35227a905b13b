// The French dictionary: one constant table from English key to French text. A row either holds
// a fixed text or builds its text when it is looked up (rows that name the players or the
// trophy totals); the first row with an equal key answers.
#include "language/FrenchDictionary.h"

#include "board/Board.h"
#include "common/GameState.h"
#include "language/Language.h"

#include <vector>

namespace {

// One dictionary entry. A row built as {key, text} leaves compose at its default null, so the
// fixed text answers. A row built as {key, {}, lambda} leaves text empty and lets the lambda
// answer. The lambdas capture nothing, which is what lets them convert to the plain function
// pointer below. A recipe therefore cannot hold state of its own and must read everything it needs
// from globals at the time it is called.
struct FrenchRow {
    // Compared with QString equality, so case, spacing and punctuation all count. For example,
    // "Deal" and "Deals", "click" and "Click", and "Trophies" and "trophies" are separate rows
    // with separate answers.
    QString key;
    // Empty in every composed row. A fixed text may span several lines joined by CRLF, and it is
    // built once with the table.
    QString text;                      // the fixed text, or
    // Called again on every lookup of its key, so a name or trophy count that changed since the
    // last lookup shows up in the next text. When this pointer is set, TranslateFrench never reads
    // text.
    QString (*compose)() = nullptr;    // the recipe of a text built at lookup time
};

// Carriage return plus line feed put between the lines of a multi-line message. Two in a row, as
// in the "Mega Winner" texts, leave an empty line between the two sentences.
const QString CRLF = QStringLiteral("\r\n");

// Reads a key from a narrow string literal as UTF-8 and passes it through the general Translate
// rather than straight to TranslateFrench. The answer therefore follows whatever language
// Translate serves. Every key the recipes below hand to T ("Deals", "Click", "Color", "El  Zero",
// "Go" and so on) is a fixed-text row of this table. So when Translate answers from here, the
// nested lookup stops after one level instead of composing again. For example, "Peg Color" yields
// "Couleur de Cheville".
QString T(const char* key) { return Translate(QString::fromUtf8(key)); }
// The human player's name goes into the text as stored, never translated, so a player name that
// matches a key stays unchanged.
QString Player() { return HumanPlayer.Name; }
// Rows that show the opponent's name take it from OpponentDisplayName() (language/Language.h),
// never from Translate(ComputerPlayer.Name): their keys are the English message keys, and a name
// equal to one of those keys must not compose its own message again.
QString Opponent() { return OpponentDisplayName(); }
// Trophy totals: the saved count and the count not yet saved, as the player files keep them
// (held at the top of the range).
QString PlayerTrophies() { return QString::number(TrophyTotal(HumanPlayer, HumanCounters)); }
// Same as PlayerTrophies, but for the computer opponent's record and counters. QString::number
// writes plain decimal digits with no grouping, so a total of 12 appears as "12".
QString OpponentTrophies() { return QString::number(TrophyTotal(ComputerPlayer, ComputerCounters)); }

// Builds the table on the first call and hands out the same object afterwards. The lookup scans
// rows in the order they appear here and stops at the first equal key. A row placed after another
// row with the same key could therefore never answer, so order matters when rows are added.
const std::vector<FrenchRow>& Rows()
{
    // A function-local static const is initialized once, on the first call, and the language
    // guarantees that this initialization is thread-safe. At that moment every fixed text is
    // built, including the ones joined with CRLF. Only the recipes wait until lookup. Plain string
    // literals become QString through its const char* constructor, which reads them as UTF-8, so
    // accented literals such as "Écarter 2 cartes dans le crib" keep their letters.
    static const std::vector<FrenchRow> rows = {
        // Game flow, turns and results
        {"The following selection",
         QStringLiteral("Cette sélection est basée sur l'analyse des meilleurs résultats prévisibles.") + CRLF +
             QStringLiteral("Cliquez sur les cartes pour les inverser de crib à votre main, et voyez les résultats.")},
        {"Mega Winner 1 Trophy",
         QStringLiteral("Vous êtes un Mega Super Cool Gagnant(e)!") + CRLF + CRLF + QStringLiteral("Vous avez maintenant 1 Trophée.")},
        {"Mega Winner", {},
         [] {
             // Inserts the human player's current trophy total. For a total of 3, the second line
             // reads "Vous avez maintenant 3 Trophées." The singular wording, "1 Trophée", is the
             // fixed row just above it under its own key, so this recipe never has to handle the
             // count of one.
             return QStringLiteral("Vous êtes un Mega Super Cool Gagnant(e)!") + CRLF + CRLF + QStringLiteral("Vous avez maintenant ") +
                    PlayerTrophies() + QStringLiteral(" Trophées.");
         }},
        {"Computer Mega Winner 1 Trophy", {},
         [] {
             // Fetches the opponent name twice, once per sentence, each time through
             // OpponentDisplayName. With the opponent shown as "Velourian", the text is "Velourian
             // êtes un Mega Super Cool Gagnant(e)!", two line breaks, then "Velourian avez
             // maintenant 1 Trophée."
             return Opponent() + QStringLiteral(" êtes un Mega Super Cool Gagnant(e)!") + CRLF + CRLF + Opponent() +
                    QStringLiteral(" avez maintenant 1 Trophée.");
         }},
        {"Computer Mega Winner", {},
         [] {
             // Same layout as the one-trophy row, but the count comes from OpponentTrophies at
             // lookup time. With 4 trophies, the text ends "Velourian avez maintenant 4 Trophées."
             return Opponent() + QStringLiteral(" êtes un Mega Super Cool Gagnant(e)!") + CRLF + CRLF + Opponent() +
                    QStringLiteral(" avez maintenant ") + OpponentTrophies() + QStringLiteral(" Trophées.");
         }},
        {"Computers Crib", {}, [] { return QStringLiteral("Crib de ") + Opponent(); }},
        {"Computer will select a card", {}, [] { return Opponent() + QStringLiteral(" ") + T("will select a card"); }},
        {"Player wins", {}, [] { return Player() + QStringLiteral(" Gagne"); }},
        {"Computer wins", {}, [] { return Opponent() + QStringLiteral(" Gagne"); }},
        {"Computer will select a cut", {}, [] { return Opponent() + QStringLiteral(" ") + T("will select a cut"); }},
        {"Computer Deals", {}, [] { return Opponent() + QStringLiteral(" ") + T("Deals"); }},
        {"Has been Double Skunked", {},
         [] { return Player() + QStringLiteral(" ") + T("has Double Skunked") + QStringLiteral(" ") + Opponent() + QStringLiteral("!!"); }},
        {"was Double Skunked by", {},
         [] {
             // The human player's name always comes first and the opponent's last; only the phrase
             // between them, looked up through T, tells who skunked whom. With a player named
             // "Joueur" against "Velourian", and T answering from this table, the text is "Joueur
             // vient d'être Double-Skunké par Velourian!!".
             return Player() + QStringLiteral(" ") + T("was just Double Skunked by") + QStringLiteral(" ") + Opponent() +
                    QStringLiteral("!!");
         }},
        {"Player has Skunked", {},
         [] { return Player() + QStringLiteral(" ") + T("has Skunked") + QStringLiteral(" ") + Opponent() + QStringLiteral("!!"); }},
        {"Player was Skunked", {},
         [] { return Player() + QStringLiteral(" ") + T("was just Skunked by") + QStringLiteral(" ") + Opponent() + QStringLiteral("!!"); }},
        {"New Game", "Nouvelle Partie"},
        {"We have a tie", "Nous avons une égalité"},
        {"It's Your Crib", "C'est Votre Crib"},
        {"Your Cards are Ready", "Vos Cartes sont Prêtes"},
        {"to set your hand", "pour confirmer votre main"},
        {"Deal Cards", "Distribuer les Cartes"},
        {"Your hand is ready", "Votre main est prête"},
        {"Click cards to begin", "Cliquez sur les cartes pour commencer"},
        {"Pick a Card", "Choisissez une Carte"},
        {"Click your hand to begin", "Cliquez sur votre main pour commencer"},
        {"Please Cut the cards", "Veuillez Couper les Cartes"},
        {"Player's Turn", "Tour du Joueur"},
        {"That card will go over 31", "Cette carte va dépasser 31"},
        {"Your Crib", "Votre Crib"},
        {"Computers Turn", {}, [] { return QStringLiteral("Tour de ") + Opponent(); }},
        {"Your Turn", "C'est votre tour"},
        {"Deal", "Donne"},
        {"Deals", "Donne"},
        {"Click", "Cliquez"},
        {"Discard 2 into the crib", "Écarter 2 cartes dans le crib"},

        // Scoring explanations of the play and the show
        {"One", "Un"},
        {"Go", "Go"},
        {"Pair", "Paire"},
        {"Pair of", "Paire de"},
        {"Straight", "Suite"},
        {"Fifteen for 2 points", "Quinze pour 2 points"},
        {"for 2 points", "pour 2 points"},
        {"One Straight for", "Une Suite pour"},
        {"Straight for", "Suite pour"},
        {"points", "points"},
        {"Points", "Points"},
        {"Straights of", "Suites de"},
        {"for", "pour"},
        {"Straights for", "Suites pour"},
        {"Standard Flush for 4 points", "Flush Standard pour 4 points"},
        {"In the crib you must have all five cards as a flush to receive points",
         "Dans le crib, les cinq cartes doivent être de la même couleur pour marquer un flush"},
        {"Standard Flush including the Start Card for 5 points", "Flush Standard incluant la carte de départ pour  5 points"},
        {"Jack's suit matches the Start Card suit for 1 extra point",
         "La Couleur de Valet correspond à la couleur de la Carte de Départ pour 1 point extra"},
        {"2 points for a pair", "2 points pour une paire"},
        {"6 points for a triple pair", "6 points pour un brelan"},
        {"12 points for a quadruple pair", "12 points pour un carré"},
        {"2 points for Fifteen", "2 points pour Quinze"},
        {"points for a straight", "points pour une suite"},
        {"2 points for Thirty-One", "2 points pour Trente et Un"},
        {"1 point for a Go", "1 point pour un Go"},
        {"Points for Hand", "points pour la Main"},
        {"Zero point Hand", "Main valant Zéro point"},
        {"One point hand", "1 point pour la Main"},
        {"Total points in the hand", "points au total dans la main"},
        {"Points for Crib", "points pour le Crib"},

        // Card and suit names
        {"Clubs", "Trèfle"},
        {"Diamonds", "Carreau"},
        {"Hearts", "Coeur"},
        {"Spades", "Pique"},
        {"Unkown Suit", "inconnu couleur"},
        {"Ace", "As"},
        {"Aces", "As"},
        {"Two", "Deux"},
        {"Twos", "Deux"},
        {"Three", "Trois"},
        {"Threes", "Trois"},
        {"Four", "Quatre"},
        {"Fours", "Quatres"},
        {"Five", "Cinq"},
        {"Fives", "Cinqs"},
        {"Six", "Six"},
        {"Sixes", "Six"},
        {"Seven", "Sept"},
        {"Sevens", "Septs"},
        {"Eight", "Huit"},
        {"Eights", "Huits"},
        {"Nine", "Neuf"},
        {"Nines", "Neufs"},
        {"Ten", "Dix"},
        {"Tens", "Dix"},
        {"Jack", "Valet"},
        {"Jacks", "Valets"},
        {"Queen", "Dame"},
        {"Queens", "Dames"},
        {"King", "Roi"},
        {"Kings", "Rois"},
        {"Unknown", "Inconnu"},

        // Muggins
        {"Click cards when ready", "Cliquez sur les cartes quand vous êtes prêt(e)"},
        {"has accepted", "a accepté"},
        {"score", "pointage"},
        {"Total Points", "Total des Points"},
        {"Are you sure that you have a Zero point hand", "Êtes-vous sûr(e) d'avoir une main valant Zéro point"},
        {"You may not enter negative values", "Vous ne pouvez pas entrer de valeurs négatives"},
        {"You may not enter a value above 29", "Vous ne pouvez pas entrer une valeur dépassant 29"},
        {"The score of", "Le pointage de"},
        {"is correct and", "est exact et"},
        {"will receive a 1 point bonus", "va recevoir 1 point de bonus"},
        {"did not miscount", "n'a pas fait d'erreur de calcul"},
        {"overcounted and will be set back to 1 point instead of", "a calculé en trop et va être reculé de 1 point au lieu de"},
        {"overcounted and will be set back to", "a calculé en trop et va être reculé à"},
        {"points instead of", "points au lieu de"},
        {"will receive 1 point for finding an overcount of", "va se voir accorder 1 point pour avoir trouvé un trop calculé de"},
        {"in a Zero point hand", "dans une main valant Zéro point"},
        {"point hand", "main de . . . point(s)"},
        {"will receive", "va se voir accorder"},
        {"points for finding an overcount of", "points pour avoir trouvé un trop calculé de"},
        {"in a", "dans une"},
        {"will lose", "va perdre"},
        {"point for undercounting a", "point pour avoir sous-évalué une main de"},
        {"point hand by submitting a score of", "point(s) en déclarant un pointage de"},
        {"points for undercounting a", "points pour avoir sous-évalué une main de"},
        {"will still win despite overcounting", "gagne quand même malgré son calcul en trop"},
        {"found 1 point missed by", "a trouvé 1 point oublié par"},
        {"found", "a trouvé"},
        {"points missed by", "points que ... n'a pas mentionné"},
        {"still won despite undercounting", "a gagné quand même malgré son calcul insuffisant"},
        {"receives", "reçoit"},
        {"for overcounting a", "pour avoir surévalué une main de"},
        {"For a Net Total of", "Pour un Total Net de"},

        // Main window, scoring pad, printing and file messages
        {"low on resource memory",
         QStringLiteral("Vous êtes trop bas sur la mémoire de ressource pour afficher des utilisateurs.") + CRLF +
             QStringLiteral("S'il vous plaît réinitialisation et essai encore.")},
        {"Memory Manager", "Gestionnaire de Mémoire"},
        {"Print B & W", "Imprimer en N & B"},
        {"Clear all", "Tout effacer"},
        {"View in Notepad", "Ouvrir dans le Bloc-notes"},
        {"Print complete on", "Impression terminée sur"},
        {"Print Manager", "gestionnaire d'imprimante"},
        {"Unable to create file", "Impossible de créer le fichier"},
        {"Score Keeper", "Tableau Cumulatif"},
        {"Print Color", "Imprimer en Couleur"},

        // Options dialog: tabs, buttons and option captions
        {"Default", "Par défaut"},
        {"Part of Selection", "Fait partie de la sélection"},
        {"Current Selection", "Sélection actuelle"},
        {"Download More Sounds", "Télécharger d'autres Sons"},
        {"Cribbage Sound Selection(s)", "Sélection(s) de Sons de Cribbage"},
        {"Load Sound for", "Charger le Son pour"},
        {"Test File", "Tester le Fichier"},
        {"Double Click to Edit", "Double-cliquez pour modifier"},
        {"Stretch Cards", "Étirer les Cartes"},
        {"View Points by Board", "Afficher le pointage à côté de la planche"},
        {"Allow Double Skunks",
         QStringLiteral("Marquer 121 avant que l'adversaire n'atteigne 61 égale 3 gains.") + CRLF + CRLF +
             QStringLiteral("Marquer 121 avant que l'adversaire n'atteigne 91 égale 2 gains.")},
        {"Don't Allow Double Skunks",
         QStringLiteral("Marquer 121 avant que l'adversaire n'atteigne 91 égale 2 gains.") + CRLF + CRLF +
             QStringLiteral("Marquer 91   avant que l'adversaire n'atteigne 61 égale 2 gains.")},
        {"Apply", "Appliquer"},
        {"Cancel", "Canceller"},
        {"Defaults", "Valeurs par défaut"},
        {"No Animation", "Aucune Animation"},
        {"Background Music", "Musique de Fond"},
        {"None", "Aucune"},
        {"Music", "Musique"},
        {"Difficulty Level", "Niveau de Difficulté"},
        {"Easy", "Facile"},
        {"Normal", "Normal"},
        {"Expert", "Expert"},
        {"Muggins During hand count", "Muggins pendant le compte des mains"},
        {"Odds of Computer Miscount", "Risque d'erreur de l'ordinateur"},
        {"Lowest Card wins Crib", "Carte la plus basse gagne le Crib"},
        {"Alternate Crib after each game", "Alternez Crib après chaque jeu"},
        {"Losing player gets Crib", "Le perdant reçoit le Crib"},
        {"Display Keyboard shortcuts", "Afficher les raccourcis clavier"},
        {"Press [Enter] to click Card Deck", "Appuyez [Enter] pour cliquer Jeu de Cartes"},
        {"View score beside Cribbage Board", "Afficher le pointage à côté de la planche"},
        {"Turn over cards that have been played", "Retourner les cartes déjà jouées"},
        {"Red", "Rouge"},
        {"Blue", "Bleu"},
        {"Green", "Vert"},
        {"Bold", "Gras"},
        {"Comments", "Commentaires"},
        {"Click Color to set this item", "Cliquez sur une couleur pour cet élément"},
        {"Preview", "Aperçu"},
        {"Exit", "Sortir"},
        {"Background", "Arrière-plan"},
        {"Font", "Police"},
        {"Lines", "Lignes"},
        {"Card Decks", "Jeux de Cartes"},
        {"Speed Play", "Jeu Rapide"},
        {"Fast", "Rapide"},
        {"Medium", "Moyen"},
        {"Large", "Grand"},
        {"Preferences", "Préférences"},
        {"Permit Double Skunks", "Permettre les Double-Skunks"},
        {"Color", "Couleur"},
        {"Customize", "Personnaliser"},
        {"Rules", "Règlements"},
        {"Language", "Langue"},
        {"Save on Exit", "Sauvegarder en sortant"},
        {"Show My Stars", "Afficher mes Étoiles"},
        {"Show Trophies", "Afficher les Trophées"},
        {"Sound", "Son"},
        {"Don't Allow Opponent to Cheer", "Interdire les acclamations de l'adversaire"},
        {"View Scoring Pad", "Afficher le Tableau Cumulatif"},
        {"Win", "Victoire"},
        {"Board", "Planche"},
        {"Twenty-Nine", "Vingt-Neuf"},
        {"Classic", "Classique"},
        {"Quick Sprints", "Sprints Rapides"},
        {"Lost and Found", "Perdus et Retrouvés"},
        {"Peg Color", {}, [] { return T("Color") + QStringLiteral(" de Cheville"); }},
        {"Wins to get a Trophy", "Victoires pour un Trophée"},
        {"Alternate Crib After Each Game", "Alterner le Crib à chaque partie"},
        {"Allow for Re-Deal", "Permettre une nouvelle donne"},
        {"Group", "Groupe"},

        // Entries of the sound list
        {"blip", "bip"},
        {"click", {}, [] { return T("Click"); }},
        {"fireworks", "feux d'artifice"},
        {"el zero", {}, [] { return T("El  Zero"); }},
        {"pair", {}, [] { return T("Pair"); }},
        {"straight", {}, [] { return T("Straight"); }},
        {"nobs", {}, [] { return T("Nobs"); }},
        {"English go", {}, [] { return T("Go") + QStringLiteral(" Anglais"); }},
        {"English fifteen", {}, [] { return T("Fifteen") + QStringLiteral(" Anglais"); }},
        {"English thirtyone", {}, [] { return T("Thirty-One") + QStringLiteral(" Anglais"); }},
        {"English byebye", {}, [] { return T("Bye-bye!") + QStringLiteral(" Anglais"); }},
        {"French go", {}, [] { return T("Go"); }},
        {"French fifteen", {}, [] { return T("Fifteen"); }},
        {"French thirtyone", {}, [] { return T("Thirty-One"); }},
        {"French byebye", {}, [] { return T("Bye-bye!"); }},
        {"User Cheer", "Acclamation du Joueur"},
        {"Other Cheer", "Acclamation de l'Adversaire"},

        // Comment words of the game sounds
        {"come back", "Revenez-nous vite, hein!"},
        {"Bye-bye!", "Bye-bye!"},
        {"Triple Pair", "Brelan"},
        {"Quadruple Pair", "Carré"},
        {"Fifteen", "Quinze"},
        {"Thirty-One", "Trente et Un"},
        {"El  Zero", "Gros Zéro"},

        // Crib tutor
        {"The following selection is selected by the user",
         "Cette sélection est la vôtre. Cliquez sur les cartes pour les échanger entre le crib et la main."},
        {"of", "de"},
        {"Start Card", "Carte de Départ"},
        {"Use Selection", "Utiliser la Sélection"},
        {"Possibilities (click to sort)", "Possibilités (cliquez pour trier)"},
        {"Average", "Moyenne"},
        {"Hand", "Main"},
        {"Avg.", "Moy."},
        {"User Selection", "Sélection du Joueur"},
        {"Crib Tutor", "Guide de Crib"},
        {"Crib", "Crib"},
        {"Notes", "Notes"},
        {"Suggested Hand Selection", "Sélection de Main Suggérée"},
        {"Crib Value", "Valeur du Crib"},

        // Tournament window
        {"with", "avec"},
        {"trophy", "trophée"},
        {"trophies", "trophées"},
        {"Trophy Leader", "Meneur des Trophées"},
        {"Trophy Leaders", "Meneur des Trophées"},
        {"() - Denotes Total Trophies", "() - Indique le Nombre Total de Trophées"},
        {"Red - Player's game scores", "Rouge - Pointages des parties du joueur"},
        {"Up to Date Cribbage tournament scores being played around the world.",
         "Résultats à jour des tournois de Cribbage joués partout dans le monde."},
        {"Cribbage World Tournament Action", "Tournoi Mondial de Cribbage en Direct"},
        {"Confirm", "Confirmer"},

        // Players and statistics (the statistics window finds its list by caption: every list
        // caption has a French text of its own)
        {"Wins", "Victoires"},
        {"Losses", "Défaites"},
        {"Player", "Joueur"},
        {"Players Stats", "Statistiques des Joueurs"},
        {"Current Wins", "Victoires Actuelles"},
        {"Current Losses", "Défaites Actuelles"},
        {"Hand Avg", "Moyenne des Mains"},
        {"Crib Avg", "Moyenne des Cribs"},
        {"Wins Against", "Victoires Contre"},
        {"Losses Against", "Défaites Contre"},
        {"Avg Points Pegging", "Moyenne des Points au Jeu"},
        {"Best Points Pegging", "Meilleur Total au Jeu"},
        {"Avg Points Lost Pegging", "Moyenne des Points Cédés au Jeu"},
        {"Best Hand", "Meilleure Main"},
        {"Best Crib", "Meilleur Crib"},
        {"Total Games", "Total des Parties"},
        {"Player Name", "Nom du Joueur"},
        {"Player List", "Liste des Joueurs"},
        {"Ratio", "Ratio"},
        {"Remove", "Supprimer"},
        {"File Manager", "Gestionnaire de Fichiers"},
        {"Are you sure you want to remove", "Êtes-vous sûr(e) de vouloir supprimer"},
        {"from all records", "de tous les dossiers"},
        {"Skunks", "Skunks Infligés"},
        {"Skunked", "Skunks Subis"},
        {"Unable to Create strDataFileName", "Impossible de Créer le Fichier de Données"},
        {"Unable to Open strDataFileName", "Impossible d'Ouvrir Fichier de Données"},
        {"Trophies", "Trophées"},
        {"Win Avg", "Moyenne de Victoires"},
        {"This name is being used by a computer opponent", "Ce nom est déjà celui d'un adversaire de l'ordinateur"},
        {"Are you sure you want to reset ALL averages", "Êtes-vous sûr(e) de vouloir remettre TOUTES les moyennes à zéro"},
        {"Trophies will remain intact", "Les Trophées resteront intacts"},
        {"Are you sure you want to reset your averages", "Êtes-vous sûr(e) de vouloir remettre vos moyennes à zéro"},
        {"and", "et"},

        // Rules and about windows
        {"Welcome to Brannock",
         QStringLiteral("Bienvenue à Brannock,") + CRLF + QStringLiteral("  J'espère sincèrement que vous aimez le jeu.") + CRLF +
             QStringLiteral("  Il a été fait pour tous ceux qui aiment une partie de cartes entre amis au coin du feu,") + CRLF +
             QStringLiteral("  et chaque quinze-deux que vous comptez garde en vie un très vieux passe-temps.") + CRLF +
             QStringLiteral("  Bon, vous êtes attendus pour une coriace partie de Cribbage.  Bonne Chance, et je vous souhaite "
                            "beaucoup de Trophées.") +
             CRLF + QStringLiteral("  Encore Merci.")},
        {"Contact me", "Me contacter"},
        {"File", "Fichier"},
        {"By", "Par"},
        {"Print", "Imprimer"},
        {"About", "À propos"},
        {"All those playing Brannock", "Tous ceux qui jouent à Brannock"},
        {"I would also like to give a special thanks to the following people for their help",
         "Un merci tout spécial aux personnes suivantes pour leur aide"},

        // Default names of the computer opponents
        {"Brannock", "Brannock"},
        {"Tobiah Reeve", "Tobiah Reeve"},
        {"The Godfather", "Le Parrain"},
        {"Marta Quell", "Marta Quell"},
        {"Velourian", "Velourian"},
        {"Dr. Evil", "Morvande"},
        {"Dunstan Ivey", "Chevalier Rusé"},
        {"King Nobs", "Rio de Nob"},
        {"Turkey Man", "Quasimodo"},
        {"Special K", "Spécial K"},

        // Month names
        {"January", "Janvier"},
        {"February", "Février"},
        {"March", "Mars"},
        {"April", "Avril"},
        {"May", "Mai"},
        {"June", "Juin"},
        {"July", "Juillet"},
        {"August", "Août"},
        {"September", "Septembre"},
        {"October", "Octobre"},
        {"November", "Novembre"},
        {"December", "Décembre"},

        // Phrases the composed rows look up
        {"will select a cut", "va couper les cartes"},
        {"will select a card", "va choisir une carte"},
        {"Nobs", "Nob"},
        {"has Double Skunked", "a Double-Skunké"},
        {"was just Double Skunked by", "vient d'être Double-Skunké par"},
        {"has Skunked", "a Skunké"},
        {"was just Skunked by", "vient d'être Skunké par"},

        // Statistics lists that have no caption above
        {"Current Win Avg", "Moyenne de Victoires Actuelle"},
        {"Avg Margin of Victory", "Écart Moyen des Victoires"},
        {"Avg Margin of Defeat", "Écart Moyen des Défaites"},

        // Texts of the start card, the cards, the player files and the scoring pad
        {"Counts Hand", "compte sa Main"},
        {"Counts Crib", "compte son Crib"},
        {"Heels", "Talon"},
        {"2 points for Heels", "2 points pour le Talon"},
        {"Unknowns", "Inconnus"},
        {"Trophy", "Trophée"},
        {"What would you like to rename %1 to?", "Quel nouveau nom voulez-vous donner à %1?"},
        {"Already Exists", "existe déjà"},
        {"User Not Found", "Joueur introuvable"},
        {"Data Manager", "Gestionnaire de Données"},
        {"Not able to Create strDataFileName", "Impossible d'Écrire dans le Fichier de Données"},
        {"The record of %1 is too long for the file.", "La fiche de %1 est trop longue pour le fichier."},
        {"Please enter a name.", "Veuillez entrer un nom."},
        {"A name may be at most %1 characters long.", "Un nom ne peut pas dépasser %1 caractères."},
        {"A name may not hold the character %1.", "Un nom ne peut pas contenir le caractère %1."},
        {"This score file is very long: only its last part is shown.",
         "Ce fichier de pointage est très long : seule sa dernière partie est affichée."},
        {"Cirbbage Scores continued...", "Pointages de Cribbage (suite)..."},
        {"Page", "Page"},
        {"The card pictures were not found in the folder %1.", "Les images des cartes sont introuvables dans le dossier %1."},
        {"Please install the package %1 (on Debian or Ubuntu: sudo apt install %1) and start the game again. Until then "
         "the cards are shown as plain pictures.",
         "Veuillez installer le paquet %1 (sous Debian ou Ubuntu : sudo apt install %1) puis relancer le jeu. D'ici là, "
         "les cartes sont dessinées simplement."},

        // The rules window and its printing
        {"Cribbage Rules", "Règlements du Cribbage"},
        {"The Rules have been printed to", "Les règlements ont été imprimés sur"},
        {"No printer is available: the rules could not be printed.",
         "Aucune imprimante n'est disponible : les règlements n'ont pas pu être imprimés."},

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

        // The crib tutor's notice when the six dealt cards are not known
        {QStringLiteral("The crib tutor needs the six cards you were dealt, and they are no longer known in this hand."),
         QStringLiteral("Le Guide de Crib a besoin des six cartes qui vous ont été distribuées, mais elles ne sont plus connues dans cette donne.")},

        // The muggins prompts, buttons and messages
        {QStringLiteral("Count your hand"), QStringLiteral("Comptez votre main")},
        {QStringLiteral("Computer will count their hand"), QStringLiteral("L'ordinateur va compter sa main")},
        {QStringLiteral("Computer will count their Crib"), QStringLiteral("L'ordinateur va compter son Crib")},
        {QStringLiteral("Entered a score of:"), QStringLiteral("A inscrit un score de :")},
        {QStringLiteral("submitted a score of"), QStringLiteral("a propos\u00e9 un score de")},
        {QStringLiteral("point"), QStringLiteral("point")},
        {QStringLiteral("Accept"), QStringLiteral("Accepter")},
        {QStringLiteral("Decline"), QStringLiteral("Refuser")},

        // The statistics window and the tournament window
        {QStringLiteral("Options"), QStringLiteral("Options")},
        {QStringLiteral("To reset other player's statistics you must load that player from the \"File\" menu."),
         QStringLiteral("Pour remettre à zéro les statistiques d'un autre joueur, vous devez d'abord charger ce joueur "
                        "depuis le menu « Fichier ».")},
        {QStringLiteral("    No Statistics Available Yet"), QStringLiteral("    Aucune statistique disponible pour l'instant")},
        {QStringLiteral("with 1 trophy"), QStringLiteral("avec 1 trophée")},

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
        {QStringLiteral("Unable to open file"), QStringLiteral("Impossible d'ouvrir le fichier")},

        // The record of another player set aside by the repair of a player file
        {QStringLiteral("Another record of the player file %1 was damaged and could not be read: it was set aside."),
         QStringLiteral("Un autre enregistrement du fichier de joueurs %1 \u00e9tait endommag\u00e9 et n'a pas pu \u00eatre lu : il a "
                        "\u00e9t\u00e9 mis de c\u00f4t\u00e9.")},

        // The refused opponent names and sound imports
        {QStringLiteral("is the name of the current player"), QStringLiteral("est le nom du joueur actuel")},
        {QStringLiteral("The file is not a sound the game can play; the set keeps the sound it had."),
         QStringLiteral("Le fichier n'est pas un son que le jeu peut jouer ; le jeu de sons garde le son qu'il avait.")},
    };
    // A reference to the function-local static, valid for the rest of the program, so callers may
    // keep it and scan it as often as they like without copying the table.
    return rows;
}

}  // namespace

// Walks the whole table from the top for each call, comparing keys one by one. A key near the end,
// or one with no row, costs a comparison against every row. A composed row runs its recipe on each
// call, so two lookups of the same key can return different texts if a name or count changed in
// between.
QString TranslateFrench(const QString& key)
{
    // The order of the scan decides which row answers when two rows share a key: the one written
    // first wins.
    for (const FrenchRow& row : Rows()) {
        // The recipe takes precedence over the fixed text. Composed rows carry an empty text, so
        // answering from text for them would return "".
        if (row.key == key) return row.compose ? row.compose() : row.text;
    }
    // The default QString is a null string, which compares equal to an empty one. So a missing key
    // and a row whose answer is empty look the same to a caller that tests for "".
    return {};
}
