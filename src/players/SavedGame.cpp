// The unfinished game: the table copied into a player's record at every save, and put back with
// the player's options when the player is chosen.
#include "board/Board.h"
#include "common/GameState.h"
#include "game/Game.h"
#include "language/Language.h"
#include "mainwindow/Display.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"
#include "muggins/Muggins.h"
#include "options/Sounds.h"
#include "options/frmCards.h"
#include "players/Players.h"
#include "players/RecordCodec.h"

#include <QFont>
#include <cmath>

namespace {

// Set for the duration of CaptureGameState, so a nested call made during a capture returns at once
// instead of capturing again.
bool CaptureBusy = false;

int16_t Flag(bool on)
{
    return on ? kTrue : kFalse;
}

// With no picture, Left, Top and MousePointer keep what the record already held, while Shown and
// Visible always come from the card.
void CaptureImage(CardImageState& image, const platform::Image* picture, const CardInfo& card)
{
    if (picture) {
        image.Left = static_cast<float>(picture->Left());
        image.Top = static_cast<float>(picture->Top());
        image.MousePointer = static_cast<int16_t>(picture->MousePointer());
    }
    image.Shown = card.Shown;
    image.Visible = card.Visible;
}

void RestoreImage(platform::Image* picture, const CardImageState& image)
{
    const bool large = LargeCards != 0;
    // A Shown of 0 gives the card back; any other value picks that face. LargeCards picks the
    // size.
    picture->SetPicture(image.Shown != 0 ? CardFacePicture(image.Shown, large) : CardBackPicture(large));
    picture->SetLeft(image.Left);
    picture->SetMousePointer(image.MousePointer);
    picture->SetTop(image.Top);
    picture->SetVisible(image.Visible != 0);
    // Raising last puts this picture on top, so the order of the RestoreImage calls sets the
    // stacking.
    picture->raise();
}

// The whole table, in the order the record keeps it.
void CaptureTable(GameBlock& g)
{
    g.PlayPile = PlayPile;
    g.PileCount = PileCount;
    g.PlayTurn = PlayTurn;
    // Stored as an Int16 tag, which is a type that SavedGameIsValid accepts when the game is
    // restored.
    g.MugginsState = Tagged::int16(MugginsState);
    g.ComputerPlayLeft = ComputerPlayLeft;
    g.HumanPlayLeft = HumanPlayLeft;
    g.GameWinner = GameWinner;
    g.TableCards = TableCards;
    g.Dealer = Dealer;
    g.GameStage = GameStage;
    g.FirstCutter = FirstCutter;
    g.SpareLong = SpareLong;
    g.HandSpriteY = HandSpriteY;
    g.HandSpriteX = HandSpriteX;
    g.HandSpriteVelocity = HandSpriteVelocity;
    g.HandSpriteMode = HandSpriteMode;
    g.SpareLongs = SpareLongs;
    g.PegHole1 = PegHole1, g.PegHole2 = PegHole2;
    g.PegPos1 = PegPos1, g.PegPos2 = PegPos2;
    g.PegStep1 = PegStep1, g.PegStep2 = PegStep2;
    g.PegTicks1 = PegTicks1, g.PegTicks2 = PegTicks2;
    g.BoardHoles = BoardHoles;
    g.WinPegHoles = WinPegHoles;
    g.GamesWon = GamesWon;
    g.Scores = Scores;
    g.BackPegHoles = BackPegHoles;
    g.MovingPeg = MovingPeg;
    // All 52 deck pictures are captured. Without the window, nullptr is passed, so only the card
    // state is taken.
    for (int k = 0; k <= 51; ++k)
        CaptureImage(g.DeckImages[static_cast<size_t>(k)], frmCrib ? frmCrib->imgCard[static_cast<size_t>(k)] : nullptr,
                     DeckCards[k]);
    // The table pictures and TableCards are indexed 1 to 12, but PlayImages is indexed 0 to 11.
    for (int k = 1; k <= 12; ++k)
        CaptureImage(g.PlayImages[static_cast<size_t>(k - 1)], frmCrib ? frmCrib->imgPlay[k] : nullptr, TableCards[k]);
    g.PlayLineVisible = PlayLineVisible;
    g.RunningTotalVisible = RunningTotalVisible;
    // Without the window, the label keys, captions and score label states keep their previous
    // values in the record.
    if (!frmCrib) return;
    // The Tag key is kept rather than the caption, so the restore can translate it into whichever
    // language is active.
    g.CribLabelKey = frmCrib->lblCrib->Tag;
    g.InfoLabelKey = frmCrib->lblInfo->Tag;
    g.RunningTotalCaption = frmCrib->lblTotal->Caption();
    for (size_t i = 0; i < 4; ++i) {
        const platform::Label* score = frmCrib->lblScore[i];
        g.ScoreCaptions[i] = score->Caption();
        g.ScoreVisible[i] = Flag(score->Visible());
        g.ScoreBold[i] = Flag(score->font().bold());
        // Only 0 or 1 are written, which is the range SavedGameIsValid requires of ScoreBorder.
        g.ScoreBorder[i] = score->frameStyle() == QFrame::NoFrame ? 0 : 1;
    }
}

// Puts the saved table back (the record has been checked).
void RestoreTable(const GameBlock& g)
{
    PlayPile = g.PlayPile;
    PileCount = g.PileCount;
    PlayTurn = g.PlayTurn;
    ComputerPlayLeft = g.ComputerPlayLeft;
    HumanPlayLeft = g.HumanPlayLeft;
    GameWinner = g.GameWinner;
    TableCards = g.TableCards;
    // No dealt hand survives a restore; DealtCards starts empty.
    DealtCards = {};
    Dealer = g.Dealer;
    GameStage = g.GameStage;
    FirstCutter = g.FirstCutter;
    SpareLong = g.SpareLong;
    HandSpriteY = g.HandSpriteY;
    HandSpriteX = g.HandSpriteX;
    HandSpriteVelocity = g.HandSpriteVelocity;
    HandSpriteMode = g.HandSpriteMode;
    SpareLongs = g.SpareLongs;
    PegHole1 = g.PegHole1, PegHole2 = g.PegHole2;
    PegPos1 = g.PegPos1, PegPos2 = g.PegPos2;
    PegStep1 = g.PegStep1, PegStep2 = g.PegStep2;
    PegTicks1 = g.PegTicks1, PegTicks2 = g.PegTicks2;
    GamesWon = g.GamesWon;
    Scores = g.Scores;
    // RawScores is reset to the saved scores.
    RawScores = g.Scores;
    BackPegHoles = g.BackPegHoles;
    MovingPeg = g.MovingPeg;
    // Runs after GamesWon is set: a count above 5 for either seat, such as 6, calls
    // SetMatchLength(1).
    if (GamesWon[0] > 5 || GamesWon[1] > 5) SetMatchLength(1);

    // The card data take Shown and Visible even when there is no window to show them.
    for (int k = 0; k <= 51; ++k) {
        const CardImageState& image = g.DeckImages[static_cast<size_t>(k)];
        DeckCards[k].Shown = image.Shown;
        DeckCards[k].Visible = image.Visible;
    }
    if (frmCrib) {
        // Called before the per-picture restore, so the picture, position and visibility set
        // afterwards are the ones that remain.
        LoadCardsWindow();
        for (size_t k = 0; k <= 51; ++k) RestoreImage(frmCrib->imgCard[k], g.DeckImages[k]);
        for (int k = 1; k <= 12; ++k) RestoreImage(frmCrib->imgPlay[k], g.PlayImages[static_cast<size_t>(k - 1)]);
        frmCrib->lblCrib->Tag = g.CribLabelKey;
        // The key stays in Tag and only the caption is translated, so the next capture saves the
        // key again.
        frmCrib->lblCrib->SetCaption(Translate(g.CribLabelKey));
        frmCrib->lblInfo->Tag = g.InfoLabelKey;
        frmCrib->lblInfo->SetCaption(Translate(g.InfoLabelKey));
        frmCrib->lnePlay->SetVisible(g.PlayLineVisible != 0);
    }
    PlayLineVisible = g.PlayLineVisible;
    // Called after PlayLineVisible has its saved value.
    UpdateReDealLabel();
    if (frmCrib) {
        frmCrib->lblTotal->SetCaption(g.RunningTotalCaption);
        frmCrib->pctTotal->SetVisible(g.RunningTotalVisible != 0);
    }
    RunningTotalVisible = g.RunningTotalVisible;
    if (frmCrib) {
        for (size_t i = 0; i < 4; ++i) {
            platform::Label* score = frmCrib->lblScore[i];
            score->SetCaption(g.ScoreCaptions[i]);
            score->SetVisible(g.ScoreVisible[i] != 0);
            QFont font = score->font();
            font.setBold(g.ScoreBold[i] != 0);
            score->setFont(font);
            score->SetBorder(g.ScoreBorder[i] != 0);
            // Each seat's muggins entry box and button are cleared and hidden; any muggins display
            // starts again from MugginsState below.
            frmCrib->txtMuggins[i]->clear();
            frmCrib->txtMuggins[i]->hide();
            frmCrib->btnMuggins[i]->SetVisible(false);
        }
    }
    MugginsState = static_cast<int16_t>(g.MugginsState.toInt());
    // Resumes the muggins show only when the player has the option on and the saved state is above
    // 0.
    if (HumanPlayer.MugginsDuringCount.toBool() && MugginsState > 0) StepMugginsShow();

    if (frmCrib) {
        // The table pictures stack from left to right: the rightmost ends on top.
        const auto& table = frmCrib->imgPlay;
        std::array<bool, 13> taken{};
        // A selection by Left: each round raises the unraised picture with the smallest Left, so
        // the pictures are raised left to right. Lefts of 300, 100 and 200 at k = 1, 2, 3 raise 2,
        // then 3, then 1. On equal Lefts, the lower index is raised first.
        for (int round = 0; round < 12; ++round) {
            int pick = 0;
            for (int k = 1; k <= 12; ++k)
                if (!taken[static_cast<size_t>(k)] && (pick == 0 || table[k]->Left() < table[pick]->Left())) pick = k;
            taken[static_cast<size_t>(pick)] = true;
            table[pick]->raise();
        }
        ShowSeatScores();
    }
    SetPlayerSide(g.PlayerSeat);
    PositionKeyLabels();
    HumanCounters.StarIndex =
        static_cast<int16_t>(DisplayStarRatings(ComputerPlayer.RecordNumber, TrophyTotal(ComputerPlayer, ComputerCounters)));
}

}  // namespace

void CaptureGameState(PlayerRecord& player)
{
    // Captures only when the computer player is the human's saved opponent, and never during a
    // capture already under way.
    if (ComputerPlayer.Name != HumanPlayer.Game.OpponentName || CaptureBusy) return;
    CaptureBusy = true;
    GameBlock& g = player.Game;
    g.PlayerSeat = PlayerSeat;
    g.PadVisible = HumanPlayer.Game.PadVisible;
    g.CardBack = CardBack;
    if (frmCrib) {
        // The colours are stored as Int32 tags; without the window, the record keeps the colours
        // it had.
        g.BackgroundColor = Tagged::int32(static_cast<long>(frmCrib->pctPlay->BackColor()));
        g.FontColor = Tagged::int32(static_cast<long>(frmCrib->lblComments->ForeColor()));
        g.LineColor = Tagged::int32(static_cast<long>(frmCrib->lneCrib->BorderColor()));
    }
    // A record that keeps no game has it left out when it is written (see SavePlayerRecord).
    if (g.SaveOnExit != 0) CaptureTable(g);
    CaptureBusy = false;
}

void RestorePlayerState(PlayerRecord& player)
{
    GameBlock& g = player.Game;
    ApplyGameSpeed();
    HumanPlayer.MugginsDuringCount = player.MugginsDuringCount;
    // A text, or a number outside 0 to 1, is replaced by 0 in the record before SetLanguage uses
    // it.
    if (player.Language.type == Tagged::Text || player.Language.toInt() < 0 || player.Language.toInt() > 1)
        player.Language = Tagged::int16(0);
    SetLanguage(player.Language.toInt());
    PlayerSeat = g.PlayerSeat == 1 ? 1 : 0;
    SetMatchLength(g.LongMatch);
    // A back outside 0 to kBackDesigns - 1 falls back to 0.
    CardBack = g.CardBack >= 0 && g.CardBack < cardart::kBackDesigns ? g.CardBack : 0;
    // Corrects the record itself, so an out-of-range board option, such as 0 or 5, becomes 1 and
    // is saved that way.
    if (g.BoardOption.toInt() < 1 || g.BoardOption.toInt() > 4) g.BoardOption = Tagged::int16(1);
    // The colours are applied only when a background colour was kept and the window exists.
    if (!g.BackgroundColor.isEmpty() && frmCrib) {
        // A colour is a whole number of 0 to &HFFFFFF; anything else in the file leaves the
        // window's own colour.
        const auto isColor = [](const Tagged& value) {
            const double v = value.toDouble();
            // 255 passes, while 255.5, -1 and 16777216 fail, and each failure leaves the window's
            // colour as it was.
            return v >= 0 && v <= 0xFFFFFF && v == std::floor(v);
        };
        const auto color = [](const Tagged& value) { return static_cast<uint32_t>(value.toDouble()); };
        if (isColor(g.BackgroundColor)) frmCrib->pctPlay->SetBackColor(color(g.BackgroundColor));
        if (isColor(g.FontColor))
            for (platform::Label* label : {frmCrib->lblComments, frmCrib->lblClickHere, frmCrib->lblTrophyCount[0],
                                           frmCrib->lblTrophyCount[1]})
                label->SetForeColor(color(g.FontColor));
        if (isColor(g.LineColor)) {
            frmCrib->lneCrib->SetBorderColor(color(g.LineColor));
            frmCrib->lnePlay->SetBorderColor(color(g.LineColor));
        }
    }
    // The score numbers of the show take the seat colours, also from a record that never kept
    // its colours (a new player's first start).
    if (frmCrib) AdjustPlayerColors(g.BoldScoreColors.toBool());
    // TurnOverPlayed needs exactly 1, while StretchCards takes any nonzero value.
    TurnOverPlayed = Flag(HumanExtension.TurnOverPlayedSaved == 1);
    StretchCards = Flag(HumanExtension.StretchCardsSaved != 0);
    PlayBackgroundMusic(HumanExtension.BackgroundMusicName.trimmed());
    SetBoard(g.BoardOption.toInt());
    if (frmCrib) {
        frmCrib->imgDisk->SetVisible(g.SaveOnExit != 0);
        frmCrib->lblMuggins->SetVisible(HumanPlayer.MugginsDuringCount.toBool());
        ShowPadAsChosen(g.PadVisible.toBool());
        for (int seat = 0; seat < 2; ++seat) {
            ShowSeatScore(seat, 0);
            frmCrib->lblPoints[static_cast<size_t>(seat)]->SetVisible(HumanPlayer.ShowScoreBesideBoard.toBool());
        }
    }
    // A record that names no opponent keeps no game, so the table is left as it is.
    if (g.OpponentName.isEmpty()) return;
    // A damaged or foreign game never reaches the table: the player starts a new one.
    if (!records::SavedGameIsValid(g)) {
        // Clearing the opponent in memory marks the record as holding no game from now on.
        g.OpponentName.clear();
        return;
    }
    RestoreTable(g);
}
