// Damaged records, seeded and bounded: the decoder never reads out of bounds, never hands back
// half a record, a restore never puts a bad game on the table, and a repair keeps every record
// that can still be read.
#include "PlayerFileTest.h"
#include "language/Language.h"
#include "mainwindow/Forms.h"
#include "mainwindow/frmCrib.h"
#include "options/frmCards.h"

#include <QApplication>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>

namespace {

using records::kExtensionSlotLength;
using records::kPlayerSlotLength;

int Pick(std::mt19937& rng, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(rng);
}

// One kind of damage, chosen by the generator.
QByteArray Damage(std::mt19937& rng, const QByteArray& record)
{
    QByteArray bytes = record;
    switch (Pick(rng, 0, 5)) {
    case 0:  // cut short
        return bytes.left(Pick(rng, 0, static_cast<int>(bytes.size()) - 1));
    case 1:  // bytes flipped
        for (int i = Pick(rng, 1, 8); i > 0; --i) bytes[Pick(rng, 0, static_cast<int>(bytes.size()) - 1)] ^= static_cast<char>(Pick(rng, 1, 255));
        return bytes;
    case 2:  // a wrong size: garbage after it, or a slot of another length
        return bytes + QByteArray(Pick(rng, 1, 300), static_cast<char>(Pick(rng, 0, 255)));
    case 3: {  // a negative or huge length (or type code) somewhere
        const int16_t value = static_cast<int16_t>(Pick(rng, 0, 1) ? Pick(rng, -32768, -1) : Pick(rng, 4000, 32767));
        std::memcpy(bytes.data() + Pick(rng, 0, static_cast<int>(bytes.size()) - 2), &value, 2);
        return bytes;
    }
    case 4:  // the bytes of another record type
        return records::EncodeExtensionRecord(samples::FilledExtensionRecord(static_cast<unsigned>(Pick(rng, 0, 99))))
            .mid(Pick(rng, 0, 8000), kPlayerSlotLength);
    default: {  // read from the wrong place: the slot starts inside a neighbouring record
        const QByteArray two = record + QByteArray(kPlayerSlotLength - record.size(), '\0') + record;
        return two.mid(Pick(rng, 1, kPlayerSlotLength - 1), kPlayerSlotLength);
    }
    }
}

TEST(RecordFuzz, DamagedBytesAreEitherReadWholeOrRefusedWithoutTouchingTheTarget)
{
    std::mt19937 rng(20261212u);
    const PlayerRecord sentinel = samples::FilledPlayerRecord(777, QStringLiteral("Sentinel"));
    int refused = 0;
    for (int i = 0; i < 2500; ++i) {
        const QByteArray good = records::EncodePlayerRecord(
            samples::FilledPlayerRecord(static_cast<unsigned>(i), QStringLiteral("P%1").arg(i)));
        const QByteArray bytes = Damage(rng, good);
        PlayerRecord target = sentinel;
        if (!records::DecodePlayerRecord(bytes, target)) {
            ++refused;
            ASSERT_TRUE(target == sentinel) << "iteration " << i;
            continue;
        }
        // What was read is a whole record: written again, it reads back the same.
        const QByteArray again = records::EncodePlayerRecord(target);
        PlayerRecord back;
        ASSERT_TRUE(records::DecodePlayerRecord(again, back)) << "iteration " << i;
        ASSERT_EQ(records::EncodePlayerRecord(back), again) << "iteration " << i;

        ExtensionRecord extension = samples::FilledExtensionRecord(1);
        const bool whole = bytes.size() >= kExtensionSlotLength;
        ASSERT_EQ(records::DecodeExtensionRecord(bytes, extension), whole);
        if (!whole) {
            ASSERT_TRUE(extension == samples::FilledExtensionRecord(1));
        }
    }
    // The damage is real: a good share of the records is refused, and some are still read.
    EXPECT_GT(refused, 600);
    EXPECT_LT(refused, 2400);
}

class RecordFuzzFiles : public PlayerFileTest {};

TEST_F(RecordFuzzFiles, ARepairNeverLosesARecordThatCanStillBeRead)
{
    std::mt19937 rng(4242u);
    for (int round = 0; round < 25; ++round) {
        const int count = Pick(rng, 1, 30);
        QByteArray file;
        QByteArray extensions;
        QStringList readable;
        for (int n = 1; n <= count; ++n) {
            const QString name = QStringLiteral("R%1-%2").arg(round).arg(n);
            QByteArray slot = records::EncodePlayerRecord(samples::FilledPlayerRecord(static_cast<unsigned>(n), name));
            if (Pick(rng, 0, 3) == 0) slot = Damage(rng, slot);
            slot = slot.left(kPlayerSlotLength);
            slot += QByteArray(kPlayerSlotLength - slot.size(), '\0');
            PlayerRecord r;
            if (records::DecodePlayerRecord(slot, r)) readable << r.Name;
            file += slot;
            ExtensionRecord e;
            e.WinsAgainst = r.Name;
            extensions += records::EncodeExtensionRecord(e);
        }
        WriteFile(QStringLiteral("cmu.dat"), file);
        WriteFile(QStringLiteral("cmu2.dat"), extensions);
        RepairDataFile(QStringLiteral("cmu.dat"));
        ASSERT_EQ(NamesIn(QStringLiteral("cmu.dat")), readable) << "round " << round;
        for (int n = 1; n <= readable.size(); ++n) {
            ASSERT_EQ(RecordAt(QStringLiteral("cmu.dat"), n).RecordNumber, n);
            ASSERT_EQ(ExtensionAt(QStringLiteral("cmu2.dat"), n).WinsAgainst.trimmed(), readable[n - 1].trimmed());
        }
    }
}

TEST_F(RecordFuzzFiles, ARestoreOfADamagedGameEitherPutsItAllBackOrLeavesTheTableAlone)
{
    LoadMainWindow();
    LoadCardsWindow();
    std::mt19937 rng(99u);
    int applied = 0, refused = 0;
    for (int i = 0; i < 30; ++i) {
        PlayerRecord saved = samples::FilledPlayerRecord(static_cast<unsigned>(i), QStringLiteral("Ann"));
        saved.MugginsDuringCount = Tagged::boolean(false);
        // Damage the game block only, so the record is still read as a record.
        QByteArray bytes = records::EncodePlayerRecord(saved);
        for (int k = Pick(rng, 1, 4); k > 0; --k) {
            const int16_t value = static_cast<int16_t>(Pick(rng, -300, 300));
            std::memcpy(bytes.data() + Pick(rng, 2, 3560), &value, 2);
        }
        PlayerRecord loaded;
        if (!records::DecodePlayerRecord(bytes, loaded) || loaded.Game.OpponentName.isEmpty()) continue;
        const bool valid = records::SavedGameIsValid(loaded.Game);
        ComputerPlayer.Name = loaded.Game.OpponentName;
        GameStage = 0;
        Scores = {1, 2};
        PileCount = 0;
        HumanPlayer = loaded;
        RestorePlayerState(HumanPlayer);
        if (valid) {
            ++applied;
            ASSERT_EQ(GameStage, loaded.Game.GameStage) << i;
            ASSERT_EQ(Scores, loaded.Game.Scores) << i;
            ASSERT_EQ(PileCount, loaded.Game.PileCount) << i;
        } else {
            ++refused;
            ASSERT_EQ(GameStage, 0) << i;
            ASSERT_EQ(Scores, (std::array<int16_t, 2>{1, 2})) << i;
            ASSERT_EQ(PileCount, 0) << i;
            ASSERT_EQ(HumanPlayer.Game.OpponentName, QString()) << i;
        }
    }
    EXPECT_GT(applied, 0);
    EXPECT_GT(refused, 0);
    forms::UnloadAll();
    UnloadMainWindow();
    QApplication::processEvents();
}

// Records whose tagged numbers hold what no game writes (NaN, infinities, 1e300, negative and
// over-large colours) are read, restored, folded and saved again without a cast out of range; a
// colour that is no colour leaves the table's own, and the options come back in range.
TEST_F(RecordFuzzFiles, TaggedNumbersOutOfEveryRangeAreReadIntoRangeOrDefaults)
{
    LoadMainWindow();
    LoadCardsWindow();
    std::mt19937 rng(31337u);
    const double wild[] = {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           1e300, -1e300, -1, -2147483649.0, 4294967296.0, 16777216.0, 0.5};
    const uint32_t table = frmCrib->pctPlay->BackColor();
    for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE(i);
        PlayerRecord saved = samples::FilledPlayerRecord(static_cast<unsigned>(i), QStringLiteral("Ann"));
        saved.MugginsDuringCount = Tagged::boolean(false);
        GameBlock& g = saved.Game;
        for (Tagged* t : {&g.BoardOption, &g.PadVisible, &g.BackgroundColor, &g.FontColor, &g.LineColor,
                          &g.BoldScoreColors, &g.AllowDoubleSkunks, &g.MugginsState, &saved.GameSpeed,
                          &saved.ShowMyStars, &saved.AvgPointsPegging, &saved.AvgPointsLostPegging,
                          &saved.CurrentWins, &saved.CurrentLosses, &saved.Language, &saved.LegacyText2,
                          &saved.LegacyText3, &saved.ShowScoreBesideBoard}) {
            if (Pick(rng, 0, 2) == 0) continue;
            t->type = Pick(rng, 0, 1) ? Tagged::Double : Tagged::Single;
            t->number = wild[Pick(rng, 0, static_cast<int>(std::size(wild)) - 1)];
            if (t->type == Tagged::Single) t->number = static_cast<double>(static_cast<float>(t->number));
        }
        PlayerRecord loaded;
        ASSERT_TRUE(records::DecodePlayerRecord(records::EncodePlayerRecord(saved), loaded));
        frmCrib->pctPlay->SetBackColor(table);
        ComputerPlayer.Name = loaded.Game.OpponentName;
        HumanPlayer = loaded;
        RestorePlayerState(HumanPlayer);
        const double background = loaded.Game.BackgroundColor.toDouble();
        if (!loaded.Game.BackgroundColor.isEmpty() && !(background >= 0 && background <= 0xFFFFFF && background == std::floor(background))) {
            EXPECT_EQ(frmCrib->pctPlay->BackColor(), table);
        }
        EXPECT_GE(HumanPlayer.Game.BoardOption.toInt(), 1);
        EXPECT_LE(HumanPlayer.Game.BoardOption.toInt(), 4);
        EXPECT_GE(HumanPlayer.Language.toInt(), 0);
        EXPECT_LE(HumanPlayer.Language.toInt(), 1);
        HumanCounters.Wins = 1;
        HumanCounters.VictoryMarginSum = 20;
        AccumulateGameStats(HumanPlayer, HumanCounters);
        PlayerRecord again;
        ASSERT_TRUE(records::DecodePlayerRecord(records::EncodePlayerRecord(HumanPlayer), again));
    }
    SetLanguage(0);
    forms::UnloadAll();
    UnloadMainWindow();
    QApplication::processEvents();
}

}  // namespace
