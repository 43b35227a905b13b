// The text lookup: the English messages composed from the current names and trophy totals, the
// opponent's name with its " (Pone)" mark, exact key matching, and opponents named like a message.
#include "language/Language.h"
#include "support/TestSupport.h"

#include <QStringList>

namespace {

// Multi-line messages join their lines with a carriage return and line feed pair, and the expected
// texts below are built with it, so a lone line feed would not match.
const QString CRLF = QStringLiteral("\r\n");

// Each test starts from language 0, the two fixed names, and trophies split between the saved
// totals and the counters, so composed messages can be checked against known numbers.
class TranslateTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Language 0 is one of the values that give the English texts.
        HumanPlayer.Language = Tagged::int16(0);
        HumanPlayer.Name = QStringLiteral("Ann Tully");
        ComputerPlayer.Name = QStringLiteral("Marta Quell");
        // Saved and not yet saved trophies count together.
        HumanPlayer.Trophies = 2;
        // The player's shown total is 2 + 1 = 3 and the opponent's below is 40 + 2 = 42; the "Mega
        // Winner" cases expect exactly these sums.
        HumanCounters.Trophies = 1;
        ComputerPlayer.Trophies = 40;
        ComputerCounters.Trophies = 2;
    }
};

// One lookup key and the whole text Translate must return for it under the fixture's names and
// totals.
struct ComposedCase {
    const char* key;
    QString expected;
};

TEST_F(TranslateTest, EnglishMessagesAreComposedFromTheCurrentNamesAndTotals)
{
    // The "1 Trophy" keys always say 1 Trophy whatever the totals, while the plain "Mega Winner"
    // keys read the summed totals with the plural; the sound words keep only the part after
    // "English ".
    const std::vector<ComposedCase> cases = {
        {"low on resource memory", "You are too low on resource memory to Display Users." + CRLF + "Please re-boot and try again."},
        {"come back", "You come back now, ya hear!"},
        {"The following selection", "The following selection is based on best predictable outcomes." + CRLF +
                                        "Click on cards to switch them from the crib to the hand and see what the results are."},
        {"Mega Winner 1 Trophy", "You're a Mega Super Duper Winner!" + CRLF + CRLF + "You now have 1 Trophy."},
        {"Mega Winner", "You're a Mega Super Duper Winner!" + CRLF + CRLF + "You now have 3 Trophies."},
        {"Computer Mega Winner 1 Trophy",
         "Marta Quell is a Mega Super Duper Winner!" + CRLF + CRLF + "Marta Quell now has 1 Trophy."},
        {"Computer Mega Winner", "Marta Quell is a Mega Super Duper Winner!" + CRLF + CRLF + "Marta Quell now has 42 Trophies."},
        {"The following selection is selected by the user",
         "The following selection is selected by the user." + CRLF + "Click cards to switch with from crib to hand."},
        {"View Points by Board", "View score beside Cribbage Board"},
        {"Computers Turn", "Marta Quell's Turn"},
        {"Computers Crib", "Marta Quell's crib"},
        {"Computer will select a card", "Marta Quell will select a card"},
        {"Player wins", "Ann Tully Wins"},
        {"Computer wins", "Marta Quell Wins"},
        {"Computer will select a cut", "Marta Quell will select a cut"},
        {"Computer Deals", "Marta Quell Deals"},
        {"Has been Double Skunked", "Ann Tully has Double Skunked Marta Quell!!"},
        {"was Double Skunked by", "Ann Tully was just Double Skunked by Marta Quell!!"},
        {"Player has Skunked", "Ann Tully has Skunked Marta Quell!!"},
        {"Player was Skunked", "Ann Tully was just Skunked by Marta Quell!!"},
        {"Allow Double Skunks", "Score 121 before your opponent scores 61 for 3 wins." + CRLF + CRLF +
                                    "Score 121 before your opponent scores 91 for 2 wins."},
        // Three spaces after 91 on the second line.
        {"Don't Allow Double Skunks", "Score 121 before your opponent scores 91 for 2 wins." + CRLF + CRLF +
                                          "Score 91   before your opponent scores 61 for 2 wins."},
        {"Permit Double Skunks", "Allow Double Skunks"},
        {"Marta Quell", "Marta Quell"},
        {"English go", "go"},
        {"English fifteen", "fifteen"},
        {"English thirtyone", "thirtyone"},
        {"English byebye", "byebye"},
    };
    // Every language but French gives the English texts.
    for (int language : {0, 2, 5, -1}) {
        // Language 1 is left out here; -1 and the other values all give the English texts, so the
        // check covers values on both sides of it.
        HumanPlayer.Language = Tagged::int16(language);
        for (const ComposedCase& c : cases)
            EXPECT_EQ(Translate(QString::fromUtf8(c.key)), c.expected) << "language " << language << ", key " << c.key;
    }
}

TEST_F(TranslateTest, WelcomeTextHasSixLinesWithTheFixedOnesInPlace)
{
    // Only the fixed lines are compared word for word; the third and fourth are checked just for
    // their two-space indent and some text after it.
    const QStringList lines = Translate(QStringLiteral("Welcome to Brannock")).split(CRLF);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral("Welcome to Brannock,"));
    EXPECT_EQ(lines[1], QStringLiteral("  I really hope that you are enjoying the game."));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("  ")) && lines[2].size() > 2);
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("  ")) && lines[3].size() > 2);
    EXPECT_EQ(lines[4], QStringLiteral("  Well it looks like you've got a tough game of Cribbage to attend to, Good luck and many Trophies to you."));
    EXPECT_EQ(lines[5], QStringLiteral("  Thanks again."));
    // After splitting on the pair no carriage return may remain, so every line break in the text
    // is a full pair and none is a lone carriage return.
    EXPECT_FALSE(lines.join(QString()).contains(QLatin1Char('\r')));
}

// Translate reads the names and totals on each call, so a change made between two calls shows at
// once.
TEST_F(TranslateTest, MessagesFollowNamesAndTotalsAtTheMomentOfTheCall)
{
    EXPECT_EQ(Translate(QStringLiteral("Computers Turn")), QStringLiteral("Marta Quell's Turn"));
    ComputerPlayer.Name = QStringLiteral("King Nobs");
    HumanCounters.Trophies = 0;
    // Both parts of the player's total are now zero, so the message reads 0 with the plural
    // Trophies.
    HumanPlayer.Trophies = 0;
    EXPECT_EQ(Translate(QStringLiteral("Computers Turn")), QStringLiteral("King Nobs's Turn"));
    EXPECT_EQ(Translate(QStringLiteral("Mega Winner")),
              QStringLiteral("You're a Mega Super Duper Winner!") + CRLF + CRLF + QStringLiteral("You now have 0 Trophies."));
    // The old name is now an ordinary key.
    EXPECT_EQ(Translate(QStringLiteral("Marta Quell")), QStringLiteral("Marta Quell"));
}

// A player name, opponent name, key and the text expected from them; the loop sets both names
// before each lookup.
struct NameCase {
    const char* player;
    const char* opponent;
    const char* key;
    const char* expected;
};

// The mark is added when the player's name equals the opponent's apart from case: a name one
// letter shorter gets no mark, and a key differing only in case from the opponent's name is not
// the name key and comes back unchanged.
TEST_F(TranslateTest, OpponentNameIsMarkedPoneWhenThePlayerBearsItInAnyCase)
{
    const NameCase cases[] = {
        {"Ann Tully", "Marta Quell", "Marta Quell", "Marta Quell"},
        {"Marta Quell", "Marta Quell", "Marta Quell", "Marta Quell (Pone)"},
        {"mARTA qUELL", "Marta Quell", "Marta Quell", "Marta Quell (Pone)"},
        {"Marta Quel", "Marta Quell", "Marta Quell", "Marta Quell"},
        // The player's own messages never carry the mark; the opponent's always do.
        {"marta quell", "Marta Quell", "Player wins", "marta quell Wins"},
        {"marta quell", "Marta Quell", "Computer wins", "Marta Quell (Pone) Wins"},
        {"marta quell", "Marta Quell", "Player was Skunked", "marta quell was just Skunked by Marta Quell (Pone)!!"},
        // The name key itself matches exactly.
        {"Ann Tully", "Marta Quell", "marta quell", "marta quell"},
        // A name that is a literal key shows that key's text; the sound list's keys come after the name.
        {"Ann Tully", "Permit Double Skunks", "Permit Double Skunks", "Allow Double Skunks"},
        {"Ann Tully", "English go", "English go", "English go"},
        {"english GO", "English go", "English go", "English go (Pone)"},
        // No opponent yet: the empty key finds the empty name.
        {"Ann Tully", "", "", ""},
        {"Ann Tully", "Marta Quell", "", ""},
    };
    for (const NameCase& c : cases) {
        HumanPlayer.Name = QString::fromUtf8(c.player);
        ComputerPlayer.Name = QString::fromUtf8(c.opponent);
        // The failure message names all three inputs, since cases often differ only in one name.
        EXPECT_EQ(Translate(QString::fromUtf8(c.key)), QString::fromUtf8(c.expected))
            << "player " << c.player << ", opponent " << c.opponent << ", key " << c.key;
    }
}

// A change of case, a leading or trailing space, a final full stop or one changed letter each make
// a key unknown, and an unknown key is returned as given.
TEST_F(TranslateTest, KeysMatchExactlyAndUnknownKeysComeBackUnchanged)
{
    for (const char* key : {"player wins", "PERMIT DOUBLE SKUNKS", "Player wins ", " come back", "Computers turn",
                            "Don't Allow Double Skunks.", "Pick a Card", "Fifteen for 2 points"}) {
        EXPECT_EQ(Translate(QString::fromUtf8(key)), QString::fromUtf8(key)) << key;
    }
}

TEST_F(TranslateTest, FrenchFallsBackToTheEnglishHandlingForKeysWithoutAFrenchText)
{
    // Language 1 is French; the name key, an unknown key and an empty one still take the English
    // handling, so the mark and the pass-through behave as in English.
    HumanPlayer.Language = Tagged::int16(1);
    HumanPlayer.Name = QStringLiteral("zed quimby");
    ComputerPlayer.Name = QStringLiteral("Zed Quimby");
    EXPECT_EQ(Translate(QStringLiteral("Zed Quimby")), QStringLiteral("Zed Quimby (Pone)"));
    EXPECT_EQ(Translate(QStringLiteral("No text of the game reads like this")), QStringLiteral("No text of the game reads like this"));
    // A null string comes back equal to the empty string.
    EXPECT_EQ(Translate(QString()), QString());
}

// Opponents may be given any name. One named like a message that shows the opponent's name used
// to compose that message inside itself without end; such a name now shows as the plain name.
TEST_F(TranslateTest, OpponentNamedLikeAMessageShowsAsThePlainNameInsideMessages)
{
    // With the opponent named like the key, the name inside the message stays the plain text and
    // is not looked up again, so the result is the name followed by " Wins".
    ComputerPlayer.Name = QStringLiteral("Computer wins");
    EXPECT_EQ(Translate(QStringLiteral("Computer wins")), QStringLiteral("Computer wins Wins"));
    EXPECT_EQ(Translate(QStringLiteral("Computers Turn")), QStringLiteral("Computer wins's Turn"));
    EXPECT_EQ(Translate(QStringLiteral("Player has Skunked")), QStringLiteral("Ann Tully has Skunked Computer wins!!"));

    ComputerPlayer.Name = QStringLiteral("Computers Turn");
    EXPECT_EQ(Translate(QStringLiteral("Computers Turn")), QStringLiteral("Computers Turn's Turn"));
    EXPECT_EQ(Translate(QStringLiteral("Computer wins")), QStringLiteral("Computers Turn Wins"));
    // The plain display name carries no mark while the player's name differs from it.
    EXPECT_EQ(OpponentDisplayName(), QStringLiteral("Computers Turn"));
    // Now only the case differs, so the opponent's name takes the mark inside messages, while the
    // player's own message keeps the player's spelling.
    HumanPlayer.Name = QStringLiteral("COMPUTERS TURN");
    EXPECT_EQ(Translate(QStringLiteral("Computers Turn")), QStringLiteral("Computers Turn (Pone)'s Turn"));
    EXPECT_EQ(Translate(QStringLiteral("Player wins")), QStringLiteral("COMPUTERS TURN Wins"));
}

// Each of the sixteen names is tried against each of the sixteen keys in English and in French;
// every result must be a non-empty text.
TEST_F(TranslateTest, EveryMessageEndsForAnOpponentNamedLikeAnyMessage)
{
    const QStringList opponentKeys = {"Computer Mega Winner 1 Trophy", "Computer Mega Winner", "Computers Turn",
                                      "Computers Crib", "Computer will select a card", "Computer wins",
                                      "Computer will select a cut", "Computer Deals", "Has been Double Skunked",
                                      "was Double Skunked by", "Player has Skunked", "Player was Skunked"};
    const QStringList otherKeys = {"Player wins", "Mega Winner", "Permit Double Skunks", "English go"};
    for (int language : {0, 1}) {
        HumanPlayer.Language = Tagged::int16(language);
        for (const QString& name : opponentKeys + otherKeys) {
            ComputerPlayer.Name = name;
            for (const QString& key : opponentKeys + otherKeys)
                EXPECT_FALSE(Translate(key).isEmpty()) << name.toStdString() << " / " << key.toStdString();
            // Inside the messages about the opponent such a name is the name itself.
            if (opponentKeys.contains(name)) {
                // The crib message must hold the name itself, not the text of the message the name
                // matches.
                EXPECT_TRUE(Translate(QStringLiteral("Computers Crib")).contains(name)) << name.toStdString();
            }
        }
    }
}

}  // namespace
