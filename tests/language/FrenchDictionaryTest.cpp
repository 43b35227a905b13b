// The French dictionary: the texts it must give exactly, exact key matching, repeated keys, the
// rows composed from the players' names and trophy totals, and that every key the game's windows
// and messages pass has a French text.
#include "language/Captions.h"
#include "language/FrenchDictionary.h"
#include "language/Language.h"
#include "mainwindow/frmPad.h"
#include "support/WindowTest.h"

#include <QAction>
#include <QSet>

namespace {

// Line separator inside the dictionary's texts of several lines.
const QString CRLF = QStringLiteral("\r\n");

// Fixture with French chosen and fixed names for both players, so composed rows insert known
// names.
class FrenchDictionaryTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Language 1 makes Translate answer from the French dictionary.
        HumanPlayer.Language = Tagged::int16(1);
        HumanPlayer.Name = QStringLiteral("Player 1");
        // This opponent name has a dictionary row of its own, so composed rows show its French
        // form.
        ComputerPlayer.Name = QStringLiteral("The Godfather");
    }
};

// Translate uses the current language and composes rows from the players' names. It gives back the
// key when French has no row. TranslateFrench, used elsewhere, gives "" for a missing row.
QString T(const char* key)
{
    return Translate(QString::fromUtf8(key));
}

// Every key the dictionary answers, as the game's texts pass them.
const char* const kKeys[] = {
    "The following selection", "Mega Winner 1 Trophy", "Mega Winner", "Computer Mega Winner 1 Trophy",
    "Computer Mega Winner", "Computers Crib", "Computer will select a card", "Player wins", "Computer wins",
    "Computer will select a cut", "Computer Deals", "Has been Double Skunked", "was Double Skunked by",
    "Player has Skunked", "Player was Skunked", "New Game", "We have a tie", "It's Your Crib", "Your Cards are Ready",
    "to set your hand", "Deal Cards", "Your hand is ready", "Click cards to begin", "Pick a Card",
    "Click your hand to begin", "Please Cut the cards", "Player's Turn", "That card will go over 31", "Your Crib",
    "Computers Turn", "Your Turn", "Deal", "Click", "Discard 2 into the crib", "One", "Go", "Pair", "Pair of",
    "Straight", "Fifteen for 2 points", "for 2 points", "One Straight for", "Straight for", "points", "Points",
    "Straights of", "for", "Straights for", "Standard Flush for 4 points",
    "In the crib you must have all five cards as a flush to receive points",
    "Standard Flush including the Start Card for 5 points",
    "Jack's suit matches the Start Card suit for 1 extra point", "2 points for a pair", "6 points for a triple pair",
    "12 points for a quadruple pair", "2 points for Fifteen", "points for a straight", "2 points for Thirty-One",
    "1 point for a Go", "Points for Hand", "Zero point Hand", "One point hand", "Total points in the hand",
    "Points for Crib", "Clubs", "Diamonds", "Hearts", "Spades", "Unkown Suit", "Ace", "Aces", "Two", "Twos", "Three",
    "Threes", "Four", "Fours", "Five", "Fives", "Six", "Sixes", "Seven", "Sevens", "Eight", "Eights", "Nine", "Nines",
    "Ten", "Tens", "Jack", "Jacks", "Queen", "Queens", "King", "Kings", "Unknown", "Click cards when ready",
    "has accepted", "score", "Total Points", "Are you sure that you have a Zero point hand",
    "You may not enter negative values", "You may not enter a value above 29", "The score of", "is correct and",
    "will receive a 1 point bonus", "did not miscount", "overcounted and will be set back to 1 point instead of",
    "overcounted and will be set back to", "points instead of", "will receive 1 point for finding an overcount of",
    "in a Zero point hand", "point hand", "will receive", "points for finding an overcount of", "in a", "will lose",
    "point for undercounting a", "point hand by submitting a score of", "points for undercounting a",
    "will still win despite overcounting", "found 1 point missed by", "found", "points missed by",
    "still won despite undercounting", "receives", "for overcounting a", "For a Net Total of",
    "low on resource memory", "Memory Manager", "Print B & W", "Clear all", "View in Notepad", "Print complete on",
    "Print Manager", "Unable to create file", "Score Keeper", "Print Color", "Default", "Part of Selection",
    "Current Selection", "Download More Sounds", "Cribbage Sound Selection(s)", "Load Sound for", "Test File",
    "Double Click to Edit", "Stretch Cards", "View Points by Board", "Allow Double Skunks",
    "Don't Allow Double Skunks", "Apply", "Cancel", "Defaults", "No Animation", "Background Music", "None", "Music",
    "Difficulty Level", "Easy", "Normal", "Expert", "Muggins During hand count", "Odds of Computer Miscount",
    "Lowest Card wins Crib", "Alternate Crib after each game", "Losing player gets Crib",
    "Display Keyboard shortcuts", "Press [Enter] to click Card Deck", "View score beside Cribbage Board",
    "Turn over cards that have been played", "Red", "Blue", "Green", "Bold", "Comments",
    "Click Color to set this item", "Preview", "Exit", "Background", "Font", "Lines", "Card Decks", "Speed Play",
    "Fast", "Medium", "Large", "Preferences", "Permit Double Skunks", "Color", "Customize", "Rules", "Language",
    "Save on Exit", "Show My Stars", "Show Trophies", "Sound", "Don't Allow Opponent to Cheer", "View Scoring Pad",
    "Win", "Board", "Twenty-Nine", "Classic", "Quick Sprints", "Lost and Found", "Peg Color", "Wins to get a Trophy",
    "Alternate Crib After Each Game", "Allow for Re-Deal", "Group", "blip", "click", "fireworks", "el zero", "pair",
    "straight", "nobs", "English go", "English fifteen", "English thirtyone", "English byebye", "French go",
    "French fifteen", "French thirtyone", "French byebye", "User Cheer", "Other Cheer", "come back", "Bye-bye!",
    "Triple Pair", "Quadruple Pair", "Fifteen", "Thirty-One", "El  Zero",
    "The following selection is selected by the user", "of", "Start Card", "Use Selection",
    "Possibilities (click to sort)", "Average", "Hand", "Avg.", "User Selection", "Crib Tutor", "Crib", "Notes",
    "Suggested Hand Selection", "Crib Value", "with", "trophy", "trophies", "Trophy Leader", "Trophy Leaders",
    "() - Denotes Total Trophies", "Red - Player's game scores",
    "Up to Date Cribbage tournament scores being played around the world.", "Cribbage World Tournament Action",
    "Confirm", "Wins", "Losses", "Player", "Players Stats", "Current Wins", "Current Losses", "Hand Avg", "Crib Avg",
    "Wins Against", "Losses Against", "Avg Points Pegging", "Best Points Pegging", "Avg Points Lost Pegging",
    "Best Hand", "Best Crib", "Total Games", "Player Name", "Player List", "Ratio", "Remove", "File Manager",
    "Are you sure you want to remove", "from all records", "Skunks", "Skunked", "Unable to Create strDataFileName",
    "Unable to Open strDataFileName", "Trophies", "Win Avg", "This name is being used by a computer opponent",
    "Are you sure you want to reset ALL averages", "Trophies will remain intact",
    "Are you sure you want to reset your averages", "and", "Welcome to Brannock", "Contact me", "File", "By", "Print",
    "About", "All those playing Brannock",
    "I would also like to give a special thanks to the following people for their help", "Brannock", "Tobiah Reeve",
    "The Godfather", "Marta Quell", "Velourian", "Dr. Evil", "Dunstan Ivey", "King Nobs", "Turkey Man", "Special K",
    "January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
    "December", "will select a cut", "Deals", "will select a card", "Nobs", "has Double Skunked",
    "was just Double Skunked by", "has Skunked", "was just Skunked by",
};

// The size check pins the list at 329 keys, so a key added to the list but not counted shows up.
// Each key must be listed once and give a non-empty French text, including the composed rows.
TEST_F(FrenchDictionaryTest, EveryKeyHasAFrenchTextOfItsOwn)
{
    EXPECT_EQ(std::size(kKeys), 329u);
    // Catches a key written twice in the list, which would hide a key that was never listed.
    QSet<QString> seen;
    for (const char* key : kKeys) {
        const QString k = QString::fromUtf8(key);
        EXPECT_FALSE(seen.contains(k)) << key << " is listed twice";
        seen.insert(k);
        // TranslateFrench is used directly, so a missing row gives an empty string here rather
        // than the key.
        EXPECT_FALSE(TranslateFrench(k).isEmpty()) << key << " has no French text";
    }
}

// One dictionary query and the exact text expected back.
struct Lookup {
    const char* key;
    QString french;  // "" when the dictionary has no row for the key
};

// Checks exact texts, shared texts and case-, space- and punctuation-exact matching. For a key
// that appears in more than one row, the first row's text is returned.
TEST_F(FrenchDictionaryTest, FixedRowsGiveTheirExactTextsAndKeysMatchExactly)
{
    const std::vector<Lookup> cases = {
        // Two keys share one text.
        {"Deal", "Donne"}, {"Deals", "Donne"}, {"Trophy Leader", "Meneur des Troph\u00e9es"}, {"Trophy Leaders", "Meneur des Troph\u00e9es"},
        // Case, spacing and punctuation count.
        {"Normal", "Normal"}, {"normal", ""}, {"Alternate Crib after each game", "Alternez Crib apr\u00e8s chaque jeu"},
        {"Alternate Crib After Each Game", "Alterner le Crib \u00e0 chaque partie"}, {"points", "points"}, {"Points", "Points"},
        {"El  Zero", "Gros Z\u00e9ro"}, {"El Zero", ""}, {"Normal ", ""}, {"Normal.", ""}, {"", ""},
        // The first row of a repeated key answers.
        {"Your Turn", "C'est votre tour"}, {"point hand", "main de . . . point(s)"}, {"Current Selection", "S\u00e9lection actuelle"},
        {"We have a tie", "Nous avons une \u00e9galit\u00e9"}, {"Your Cards are Ready", "Vos Cartes sont Pr\u00eates"},
        {"Points for Hand", "points pour la Main"}, {"trophies", "troph\u00e9es"}, {"has accepted", "a accept\u00e9"},
        {"overcounted and will be set back to 1 point instead of", "a calcul\u00e9 en trop et va \u00eatre recul\u00e9 de 1 point au lieu de"},
        {"overcounted and will be set back to", "a calcul\u00e9 en trop et va \u00eatre recul\u00e9 \u00e0"},
        {"will receive 1 point for finding an overcount of", "va se voir accorder 1 point pour avoir trouv\u00e9 un trop calcul\u00e9 de"},
        {"in a Zero point hand", "dans une main valant Z\u00e9ro point"}, {"will receive", "va se voir accorder"},
        {"points for finding an overcount of", "points pour avoir trouv\u00e9 un trop calcul\u00e9 de"},
        // Texts quoted word for word.
        {"That card will go over 31", "Cette carte va d\u00e9passer 31"}, {"Discard 2 into the crib", "\u00c9carter 2 cartes dans le crib"},
        {"Please Cut the cards", "Veuillez Couper les Cartes"}, {"It's Your Crib", "C'est Votre Crib"}, {"Pair of", "Paire de"},
        {"Standard Flush including the Start Card for 5 points", "Flush Standard incluant la carte de d\u00e9part pour  5 points"},
        {"Jack's suit matches the Start Card suit for 1 extra point",
         "La Couleur de Valet correspond \u00e0 la couleur de la Carte de D\u00e9part pour 1 point extra"},
        {"One point hand", "1 point pour la Main"}, {"You may not enter a value above 29", "Vous ne pouvez pas entrer une valeur d\u00e9passant 29"},
        {"points missed by", "points que ... n'a pas mentionn\u00e9"}, {"Lowest Card wins Crib", "Carte la plus basse gagne le Crib"},
        {"View Points by Board", "Afficher le pointage \u00e0 c\u00f4t\u00e9 de la planche"},
        {"View score beside Cribbage Board", "Afficher le pointage \u00e0 c\u00f4t\u00e9 de la planche"},
        {"Press [Enter] to click Card Deck", "Appuyez [Enter] pour cliquer Jeu de Cartes"}, {"Cancel", "Canceller"},
        {"Score Keeper", "Tableau Cumulatif"}, {"Print Manager", "gestionnaire d'imprimante"},
        {"Unable to Open strDataFileName", "Impossible d'Ouvrir Fichier de Donn\u00e9es"},
        {"() - Denotes Total Trophies", "() - Indique le Nombre Total de Troph\u00e9es"},
        // The words the composed rows look up.
        {"Click", "Cliquez"}, {"Pair", "Paire"}, {"Straight", "Suite"}, {"Nobs", "Nob"}, {"Go", "Go"}, {"Fifteen", "Quinze"},
        {"Thirty-One", "Trente et Un"}, {"Bye-bye!", "Bye-bye!"}, {"Color", "Couleur"}, {"will select a card", "va choisir une carte"},
        {"will select a cut", "va couper les cartes"}, {"has Double Skunked", "a Double-Skunk\u00e9"},
        {"was just Double Skunked by", "vient d'\u00eatre Double-Skunk\u00e9 par"}, {"has Skunked", "a Skunk\u00e9"},
        {"was just Skunked by", "vient d'\u00eatre Skunk\u00e9 par"},
        // The sound list's entries delegate to those words.
        {"click", "Cliquez"}, {"el zero", "Gros Z\u00e9ro"}, {"pair", "Paire"}, {"straight", "Suite"}, {"nobs", "Nob"},
        {"English go", "Go Anglais"}, {"English fifteen", "Quinze Anglais"}, {"English thirtyone", "Trente et Un Anglais"},
        {"English byebye", "Bye-bye! Anglais"}, {"French go", "Go"}, {"French fifteen", "Quinze"}, {"French thirtyone", "Trente et Un"},
        {"French byebye", "Bye-bye!"}, {"Peg Color", "Couleur de Cheville"},
        // Suits, the misspelt unknown suit, ranks in both forms.
        {"Clubs", "Tr\u00e8fle"}, {"Diamonds", "Carreau"}, {"Hearts", "Coeur"}, {"Spades", "Pique"}, {"Unkown Suit", "inconnu couleur"},
        {"Ace", "As"}, {"Aces", "As"}, {"Four", "Quatre"}, {"Fours", "Quatres"}, {"Five", "Cinq"}, {"Fives", "Cinqs"}, {"Sixes", "Six"},
        {"Tens", "Dix"}, {"Jack", "Valet"}, {"Queens", "Dames"}, {"Kings", "Rois"}, {"Unknown", "Inconnu"},
        // The computer opponents' default names.
        {"Brannock", "Brannock"}, {"Tobiah Reeve", "Tobiah Reeve"}, {"The Godfather", "Le Parrain"}, {"Marta Quell", "Marta Quell"},
        {"Velourian", "Velourian"}, {"Dr. Evil", "Morvande"}, {"Dunstan Ivey", "Chevalier Rus\u00e9"}, {"King Nobs", "Rio de Nob"},
        {"Turkey Man", "Quasimodo"}, {"Special K", "Sp\u00e9cial K"},
        // Months; a month the system wrote in another language finds nothing.
        {"January", "Janvier"}, {"February", "F\u00e9vrier"}, {"March", "Mars"}, {"April", "Avril"}, {"May", "Mai"}, {"June", "Juin"},
        {"July", "Juillet"}, {"August", "Ao\u00fbt"}, {"September", "Septembre"}, {"October", "Octobre"}, {"November", "Novembre"},
        {"December", "D\u00e9cembre"}, {"Janvier", ""}, {"Dezember", ""},
    };
    // TranslateFrench is called directly, so a key with no row must return the empty string its
    // case expects.
    for (const Lookup& c : cases) EXPECT_EQ(TranslateFrench(QString::fromUtf8(c.key)), c.french) << c.key;
}

// Composed rows build their text from the current names: the player's name as set and the
// opponent's name in its French form. For example, "Computers Turn" with the opponent's default
// name gives "Tour de Le Parrain".
TEST_F(FrenchDictionaryTest, ComposedRowsPutTheNamesWhereFrenchWantsThem)
{
    const std::vector<Lookup> cases = {
        {"Player has Skunked", "Player 1 a Skunk\u00e9 Le Parrain!!"},
        {"Has been Double Skunked", "Player 1 a Double-Skunk\u00e9 Le Parrain!!"},
        {"was Double Skunked by", "Player 1 vient d'\u00eatre Double-Skunk\u00e9 par Le Parrain!!"},
        {"Player was Skunked", "Player 1 vient d'\u00eatre Skunk\u00e9 par Le Parrain!!"},
        {"Computers Turn", "Tour de Le Parrain"},
        {"Computers Crib", "Crib de Le Parrain"},
        {"Computer will select a card", "Le Parrain va choisir une carte"},
        {"Computer will select a cut", "Le Parrain va couper les cartes"},
        {"Computer Deals", "Le Parrain Donne"},
        {"Player wins", "Player 1 Gagne"},
        {"Computer wins", "Le Parrain Gagne"},
    };
    // Translate, not TranslateFrench, because these texts depend on the names at the time of the
    // call.
    for (const Lookup& c : cases) EXPECT_EQ(Translate(QString::fromUtf8(c.key)), c.french) << c.key;

    // An opponent name with its own row is translated before being inserted, giving "Morvande
    // Gagne".
    ComputerPlayer.Name = QStringLiteral("Dr. Evil");
    EXPECT_EQ(T("Computer wins"), QStringLiteral("Morvande Gagne"));
    // A renamed opponent has no row: the rows carry the name as it is.
    ComputerPlayer.Name = QStringLiteral("Aunt Maud");
    EXPECT_EQ(T("Computers Turn"), QStringLiteral("Tour de Aunt Maud"));
    // An opponent bearing the player's name keeps its mark.
    ComputerPlayer.Name = QStringLiteral("PLAYER 1");
    EXPECT_EQ(T("Computer wins"), QStringLiteral("PLAYER 1 (Pone) Gagne"));
    // An opponent named like a composed message is shown as its name, never composed again.
    ComputerPlayer.Name = QStringLiteral("Computers Turn");
    EXPECT_EQ(T("Computers Turn"), QStringLiteral("Tour de Computers Turn"));
}

// The count shown is the saved trophies plus the unsaved ones, for example 4 + 1 = 5 and 40 + 2 =
// 42. The "1 Trophy" keys show 1 and the singular form even when both counts are 0. The computer's
// messages use the opponent's French name as the subject.
TEST_F(FrenchDictionaryTest, TrophyMessagesCountSavedAndUnsavedTrophies)
{
    // The winner line is followed by two line separators, which leaves a blank line before the
    // count.
    const QString winner = QStringLiteral("Vous \u00eates un Mega Super Cool Gagnant(e)!") + CRLF + CRLF;
    HumanPlayer.Trophies = 4;
    HumanCounters.Trophies = 1;
    // 4 saved plus 1 unsaved gives "5 Trophées".
    EXPECT_EQ(T("Mega Winner"), winner + QStringLiteral("Vous avez maintenant 5 Troph\u00e9es."));
    HumanPlayer.Trophies = 0;
    HumanCounters.Trophies = 0;
    // With both counts at zero the plural form is still used: "0 Trophées".
    EXPECT_EQ(T("Mega Winner"), winner + QStringLiteral("Vous avez maintenant 0 Troph\u00e9es."));
    EXPECT_EQ(T("Mega Winner 1 Trophy"), winner + QStringLiteral("Vous avez maintenant 1 Troph\u00e9e."));
    ComputerPlayer.Trophies = 40;
    ComputerCounters.Trophies = 2;
    EXPECT_EQ(T("Computer Mega Winner"), QStringLiteral("Le Parrain \u00eates un Mega Super Cool Gagnant(e)!") + CRLF + CRLF +
                                             QStringLiteral("Le Parrain avez maintenant 42 Troph\u00e9es."));
    EXPECT_EQ(T("Computer Mega Winner 1 Trophy"), QStringLiteral("Le Parrain \u00eates un Mega Super Cool Gagnant(e)!") + CRLF + CRLF +
                                                      QStringLiteral("Le Parrain avez maintenant 1 Troph\u00e9e."));
}

// Texts of several lines keep their CRLF separators and their leading spaces. The welcome text
// splits into six lines, and every line after the first checked here starts with two spaces.
TEST_F(FrenchDictionaryTest, TextsOfSeveralLinesKeepTheirLineBreaksAndSpaces)
{
    const QStringList welcome = T("Welcome to Brannock").split(CRLF);
    ASSERT_EQ(welcome.size(), 6);
    EXPECT_EQ(welcome[0], QStringLiteral("Bienvenue \u00e0 Brannock,"));
    EXPECT_EQ(welcome[1], QStringLiteral("  J'esp\u00e8re sinc\u00e8rement que vous aimez le jeu."));
    EXPECT_TRUE(welcome[2].startsWith(QStringLiteral("  ")) && welcome[2].size() > 2);
    EXPECT_TRUE(welcome[3].startsWith(QStringLiteral("  ")) && welcome[3].size() > 2);
    EXPECT_EQ(welcome[5], QStringLiteral("  Encore Merci."));

    // Two lines with an empty line between them, which makes two CRLF pairs in a row.
    EXPECT_EQ(T("Allow Double Skunks"), QStringLiteral("Marquer 121 avant que l'adversaire n'atteigne 61 \u00e9gale 3 gains.") + CRLF +
                                            CRLF + QStringLiteral("Marquer 121 avant que l'adversaire n'atteigne 91 \u00e9gale 2 gains."));
    // The three spaces after 91 are part of the text and must survive.
    EXPECT_TRUE(T("Don't Allow Double Skunks").endsWith(QStringLiteral("Marquer 91   avant que l'adversaire n'atteigne 61 \u00e9gale 2 gains.")));
    // Exactly one CRLF, so the text is two lines.
    EXPECT_EQ(T("low on resource memory").count(CRLF), 1);
    EXPECT_EQ(T("The following selection").count(CRLF), 1);
}

// Some of these keys, such as the margin and current-average lists, are not in kKeys, so this test
// also requires rows for them.
TEST_F(FrenchDictionaryTest, TheStatisticsListsHaveDistinctFrenchCaptions)
{
    // The statistics window finds a list by its caption: two lists with one caption would be one.
    const char* const lists[] = {"Trophies", "Wins", "Losses", "Win Avg", "Skunks", "Skunked", "Best Hand", "Hand Avg", "Best Crib",
                                 "Crib Avg", "Total Games", "Avg Points Pegging", "Avg Points Lost Pegging", "Best Points Pegging",
                                 "Avg Margin of Victory", "Avg Margin of Defeat", "Current Wins", "Current Losses", "Current Win Avg",
                                 "Wins Against", "Losses Against"};
    QSet<QString> captions;
    for (const char* key : lists) {
        const QString french = TranslateFrench(QString::fromUtf8(key));
        EXPECT_FALSE(french.isEmpty()) << key;
        // A French caption already used by an earlier list makes two lists share one caption.
        EXPECT_FALSE(captions.contains(french)) << key << " shares its caption " << french.toStdString();
        captions.insert(french);
    }
}

// Checks the program's added messages, which have no English counterpart in kKeys.
TEST_F(FrenchDictionaryTest, TheMessagesTheProgramAddedHaveFrenchTexts)
{
    // The %1 placeholder survives Translate and is then filled by QString::arg, giving the
    // finished French sentence.
    EXPECT_EQ(Translate(QStringLiteral("The record of %1 is too long for the file.")).arg(QStringLiteral("Ann")),
              QStringLiteral("La fiche de Ann est trop longue pour le fichier."));
    for (const char* key : {"This score file is very long: only its last part is shown.", "Please enter a name.",
                            "A name may be at most %1 characters long.", "A name may not hold the character %1.",
                            "Cribbage Rules", "The Rules have been printed to", "2 points for Heels", "Heels",
                            "Another record of the player file %1 was damaged and could not be read: it was set aside."}) {
        // Only checks that a row exists; its wording is not fixed here.
        EXPECT_FALSE(TranslateFrench(QString::fromUtf8(key)).isEmpty()) << key;
    }
    // Placeholders survive the translation.
    EXPECT_TRUE(T("A name may be at most %1 characters long.").contains(QStringLiteral("%1")));
    EXPECT_TRUE(T("A name may not hold the character %1.").contains(QStringLiteral("%1")));
    // The refusals of an opponent's name and of a sound import.
    for (const char* key : {"is the name of the current player",
                            "The file is not a sound the game can play; the set keeps the sound it had."})
        EXPECT_FALSE(TranslateFrench(QString::fromUtf8(key)).isEmpty()) << key;
}

// In English a plain key comes back unchanged, while a composed key is still built from the
// opponent's name. In French an unknown key comes back as itself. With recording on, only that key
// is added to the missing list, not keys that have rows. Recording is switched off again before
// the test ends.
TEST_F(FrenchDictionaryTest, EnglishStaysEnglishAndAnUnknownKeyComesBack)
{
    HumanPlayer.Language = Tagged::int16(0);
    EXPECT_EQ(T("Deal"), QStringLiteral("Deal"));
    EXPECT_EQ(T("Computers Turn"), QStringLiteral("The Godfather's Turn"));
    HumanPlayer.Language = Tagged::int16(1);
    // Start recording the keys that French has no row for.
    RecordMissingFrench(true);
    EXPECT_EQ(T("No such key"), QStringLiteral("No such key"));
    EXPECT_EQ(T("Deal"), QStringLiteral("Donne"));
    EXPECT_EQ(MissingFrenchKeys(), QStringList{QStringLiteral("No such key")}) << "the keys French lacks are recorded";
    RecordMissingFrench(false);
}

// Window fixture with no names or tags set in advance; the test sets its own.
class FrenchWindowsTest : public WindowTest {};

// Switches the loaded main window and the scoring pad to French and back. The labels are rebuilt
// from their tags, and menu captions get their "&" access-key mark.
TEST_F(FrenchWindowsTest, TheLiveWindowsSwitchToFrenchAndBack)
{
    LoadMainWindow();
    FrmCrib& f = *frmCrib;
    HumanPlayer.Name = QStringLiteral("Ann");
    ComputerPlayer.Name = QStringLiteral("The Godfather");
    // "Your Turn" is not a composed key. French gives its dictionary text and English gives the
    // key itself.
    f.lblInfo->Tag = QStringLiteral("Your Turn");
    f.lblCrib->Tag = QStringLiteral("Computers Crib");

    SetLanguage(1);
    EXPECT_EQ(f.lblInfo->Caption(), QStringLiteral("C'est votre tour"));
    EXPECT_EQ(f.lblCrib->Caption(), QStringLiteral("Crib de Le Parrain"));
    // The "&" in front comes from the caption set, not from the dictionary text "Planche".
    EXPECT_EQ(f.mnuBoard->title(), QStringLiteral("&Planche"));
    EXPECT_EQ(f.mnuViewScoringPad->text(), QStringLiteral("&Afficher le Tableau Cumulatif"));
    // The "Re-" prefix is joined to the French for "Deal".
    EXPECT_EQ(f.lblReDeal->Caption(), QStringLiteral("Re-Donne"));
    EXPECT_EQ(Pad().windowTitle(), QStringLiteral("Tableau Cumulatif"));
    // The dictionary's "&" is a letter of the caption, not an access key.
    EXPECT_EQ(Pad().mnuPrint->text(), QStringLiteral("Imprimer en N && B"));
    EXPECT_EQ(Pad().mnuClear->text(), QStringLiteral("Tout effacer"));

    SetLanguage(0);
    EXPECT_EQ(f.lblInfo->Caption(), QStringLiteral("Your Turn"));
    // The English crib label is composed from the opponent's name, with "crib" in lower case.
    EXPECT_EQ(f.lblCrib->Caption(), QStringLiteral("The Godfather's crib"));
    EXPECT_EQ(f.mnuBoard->title(), QStringLiteral("&Board"));
    EXPECT_EQ(Pad().windowTitle(), QStringLiteral("Score Keeper"));
    // In the menu text the doubled "&" shows one ampersand, the same as in the French text.
    EXPECT_EQ(Pad().mnuPrint->text(), QStringLiteral("Print B && W"));
}

}  // namespace
