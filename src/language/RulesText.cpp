// The rules of six-card cribbage for two players as this game plays them, in English and in a
// French write-up of its own.
#include "language/RulesText.h"

#include <initializer_list>

namespace {

// Paragraphs joined by CR LF; an empty paragraph is an empty line.
QString Lines(std::initializer_list<const char*> lines)
{
    // Builds the body of one section. The separator goes before every line except the first, so
    // the result never ends in CR LF. For example, {"a", "", "b"} gives "a", CR LF, CR LF, "b":
    // the empty paragraph becomes an empty line between two breaks. An empty list gives an empty
    // string.
    QString text;
    bool first = true;
    for (const char* line : lines) {
        // CR LF is the line end that WrapRulesBody normalises to and ends paragraphs at. Joining
        // with it here means each listed string prints as its own paragraph, and an empty string
        // prints as a blank line.
        if (!first) text += QStringLiteral("\r\n");
        text += QString::fromUtf8(line);
        // Cleared after the first append, so from the second line on every line is preceded by
        // exactly one CR LF.
        first = false;
    }
    return text;
}

// The English rules as eight heading and body pairs. The array size fixes the count, and the order
// here is the order PrintRules prints them in, since it walks the array from first to last.
// Headings end in a colon and are printed as written; they are not passed through Translate.
std::array<RulesSection, 8> EnglishSections()
{
    // The outer braces initialise the std::array aggregate, and the inner braces initialise its
    // built-in array. Each element is a RulesSection built from {heading, body}. The whole array
    // is built anew on every call.
    return {{
        {QStringLiteral("My gratitude:"),
         Lines({
             "Thank you for playing Brannock. I hope it brings you many good games.",
             "",
             "The game follows the standard rules of six-card cribbage for two players, as it is played at home and in "
             "clubs, with one rule you can choose: double skunks. The peg board is marked with an [S] between holes 90 "
             "and 91, the skunk line, and a [D] between holes 60 and 61, the double-skunk line.",
             "",
             "Under the standard rules (\"Allow Double Skunks\" ticked in the preferences) the first side to reach 121 "
             "wins the game. If the loser has not passed the [S] (90 points or fewer), the game is a skunk and counts as "
             "2 wins; if the loser has not even passed the [D] (60 points or fewer), it is a double skunk and counts as "
             "3 wins.",
             "",
             "With \"Allow Double Skunks\" unchecked, which is how the game starts, no game moves the games-won peg 3 "
             "holes. Instead, as soon as one side passes the [S] (91 points or more) while the other has not yet passed "
             "the [D] (fewer than 61 points), the game ends at once: it is a skunk worth 2 wins, and a new game starts. "
             "When the winner's lead is then more than 60 points (91 to 30, say), the game is announced as a double skunk "
             "and the statistics count it as one, 3 games won or lost (fewer when it ends the match), while the "
             "games-won peg moves 2 holes as for any skunk.",
             "",
             "You never need to remember what comes next: the line beside the table always tells you what to do.",
         })},
        {QStringLiteral("Object of Game:"),
         Lines({
             "The object of the game is to be the first to score 121 points, pegging them on the board as they are "
             "made. A game can be won at any point, during the play or in the middle of the count of the hands: as "
             "soon as a peg reaches the game hole the game is over and nothing more is counted. The non-dealer counts "
             "first, which can decide a close game.",
             "",
             "While double skunks are not allowed, passing the [S] before the other player passes the [D] also wins the "
             "game (see above).",
             "",
             "Every game won moves the winner's peg on the games-won board at the top left of the table: 1 hole for a "
             "win, 2 for a skunk, 3 for a double skunk. The first player to win 5 games (or 10, when you choose the "
             "long match in the preferences) wins the match and a trophy, and a new match begins.",
         })},
        {QStringLiteral("The Deal:"),
         Lines({
             "At the start of a game each player cuts the deck, and the lowest card wins the crib (the King is high and "
             "the Ace low; equal cards cut again). The preferences can change this: the crib can instead alternate "
             "after each game, or go to the player who lost the last game.",
             "",
             "After each hand the deal passes to the other player, so the crib alternates from hand to hand. The dealer "
             "shuffles and deals two cards at a time until each player holds six.",
             "",
             "Each player then lays two of the six cards face down into the crib. The crib belongs to the dealer and is "
             "counted as a third hand at the end. Into your own crib, lay cards that score well together; into your "
             "opponent's, avoid fives, pairs and cards that make fifteen.",
         })},
        {QStringLiteral("Starting the Game:"),
         Lines({
             "When both players have discarded, the non-dealer cuts the rest of the deck and the top card of the lower "
             "part is turned face up on the pack: the start card. It is never played, but in the show it counts as a "
             "fifth card with each hand and with the crib.",
             "",
             "If the start card is a Jack, the dealer pegs 2 points at once (\"two for his heels\").",
         })},
        {QStringLiteral("Playing the Hands:"),
         Lines({
             "The play begins with the non-dealer, who lays a card face up. The players then take turns, each laying "
             "one card and adding its value to the running count of the cards played, which is shown beside the names "
             "at the top of the table.",
             "",
             "The count may never go past 31. A player who cannot lay a card without passing 31 says \"Go\", and the "
             "other player must go on laying cards for as long as the count stays at 31 or under. The player who laid "
             "the last card then pegs 1 point for the go, or 2 points for reaching exactly 31.",
             "",
             "The count then starts again from zero, the player who did not lay the last card leading, and the play "
             "goes on until all eight cards have been laid. The very last card of the play scores 1 point for the go, "
             "or 2 if it makes 31.",
         })},
        {QStringLiteral("Card Values:"),
         Lines({
             "Kings, Queens and Jacks count 10, the other cards their face value, and the Ace counts 1.",
         })},
        {QStringLiteral("Scoring During Play:"),
         Lines({
             "Points made during the play are pegged at once:",
             "  Go: 1 point to the player who lays the last card of a count.",
             "  Thirty-one: 2 points in all (the go is included).",
             "  Fifteen: 2 points for bringing the count to exactly 15.",
             "  Pair: 2 points for laying a card of the same rank as the card just played.",
             "  Three of a kind: 6 points.  Four of a kind: 12 points.",
             "  Run: 1 point for each card when the last three or more cards laid form a sequence in any order (4, 6, "
             "5 scores 3; then a 7 scores 4). Suits do not matter, and the Ace is always low.",
             "",
             "Only the cards laid since the count last started from zero can make pairs and runs: the cards of a "
             "finished count of 31 do not count with the next one.",
         })},
        {QStringLiteral("Scoring of Hands:"),
         Lines({
             "When all eight cards have been played, the hands are counted (the show) in this order: the non-dealer's "
             "hand, the dealer's hand, then the dealer's crib. Each counts together with the start card:",
             "  Fifteens: 2 points for every different combination of cards that adds up to 15.",
             "  Pairs: 2 points for each pair; three of a kind 6 points; four of a kind 12 points.",
             "  Runs: 1 point for each card of a sequence of three or more; every different run counts.",
             "  Flush: 4 points when the four cards of a hand share one suit, 5 when the start card does too. The "
             "crib scores a flush only with all five cards, start card included, of one suit.",
             "  Nobs: 1 point for the Jack of the start card's suit.",
             "",
             "Examples: 3, 4, 5, 5 is a double run worth 8 (two runs of three and a pair); 3, 4, 5, 6, 6 is a double "
             "run of four worth 10; 3, 3, 3, 4, 5 is a triple run worth 15; fifteens come on top of these. The best "
             "hand is 29: three fives and the Jack in hand with the fourth five, of the Jack's suit, as the start card, "
             "counting 16 for eight fifteens, 12 for four of a kind and 1 for nobs.",
             "",
             "Muggins: with \"Muggins During hand count\" ticked in the preferences, nobody counts for you. Each player "
             "types the count of his own hand and crib, and the other player either accepts it or calls muggins with a "
             "figure of his own. A count that was right earns its owner a bonus point when it was challenged with another "
             "figure; a count that is accepted earns no bonus. A count that was too high is set "
             "back and the challenger takes the points it was over; a count that was too low gives the challenger the "
             "points that were missed. In both cases the challenger gains only what his own figure shows, and a "
             "challenger whose figure goes past the true count (below it for a count that was too high, above it for "
             "one that was too low) loses the difference. The computer makes mistakes too, as often as the preferences "
             "allow: watch its counts.",
         })},
    }};
}

// The French rules, with their own layout and content rather than a line-by-line rendering of the
// English. The type demands eight entries here too. The last two have an empty heading, so
// PrintSection still prints its blank line and then an empty heading line. Each of those entries
// therefore opens with two 12-point blank lines before its body.
std::array<RulesSection, 8> FrenchSections()
{
    // Same aggregate form as the English list. The section count must stay eight, so a French
    // section cannot be added or removed without changing RulesSection's array type everywhere it
    // is used.
    return {{
        {QStringLiteral("Remerciements:"),
         Lines({
             "Merci de jouer à Brannock! Ce jeu a été conçu pour les amateurs de cribbage, débutants comme experts.",
             "",
             "Vous trouverez ci-dessous :",
             "  · 1 - But du jeu",
             "  · 2 - Nombre de joueurs pour Brannock ©",
             "  · 3 - Le crib",
             "  · 4 - Déroulement de la partie",
             "  · 5 - Combinaisons de points",
             "",
             "Brannock © : un jeu d'Odran Velk.",
             "Traduction française : Lucienne Ferrand.",
         })},
        {QStringLiteral("But du jeu"),
         Lines({
             "Le but du jeu est d'être le premier à marquer 121 points, que l'on avance trou par trou sur la planche de "
             "121 trous. La partie se termine dès qu'une cheville atteint le dernier trou, même au milieu du compte des "
             "mains.",
             "",
             "Le perdant qui n'a pas dépassé la ligne [S] (90 points ou moins) est « skunké » : la partie compte pour 2 "
             "victoires. S'il n'a même pas dépassé la ligne [D] (60 points ou moins), il est « double-skunké » et la "
             "partie compte pour 3 victoires, si les double-skunks sont permis dans les préférences. Sinon, la partie "
             "s'arrête dès qu'un joueur atteint 91 points pendant que l'autre en a moins de 61 : c'est un skunk, qui "
             "compte pour 2 victoires. Si l'écart dépasse alors 60 points (91 à 30, par exemple), la partie est annoncée "
             "comme un double-skunk et les statistiques la comptent ainsi, pour 3 parties gagnées ou perdues (moins si "
             "elle termine le match), mais la cheville des parties gagnées n'avance que de 2 trous, comme pour tout "
             "skunk.",
             "",
             "Le premier à gagner 5 parties (ou 10 pour un long match) remporte le match et un trophée.",
             "",
             "Chaque donne se joue en deux temps : le jeu, où l'on pose les cartes à tour de rôle jusqu'à 31, puis le "
             "compte des mains et du crib.",
             "",
             "Valeur des cartes : le Roi, la Dame et le Valet valent 10, l'As vaut 1, les autres cartes leur valeur.",
         })},
        {QStringLiteral("Nombre de joueurs pour Brannock © :"),
         Lines({
             "Deux joueurs : vous et l'ordinateur. Chacun reçoit six cartes et en écarte deux dans le crib.",
             "",
             "À l'écran il reste donc trois mains de quatre cartes : la vôtre, celle de votre adversaire et le crib.",
         })},
        {QStringLiteral("Le crib"),
         Lines({
             "Le crib appartient au donneur, qui change à chaque donne. Il reste face cachée pendant le jeu et n'est "
             "retourné et compté qu'à la fin, dans la deuxième phase.",
             "",
             "Écartez de bonnes cartes dans votre propre crib, et évitez de donner des cinq ou des paires à celui de "
             "votre adversaire. Le Guide de Crib (touche F4) vous montre les meilleurs écarts possibles.",
         })},
        {QStringLiteral("Déroulement de la partie"),
         Lines({
             "Cliquez sur le paquet pour distribuer les cartes. Quand les écarts sont faits, le joueur qui ne donne pas "
             "coupe le paquet et la carte de départ est retournée. Si c'est un Valet, le donneur marque 2 points (le "
             "talon).",
             "",
             "Le jeu : à tour de rôle, en commençant par le joueur qui ne donne pas, chacun pose une carte et annonce "
             "le total. Le total ne doit jamais dépasser 31. Celui qui ne peut plus jouer dit « Go » ; l'autre continue "
             "tant qu'il le peut. La dernière carte posée vaut 1 point (le go), ou 2 points si le total fait exactement "
             "31. On repart ensuite de zéro jusqu'à ce que les huit cartes soient jouées.",
             "",
             "Pendant le jeu on marque aussi : 2 points pour un total de 15, 2 points pour une paire, 6 pour un brelan, "
             "12 pour un carré, et 1 point par carte pour une suite de trois cartes ou plus, dans n'importe quel ordre.",
             "",
             "Deuxième phase : on compte la main du joueur qui ne donne pas, puis celle du donneur, puis le crib, "
             "chacune avec la carte de départ.",
         })},
        {QStringLiteral("Combinaisons de points"),
         Lines({
             "Le compte peut être automatique ou manuel. En mode manuel (Muggins), chacun inscrit le total de sa main ; "
             "l'adversaire l'accepte ou crie « Muggins » avec son propre total. Un compte exact que l'adversaire conteste "
             "avec un autre total vaut 1 point de bonus à son auteur ; un compte accepté ne rapporte pas de bonus. Un "
             "compte trop élevé est ramené au bon total, et celui qui l'a relevé gagne les points en "
             "trop ; un compte trop bas lui donne les points oubliés. Celui qui conteste avec un total qui dépasse le "
             "bon compte dans l'autre sens perd la différence. L'ordinateur peut se tromper lui aussi : surveillez ses "
             "comptes!",
             "",
             "  Quinze : 2 points pour chaque combinaison de cartes qui totalise 15.",
             "  Trente et un : 2 points pendant le jeu.",
             "  Paire : 2 points ; brelan : 6 points ; carré : 12 points.",
             "  Suite : 1 point par carte pour trois cartes ou plus qui se suivent.",
             "  Flush : 4 points pour quatre cartes de même couleur dans la main, 5 avec la carte de départ. Le crib "
             "ne marque un flush que si ses cinq cartes sont de la même couleur.",
             "  Nob : 1 point pour le Valet de la couleur de la carte de départ.",
             "",
             "La meilleure main possible vaut 29 : trois cinq et le Valet en main, avec comme carte de départ le "
             "quatrième cinq, de la couleur du Valet.",
             "",
             "Les préférences permettent de choisir la difficulté, la vitesse, la planche, les sons et la musique. "
             "Les statistiques de chaque joueur sont conservées d'une partie à l'autre, et le jeu se joue en français "
             "ou en anglais (menu Fichier, Langue).",
         })},
        {QString(),
         Lines({
             "D'autres options vous attendent dans les préférences : le Muggins, le jeu rapide, les double-skunks et la "
             "longueur des matchs. Le menu Aide vous permet aussi de consulter les mises à jour du jeu.",
         })},
        {QString(),
         Lines({
             "Je vous souhaite de longues heures de plaisir avec Brannock!",
         })},
    }};
}

}  // namespace

// Returns one complete language's sections; the two languages are never mixed. Only the chosen
// list is built. The caller supplies the flag, and this function does not read
// HumanPlayer.Language itself.
std::array<RulesSection, 8> RulesSections(bool french)
{
    // Any true value gives French; false gives English.
    return french ? FrenchSections() : EnglishSections();
}

// Three fixed reference addresses, returned in the same order on every call.
std::array<QString, 3> RulesLinks()
{
    // The addresses are stored as host and path only, with no scheme prefix.
    return {QStringLiteral("www.pagat.com/adders/crib6.html"), QStringLiteral("en.wikipedia.org/wiki/Rules_of_cribbage"),
            QStringLiteral("www.cribbage.org/rules")};
}
