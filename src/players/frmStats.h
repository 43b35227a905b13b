#pragma once
// The statistics window: one ranked list per tab, drawn on a picture that scrolls inside its
// holder, the window's own placement, the on-line switch and the three resets.
#include "platform/Widgets.h"

#include <QDialog>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollBar;
class QTabBar;

// The list picture: it keeps what is drawn on it as a list of texts and boxes (in twips) and paints
// only the part that is in view, so a long list costs no picture memory.
class StatsPicture : public platform::PictureBox {
    Q_OBJECT
public:
    explicit StatsPicture(QWidget* parent);
    struct Text {
        QPointF at;  // top-left corner, twips
        QString text;
        bool bold = false;
        QColor colour;
    };
    struct Box {
        QRectF area;  // twips
        QColor colour;
    };
    void Clear();
    void AddText(QPointF at, const QString& text, bool bold, const QColor& colour) { texts_.push_back({at, text, bold, colour}); }
    void AddBox(const QRectF& area, const QColor& colour) { boxes_.push_back({area, colour}); }
    const std::vector<Text>& Texts() const { return texts_; }
    const std::vector<Box>& Boxes() const { return boxes_; }
    // The row and header fonts of the drawing.
    QFont RowFont;
    QFont HeaderFont;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::vector<Text> texts_;
    std::vector<Box> boxes_;
};

class FrmStats : public QDialog {
    Q_OBJECT
public:
    explicit FrmStats(QWidget* parent = nullptr);

    // The caption of the list already drawn; "" makes every draw request draw.
    QString CurrentList;
    // The layout pass: tab strip, holder, list, scroll bars and corner button.
    void ResizeMe();

    QMenuBar* menuBar = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuNetworkMode = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuResetMenu = nullptr;
    QAction* mnuResetMyAvg = nullptr;
    QAction* mnuReset = nullptr;
    QAction* mnuResetTrophies = nullptr;
    QTabBar* tbsStats = nullptr;
    platform::PictureBox* pctStatsHolder = nullptr;
    StatsPicture* pctStats = nullptr;
    QScrollBar* vscStats = nullptr;
    QScrollBar* hscStats = nullptr;
    QPushButton* cmdTopLeft = nullptr;

    // The selected tab, 1..18, and its caption.
    int SelectedTab() const;
    QString SelectedCaption() const;
    void SelectTab(int index);

    void Form_Load();
    void Form_QueryUnload();
    void Form_KeyPress(int& KeyAscii);
    void tbsStats_Click();
    void cmdTopLeft_Click();
    void mnuNetworkMode_Click();
    void mnuResetMyAvg_Click();
    void mnuReset_Click();
    void mnuResetTrophies_Click();

    // Shows the window modally over Owner; returns once it has been closed.
    void ShowModal(QWidget* owner);
    bool Showing() const { return showing_; }
    // Set once the closing has stored the placement, so a second unload request stores nothing.
    bool Closed = false;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Draws the selected tab's list at least Width wide.
    void drawSelected(double width);
    bool showing_ = false;
    bool loaded_ = false;
};

// The window while it is loaded (null otherwise).
extern FrmStats* frmStats;
// Loads the window (running its load step) when it is not loaded yet.
FrmStats& LoadStatsWindow();
// Closes the window: stores its placement and tab, and destroys it unless its modal showing is
// still running (that showing then ends and its caller destroys it).
void UnloadStatsWindow();
// The Statistics command of the main window.
void ShowStatsWindow();

// Draws the list whose translated key is TabCaption on ListPicture, at least MinWidth twips wide,
// and sizes the picture to the list; nothing when TabCaption equals LastCaption.
void DrawStatList(const QString& tabCaption, const QString& lastCaption, const double& minWidth,
                  StatsPicture& listPicture);
