// The Colors tab of the Preferences dialog: a preview of the play area (background, comment text,
// lines and the two score colours), the 36 preset colours and one custom colour mixed from red,
// green and blue. The main window takes the preview's colours only when the options are applied.
#include "board/Board.h"
#include "common/GameState.h"
#include "mainwindow/frmCrib.h"
#include "options/frmOptions.h"
#include "platform/Fonts.h"
#include "platform/Numbers.h"
#include "platform/WindowMetrics.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using platform::RgbValue;

// Colours are red + 256 x green + 65536 x blue.
const std::array<uint32_t, 37> kPresetColors = {
    0xFFFFFF,  // 0: the custom swatch's colour until it is mixed
    0xC0C0C0, 0xE0E0E0, 0xFFFFFF, 0x000080, 0x0000FF, 0x8080FF, 0xC0C0FF, 0x0040C0, 0x0080FF,
    0x80C0FF, 0x008080, 0x00FFFF, 0xC0FFFF, 0x008000, 0x00C000, 0x00FF00, 0xC0FFC0, 0x808000,
    0xC0C000, 0xFFFFC0, 0x800000, 0xC00000, 0xFF0000, 0xFF8080, 0xFFC0C0, 0x800080, 0x8941E0,
    0xC000C0, 0xB69F5A, 0x0000C0, 0x00C0C0, 0x698E6B, 0xCC9966, 0xCC9999, 0x996666, 0x000000,
};

namespace {

// Starting colours of the preview's background, comment text and line. createColorsTab sets them,
// and cmdDefaultColors_Click restores them.
constexpr uint32_t kDefaultBackground = 0x008000;
constexpr uint32_t kDefaultComments = 0xFFFFFF;
constexpr uint32_t kDefaultLines = 0x00C0C0;

// The preset in the grid's row (0..5) and column (0..5): the first five columns run 1..29 row
// by row (black leads the first row), the sixth holds 30..35.
int SwatchAt(int row, int column)
{
    // SwatchAt never returns 0: its results cover 1..36 exactly once across the 6×6 grid. Index 0
    // is left for the separate custom swatch. For example, row 2, column 3 gives 5×2+3 = 13, and
    // row 4, column 5 gives 34.
    if (column == 5) return 30 + row;
    // The grid's top-left cell takes the table's last entry, 36. Without this it would compute 0,
    // which belongs to the custom swatch.
    if (row == 0 && column == 0) return 36;
    return 5 * row + column;
}

}  // namespace

void FrmOptions::createColorsTab(QFrame* page)
{
    fraSet = new QGroupBox(QStringLiteral("Click Color to set this item"), page);
    platform::MoveWidget(fraSet, 3000, 120, 3660, 795);
    // The group makes the three targets mutually exclusive, so pctColor_Click always finds at most
    // one of them checked.
    auto* targets = new QButtonGroup(fraSet);
    auto pushOption = [&](const char* caption, double left) {
        auto* button = new QRadioButton(QString::fromUtf8(caption), fraSet);
        // Drawn as a push button: the selected target looks pressed.
        button->setStyleSheet(QStringLiteral(
            "QRadioButton { border: 1px solid #808080; border-radius: 3px; padding: 2px 3px; spacing: 0px;"
            " background: #e8e8e8; }"
            "QRadioButton:checked { background: #c8c8c8; border: 1px inset #404040; }"
            "QRadioButton::indicator { width: 0px; height: 0px; }"));
        platform::MoveWidget(button, left, 330, 1170, 330);
        targets->addButton(button);
        return button;
    };
    optColorBackground = pushOption("Background", 60);
    optColorFont = pushOption("Font", 1245);
    optColorLines = pushOption("Lines", 2430);
    // Background starts as the chosen target and reads bold. This matches the rule
    // optColorTarget_Click keeps afterwards.
    optColorBackground->setChecked(true);
    QFont bold = optColorBackground->font();
    bold.setBold(true);
    optColorBackground->setFont(bold);

    fraSelection = new QGroupBox(QStringLiteral("Preview"), page);
    platform::MoveWidget(fraSelection, 3120, 960, 3540, 1335);
    // The preview imitates the play area. It has a comment label, the crib line and two score
    // marks, and pctColor_Click, chkBold_Click and FillColorsTab recolour each of these.
    pctSelection = new platform::PictureBox(fraSelection);
    pctSelection->Move(120, 230, 3300, 1000);
    pctSelection->SetBackColor(kDefaultBackground);
    lblComments = new platform::Label(pctSelection, QStringLiteral("Comments"));
    lblComments->SetTransparent(true);
    lblComments->SetFont(QStringLiteral("Small Fonts"), 6.75);
    lblComments->Move(800, 420, 1500, 240);
    lblComments->SetForeColor(kDefaultComments);
    lneCrib = new platform::Line(pctSelection);
    lneCrib->SetPoints(600, 0, 600, 4920);
    lneCrib->SetBorderWidth(2);
    lneCrib->SetBorderColor(kDefaultLines);
    // Two score marks, one per seat. Their colours come from FillColorsTab and chkBold_Click, not
    // from here.
    for (int i = 0; i < 2; ++i) {
        auto* mark = new platform::Label(pctSelection, QStringLiteral("x"));
        mark->SetTransparent(true);
        mark->SetFont(QStringLiteral("MS Sans Serif"), 13.5, true);
        mark->Move(2700, i == 0 ? 120 : 480, 400, 400);
        lblScore[static_cast<size_t>(i)] = mark;
    }

    // Fills pctColor[1..36] from the preset table, each swatch showing its own preset.
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 6; ++column) {
            const int index = SwatchAt(row, column);
            auto* swatch = new platform::PictureBox(page);
            swatch->SetBorderStyle(1);
            swatch->Move(120 + 480 * column, 180 + 360 * row, 435, 315);
            swatch->SetBackColor(kPresetColors[static_cast<size_t>(index)]);
            swatch->SetMousePointer(platform::vbCustom);
            pctColor[static_cast<size_t>(index)] = swatch;
        }
    }
    // The custom swatch is larger and sits beside the mixing controls. It takes keyboard focus so
    // that cmdDefaultColors_Click can move focus onto it.
    pctColor[0] = new platform::PictureBox(page);
    pctColor[0]->SetBorderStyle(1);
    pctColor[0]->Move(3360, 2400, 855, 855);
    pctColor[0]->SetBackColor(kPresetColors[0]);
    pctColor[0]->SetMousePointer(platform::vbCustom);
    pctColor[0]->setFocusPolicy(Qt::StrongFocus);

    auto colourLabel = [&](const char* caption, uint32_t colour, double top) {
        auto* label = new platform::Label(page, QString::fromUtf8(caption));
        label->SetTransparent(true);
        label->SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
        label->SetForeColor(colour);
        label->Move(60, top + 20, 660, 255);
        return label;
    };
    lblRed = colourLabel("Red", RgbValue(255, 0, 0), 2400);
    lblGreen = colourLabel("Green", RgbValue(0, 128, 0), 2700);
    lblBlue = colourLabel("Blue", RgbValue(0, 0, 192), 3000);
    auto bar = [&](double top) {
        auto* scroll = new QScrollBar(Qt::Horizontal, page);
        // Each scroll bar covers exactly one colour component's range, 0..255.
        scroll->setRange(0, 255);
        scroll->setPageStep(16);
        platform::MoveWidget(scroll, 780, top, 1875, 255);
        return scroll;
    };
    hscRed = bar(2400);
    hscGreen = bar(2700);
    hscBlue = bar(3000);
    auto box = [&](double top) {
        auto* text = new QLineEdit(page);
        // Three characters are enough for any value from 0 to 255. Larger typed values are clamped
        // by SyncCustomColor.
        text->setMaxLength(3);
        text->setAlignment(Qt::AlignCenter);
        platform::MoveWidget(text, 2700, top - 15, 555, 285);
        return text;
    };
    txtRed = box(2400);
    txtGreen = box(2700);
    txtBlue = box(3000);

    chkBold = new QCheckBox(QStringLiteral("Bold"), page);
    platform::MoveWidget(chkBold, 4320, 2460, 2300, 255);
    cmdDefaultColors = new QPushButton(QStringLiteral("Defaults"), page);
    platform::MoveWidget(cmdDefaultColors, 4320, 2960, 1500, 330);
}

void FrmOptions::optColorTarget_Click(QRadioButton* target)
{
    // Moving focus away leaves none of the three targets holding it.
    cmdOk->setFocus();
    // Only the chosen target reads bold.
    for (QRadioButton* button : {optColorBackground, optColorFont, optColorLines}) {
        QFont f = button->font();
        // A target that has just been unchecked leaves all three plain.
        f.setBold(button == target && target->isChecked());
        button->setFont(f);
    }
}

void FrmOptions::pctColor_Click(int Index)
{
    // Only indices 0..36 exist in pctColor.
    if (Index < 0 || Index > 36) return;
    // The colour is read from the swatch itself, so clicking the custom swatch applies whatever
    // has been mixed into it.
    const uint32_t colour = pctColor[static_cast<size_t>(Index)]->BackColor();
    // Font and Lines take the colour when checked. Otherwise the preview background does, so
    // Background is the fallback.
    if (optColorFont->isChecked())
        lblComments->SetForeColor(colour);
    else if (optColorLines->isChecked())
        lneCrib->SetBorderColor(colour);
    else
        pctSelection->SetBackColor(colour);
    UpdateApplyButton();
}

void FrmOptions::chkBold_Click()
{
    // Any seat other than 1 counts as seat 0.
    const size_t player = PlayerSeat == 1 ? 1 : 0;
    // Ticked gives the darker pair of score colours and unticked the lighter pair. In each case
    // the player's mark gets the first colour and the other mark the second.
    if (chkBold->isChecked()) {
        lblScore[player]->SetForeColor(RgbValue(128, 0, 0));
        lblScore[1 - player]->SetForeColor(RgbValue(0, 0, 128));
    } else {
        lblScore[player]->SetForeColor(RgbValue(255, 128, 128));
        lblScore[1 - player]->SetForeColor(RgbValue(128, 128, 255));
    }
    UpdateApplyButton();
}

void FrmOptions::cmdDefaultColors_Click()
{
    lblComments->SetForeColor(kDefaultComments);
    lneCrib->SetBorderColor(kDefaultLines);
    pctSelection->SetBackColor(kDefaultBackground);
    // Score marks and the Bold box are left unchanged here; only the three preview colours are
    // reset.
    pctColor[0]->setFocus();
}

void FrmOptions::SyncCustomColor()
{
    // Setting scroll values and box texts below can lead back into this method. The flag makes
    // such a nested call return at once.
    if (syncingColor_) return;
    syncingColor_ = true;
    const std::array<std::pair<QLineEdit*, QScrollBar*>, 3> parts = {
        {{txtRed, hscRed}, {txtGreen, hscGreen}, {txtBlue, hscBlue}}};
    std::array<int, 3> values{};
    for (size_t i = 0; i < 3; ++i) {
        QLineEdit* box = parts[i].first;
        // The leading number of the text, rounded halves to even; a number beyond a 16-bit
        // integer, or none at all, counts as 0.
        double n = platform::RoundHalfEven(platform::LeadingNumber(box->text()));
        // Example: "40000" becomes 0 here and keeps its text, because only values below 0 or above
        // 255 are rewritten.
        if (n < -32768 || n > 32767) n = 0;
        int value = static_cast<int>(n);
        // Examples: "-5" gives 0 and the box is rewritten to "0". "300abc" gives 255 and the box
        // becomes "255". "12.5" rounds to 12 and "13.5" to 14, with the text kept.
        if (value < 0) {
            value = 0;
            box->setText(QStringLiteral("0"));
        } else if (value >= 256) {
            value = 255;
            box->setText(QStringLiteral("255"));
        }
        values[i] = value;
    }
    // The bars are updated only after all three boxes are read, so each bar follows its clamped
    // box.
    for (size_t i = 0; i < 3; ++i) parts[i].second->setValue(values[i]);
    pctColor[0]->SetBackColor(RgbValue(values[0], values[1], values[2]));
    syncingColor_ = false;
}

// ---------------------------------------------------------------------------------------------

void FillColorsTab(FrmOptions& f)
{
    // Without the main window the preview keeps the defaults set by createColorsTab.
    if (!frmCrib) return;
    f.pctSelection->SetBackColor(frmCrib->pctPlay->BackColor());
    f.lblComments->SetForeColor(frmCrib->lblComments->ForeColor());
    f.lneCrib->SetBorderColor(frmCrib->lneCrib->BorderColor());
    f.chkBold->setChecked(HumanPlayer.Game.BoldScoreColors.toBool());
    const size_t player = PlayerSeat == 1 ? 1 : 0;
    f.lblScore[0]->SetForeColor(PlayerColors[1 - player]);
    f.lblScore[1]->SetForeColor(PlayerColors[player]);
    // On a low-colour display the Bold choice is hidden, though its tick is still set from the
    // stored option.
    if (IsLowColorDisplay(platform::DisplayColorBits(frmCrib))) f.chkBold->hide();
}
