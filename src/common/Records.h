#pragma once
// The player records as the program holds them in memory. Their byte layout in the player files
// is the job of the record codec (players/RecordCodec.h); here they are plain data.
#include "common/CardInfo.h"
#include "common/Tagged.h"

#include <QString>
#include <array>
#include <cstdint>

// Saved position and look of one card picture of the main window.
struct CardImageState {
    float Left = 0;
    float Top = 0;
    int16_t Visible = 0;
    int16_t Shown = 0;
    int16_t MousePointer = 0;
    bool operator==(const CardImageState&) const = default;
};

// The unfinished game and the table settings kept in every player record.
struct GameBlock {
    QString OpponentName;
    int16_t SaveOnExit = 0;  // -1 keep the unfinished game on exit
    int16_t SoundOff = 0;    // -1 sound off
    int16_t SpareInteger = 0;
    BoundedArray<CardInfo, 1, 8> PlayPile;
    int16_t PileCount = 0;
    int16_t CardBack = 0;
    int16_t PlayTurn = 0;
    float ComputerPlayLeft = 0;
    float HumanPlayLeft = 0;
    int16_t GameWinner = 0;
    BoundedArray<CardInfo, 1, 13> TableCards;
    int16_t Dealer = 0;
    int16_t GameStage = 0;
    int16_t FirstCutter = 0;
    int32_t SpareLong = 0;
    int32_t HandSpriteY = 0;
    int32_t HandSpriteX = 0;
    std::array<float, 2> HandSpriteVelocity{};
    int16_t HandSpriteMode = 0;
    std::array<int32_t, 2> SpareLongs{};
    std::array<Tagged, 2> SpareVariants{};
    std::array<int16_t, 3> PegHole1{};
    std::array<int16_t, 3> PegHole2{};
    std::array<PegPoint, 3> PegPos1{};
    std::array<PegPoint, 3> PegPos2{};
    std::array<PegPoint, 3> PegStep1{};
    std::array<PegPoint, 3> PegStep2{};
    std::array<int16_t, 3> PegTicks1{};
    std::array<int16_t, 3> PegTicks2{};
    int16_t PlayerSeat = 0;
    std::array<BoundedArray<PegPoint, -1, 121>, 2> BoardHoles{};
    std::array<BoundedArray<PegPoint, 0, 10>, 2> WinPegHoles{};
    std::array<int16_t, 2> GamesWon{};
    std::array<int16_t, 2> Scores{};
    std::array<int16_t, 2> BackPegHoles{};
    std::array<int16_t, 2> MovingPeg{};
    std::array<CardImageState, 52> DeckImages{};
    std::array<CardImageState, 12> PlayImages{};
    QString CribLabelKey;
    QString InfoLabelKey;
    int16_t PlayLineVisible = 0;
    QString RunningTotalCaption;
    int16_t RunningTotalVisible = 0;
    std::array<QString, 4> ScoreCaptions{};
    std::array<int16_t, 4> ScoreVisible{};
    std::array<int16_t, 4> ScoreBold{};
    std::array<int16_t, 4> ScoreBorder{};
    std::array<int16_t, 8> SpareIntegers{};
    int16_t LongMatch = 0;  // 0 five games, 1 ten games
    Tagged BoardOption;     // 1..4
    Tagged PadVisible;      // the scoring pad is shown with the main window
    Tagged BackgroundColor;
    Tagged FontColor;
    Tagged LineColor;
    Tagged BoldScoreColors;
    Tagged AllowDoubleSkunks;
    Tagged MugginsState;
    bool operator==(const GameBlock&) const = default;
};

struct PlayerRecord {
    GameBlock Game;
    QString Name;
    int32_t GamesPlayed = 0;
    int32_t Trophies = 0;
    int32_t Wins = 0;
    int32_t MatchesLost = 0;
    int32_t Losses = 0;
    float AvgMarginOfVictory = 0;
    float AvgMarginOfDefeat = 0;
    float Skunks = 0;
    float Skunked = 0;
    int32_t HandsCounted = 0;
    int32_t CribsCounted = 0;
    float HandAvg = 0;
    float CribAvg = 0;
    int16_t BestHand = 0;
    int16_t BestCrib = 0;
    int16_t RecordNumber = 0;
    Tagged GameSpeed;  // 0..4
    Tagged ShowMyStars;
    Tagged AvgPointsPegging;
    Tagged AvgPointsLostPegging;
    Tagged CurrentWins;
    Tagged CurrentLosses;
    Tagged Language;  // 0 English, 1 French
    Tagged LegacyText2;
    Tagged LegacyText3;
    Tagged ShowScoreBesideBoard;
    Tagged MugginsDuringCount;
    std::array<Tagged, 2> SpareVariants{};
    bool operator==(const PlayerRecord&) const = default;
};

// Companion record in the extension files, at the same record number.
struct ExtensionRecord {
    QString WinsAgainst;
    QString LossesAgainst;
    QString SpareText3;
    QString SpareText4;
    QString BackgroundMusicName;
    QString SoundSetSelection;
    std::array<QString, 18> SpareTexts{};
    int16_t AlternateCrib = 0;
    int16_t AllowReDeal = 0;
    int16_t BestPointsPegging = 0;
    int16_t DifficultyLevel = 0;  // 0 Normal, 1 Easy, 2 Expert
    int16_t NoOpponentCheer = 0;
    int16_t ShowKeyShortcuts = 0;
    int16_t MiscountOdds = 0;
    int16_t NoAnimation = 0;  // 1 = no animation
    int16_t CribRule = 0;
    int16_t TrophyDisplayMode = 0;  // 1 text, else pictures
    int16_t TurnOverPlayedSaved = 0;
    int16_t StretchCardsSaved = 0;
    std::array<int16_t, 10> SpareIntegers{};
    std::array<double, 20> SpareDoubles{};
    bool operator==(const ExtensionRecord&) const = default;
};

// One side's counts since its record was last saved; folded into the record at every save.
struct GameCounters {
    int16_t GamesPlayed = 0;
    int16_t Trophies = 0;
    int16_t Wins = 0;
    int16_t MatchesLost = 0;
    int16_t Losses = 0;
    int16_t Skunks = 0;
    int16_t Skunked = 0;
    int16_t VictoryMarginSum = 0;
    int16_t DefeatMarginSum = 0;
    int16_t HandsCounted = 0;
    int16_t HandPoints = 0;
    int16_t CribsCounted = 0;
    int16_t CribPoints = 0;
    int16_t BestHand = 0;
    int16_t BestCrib = 0;
    float PeggingPoints = 0;
    float PeggingPointsLost = 0;
    int16_t HandPeggingPoints = 0;  // not folded: feeds ExtensionRecord.BestPointsPegging
    int16_t StarIndex = 0;          // HumanCounters only: the star index placed when a record is applied
    bool operator==(const GameCounters&) const = default;
};
