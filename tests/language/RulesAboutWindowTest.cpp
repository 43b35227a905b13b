// The rules and about windows opened from the main window's menu: the sections stacked and
// re-wrapped with the window's width, the scroll bars, the links, Esc, printing and its message,
// the texts in the language of the moment; the about window's version, welcome text, moving
// credits and contact link.
#include "language/Language.h"
#include "language/frmAbout.h"
#include "language/frmRules.h"
#include "platform/Timer.h"
#include "support/ScrollInputs.h"
#include "support/WindowTest.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

class RulesWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        LoadMainWindow();
        HumanPlayer.Name = QStringLiteral("Ann");
        ComputerPlayer.Name = QStringLiteral("The Godfather");
    }

    static FrmRules& OpenRules()
    {
        frmCrib->mnuHelp->trigger();
        QApplication::processEvents();
        return *RulesWindow();
    }

    // The window's client area made W x H twips.
    static void ResizeRules(FrmRules& r, double widthTwips, double heightTwips)
    {
        platform::SetOuterSizeTwips(r, widthTwips, heightTwips);
        QApplication::processEvents();
        r.Form_Resize();
    }

    static void ExpectStacked(FrmRules& r)
    {
        EXPECT_EQ(r.lblHeading[0]->Top(), r.imgTitle->Top() + r.imgTitle->Height());
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(r.lblBody[i]->Top(), r.lblHeading[i]->Top() + r.lblHeading[i]->Height()) << i;
            if (i > 0) {
                EXPECT_EQ(r.lblHeading[i]->Top(), r.lblBody[i - 1]->Top() + r.lblBody[i - 1]->Height() + 120) << i;
            }
        }
        const double end = r.lblBody[7]->Top() + r.lblBody[7]->Height() + 120;
        EXPECT_EQ(r.lneEnd->Y1(), end);
        EXPECT_EQ(r.lblLink[0]->Top(), end + 60);
        EXPECT_EQ(r.lblLink[2]->Top(), r.lblLink[1]->Top() + r.lblLink[1]->Height());
        EXPECT_EQ(r.pctHelp->Height(), r.lblLink[2]->Top() + r.lblLink[2]->Height() + 120);
    }
};

TEST_F(RulesWindowTest, TheRulesCommandOpensOneWindowWithItsSectionsStacked)
{
    FrmRules& r = OpenRules();
    ASSERT_TRUE(RulesWindow());
    EXPECT_TRUE(r.isVisible());
    EXPECT_EQ(r.windowTitle(), QStringLiteral("Brannock Rules"));
    frmCrib->mnuHelp->trigger();
    EXPECT_EQ(RulesWindow(), &r) << "a second Rules command brings the same window forward";

    const char* headings[] = {"My gratitude:", "Object of Game:", "The Deal:", "Starting the Game:", "Playing the Hands:",
                              "Card Values:", "Scoring During Play:", "Scoring of Hands:"};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(r.lblHeading[i]->Caption(), QString::fromUtf8(headings[i]));
        EXPECT_FALSE(r.lblBody[i]->Caption().isEmpty());
    }
    EXPECT_EQ(r.mnuFile->title(), QStringLiteral("    &File    "));
    EXPECT_EQ(r.mnuPrint->text(), QStringLiteral("Print"));
    ExpectStacked(r);
}

TEST_F(RulesWindowTest, AWidthChangeReWrapsTheBodiesAndTheBarsFollowTheContent)
{
    FrmRules& r = OpenRules();
    ResizeRules(r, 12000, 8000);
    const double wideText = r.pctMain->ScaleWidth() - 2 * r.vscHelp->Width();
    EXPECT_EQ(r.pctHelp->Width(), wideText + 120);
    EXPECT_EQ(r.lblBody[1]->Width(), wideText);
    const double wideHeight = r.lblBody[1]->Height();
    EXPECT_TRUE(r.vscHelp->isVisibleTo(&r)) << "the rules are taller than the window";
    EXPECT_FALSE(r.hscHelp->isVisibleTo(&r)) << "the text follows the viewport's width";
    ExpectStacked(r);

    ResizeRules(r, 6000, 8000);
    EXPECT_GT(r.lblBody[1]->Height(), wideHeight) << "a narrower body wraps into more lines";
    ExpectStacked(r);

    // Narrower than the title picture: the text keeps the picture's width and the content scrolls across.
    ResizeRules(r, 3000, 4000);
    EXPECT_EQ(r.pctHelp->Width(), 3855 + 120);
    EXPECT_TRUE(r.hscHelp->isVisibleTo(&r));
    EXPECT_TRUE(r.cmdCenter->isVisibleTo(&r));

    // The bars move the content; the centre button takes it back to the top left.
    r.vscHelp->setValue(100);
    r.hscHelp->setValue(100);
    EXPECT_LT(r.pctHelp->Top(), 0);
    EXPECT_LT(r.pctHelp->Left(), 0);
    r.cmdCenter->click();
    EXPECT_EQ(r.vscHelp->value(), 0);
    EXPECT_EQ(r.hscHelp->value(), 0);
    EXPECT_EQ(r.pctHelp->Top(), 60);
    EXPECT_EQ(r.pctHelp->Left(), 0);
}

// The least size comes back from the screen as 1995 twips, not the 2000 asked for: the window
// must lay itself out there, and at every height it takes after that.
TEST_F(RulesWindowTest, AtItsSmallestSizeTheWindowStillLaysItselfOut)
{
    FrmRules& r = OpenRules();
    ResizeRules(r, 12000, 8000);
    auto expectFitted = [&r](const char* when) {
        EXPECT_EQ(r.pctMain->Width(), r.ScaleWidth() - 60) << when;
        EXPECT_EQ(r.pctMain->Height(), r.ScaleHeight() - 60) << when;
        for (const QWidget* bar : {static_cast<QWidget*>(r.vscHelp), static_cast<QWidget*>(r.hscHelp)})
            EXPECT_TRUE(r.rect().contains(QRect(bar->mapTo(&r, QPoint(0, 0)), bar->size()))) << when;
        EXPECT_TRUE(r.vscHelp->isVisibleTo(&r)) << when;
        EXPECT_TRUE(r.hscHelp->isVisibleTo(&r)) << when;
    };

    // Asked for less than its least size, the window takes its least size.
    r.resize(100, 100);
    QApplication::processEvents();
    EXPECT_EQ(r.size(), r.minimumSize());
    expectFitted("at the least size");
    r.vscHelp->setValue(100);
    EXPECT_LT(r.pctHelp->Top(), 0) << "the text scrolls";

    r.resize(r.width(), r.height() + 200);
    QApplication::processEvents();
    expectFitted("taller at the least width");
}

// The wheel over the text and the scrolling keys move the rules as their scroll bars do, in both
// languages, at the least size (both bars shown) and at a large one (only the vertical bar). Before,
// only the bars themselves moved the text.
TEST_F(RulesWindowTest, TheWheelAndTheScrollingKeysMoveTheTextByTheStepsOfItsBars)
{
    for (const int language : {0, 1}) {
        SetLanguage(language);
        FrmRules& r = OpenRules();
        r.show();
        for (const bool least : {true, false}) {
            SCOPED_TRACE(testing::Message() << "language " << language << (least ? ", least size" : ", large"));
            if (least) {
                r.resize(100, 100);
                QApplication::processEvents();
            } else {
                ResizeRules(r, 14000, 9000);
            }
            ASSERT_TRUE(r.vscHelp->isVisibleTo(&r));
            EXPECT_EQ(r.hscHelp->isVisibleTo(&r), least);
            // Over a body of text, over the viewport's margin and to the window.
            ExpectTheWheelAndKeysMoveTheBarsByTheirSteps(&r, r.lblBody[4], r.vscHelp, r.hscHelp);
            ExpectTheWheelAndKeysMoveTheBarsByTheirSteps(&r, r.pctMain, r.vscHelp, r.hscHelp);

            // What the bars show is what the window shows.
            r.vscHelp->setValue(0);
            const double top = r.pctHelp->Top();
            QTest::keyClick(r.lblBody[0], Qt::Key_PageDown);
            EXPECT_LT(r.pctHelp->Top(), top);
        }
        r.mnuExit->trigger();
        QApplication::processEvents();
    }
}

TEST_F(RulesWindowTest, InFrenchTheWindowShowsTheFrenchWriteUpUntilItIsReopened)
{
    SetLanguage(1);
    FrmRules& r = OpenRules();
    EXPECT_EQ(r.lblHeading[0]->Caption(), QStringLiteral("Remerciements:"));
    EXPECT_EQ(r.lblHeading[2]->Caption(), QStringLiteral("Nombre de joueurs pour Brannock \u00a9 :"));
    EXPECT_TRUE(r.lblHeading[6]->Caption().isEmpty());
    EXPECT_TRUE(r.lblHeading[7]->Caption().isEmpty());
    EXPECT_GT(r.lblHeading[6]->Height(), 0) << "an empty heading keeps its place in the stack";
    EXPECT_EQ(r.mnuFile->title(), QStringLiteral("    &Fichier    "));
    EXPECT_EQ(r.mnuPrint->text(), QStringLiteral("Imprimer"));
    EXPECT_EQ(r.mnuExit->text(), QStringLiteral("Sortir"));
    ExpectStacked(r);

    SetLanguage(0);
    EXPECT_EQ(r.lblHeading[0]->Caption(), QStringLiteral("Remerciements:"));
    r.mnuExit->trigger();
    QApplication::processEvents();
    EXPECT_EQ(RulesWindow(), nullptr);
    EXPECT_EQ(OpenRules().lblHeading[0]->Caption(), QStringLiteral("My gratitude:"));
}

TEST_F(RulesWindowTest, ALinkLightsUnderThePointerAndOpensItsAddress)
{
    FrmRules& r = OpenRules();
    platform::Label* link = r.lblLink[0];
    emit link->mouseMove(QPointF(10, 10));
    EXPECT_EQ(link->ForeColor(), platform::RgbValue(0, 0, 255));
    EXPECT_TRUE(link->font().underline());
    emit link->mouseLeave();
    EXPECT_FALSE(link->font().underline());
    EXPECT_EQ(link->ForeColor(), r.lblBody[2]->ForeColor());

    emit link->mouseMove(QPointF(10, 10));
    emit link->mouseUp(Qt::LeftButton, QPointF(10, 10));
    ASSERT_EQ(platform::RecordedShell().size(), 1u);
    EXPECT_EQ(platform::RecordedShell()[0], QStringLiteral("open Http://") + link->Caption());
    EXPECT_FALSE(link->font().underline());
    EXPECT_EQ(link->ForeColor(), 0u);

    // Released beside the link it is no click.
    emit link->mouseUp(Qt::LeftButton, QPointF(-10, 10));
    EXPECT_EQ(platform::RecordedShell().size(), 1u);
}

TEST_F(RulesWindowTest, PrintingConfirmsThePrinterOrSaysThereIsNone)
{
    FrmRules& r = OpenRules();
    r.mnuPrint->trigger();
    ASSERT_EQ(platform::AskedDialogs().size(), 1u);
    EXPECT_EQ(platform::AskedDialogs()[0].title, QStringLiteral("Cribbage Rules"));
    EXPECT_EQ(platform::AskedDialogs()[0].text, QStringLiteral("The Rules have been printed to:  printout.pdf"));
    EXPECT_TRUE(r.mnuFile->menuAction()->isEnabled());

    platform::ClearAskedDialogs();
    platform::SimulateNoPrinter(true);
    r.mnuPrint->trigger();
    ASSERT_EQ(platform::AskedDialogs().size(), 1u);
    EXPECT_EQ(platform::AskedDialogs()[0].text, QStringLiteral("No printer is available: the rules could not be printed."));
}

TEST_F(RulesWindowTest, EscUnloadsTheWindowAndOtherKeysDoNothing)
{
    FrmRules& r = OpenRules();
    int key = 'a';
    r.Form_KeyPress(key);
    EXPECT_EQ(RulesWindow(), &r);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(r.pctMain, &esc);
    EXPECT_EQ(RulesWindow(), nullptr);
    QApplication::processEvents();
}

class AboutWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        LoadMainWindow();
    }
};

TEST_F(AboutWindowTest, TheAboutCommandShowsTheWindowModallyInTheCurrentLanguage)
{
    SetLanguage(1);
    bool seen = false;
    QTimer::singleShot(0, [&seen] {
        FrmAbout* a = AboutWindow();
        ASSERT_TRUE(a);
        seen = a->isVisible() && a->isModal();
        EXPECT_EQ(a->windowTitle(), QStringLiteral("Brannock \u00c0 propos..."));
        EXPECT_EQ(a->lblBy->Caption(), QStringLiteral("Par:"));
        EXPECT_EQ(a->lblLink->Caption(), QStringLiteral("Me contacter:"));
        EXPECT_TRUE(a->lblSpecialThanks->Caption().endsWith(QStringLiteral("Tous ceux qui jouent \u00e0 Brannock")));
        a->cmdOk->click();
    });
    frmCrib->mnuAbout->trigger();
    EXPECT_TRUE(seen);
    QApplication::processEvents();
    EXPECT_EQ(AboutWindow(), nullptr);
}

TEST_F(AboutWindowTest, TheWelcomeTextStaysAndTheCreditsScrollWithoutEnd)
{
    FrmAbout a(frmCrib);
    a.Form_Load();
    a.show();
    EXPECT_EQ(a.lblVersion->Caption(), QStringLiteral("ver. %1.%2.%3").arg(BRANNOCK_VERSION_MAJOR).arg(BRANNOCK_VERSION_MINOR).arg(BRANNOCK_VERSION_PATCH));
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Brannock About..."));
    const QString welcome = a.txtIntro->toPlainText();
    EXPECT_TRUE(welcome.startsWith(QStringLiteral("Welcome to Brannock,\n")));
    a.txtIntro->insertPlainText(QStringLiteral("typed"));
    EXPECT_EQ(a.txtIntro->toPlainText(), welcome);
    a.txtIntro->selectAll();
    a.txtIntro->cut();
    EXPECT_EQ(a.txtIntro->toPlainText(), welcome);

    const double strip = a.pctSpecialThanks->ScaleHeight();
    EXPECT_EQ(a.lblSpecialThanks->Top(), strip);
    EXPECT_TRUE(a.tmeSpecialThanks->isEnabled());
    a.tmeSpecialThanks_Timer();
    EXPECT_EQ(a.lblSpecialThanks->Top(), strip - 20);
    // Once its bottom is more than 200 twips above the strip it starts again below it.
    a.lblSpecialThanks->SetTop(-(a.lblSpecialThanks->Height() + 200) + 20);
    a.tmeSpecialThanks_Timer();
    EXPECT_EQ(a.lblSpecialThanks->Top(), -(a.lblSpecialThanks->Height() + 200));
    a.tmeSpecialThanks_Timer();
    EXPECT_EQ(a.lblSpecialThanks->Top(), strip + 50);
    // Hidden, the strip stands still.
    a.hide();
    a.tmeSpecialThanks_Timer();
    EXPECT_EQ(a.lblSpecialThanks->Top(), strip + 50);
}

// The credits title and the contact address read whole in either language, and the address,
// written in white, stands on the dark baize of the side picture rather than on its cards.
TEST_F(AboutWindowTest, TheCreditsTitleAndTheAddressReadWhole)
{
    for (int language : {0, 1}) {
        SetLanguage(language);
        FrmAbout a(frmCrib);
        a.Form_Load();
        a.show();
        QApplication::processEvents();
        const platform::Label* title = a.lblSpecialThanksTitle;
        EXPECT_GE(title->Left(), 0) << language;
        EXPECT_LE(title->Left() + title->Width(), a.pctSpecialThanksContainer->ScaleWidth()) << language;
        const platform::Label* address = a.lblEMAil;
        EXPECT_LE(address->Left() + address->Width(), a.Picture1->ScaleWidth()) << language;
        EXPECT_LE(address->Top() + address->Height(), a.Picture1->ScaleHeight()) << language;

        const QImage behind = a.Picture1->grab(address->geometry()).toImage();
        int lightest = 0;
        for (int y = 0; y < behind.height(); ++y)
            for (int x = 0; x < behind.width(); ++x) lightest = std::max(lightest, qGray(behind.pixel(x, y)));
        EXPECT_LT(lightest, 128) << "the picture behind the address";
    }
}

TEST_F(AboutWindowTest, TheContactLinkShowsTheAddressAndOpensAMail)
{
    FrmAbout a(frmCrib);
    a.Form_Load();
    a.show();
    emit a.lblLink->mouseMove(QPointF(5, 5));
    EXPECT_TRUE(a.lblEMAil->isVisible());
    EXPECT_TRUE(a.lblLink->font().underline());
    emit a.lblLink->mouseLeave();
    EXPECT_FALSE(a.lblEMAil->isVisible());
    EXPECT_FALSE(a.lblLink->font().underline());
    EXPECT_EQ(a.lblLink->ForeColor(), 0u);
    emit a.lblLink->mouseMove(QPointF(5, 5));
    emit a.lblLink->mouseUp(Qt::LeftButton, QPointF(5, 5));
    ASSERT_EQ(platform::RecordedShell().size(), 1u);
    EXPECT_EQ(platform::RecordedShell()[0], QStringLiteral("open MailTo:") + FrmAbout::ContactAddress() + QStringLiteral("?Subject=Brannock"));
    EXPECT_FALSE(a.lblEMAil->isVisible());
}

}  // namespace
