#pragma once
// Every process-wide value of the game, grouped by the subsystem that owns it. The whole state
// lives in one object, `G`, so a test starts clean with ResetGameState(); the short names the
// rest of the code uses (TableCards, GameStage, ...) are references into it.
#include "common/CardInfo.h"
#include "common/Records.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// Cards, deal and hand flow.
struct CardsState {
    BoundedArray<CardInfo, 1, 13> TableCards;  // 1..12 dealt cards, 13 the start card
    BoundedArray<CardInfo, 0, 51> DeckCards;   // behind the deck pictures imgCard 0..51
    BoundedArray<CardInfo, 1, 13> DealtCards;  // copy of the deal for the crib tutor
    int16_t GameStage = 0;
    int16_t Dealer = 0;
    int16_t PlayerSeat = 0;
    int16_t WinningScore = 121;
    int16_t SkipWait = 0;       // -1 after a press on a deck or table card
    int16_t FirstCutter = 0;
    std::array<uint32_t, 2> PlayerColors{};  // colour of seat 0 and seat 1 (red + 256 green + 65536 blue)
    QString AppFolder;                       // program folder with its trailing separator
    QString ComputerFile = QStringLiteral("cmc.dat");
    QString ComputerExtensionFile = QStringLiteral("cmc2.dat");
    // Re-entry flags: input handlers ignore clicks and keys while they are set.
    int16_t GameBusy = 0;
    int16_t InputBusy = 0;
    int16_t Dealing = 0;
    int16_t PlayLineVisible = 0;      // mirrors the visibility of the play line lnePlay
    int16_t RunningTotalVisible = 0;  // mirrors the visibility of the running-count box pctTotal
    int16_t Ended = 0;        // the exit procedure has run
    int16_t StartingUp = 0;   // Main is still setting the program up
    int16_t EndRequested = 0; // a stop came while the program was starting up
};

// Main window, layout and scoring pad.
struct MainWindowState {
    double XScale = 1;
    double YScale = 1;
    double AvgScale = 1;
    double BoardScaleX = 1;
    double BoardScaleY = 1;
    int16_t LargeCards = 0;  // -1 while the table uses the large card pictures
    int16_t EndTicks = 0;    // ticks of the deferred exit
    // The animated dealing hand (pixels of the card strip).
    int32_t HandSpriteY = 0;
    int32_t HandSpriteX = 0;
    std::array<float, 2> HandSpriteVelocity{};  // (0) vertical, (1) horizontal step per tick
    int16_t HandSpriteMode = 0;                 // 0 reaching in, 1 leaving
    int16_t HandSpriteSaved = 0;                // -1 while the hand covers a patch of the strip
    int32_t HandSpriteSavedX = 0;               // where that patch lies
    int32_t HandSpriteSavedY = 0;
    // The scoring pad's log: it outlives the pad window. The counters are wide on purpose, so a
    // long or hand-edited score file cannot overflow them.
    std::vector<QString> PadEntries;      // entry texts as drawn, tags included
    std::vector<int16_t> PadEntryColor;   // seat 0/1, or negative: the colour of the entry before
    int32_t PadLastIndex = -1;            // -1 while the pad is empty
    int16_t PadBusy = 0;                  // -1 while an entry, a clear or a printing run is made
    int64_t PadWidestRow = 0;             // characters of the longest row since the last clear
    int64_t PadTotalRows = 0;             // rows of all entries since the last clear
    // The player whose log the pad holds (it loaded that player's score file, or entries were
    // added for that player); while it holds nobody's, an empty pad is never saved over a file.
    QString PadLogOwner;
    // The score file the owner's log was loaded from ("" when none was): saves go back to it.
    QString PadLogFile;
};

// Peg board, points and match.
struct BoardState {
    int16_t GameWinner = -1;
    std::array<int16_t, 2> Scores{};
    std::array<int16_t, 2> RawScores{};
    std::array<int16_t, 2> GamesWon{};
    std::array<int16_t, 2> BackPegHoles{-1, -1};
    std::array<int16_t, 2> MovingPeg{};
    std::array<int16_t, 3> PegHole1{};
    std::array<int16_t, 3> PegHole2{};
    std::array<PegPoint, 3> PegPos1{};
    std::array<PegPoint, 3> PegPos2{};
    std::array<PegPoint, 3> PegStep1{};
    std::array<PegPoint, 3> PegStep2{};
    std::array<int16_t, 3> PegTicks1{-1, -1, -1};
    std::array<int16_t, 3> PegTicks2{-1, -1, -1};
    std::array<BoundedArray<PegPoint, -1, 121>, 2> BoardHoles{};
    std::array<BoundedArray<PegPoint, 0, 10>, 2> WinPegHoles{};
    int16_t CurrentBoard = 0;  // 0 until a board has been chosen
    int16_t MatchOver = 0;
    int16_t MatchLengthDeferred = 0;  // -1 while a match shortened to 5 games is still played to 10
    int16_t BoardBeingSet = 0;        // the board SetBoard is gliding the pegs to, 0 otherwise
    int32_t CommentTicks = 0;
    int16_t CommentSeconds = 0;
};

// The play and the show.
struct PlayState {
    BoundedArray<CardInfo, 1, 8> PlayPile;
    int16_t PileCount = 0;
    int16_t PlayTurn = 0;
    float ComputerPlayLeft = 0;  // twips: the Left of the computer's next played card
    float HumanPlayLeft = 0;     // twips: the Left of the player's next played card
    int16_t TurnOverPlayed = 0;  // -1: earlier series of the play lie face down
};

// Muggins.
struct MugginsStateGroup {
    int16_t MugginsState = 0;
    int16_t MugginsCountdown = 0;
    int16_t MugginsTypeTick = 0;
    int16_t MugginsFlashTick = 0;
    int16_t MugginsVerdictTick = 0;
    int16_t ComputerMistakes = 0;
    int16_t MugginsBusy = 0;
    int16_t ComputerFigure = 0;    // the number the computer types into a count box
    int16_t ComputerAccepts = 0;   // -1 accept (or its own claim), 0 challenge (or its challenge figure)
    int16_t MugginsSeat = 0;       // owner code of the count the timer handles
    int16_t MugginsSlot = 0;       // score slot 0..3 the timer handles
    int16_t OvercountsCaught = 0;  // the player's overcounts the computer has caught, never reset in a run
};

// One row of a statistics leader list.
struct StatEntry {
    QString PlayerName;
    QString DisplayText;  // the value as shown
    float SortValue = 0;  // the list is ordered by it, largest first
    bool operator==(const StatEntry&) const = default;
};

// Players, statistics and tournament.
struct PlayersState {
    PlayerRecord HumanPlayer;
    PlayerRecord ComputerPlayer;
    GameCounters HumanCounters;
    GameCounters ComputerCounters;
    ExtensionRecord HumanExtension;
    ExtensionRecord ComputerExtension;
    int32_t SpareLong = 0;  // carried from one saved game to the next, unused otherwise
    std::array<int32_t, 2> SpareLongs{};
    // The 21 leader lists of the statistics (players/StatLists.h gives their order) and the
    // players read into lists 1 to 19 by the last build.
    std::array<std::vector<StatEntry>, 21> StatLists{};
    int16_t StatPlayerCount = 0;
};

// The trophy celebration: kept from one celebration to the next.
struct CelebrationState {
    static constexpr size_t kParticles = 100;
    int16_t FireworksKind = 0;       // 0..6, the pattern
    int16_t FireworksVariant = 0;    // 0..7, spin period and shape
    int16_t FireworksDirection = 0;  // +1 or -1
    int32_t FireworksWidth = 0;      // the surface's size in pixels
    int32_t FireworksHeight = 0;
    int16_t LastParticle = 0;        // particles 0..LastParticle take part
    std::array<float, kParticles> ParticleX{};  // pixels of the sprite's top-left corner
    std::array<float, kParticles> ParticleY{};
    std::array<float, kParticles> ParticleDX{};  // pixels a tick, y downwards
    std::array<float, kParticles> ParticleDY{};
    std::array<int16_t, kParticles> ParticleFrame{};  // 0..7, the rocket picture
    std::array<int16_t, kParticles> ParticleSpin{};   // -1, 0 or +1 a spin step
    std::array<int16_t, kParticles> ParticleSpinCountdown{};
    std::array<int16_t, kParticles> ParticleDelay{};  // launch countdown; negative: finished
    int16_t SpinPeriod = 0;
    int32_t FireworksGravity = 0;
    int16_t BurstThreshold = 0;
    int16_t LastBurstCount = 0;
    int64_t LastBurstTime = 0;  // whole seconds of the clock
    int16_t FireworksSign = 0;
};

// Options, sounds and card backs.
struct OptionsState {
    int16_t CardBack = 0;   // chosen back design 0..23
    int16_t MusicOpen = 0;  // -1 while the background music is open
    int16_t SoundBusy = 0;
    QString MusicPiece;     // name of the piece open under the music alias ("" when none)
    int16_t StretchCards = 0;  // -1: the table cards are stretched to the room between the lines
};

struct GameState {
    CardsState cards;
    MainWindowState main;
    BoardState board;
    PlayState play;
    MugginsStateGroup muggins;
    PlayersState players;
    CelebrationState celebration;
    OptionsState options;
};

extern GameState G;

// Puts every process-wide value back to its start-up state.
void ResetGameState();

// The names the game code uses.
inline auto& TableCards = G.cards.TableCards;
inline auto& DeckCards = G.cards.DeckCards;
inline auto& DealtCards = G.cards.DealtCards;
inline auto& GameStage = G.cards.GameStage;
inline auto& Dealer = G.cards.Dealer;
inline auto& PlayerSeat = G.cards.PlayerSeat;
inline auto& WinningScore = G.cards.WinningScore;
inline auto& SkipWait = G.cards.SkipWait;
inline auto& FirstCutter = G.cards.FirstCutter;
inline auto& PlayerColors = G.cards.PlayerColors;
inline auto& AppFolder = G.cards.AppFolder;
inline auto& ComputerFile = G.cards.ComputerFile;
inline auto& ComputerExtensionFile = G.cards.ComputerExtensionFile;
inline auto& GameBusy = G.cards.GameBusy;
inline auto& InputBusy = G.cards.InputBusy;
inline auto& Dealing = G.cards.Dealing;
inline auto& PlayLineVisible = G.cards.PlayLineVisible;
inline auto& RunningTotalVisible = G.cards.RunningTotalVisible;

inline auto& XScale = G.main.XScale;
inline auto& YScale = G.main.YScale;
inline auto& AvgScale = G.main.AvgScale;
inline auto& BoardScaleX = G.main.BoardScaleX;
inline auto& BoardScaleY = G.main.BoardScaleY;
inline auto& LargeCards = G.main.LargeCards;
inline auto& EndTicks = G.main.EndTicks;
inline auto& HandSpriteY = G.main.HandSpriteY;
inline auto& HandSpriteX = G.main.HandSpriteX;
inline auto& HandSpriteVelocity = G.main.HandSpriteVelocity;
inline auto& HandSpriteMode = G.main.HandSpriteMode;
inline auto& HandSpriteSaved = G.main.HandSpriteSaved;
inline auto& HandSpriteSavedX = G.main.HandSpriteSavedX;
inline auto& HandSpriteSavedY = G.main.HandSpriteSavedY;
inline auto& PadEntries = G.main.PadEntries;
inline auto& PadEntryColor = G.main.PadEntryColor;
inline auto& PadLastIndex = G.main.PadLastIndex;
inline auto& PadBusy = G.main.PadBusy;
inline auto& PadWidestRow = G.main.PadWidestRow;
inline auto& PadTotalRows = G.main.PadTotalRows;
inline auto& PadLogOwner = G.main.PadLogOwner;
inline auto& PadLogFile = G.main.PadLogFile;

inline auto& GameWinner = G.board.GameWinner;
inline auto& Scores = G.board.Scores;
inline auto& RawScores = G.board.RawScores;
inline auto& GamesWon = G.board.GamesWon;
inline auto& BackPegHoles = G.board.BackPegHoles;
inline auto& MovingPeg = G.board.MovingPeg;
inline auto& PegHole1 = G.board.PegHole1;
inline auto& PegHole2 = G.board.PegHole2;
inline auto& PegPos1 = G.board.PegPos1;
inline auto& PegPos2 = G.board.PegPos2;
inline auto& PegStep1 = G.board.PegStep1;
inline auto& PegStep2 = G.board.PegStep2;
inline auto& PegTicks1 = G.board.PegTicks1;
inline auto& PegTicks2 = G.board.PegTicks2;
inline auto& BoardHoles = G.board.BoardHoles;
inline auto& WinPegHoles = G.board.WinPegHoles;
inline auto& CurrentBoard = G.board.CurrentBoard;
inline auto& MatchOver = G.board.MatchOver;
inline auto& MatchLengthDeferred = G.board.MatchLengthDeferred;
inline auto& BoardBeingSet = G.board.BoardBeingSet;
inline auto& CommentTicks = G.board.CommentTicks;
inline auto& CommentSeconds = G.board.CommentSeconds;

inline auto& PlayPile = G.play.PlayPile;
inline auto& PileCount = G.play.PileCount;
inline auto& PlayTurn = G.play.PlayTurn;
inline auto& ComputerPlayLeft = G.play.ComputerPlayLeft;
inline auto& HumanPlayLeft = G.play.HumanPlayLeft;
inline auto& TurnOverPlayed = G.play.TurnOverPlayed;

inline auto& MugginsState = G.muggins.MugginsState;
inline auto& MugginsCountdown = G.muggins.MugginsCountdown;
inline auto& MugginsTypeTick = G.muggins.MugginsTypeTick;
inline auto& MugginsFlashTick = G.muggins.MugginsFlashTick;
inline auto& MugginsVerdictTick = G.muggins.MugginsVerdictTick;
inline auto& ComputerMistakes = G.muggins.ComputerMistakes;
inline auto& MugginsBusy = G.muggins.MugginsBusy;
inline auto& ComputerFigure = G.muggins.ComputerFigure;
inline auto& ComputerAccepts = G.muggins.ComputerAccepts;
inline auto& MugginsSeat = G.muggins.MugginsSeat;
inline auto& MugginsSlot = G.muggins.MugginsSlot;
inline auto& OvercountsCaught = G.muggins.OvercountsCaught;

inline auto& HumanPlayer = G.players.HumanPlayer;
inline auto& ComputerPlayer = G.players.ComputerPlayer;
inline auto& HumanCounters = G.players.HumanCounters;
inline auto& ComputerCounters = G.players.ComputerCounters;
inline auto& HumanExtension = G.players.HumanExtension;
inline auto& ComputerExtension = G.players.ComputerExtension;
inline auto& SpareLong = G.players.SpareLong;
inline auto& SpareLongs = G.players.SpareLongs;
inline auto& StatLists = G.players.StatLists;
inline auto& StatPlayerCount = G.players.StatPlayerCount;

inline auto& CardBack = G.options.CardBack;
inline auto& StretchCards = G.options.StretchCards;
inline auto& Fireworks = G.celebration;
inline auto& MusicOpen = G.options.MusicOpen;
inline auto& SoundBusy = G.options.SoundBusy;
inline auto& MusicPiece = G.options.MusicPiece;
