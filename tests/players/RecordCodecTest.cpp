// The byte layout of the player files, checked byte for byte.
#include "RecordSamples.h"
#include "players/RecordCodec.h"
#include "support/TestSupport.h"

#include <cstring>
#include <limits>
#include <cmath>

namespace {

using namespace records;

// Copies two bytes out with memcpy rather than a cast, so any offset works, even an odd one; the
// bytes are taken in the host's byte order, which these checks assume matches the little-endian
// order of the files.
int16_t Int16At(const QByteArray& bytes, qsizetype offset)
{
    int16_t v = 0;
    std::memcpy(&v, bytes.constData() + offset, 2);
    return v;
}

float FloatAt(const QByteArray& bytes, qsizetype offset)
{
    float v = 0;
    std::memcpy(&v, bytes.constData() + offset, 4);
    return v;
}

// Overwrites two bytes in place without changing the size, so the record after the patched offset
// stays where it was.
void PutInt16(QByteArray& bytes, qsizetype offset, int16_t v)
{
    std::memcpy(bytes.data() + offset, &v, 2);
}

// Offsets in a record whose texts are all empty.
constexpr qsizetype kPegHole1 = 400;
constexpr qsizetype kBoardHoles = 522;
constexpr qsizetype kDeckImages = 2682;
constexpr qsizetype kCribLabelKey = 3578;
constexpr qsizetype kName = 3676;
constexpr qsizetype kRecordNumber = 3734;
// RecordNumber is a 16-bit value directly before GameSpeed: 3734 + 2 = 3736.
constexpr qsizetype kGameSpeed = 3736;
// The same in a record whose tagged values are all Empty (22 bytes fewer in the game block).
constexpr qsizetype kEmptyName = 3654;
// 3676 - 3654 = 22 and 3736 - 3714 = 22, so GameSpeed moves by the same 22 bytes as the name.
constexpr qsizetype kEmptyGameSpeed = 3714;

TEST(RecordCodec, AnEmptyPlayerRecordTakes3790BytesWithItsMembersWhereTheLayoutPutsThem)
{
    // The typed sample keeps its texts empty but gives its tagged members types, such as Int32 for
    // GameSpeed, so its offsets are the kPegHole1 to kGameSpeed set and not the kEmpty ones.
    PlayerRecord r = samples::TypedEmptyPlayerRecord();
    r.Game.PegHole1 = {-1, 121, 10};
    // BoardHoles is indexed by hole number, so -1 is the first entry of each seat's row.
    r.Game.BoardHoles[0][-1] = {11, 12};
    r.Game.BoardHoles[1][-1] = {21, 22};
    r.Game.DeckImages[0] = {1440, 720, kTrue, 52, 99};
    r.RecordNumber = 1234;
    const QByteArray bytes = EncodePlayerRecord(r);

    ASSERT_EQ(bytes.size(), 3790);
    EXPECT_EQ(bytes.left(2), QByteArray(2, '\0'));  // the opponent's empty name
    EXPECT_EQ(Int16At(bytes, kPegHole1), -1);
    // At offset 4 is the third 16-bit element of PegHole1, the 10; the 121 at offset 2 is not
    // checked.
    EXPECT_EQ(Int16At(bytes, kPegHole1 + 4), 10);
    // Seat 0's row of holes comes first: its hole -1, then 123 points on, seat 1's hole -1.
    EXPECT_EQ(FloatAt(bytes, kBoardHoles), 11.0f);
    // Each hole entry is two floats, 8 bytes, so seat 1's row begins 123 * 8 = 984 bytes after
    // seat 0's.
    EXPECT_EQ(FloatAt(bytes, kBoardHoles + 123 * 8), 21.0f);
    EXPECT_EQ(FloatAt(bytes, kDeckImages), 1440.0f);
    // A deck image takes two floats in bytes 0 to 7, then three 16-bit members at 8, 10 and 12.
    EXPECT_EQ(Int16At(bytes, kDeckImages + 8), kTrue);
    EXPECT_EQ(Int16At(bytes, kDeckImages + 10), 52);
    EXPECT_EQ(Int16At(bytes, kDeckImages + 12), 99);
    EXPECT_EQ(Int16At(bytes, kCribLabelKey), 0);
    EXPECT_EQ(Int16At(bytes, kName), 0);
    EXPECT_EQ(Int16At(bytes, kRecordNumber), 1234);
    EXPECT_EQ(Int16At(bytes, kGameSpeed), Tagged::Int32);
    // ShowMyStars false, then the pegging average as a single: 11,0,0,0 then 4,0,...
    EXPECT_EQ(bytes.mid(kGameSpeed + 6, 4), QByteArray("\x0b\x00\x00\x00", 4));
    EXPECT_EQ(Int16At(bytes, kGameSpeed + 10), Tagged::Single);
    // The two spare variants close the record as Empty.
    EXPECT_EQ(bytes.right(4), QByteArray(4, '\0'));
}

TEST(RecordCodec, TextsAndTaggedValuesAreEncodedAsTheFilesSpellThem)
{
    PlayerRecord r;
    r.Name = QStringLiteral("Zoë €");
    r.ShowMyStars = Tagged::boolean(true);
    r.GameSpeed = Tagged::string(QStringLiteral("ab"));
    const QByteArray bytes = EncodePlayerRecord(r);
    // The length 5 counts characters, and each character, ë and € included, takes a single byte
    // after it.
    EXPECT_EQ(bytes.mid(kEmptyName, 7), QByteArray("\x05\x00Zo\xeb \x80", 7));
    // The five name bytes push every later member five bytes further than in a record with an
    // empty name.
    const qsizetype tagged = kEmptyGameSpeed + 5;
    // A string tag is type code 8, a 16-bit length of 2, then the characters with no terminator.
    EXPECT_EQ(bytes.mid(tagged, 6), QByteArray("\x08\x00\x02\x00" "ab", 6));
    // A Bool stores true as -1, 0xffff.
    EXPECT_EQ(bytes.mid(tagged + 6, 4), QByteArray("\x0b\x00\xff\xff", 4));

    PlayerRecord back;
    ASSERT_TRUE(DecodePlayerRecord(bytes, back));
    EXPECT_EQ(back.Name, r.Name);
    EXPECT_EQ(back.GameSpeed, r.GameSpeed);
    EXPECT_TRUE(back.ShowMyStars.toBool());
}

TEST(RecordCodec, EveryMemberSurvivesARoundTrip)
{
    for (unsigned seed : {1u, 2u, 99u}) {
        const PlayerRecord r = samples::FilledPlayerRecord(seed, QStringLiteral("Émile Zola"));
        const QByteArray bytes = EncodePlayerRecord(r);
        ASSERT_LE(bytes.size(), kPlayerSlotLength);
        // Padding to the full slot with 'x' checks that the decoder ignores whatever follows the
        // encoded record.
        QByteArray slot = bytes + QByteArray(kPlayerSlotLength - bytes.size(), 'x');  // the tail carries no meaning
        PlayerRecord back;
        ASSERT_TRUE(DecodePlayerRecord(slot, back));
        EXPECT_TRUE(back == r) << "seed " << seed;

        const ExtensionRecord e = samples::FilledExtensionRecord(seed);
        ExtensionRecord eBack;
        ASSERT_TRUE(DecodeExtensionRecord(EncodeExtensionRecord(e), eBack));
        EXPECT_TRUE(eBack == e) << "seed " << seed;
    }
}

TEST(RecordCodec, AZeroSlotReadsAsABlankRecord)
{
    PlayerRecord r = samples::FilledPlayerRecord(5, QStringLiteral("Bob"));
    // r starts filled, so the comparison with a default record shows that decoding overwrites
    // every member; zero lengths give empty texts and zero type codes give Empty tagged values.
    ASSERT_TRUE(DecodePlayerRecord(QByteArray(kPlayerSlotLength, '\0'), r));
    EXPECT_TRUE(r == PlayerRecord{});
    EXPECT_TRUE(r.CurrentWins.isEmpty());

    ExtensionRecord e;
    ASSERT_TRUE(DecodeExtensionRecord(QByteArray(kExtensionSlotLength, '\0'), e));
    // The extension's texts are fixed 500-byte fields read as they stand, so zero bytes come back
    // as 500 NUL characters, not as an empty string.
    EXPECT_EQ(e.WinsAgainst, QString(500, QChar(0)));
}

TEST(RecordCodec, AnExtensionRecordFillsItsSlotExactly)
{
    ExtensionRecord e;
    e.WinsAgainst = QString(600, QLatin1Char('w'));
    e.LossesAgainst = QStringLiteral("abc");
    e.AlternateCrib = 1;
    e.MiscountOdds = 3;
    e.StretchCardsSaved = -1;
    e.SpareDoubles[19] = 2.5;
    const QByteArray bytes = EncodeExtensionRecord(e);
    // Text fields are 500 bytes each, a longer text is cut to 500 and a shorter one padded with
    // spaces; 16-bit members start at 12000, and 12196 - 19 * 8 = 12044 is where the 20 spare
    // doubles begin, ending exactly at 12204.
    ASSERT_EQ(bytes.size(), 12204);
    EXPECT_EQ(bytes.mid(0, 500), QByteArray(500, 'w'));
    EXPECT_EQ(bytes.mid(500, 500), QByteArray("abc") + QByteArray(497, ' '));
    EXPECT_EQ(bytes.mid(2000, 500), QByteArray(500, ' '));
    EXPECT_EQ(Int16At(bytes, 12000), 1);
    EXPECT_EQ(Int16At(bytes, 12012), 3);
    EXPECT_EQ(Int16At(bytes, 12022), -1);
    double last = 0;
    std::memcpy(&last, bytes.constData() + 12196, 8);
    EXPECT_EQ(last, 2.5);
}

TEST(RecordCodec, EveryTypeCodeOfATaggedValueReadsAsItsNumber)
{
    struct Case {
        QByteArray bytes;
        int16_t type;
        double number;
    };
    // Each payload is little-endian and sized by its type: 70 11 01 00 is 0x00011170 = 70000.
    const Case cases[] = {
        {QByteArray("\x00\x00", 2), Tagged::Empty, 0},
        {QByteArray("\x02\x00\xfe\xff", 4), Tagged::Int16, -2},
        {QByteArray("\x03\x00\x70\x11\x01\x00", 6), Tagged::Int32, 70000},
        {QByteArray("\x04\x00\x00\x00\x20\x41", 6), Tagged::Single, 10},
        {QByteArray("\x05\x00\x00\x00\x00\x00\x00\x00\x04\x40", 10), Tagged::Double, 2.5},
        {QByteArray("\x0b\x00\xff\xff", 4), Tagged::Bool, -1},
    };
    for (const Case& c : cases) {
        // GameSpeed is the first tagged member of the record proper.
        QByteArray bytes = EncodePlayerRecord(PlayerRecord{});
        // The case bytes take the place of the 2-byte Empty code, so the record grows by the
        // payload length and all later tagged values move with it; the decode still succeeding
        // shows they are read one after another, not at fixed offsets.
        bytes.replace(kEmptyGameSpeed, 2, c.bytes);
        PlayerRecord r;
        ASSERT_TRUE(DecodePlayerRecord(bytes, r)) << c.type;
        EXPECT_EQ(r.GameSpeed.type, c.type);
        EXPECT_EQ(r.GameSpeed.toDouble(), c.number);
    }
}

// A number read from a file may be anything a double holds; taken as an integer it stays in
// range: NaN is 0 and a number past either end takes that end.
TEST(RecordCodec, ATaggedNumberOutOfTheIntegerRangeReadsAsTheNearestEndAndNaNAsZero)
{
    // Halves round to the even neighbour, -2.5 to -2 and 3.5 to 4; 2147483648.0 is one past the
    // int maximum and clamps to it.
    const struct {
        double number;
        int expected;
    } cases[] = {
        {std::nan(""), 0},
        {1e300, std::numeric_limits<int>::max()},
        {-1e300, std::numeric_limits<int>::min()},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<int>::max()},
        {-std::numeric_limits<double>::infinity(), std::numeric_limits<int>::min()},
        {2147483648.0, std::numeric_limits<int>::max()},
        {-2.5, -2},
        {3.5, 4},
    };
    for (const auto& c : cases) {
        Tagged t;
        t.type = Tagged::Double;
        t.number = c.number;
        EXPECT_EQ(t.toInt(), c.expected) << c.number;
    }
}

// Each case must fail and leave the target equal to what it held, so decoding may not write into
// the target before the whole input has been read.
TEST(RecordCodec, ABadLengthOrTypeCodeMakesTheRecordUnreadableAndLeavesTheTargetAlone)
{
    const PlayerRecord original = samples::FilledPlayerRecord(3, QStringLiteral("Kept"));
    const QByteArray good = EncodePlayerRecord(PlayerRecord{});
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    QByteArray negativeName = good;
    PutInt16(negativeName, kEmptyName, -2);
    QByteArray overlongName = good;
    // 4000 bytes of name run past the end of a 3790-byte record.
    PutInt16(overlongName, kEmptyName, 4000);
    QByteArray unknownType = good;
    PutInt16(unknownType, kEmptyGameSpeed, 7);
    QByteArray negativeTaggedText = good;
    // A length of 0x8000 read as a signed 16-bit value is -32768.
    negativeTaggedText.replace(kEmptyGameSpeed, 2, QByteArray("\x08\x00\x00\x80", 4));
    // Dropping one byte cuts the 2-byte type code of the last spare variant.
    QByteArray lastTagCut = good.left(good.size() - 1);
    const Case cases[] = {
        {"negative name length", negativeName},
        {"name past the end", overlongName},
        {"unknown type code", unknownType},
        {"negative text length in a tagged value", negativeTaggedText},
        {"last tagged value cut short", lastTagCut},
        {"nothing at all", QByteArray()},
    };
    for (const Case& c : cases) {
        PlayerRecord target = original;
        EXPECT_FALSE(DecodePlayerRecord(c.bytes, target)) << c.what;
        EXPECT_TRUE(target == original) << c.what;
    }
    ExtensionRecord e = samples::FilledExtensionRecord(1);
    // 12203 bytes is one short of the 12204 an extension record needs.
    EXPECT_FALSE(DecodeExtensionRecord(QByteArray(12203, ' '), e));
    EXPECT_TRUE(e == samples::FilledExtensionRecord(1));
}

TEST(RecordCodec, AnUnfinishedGameOutOfRangeIsNotFitForTheTable)
{
    const GameBlock sound = samples::FilledPlayerRecord(4, QStringLiteral("x")).Game;
    ASSERT_TRUE(SavedGameIsValid(sound));
    struct Case {
        const char* what;
        void (*damage)(GameBlock&);
    };
    // Each case changes one member of an otherwise valid game to a value just past an end, to a
    // tagged value of the wrong type, or to a float that is not finite.
    const Case cases[] = {
        {"seat 2", [](GameBlock& g) { g.PlayerSeat = 2; }},
        {"dealer -1", [](GameBlock& g) { g.Dealer = -1; }},
        {"stage 14", [](GameBlock& g) { g.GameStage = 14; }},
        {"stage -1", [](GameBlock& g) { g.GameStage = -1; }},
        {"pile of 9", [](GameBlock& g) { g.PileCount = 9; }},
        {"card picture 53 on the table", [](GameBlock& g) { g.PlayImages[3].Shown = 53; }},
        {"deck picture -1", [](GameBlock& g) { g.DeckImages[51].Shown = -1; }},
        {"card number 60", [](GameBlock& g) { g.TableCards[13].ImageIndex = 60; }},
        {"pile card of suit 9", [](GameBlock& g) { g.PlayPile[8].Suit = 9; }},
        {"scoring peg in hole 122", [](GameBlock& g) { g.PegHole2[1] = 122; }},
        {"games peg in hole 11", [](GameBlock& g) { g.PegHole1[2] = 11; }},
        {"score 500", [](GameBlock& g) { g.Scores[1] = 500; }},
        {"11 games won", [](GameBlock& g) { g.GamesWon[0] = 11; }},
        {"muggins state 72", [](GameBlock& g) { g.MugginsState = Tagged::int16(72); }},
        {"muggins state as text", [](GameBlock& g) { g.MugginsState = Tagged::string(QStringLiteral("20")); }},
        {"card picture at infinity", [](GameBlock& g) { g.DeckImages[0].Left = std::numeric_limits<float>::infinity(); }},
        {"peg position NaN", [](GameBlock& g) { g.PegPos1[0].Y = std::numeric_limits<float>::quiet_NaN(); }},
        {"score border 3", [](GameBlock& g) { g.ScoreBorder[2] = 3; }},
    };
    for (const Case& c : cases) {
        // A fresh copy per case means that each rejection comes from that case's single change
        // alone.
        GameBlock g = sound;
        c.damage(g);
        EXPECT_FALSE(SavedGameIsValid(g)) << c.what;
    }
}

}  // namespace
