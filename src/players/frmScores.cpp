/*
 * Shows the world-tournament results in a frameless dialog built in code: five rows of names and
 * scores, a trophy leader line, and a grey panel holding a legend, the date and a Confirm button.
 * LoadScoresWindow creates the single global window and runs Form_Load once to set the translated
 * captions and adjust the layout. ShowRound then fills the rows, and ShowModal waits until the
 * window is hidden. UnloadScoresWindow hides and deletes the window, but during a modal showing it
 * only hides it, so the showing returns and a later unload deletes it.
 */
#include "players/frmScores.h"

#include "common/GameState.h"
#include "language/Language.h"
#include "mainwindow/Display.h"
#include "mainwindow/Forms.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Keys.h"
#include "platform/Modal.h"
#include "platform/Numbers.h"

#include <QDate>
#include <QLocale>
#include <QPainter>
#include <QPushButton>

// The one loaded window, or null; only LoadScoresWindow and UnloadScoresWindow set it.
FrmScores* frmScores = nullptr;
// Counts every ShowModal call, including scripted ones that return without waiting.
int FrmScores::shownCount_ = 0;

namespace {

using platform::Control;
using platform::RgbValue;

constexpr uint32_t kBlue = RgbValue(0, 0, 255);
constexpr uint32_t kDarkRed = RgbValue(128, 0, 0);

// Positions and sizes are in twips, the unit PixelsToTwips converts pixels to; auto-sized labels
// grow with their captions, which the layout steps later measure.
platform::Label* NewLabel(QWidget* parent, double left, double top, double width, double height, uint32_t colour,
                          Qt::Alignment alignment, bool autoSize)
{
    auto* label = new platform::Label(parent);
    label->SetTransparent(true);
    label->SetForeColor(colour);
    label->SetFont(QStringLiteral("MS Sans Serif"), 8.25);
    label->setAlignment(alignment | Qt::AlignTop);
    label->Move(left, top, width, height);
    label->SetAutoSize(autoSize);
    return label;
}

// Draws a grey 3-wide line and a white 2-wide line on the same points, giving an etched rule.
void Etched(platform::Line*& shadow, platform::Line*& light, QWidget* parent, double x1, double x2, double y)
{
    shadow = new platform::Line(parent);
    shadow->SetBorderColor(RgbValue(128, 128, 128));
    shadow->SetBorderWidth(3);
    shadow->SetPoints(x1, y, x2, y);
    light = new platform::Line(parent);
    light->SetBorderColor(RgbValue(255, 255, 255));
    light->SetBorderWidth(2);
    light->SetPoints(x1, y, x2, y);
}

// The corner emblem: a small gold cup.
QPixmap Emblem()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 80, 0), 1));
    p.setBrush(QColor(230, 180, 40));
    // Qt angles are sixteenths of a degree; the chord spans the lower half of the ellipse to form
    // the bowl, and the two arcs are the handles.
    p.drawChord(QRectF(3, -4, 10, 14), 180 * 16, 180 * 16);
    p.drawRect(QRectF(7, 9, 2, 3));
    p.drawRect(QRectF(4.5, 12, 7, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(0.5, 2, 4, 5), 90 * 16, 180 * 16);
    p.drawArc(QRectF(11.5, 2, 4, 5), -90 * 16, 180 * 16);
    return picture;
}

}  // namespace

QString ScoresDateText(const QDate& date)
{
    // Language 1 writes the day first with the English month name passed through Translate; any
    // other language uses the system locale's month-first pattern.
    if (HumanPlayer.Language.toInt() == 1) {
        const QString month = QLocale(QLocale::English).monthName(date.month(), QLocale::LongFormat);
        return QString::number(date.day()) + u' ' + Translate(month) + u' ' + QString::number(date.year());
    }
    return QLocale().toString(date, QStringLiteral("MMMM d, yyyy"));
}

FrmScores::FrmScores(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmScores"));
    setWindowTitle({});
    setAutoFillBackground(true);
    resize(Control::Px(5460), Control::Px(2865));

    lblWorldAction = NewLabel(this, 495, 60, 4470, 330, RgbValue(0, 192, 192), Qt::AlignHCenter, false);
    lblWorldAction->SetFont(QStringLiteral("Times New Roman"), 14.25, true);
    for (int i = 0; i < 2; ++i) {
        Image1[static_cast<size_t>(i)] = new platform::Image(this);
        // The two emblems sit in the left and right top corners.
        Image1[static_cast<size_t>(i)]->Move(i == 0 ? 120 : 5100, 60, 240, 240);
        Image1[static_cast<size_t>(i)]->SetPicture(Emblem());
    }
    Etched(Line1[2], Line2[2], this, 53, 5393, 420);
    // Row k uses indices k on the left and k + 5 on the right; its top is 540 + 240k, so row 4
    // sits at 1500, above the rule at 1800.
    for (int k = 0; k < 5; ++k) {
        const double top = 540 + 240 * k;
        lblPlayer[static_cast<size_t>(k)] = NewLabel(this, 1673, top, 585, 195, kBlue, Qt::AlignRight, true);
        lblScore[static_cast<size_t>(k)] = NewLabel(this, 2363, top, 315, 255, kDarkRed, Qt::AlignHCenter, false);
        lblScore[static_cast<size_t>(k) + 5] = NewLabel(this, 2783, top, 315, 255, kDarkRed, Qt::AlignHCenter, false);
        lblPlayer[static_cast<size_t>(k) + 5] = NewLabel(this, 3203, top, 585, 195, kBlue, Qt::AlignLeft, true);
    }
    Etched(Line1[0], Line2[0], this, 53, 5393, 1800);
    lblTrophyLeader = NewLabel(this, 60, 1860, 1080, 195, 0, Qt::AlignLeft, true);
    lblTrophyLeader->SetCaption(QStringLiteral("Trophy Leader:"));
    lblLeader = NewLabel(this, 1380, 1860, 4035, 210, kBlue, Qt::AlignLeft, true);
    lblLeader->SetFont(QStringLiteral("Garamond"), 9.75, true);

    // The panel's top is moved later by ShowRound so that it sits under the leader text.
    pctConfirm = new platform::PictureBox(this);
    pctConfirm->SetBackColor(RgbValue(192, 192, 192));
    pctConfirm->Move(60, 2100, 5475, 735);
    const QString small = QStringLiteral("Small Fonts");
    lblInfo = NewLabel(pctConfirm, 0, 60, 5355, 165, 0, Qt::AlignLeft, true);
    lblInfo->SetFont(small, 6.75);
    lblDate = NewLabel(pctConfirm, 4860, 240, 435, 165, 0, Qt::AlignRight, true);
    lblDate->SetFont(small, 6.75);
    cmdOk = new QPushButton(QStringLiteral("&Confirm"), pctConfirm);
    cmdOk->setGeometry(Control::PixelRect(1973, 360, 1395, 315, pctConfirm));
    lblRed = NewLabel(pctConfirm, 0, 360, 1695, 165, kDarkRed, Qt::AlignLeft, true);
    lblRed->SetFont(small, 6.75);
    lblDenotes = NewLabel(pctConfirm, 0, 540, 1680, 165, RgbValue(109, 109, 109), Qt::AlignLeft, true);
    lblDenotes->SetFont(small, 6.75);
    Etched(Line1[1], Line2[1], pctConfirm, 0, 5340, 10);

    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
}

void FrmScores::Form_Load()
{
    lblDate->SetCaption(ScoresDateText(QDate::currentDate()));
    lblWorldAction->SetCaption(Translate(QStringLiteral("Cribbage World Tournament Action")));
    lblTrophyLeader->SetCaption(Translate(QStringLiteral("Trophy Leader")));
    lblInfo->SetCaption(Translate(QStringLiteral("Up to Date Cribbage tournament scores being played around the world.")));
    lblRed->SetCaption(Translate(QStringLiteral("Red - Player's game scores")));
    lblDenotes->SetCaption(Translate(QStringLiteral("() - Denotes Total Trophies")));
    cmdOk->setText(Translate(QStringLiteral("Confirm")));
    // Captions are set here, so the measured widths are known; the leader name is kept at least
    // 100 twips past the heading.
    if (lblTrophyLeader->Left() + lblTrophyLeader->Width() + 100 > lblLeader->Left())
        lblLeader->SetLeft(lblTrophyLeader->Left() + lblTrophyLeader->Width() + 100);
    const double okLeft = platform::PixelsToTwips(cmdOk->x());
    // If the red legend runs under the button, the button moves right of it with a 100-twip gap.
    if (lblRed->Left() + lblRed->Width() > okLeft) cmdOk->move(Control::Px(lblRed->Left() + lblRed->Width() + 100), cmdOk->y());
}

void FrmScores::SetRow(int k, const tournament::TournamentRow& row)
{
    // Any row index outside 0..4 is ignored.
    if (k < 0 || k > 4) return;
    const auto left = static_cast<size_t>(k);
    const auto right = left + 5;
    lblPlayer[left]->SetCaption(row.Left);
    lblPlayer[right]->SetCaption(row.Right);
    // An empty side shows no score, so unused rows stay blank.
    lblScore[left]->SetCaption(row.Left.isEmpty() ? QString() : QString::number(row.LeftScore));
    lblScore[right]->SetCaption(row.Right.isEmpty() ? QString() : QString::number(row.RightScore));
    // Exactly one side is bold: the left one when LeftBold is set, otherwise the right one.
    for (auto [index, bold] : {std::pair{left, row.LeftBold}, std::pair{right, !row.LeftBold}}) {
        for (platform::Label* label : {lblPlayer[index], lblScore[index]}) {
            QFont f = label->font();
            f.setBold(bold);
            label->setFont(f);
        }
    }
}

void FrmScores::ShowRound(const std::array<tournament::TournamentRow, 5>& rows, int pairs, const QString& leaderText)
{
    // Rows past Pairs get an empty row, which blanks what an earlier round left; row 0 is always
    // filled.
    for (int k = 0; k <= 4; ++k) SetRow(k, k <= pairs ? rows[static_cast<size_t>(k)] : tournament::TournamentRow{});
    QString shown = leaderText;
    // AddLeader joins lines with CRLF, and the label takes plain line feeds.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lblLeader->SetCaption(shown);
    // The original text is checked for CR, since a CR means more than one leader and so the plural
    // heading.
    const bool several = leaderText.contains(QLatin1Char('\r'));
    lblTrophyLeader->SetCaption(Translate(several ? QStringLiteral("Trophy Leaders") : QStringLiteral("Trophy Leader")) +
                                u':');
    if (lblTrophyLeader->Left() + lblTrophyLeader->Width() + 100 > lblLeader->Left())
        lblLeader->SetLeft(lblTrophyLeader->Left() + lblTrophyLeader->Width() + 100);
    // The leader label grows with its lines, so the panel moves to 40 twips below it and the
    // window height is refitted to the panel plus 60 twips.
    pctConfirm->SetTop(lblLeader->Top() + lblLeader->Height() + 40);
    resize(width(), Control::Px(pctConfirm->Top() + pctConfirm->Height() + 60));
}

void FrmScores::cmdOk_Click()
{
    // While the modal showing is running, this only hides the window and ends the wait.
    UnloadScoresWindow();
}

void FrmScores::Form_KeyPress(int& KeyAscii)
{
    // Enter is consumed and closes the window; any other key goes to CheckBossKey.
    if (KeyAscii == 13) {
        KeyAscii = 0;
        UnloadScoresWindow();
        return;
    }
    CheckBossKey(KeyAscii);
}

void FrmScores::ShowModal(QWidget* owner)
{
    // Counted before the scripted return, so tests can see that the window was shown.
    ++shownCount_;
    // Scripted dialogs (tests) answer at once: the window is filled but not waited on.
    if (platform::DialogsScripted()) return;
    // Showing() reads this flag, so an unload during the wait hides the window without deleting
    // it.
    showing_ = true;
    platform::ShowModalOver(*this, owner);
    showing_ = false;
}

void FrmScores::keyPressEvent(QKeyEvent* e)
{
    int keyAscii = platform::KeyAsciiOf(e);
    if (keyAscii != 0) {
        Form_KeyPress(keyAscii);
        // A key the handler consumed, with the code set to 0, goes no further.
        if (keyAscii == 0) return;
    }
    // Esc closes through the key handler above, not as a rejection.
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

void FrmScores::paintEvent(QPaintEvent*)
{
    // The dialog frame the window has in place of a title bar.
    QPainter p(this);
    // White on the top and left edges and dark grey on the bottom and right give a raised frame.
    p.fillRect(rect(), palette().window());
    p.setPen(QColor(255, 255, 255));
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(QColor(64, 64, 64));
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
}

FrmScores& LoadScoresWindow()
{
    if (!frmScores) {
        frmScores = new FrmScores;
        // Registering with UnloadScoresWindow lets the shared form list unload this window.
        forms::Loaded(frmScores, UnloadScoresWindow);
        frmScores->Form_Load();
    }
    return *frmScores;
}

void UnloadScoresWindow()
{
    // Without a loaded window there is nothing to do.
    if (!frmScores) return;
    FrmScores* window = frmScores;
    window->hide();
    if (window->Showing()) return;  // the modal showing ends now; its caller destroys the window
    // The global is cleared before the window is deleted, so nothing reaches the freed window
    // through it.
    frmScores = nullptr;
    forms::Unloaded(window);
    delete window;
}
