#pragma once
// A peg-board test: the main window loaded and shown, board 1 set, the match strip's holes filled, cards on
// the table (so points count) and a recorder of every peg landing.
#include "board/Board.h"
#include "mainwindow/Animation.h"
#include "mainwindow/frmCrib.h"
#include "support/WindowTest.h"

#include <QObject>
#include <array>
#include <vector>

struct Landing {
    int seat, element, target;
    bool operator==(const Landing&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Landing& l)
{
    return out << "{seat " << l.seat << ", peg " << l.element << ", on " << l.target << "}";
}

class BoardTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Pegs fly only where they are seen: the window is on screen, its first layout done.
        LoadMainWindow().show();
        while (frmCrib->tmePeg->isEnabled() || frmCrib->tmeNeedsToResize->isEnabled()) platform::ProcessEvents();
        SetUpWinPegHoles();
        // Pegs of the design layout's size.
        for (int element = 0; element < 3; ++element)
            for (int seat = 0; seat < 2; ++seat) Peg(seat, element)->Move(0, 0, 120, 120);
        SetBoard(1);
        // Board factors unlike the window's and unlike each other, so that every peg place is
        // worked out by hand: a point (X, Y) puts a 120-twip peg's corner at (1.5 X - 60, 0.75 Y - 60).
        BoardScaleX = 1.5;
        BoardScaleY = 0.75;
        TableCards[1].ImageIndex = -1;  // a table cleared between hands: points count
        HumanPlayer.Name = QStringLiteral("Ann");
        ComputerPlayer.Name = QStringLiteral("Brannock");
        ComputerPlayer.RecordNumber = 1;
        // After each tick of the peg timer: which pegs landed on it.
        QObject::connect(frmCrib->tmePeg, &platform::Timer::tick, frmCrib, [this] { RecordLandings(); });
        RememberTicks();
    }

    // Where a games peg stands after a number of games, at the fixture's factors: the strip's X of
    // that count x 1.5 - 60 and its Y (120 for seat 0, 375 for seat 1) x 0.75 - 60.
    static QPointF GamesPegAt(int seat, int games)
    {
        static constexpr std::array<double, 11> kLeft = {97.5, 487.5, 682.5, 870, 1035, 1215, 1462.5, 1657.5, 1837.5, 2017.5, 2205};
        return {kLeft[static_cast<size_t>(games)], seat == 0 ? 30 : 221.25};
    }
    static platform::PictureBox* Peg(int seat, int element)
    {
        return (seat == 0 ? frmCrib->pctPlayer1 : frmCrib->pctPlayer2)[static_cast<size_t>(element)];
    }
    static QPointF At(int seat, int element)
    {
        const platform::PictureBox* peg = Peg(seat, element);
        return {peg->Left(), peg->Top()};
    }
    // Holes a seat's scoring peg landed on, in order.
    std::vector<int> LandedHoles(int seat, int element) const
    {
        std::vector<int> holes;
        for (const Landing& l : landings_)
            if (l.seat == seat && l.element == element) holes.push_back(l.target);
        return holes;
    }
    void ClearLandings() { landings_.clear(); }
    const std::vector<Landing>& Landings() const { return landings_; }

    // Puts the scoring pegs of both seats where a game at these scores has them.
    static void SetScores(int seat, int score, int back)
    {
        const auto s = static_cast<size_t>(seat);
        Scores[s] = static_cast<int16_t>(score);
        RawScores[s] = static_cast<int16_t>(score);
        BackPegHoles[s] = static_cast<int16_t>(back);
        auto& holes = seat == 0 ? PegHole1 : PegHole2;
        auto& ticks = seat == 0 ? PegTicks1 : PegTicks2;
        holes[static_cast<size_t>(MovingPeg[s])] = static_cast<int16_t>(back);
        holes[static_cast<size_t>(1 - MovingPeg[s])] = static_cast<int16_t>(score);
        ticks[0] = ticks[1] = 1;
        MovePegs(true);
    }

private:
    void RememberTicks()
    {
        for (size_t i = 0; i < 3; ++i) {
            previous_[0][i] = PegTicks1[i];
            previous_[1][i] = PegTicks2[i];
        }
    }
    void RecordLandings()
    {
        for (int seat = 0; seat < 2; ++seat)
            for (size_t i = 0; i < 3; ++i) {
                const int now = (seat == 0 ? PegTicks1 : PegTicks2)[i];
                if (previous_[static_cast<size_t>(seat)][i] == 0 && now == -1)
                    landings_.push_back({seat, static_cast<int>(i), (seat == 0 ? PegHole1 : PegHole2)[i]});
            }
        RememberTicks();
    }
    std::array<std::array<int, 3>, 2> previous_{};
    std::vector<Landing> landings_;
};
