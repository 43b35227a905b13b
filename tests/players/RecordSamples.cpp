/*
 * Builds sample records for the player-file tests from a seed, so the same seed always gives the
 * same record. Each builder seeds its own std::mt19937 and mixes fixed values with values drawn
 * from it by Pick, in a fixed order. Adding, removing or reordering a draw in FilledPlayerRecord
 * therefore changes every value drawn after it for every seed, and tests that compare against a
 * freshly built sample would still agree with each other. TypedEmptyPlayerRecord draws nothing; it
 * only sets the tagged members.
 */
#include "RecordSamples.h"

namespace samples {

namespace {

// Draws an int uniformly from the closed range [low, high] and casts it to T, so for float T the
// results are always whole numbers.
template <typename T>
T Pick(std::mt19937& rng, int low, int high)
{
    return static_cast<T>(std::uniform_int_distribution<int>(low, high)(rng));
}

// Builds one card with suit 1 to 4 and rank 1 to 13; the other members are drawn from small ranges
// or derived from these two.
CardInfo Card(std::mt19937& rng)
{
    const int16_t suit = Pick<int16_t>(rng, 1, 4);
    const int16_t rank = Pick<int16_t>(rng, 1, 13);
    // By position, the first four values are the suit, the rank capped at 10 (rank 12 gives 10),
    // the index (suit - 1) * 13 + rank running 1 to 52 (suit 3, rank 5 gives 31), and the raw
    // rank. The last value is either that same index or 0.
    return {suit, static_cast<int16_t>(rank > 10 ? 10 : rank), static_cast<int16_t>((suit - 1) * 13 + rank), rank,
            Pick<int16_t>(rng, 0, 1), Pick<int16_t>(rng, 0, 3), Pick<int16_t>(rng, -1, 0),
            Pick<int16_t>(rng, 0, 1) ? static_cast<int16_t>((suit - 1) * 13 + rank) : int16_t{0}};
}

PegPoint Point(std::mt19937& rng)
{
    // A whole number from Pick plus .5 or .25 has a fraction that float holds exactly, so a
    // round-tripped point compares equal, while a value cut to an integer would not.
    return {Pick<float>(rng, 0, 6000) + 0.5f, Pick<float>(rng, 0, 2500) + 0.25f};
}

CardImageState Image(std::mt19937& rng)
{
    // The final value is either 99 or 1, never anything in between.
    return {Pick<float>(rng, 0, 9000), Pick<float>(rng, 0, 3000), Pick<int16_t>(rng, -1, 0), Pick<int16_t>(rng, 0, 52),
            Pick<int16_t>(rng, 0, 1) ? int16_t{99} : int16_t{1}};
}

}  // namespace

// Draws happen in member order, so the seed decides every drawn value as well as their order.
PlayerRecord FilledPlayerRecord(unsigned seed, const QString& name)
{
    std::mt19937 rng(seed);
    PlayerRecord r;
    GameBlock& g = r.Game;
    // A fixed opponent name with an accented letter, so every sample also puts non-ASCII text
    // through the encoder.
    g.OpponentName = QStringLiteral("Spécial K");
    g.SaveOnExit = kTrue;
    g.SoundOff = kTrue;
    g.SpareInteger = 7;
    for (CardInfo& c : g.PlayPile) c = Card(rng);
    g.PileCount = Pick<int16_t>(rng, 0, 8);
    g.CardBack = Pick<int16_t>(rng, 0, 23);
    g.PlayTurn = Pick<int16_t>(rng, 0, 1);
    g.ComputerPlayLeft = 4410.5f;
    g.HumanPlayLeft = 4890.25f;
    g.GameWinner = Pick<int16_t>(rng, -1, 1);
    for (CardInfo& c : g.TableCards) c = Card(rng);
    g.Dealer = Pick<int16_t>(rng, 0, 1);
    // Drawn from 1 to 13 and never 0, so the restore test, which sets GameStage to 0 before
    // restoring, can tell an applied game from one left alone.
    g.GameStage = Pick<int16_t>(rng, 1, 13);
    g.FirstCutter = Pick<int16_t>(rng, 0, 1);
    g.SpareLong = 123456789;
    g.HandSpriteY = Pick<int32_t>(rng, 0, 400);
    g.HandSpriteX = Pick<int32_t>(rng, 0, 900);
    g.HandSpriteVelocity = {1.5f, -2.25f};
    g.HandSpriteMode = 1;
    g.SpareLongs = {-5, 70000};
    g.SpareVariants = {Tagged::string(QStringLiteral("spare")), Tagged{Tagged::Double, 2.5, {}}};
    for (size_t i = 0; i < 3; ++i) {
        // Entries 0 and 1 fall in -1 to 121 and entry 2 in 0 to 10; both peg arrays use the same
        // ranges.
        g.PegHole1[i] = Pick<int16_t>(rng, i < 2 ? -1 : 0, i < 2 ? 121 : 10);
        g.PegHole2[i] = Pick<int16_t>(rng, i < 2 ? -1 : 0, i < 2 ? 121 : 10);
        g.PegPos1[i] = Point(rng), g.PegPos2[i] = Point(rng);
        g.PegStep1[i] = Point(rng), g.PegStep2[i] = Point(rng);
        g.PegTicks1[i] = Pick<int16_t>(rng, -1, 40), g.PegTicks2[i] = Pick<int16_t>(rng, -1, 40);
    }
    g.PlayerSeat = Pick<int16_t>(rng, 0, 1);
    for (auto& row : g.BoardHoles)
        for (PegPoint& p : row) p = Point(rng);
    for (auto& row : g.WinPegHoles)
        for (PegPoint& p : row) p = Point(rng);
    for (size_t s = 0; s < 2; ++s) {
        g.GamesWon[s] = Pick<int16_t>(rng, 0, 4);
        g.Scores[s] = Pick<int16_t>(rng, 0, 120);
        g.BackPegHoles[s] = Pick<int16_t>(rng, -1, 100);
        g.MovingPeg[s] = Pick<int16_t>(rng, 0, 1);
    }
    for (CardImageState& i : g.DeckImages) i = Image(rng);
    for (CardImageState& i : g.PlayImages) i = Image(rng);
    g.CribLabelKey = QStringLiteral("Dealer's Crib");
    g.InfoLabelKey = QStringLiteral("Select two cards for the crib");
    g.PlayLineVisible = kTrue;
    g.RunningTotalCaption = QStringLiteral("27");
    g.ScoreCaptions = {QStringLiteral("4"), QStringLiteral("12"), QStringLiteral("0"), QStringLiteral("29")};
    g.ScoreVisible = {kTrue, kTrue, kFalse, kTrue};
    g.ScoreBold = {kFalse, kTrue, kFalse, kTrue};
    g.ScoreBorder = {1, 0, 1, 0};
    for (size_t i = 0; i < 8; ++i) g.SpareIntegers[i] = static_cast<int16_t>(i * 3 + 1);
    g.LongMatch = 1;
    // Kept within 1 to 4, the same range the fuzz test requires after a restore.
    g.BoardOption = Tagged::int16(Pick<int>(rng, 1, 4));
    g.PadVisible = Tagged::boolean(true);
    g.BackgroundColor = Tagged::int32(0x008000);
    g.FontColor = Tagged::int32(0xFFFFFF);
    g.LineColor = Tagged::int32(0x00FFFF);
    g.BoldScoreColors = Tagged::boolean(true);
    g.AllowDoubleSkunks = Tagged::boolean(false);
    g.MugginsState = Tagged::int16(Pick<int>(rng, 0, 71));

    r.Name = name;
    r.GamesPlayed = Pick<int32_t>(rng, 0, 50000);
    r.Trophies = 31;
    r.Wins = 1000;
    r.MatchesLost = 12;
    r.Losses = 900;
    r.AvgMarginOfVictory = 14.5f;
    r.AvgMarginOfDefeat = 9.25f;
    r.Skunks = 3;
    r.Skunked = 2;
    r.HandsCounted = 4000;
    r.CribsCounted = 2000;
    r.HandAvg = 8.125f;
    r.CribAvg = 4.75f;
    r.BestHand = 24;
    r.BestCrib = 20;
    // The number drawn here lies in 1 to 2000; tests that need a particular slot overwrite it.
    r.RecordNumber = Pick<int16_t>(rng, 1, 2000);
    r.GameSpeed = Tagged::int32(3);
    r.ShowMyStars = Tagged::boolean(true);
    r.AvgPointsPegging = Tagged::single(3.5f);
    r.AvgPointsLostPegging = Tagged::single(2.75f);
    r.CurrentWins = Tagged::int16(40);
    r.CurrentLosses = Tagged::int32(40000);
    r.Language = Tagged::int16(1);
    r.LegacyText2 = Tagged::int16(0);
    r.LegacyText3 = Tagged::boolean(false);
    r.ShowScoreBesideBoard = Tagged::boolean(true);
    r.MugginsDuringCount = Tagged::boolean(true);
    return r;
}

ExtensionRecord FilledExtensionRecord(unsigned seed)
{
    std::mt19937 rng(seed);
    ExtensionRecord e;
    // Pads each text with spaces to exactly 500 characters. Every text given to it here is shorter
    // than that.
    auto fixed = [](const QString& text) { return text + QString(500 - text.size(), QLatin1Char(' ')); };
    // Entries of the form name=count, each preceded by a carriage return.
    e.WinsAgainst = fixed(QStringLiteral("\rBrannock=3\rKing Nobs=1"));
    e.LossesAgainst = fixed(QStringLiteral("\rDr. Evil=2"));
    e.SpareText3 = fixed(QStringLiteral("three"));
    e.SpareText4 = fixed(QStringLiteral("four"));
    e.BackgroundMusicName = fixed(QStringLiteral("Greensleeves"));
    e.SoundSetSelection = fixed(QStringLiteral("Party; Français"));
    for (size_t i = 0; i < e.SpareTexts.size(); ++i) e.SpareTexts[i] = fixed(QString::number(i));
    e.AlternateCrib = 1;
    e.AllowReDeal = 1;
    e.BestPointsPegging = Pick<int16_t>(rng, 0, 30);
    e.DifficultyLevel = 2;
    e.NoOpponentCheer = 1;
    e.ShowKeyShortcuts = 1;
    e.MiscountOdds = 4;
    e.NoAnimation = 1;
    e.CribRule = 2;
    e.TrophyDisplayMode = 1;
    e.TurnOverPlayedSaved = 1;
    e.StretchCardsSaved = -1;
    for (size_t i = 0; i < e.SpareIntegers.size(); ++i) e.SpareIntegers[i] = static_cast<int16_t>(100 + i);
    // The seed is added to each value, so extension records built from different seeds differ
    // here: seed 3, i = 2 gives 4.0.
    for (size_t i = 0; i < e.SpareDoubles.size(); ++i) e.SpareDoubles[i] = 0.5 * static_cast<double>(i) + seed;
    return e;
}

// A blank record whose tagged members carry the type codes a new record is written with, all zero
// or false except BoardOption, which is 1. CurrentLosses is tagged int16 here but int32 in
// FilledPlayerRecord.
PlayerRecord TypedEmptyPlayerRecord()
{
    PlayerRecord r;
    r.GameSpeed = Tagged::int32(0);
    r.ShowMyStars = Tagged::boolean(false);
    r.AvgPointsPegging = Tagged::single(0);
    r.AvgPointsLostPegging = Tagged::single(0);
    r.CurrentWins = Tagged::int16(0);
    r.CurrentLosses = Tagged::int16(0);
    r.Language = Tagged::int16(0);
    r.LegacyText2 = Tagged::int16(0);
    r.LegacyText3 = Tagged::boolean(false);
    r.ShowScoreBesideBoard = Tagged::boolean(false);
    r.MugginsDuringCount = Tagged::boolean(false);
    r.Game.BoardOption = Tagged::int16(1);
    r.Game.PadVisible = Tagged::boolean(false);
    r.Game.BackgroundColor = Tagged::int32(0);
    r.Game.FontColor = Tagged::int32(0);
    r.Game.LineColor = Tagged::int32(0);
    r.Game.BoldScoreColors = Tagged::boolean(false);
    r.Game.AllowDoubleSkunks = Tagged::boolean(false);
    r.Game.MugginsState = Tagged::int16(0);
    return r;
}

}  // namespace samples
