/*
 * Tests ctxSysTray against a fake tray, clock and screen, with no real timers. The fixture resets
 * the shell and bio state, sets the tooltip options, creates the control, connects its signals to
 * the Events counters and adds the icon with an empty tip. Each test sends tray callback messages
 * through tray.send, moves the fake pointer and calls the tooltip timer slot by hand, then reads
 * the fake tray's records and the shared shell state. The host subclass adds the icon again with a
 * StatusNotifierItem host and a tray menu.
 */
#include "shell/ctxSysTray.h"

#include "biorule/BioState.h"
#include "forms/Forms.h"
#include "runtime/SystemFormats.h"
#include "shell/FrmToolTip.h"
#include "shell/ShellState.h"
#include "shell/ToolTipWindow.h"
#include "support/FakeClock.h"
#include "support/FakeScreen.h"
#include "support/FakeTray.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <memory>

using namespace shell;
using platform::NIM_ADD;
using platform::NIM_DELETE;
using platform::NIM_MODIFY;
using platform::WM_LBUTTONDBLCLK;
using platform::WM_LBUTTONUP;
using platform::WM_MOUSEMOVE;
using platform::WM_RBUTTONUP;
using testing_support::FakeTray;

namespace {

// Collects what the control's signals report: the number of MouseMouse signals, the button of each
// MouseUp and the button of each DblClick.
struct Events {
    int moves = 0;
    std::vector<int> ups;
    std::vector<int> doubleClicks;
};

} // namespace

class CtxSysTrayTest : public testing::Test {
protected:
    // The state resets and option strings come before the control exists, so each test starts from
    // the same settings; the strings are compared by the code under test exactly as written here.
    void SetUp() override {
        resetShellState();
        biorhythms::resetBioState();
        runtime::setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        ShellState& s = shellState();
        s.desactivarTooltips = "ToolTips on";
        s.estiloTooltips = "windows xp";
        s.modoSilencioso = "nomudo";
        control = std::make_unique<ctxSysTray>();
        // The signals are connected before AddIconToSystray, so nothing the icon raises from its
        // first message on is missed.
        QObject::connect(control.get(), &ctxSysTray::MouseMouse,
                         [this](float, float) { ++events.moves; });
        QObject::connect(control.get(), &ctxSysTray::MouseUp,
                         [this](runtime::Integer b, runtime::Integer, float, float) {
                             events.ups.push_back(b);
                         });
        QObject::connect(control.get(), &ctxSysTray::DblClick,
                         [this](runtime::Integer b) { events.doubleClicks.push_back(b); });
        // An empty tip is passed; the first test shows that this add is the only tray call
        // recorded at its start.
        control->AddIconToSystray(QString());
    }
    // The control goes first: TheIconGoesWithTheControl shows that destroying it removes its icon
    // from the tray.
    void TearDown() override {
        control.reset();
        forms::Forms::instance().reset();
    }

    // A point 9 by 12 pixels inside the fake icon's rectangle; pointerAway uses a point the tests
    // treat as off the icon.
    void pointerOnIcon() { tray.setPointer(tray.iconRect.topLeft() + QPoint(9, 12)); }
    void pointerAway() { tray.setPointer(QPoint(10, 10)); }
    // Calls the timer slot directly instead of waiting on the timer, so each call is exactly one
    // tick; the tests count five ticks as half a second.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            control->TimerTooltip_Timer();
        }
    }
    // Counts balloons shown on the tray's single icon; onlyIcon assumes there is exactly one.
    int balloons() { return tray.onlyIcon().balloonsShown; }
    bool toolTipWindowOpen() const { return forms::Forms::instance().isLoaded(FrmToolTip::kName); }

    testing_support::TempProgramFolder folder;
    // A fixed clock keeps the date and planet in the balloon and the host tip the same on every
    // run.
    testing_support::FakeClock clock{runtime::makeDateTime({2024, 3, 20, 10, 30, 0})};
    FakeTray tray;
    testing_support::FakeScreen screen{3};
    std::unique_ptr<ctxSysTray> control;
    Events events;
};

// Checks that each call sends only its own fields while the record keeps the rest: the Popup
// record still carries the tip written by UpdateIcon.
TEST_F(CtxSysTrayTest, RecordCarriesWhatEachCallSetsAndKeepsTheRest) {
    ASSERT_EQ(tray.calls.size(), 1U);
    const platform::NotifyIconData& added = tray.calls[0].data;
    EXPECT_EQ(tray.calls[0].message, NIM_ADD);
    EXPECT_EQ(added.cbSize, 488U);
    EXPECT_EQ(added.hWnd, control.get());
    EXPECT_EQ(added.uID, 1U);
    EXPECT_EQ(added.uFlags, 23U);
    EXPECT_EQ(added.uCallbackMessage, 512U);
    EXPECT_NE(added.hIcon, nullptr);

    control->UpdateIcon("Velarcana by Quenlor");
    EXPECT_EQ(tray.calls.back().message, NIM_MODIFY);
    EXPECT_EQ(tray.calls.back().data.uFlags, 6U);
    EXPECT_EQ(tray.onlyIcon().tip, "Velarcana by Quenlor");

    // The flags passed to Popup reach the tray unchanged as the balloon's flags.
    control->Popup("Text", "Title", 17);
    const platform::NotifyIconData& balloon = tray.calls.back().data;
    EXPECT_EQ(balloon.uFlags, 23U);
    EXPECT_EQ(platform::fieldText(balloon.szTip), "Velarcana by Quenlor"); // sent again
    EXPECT_EQ(tray.onlyIcon().balloonText, "Text");
    EXPECT_EQ(tray.onlyIcon().balloonTitle, "Title");
    EXPECT_EQ(tray.onlyIcon().balloonFlags, 17U);

    // Hiding the popup empties the balloon text and clears its flags.
    control->HidePopUp();
    EXPECT_EQ(tray.onlyIcon().balloonText, "");
    EXPECT_EQ(tray.onlyIcon().balloonFlags, 0U);

    control->RemoveIconFromSystray();
    EXPECT_EQ(tray.calls.back().message, NIM_DELETE);
    EXPECT_EQ(tray.iconCount(), 0);
}

TEST_F(CtxSysTrayTest, TheIconGoesWithTheControl) {
    control.reset();
    EXPECT_EQ(tray.iconCount(), 0);
}

// While a profile window is open, a window loaded behind the one with the icon adds no second
// icon; one that comes when the program has none (a switch took it away) adds its own, which
// then answers the clicks. An icon added twice stays as it was.
TEST_F(CtxSysTrayTest, AProfileWindowKeepsOutASecondIconButNeverTheOnlyOne) {
    shellState().perfilesAbierto = true;
    ctxSysTray other;
    int otherClicks = 0;
    QObject::connect(
        &other, &ctxSysTray::MouseUp,
        [&otherClicks](runtime::Integer, runtime::Integer, float, float) { ++otherClicks; });
    other.AddIconToSystray("second");
    ASSERT_EQ(tray.iconCount(), 1);
    tray.send(WM_LBUTTONUP);
    EXPECT_EQ(events.ups.size(), 1U) << "the first icon answers";
    EXPECT_EQ(otherClicks, 0);

    // Once the first icon is gone, the other control adds its own icon. A second add with a
    // different tip leaves both the count and the tip "second".
    control->RemoveIconFromSystray();
    other.AddIconToSystray("second");
    ASSERT_EQ(tray.iconCount(), 1);
    other.AddIconToSystray("again");
    EXPECT_EQ(tray.iconCount(), 1);
    EXPECT_EQ(tray.onlyIcon().tip, "second");
    tray.send(WM_LBUTTONUP);
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(events.ups.size(), 1U);
}

// Each case primes the same state (no tip given, timer running, tooltip window loaded) and then
// sends one message.
TEST_F(CtxSysTrayTest, CallbackTable) {
    struct Case {
        int message;
        std::vector<int> ups;
        std::vector<int> doubleClicks;
        bool tipGiven;
    };
    const Case cases[] = {
        {WM_LBUTTONUP, {1}, {}, true},
        {WM_LBUTTONDBLCLK, {}, {1}, true},
        {WM_RBUTTONUP, {2}, {}, false},
        {513, {}, {}, false}, // a left-button press is not decoded
    };
    for (const Case& c : cases) {
        events = Events();
        shellState().tooltipCerrado = false;
        control->TimerTooltip->start();
        shell::loadToolTipWindow();
        ASSERT_TRUE(toolTipWindowOpen());
        tray.send(c.message);
        EXPECT_EQ(events.ups, c.ups) << c.message;
        EXPECT_EQ(events.doubleClicks, c.doubleClicks) << c.message;
        EXPECT_EQ(shellState().tooltipCerrado, c.tipGiven) << c.message;
        // 513 is the only case the control does not decode; every decoded message stops the timer
        // and closes the tooltip window.
        const bool decoded = c.message != 513;
        EXPECT_EQ(control->TimerTooltip->isActive(), !decoded) << c.message;
        EXPECT_EQ(toolTipWindowOpen(), !decoded) << c.message;
        shell::unloadToolTipWindow();
    }
}

// A move starts the timer. Four ticks show nothing, and the fifth shows the balloon and sets
// tooltipCerrado, which keeps later ticks in the same visit from showing another. Leaving ends the
// visit, and a new visit shows a second balloon.
TEST_F(CtxSysTrayTest, HoverShowsOneBalloonAfterHalfASecondOncePerVisit) {
    pointerOnIcon();
    tray.send(WM_MOUSEMOVE);
    EXPECT_EQ(events.moves, 1);
    EXPECT_TRUE(control->TimerTooltip->isActive());
    ticks(4); // 0.4 s
    EXPECT_EQ(balloons(), 0);
    ticks(1); // 0.5 s
    EXPECT_EQ(balloons(), 1);
    EXPECT_TRUE(shellState().tooltipCerrado);
    tray.send(WM_MOUSEMOVE);
    ticks(20);
    EXPECT_EQ(balloons(), 1);

    pointerAway();
    ticks(1);
    EXPECT_FALSE(control->TimerTooltip->isActive());
    EXPECT_FALSE(shellState().tooltipCerrado);
    EXPECT_EQ(tray.onlyIcon().balloonText, ""); // taken away

    pointerOnIcon();
    tray.send(WM_MOUSEMOVE);
    ticks(5);
    EXPECT_EQ(balloons(), 2);
}

// Leaving after three ticks stops the timer and returns tickCount to zero, so the next visit
// counts from the start.
TEST_F(CtxSysTrayTest, LeavingBeforeHalfASecondShowsNothing) {
    pointerOnIcon();
    tray.send(WM_MOUSEMOVE);
    ticks(3);
    pointerAway();
    ticks(1);
    EXPECT_FALSE(control->TimerTooltip->isActive());
    EXPECT_EQ(control->tickCount, 0);
    EXPECT_EQ(balloons(), 0);
}

// A click at tick 2 stops the timer and sets tooltipCerrado. Further moves and ticks on the icon
// show nothing until the pointer leaves and the flag is cleared.
TEST_F(CtxSysTrayTest, AClickSuppressesTipsUntilThePointerHasLeft) {
    pointerOnIcon();
    tray.send(WM_MOUSEMOVE);
    ticks(2);
    tray.send(WM_LBUTTONUP);
    EXPECT_EQ(events.ups, std::vector<int>{1});
    EXPECT_FALSE(control->TimerTooltip->isActive());
    tray.send(WM_MOUSEMOVE);
    ticks(10);
    EXPECT_EQ(balloons(), 0);
    pointerAway();
    ticks(1);
    EXPECT_FALSE(shellState().tooltipCerrado);
    pointerOnIcon();
    tray.send(WM_MOUSEMOVE);
    ticks(5);
    EXPECT_EQ(balloons(), 1);
}

// With tooltips off, the move itself writes the plain tip, and ten ticks never produce a balloon.
TEST_F(CtxSysTrayTest, WithTooltipsOffAHoverWritesThePlainTipAndShowsNoBalloon) {
    shellState().desactivarTooltips = "ToolTips off";
    pointerOnIcon();
    tray.send(WM_MOUSEMOVE);
    EXPECT_EQ(tray.onlyIcon().tip, "Velarcana by Quenlor");
    ticks(10);
    EXPECT_EQ(balloons(), 0);
}

TEST_F(CtxSysTrayTest, WhileLoadingOrShowingAMeaningAHoverOnlyRaisesTheMove) {
    // Member pointers run the same checks once for each flag. resetShellState between runs leaves
    // only one flag set, and the unchanged call count shows no tray call was made.
    for (bool ShellState::*flag : {&ShellState::cargandoForm, &ShellState::clickCarta}) {
        resetShellState();
        shellState().desactivarTooltips = "ToolTips off";
        shellState().*flag = true;
        events = Events();
        const std::size_t callsBefore = tray.calls.size();
        pointerOnIcon();
        tray.send(WM_MOUSEMOVE);
        EXPECT_EQ(events.moves, 1);
        EXPECT_FALSE(control->TimerTooltip->isActive());
        EXPECT_EQ(tray.calls.size(), callsBefore);
    }
}

// The birth date is written both to bio.dat and to the bio state. The balloon is the date with its
// planet, then the four shell-state lines joined by CRLF, shown with flags 1.
TEST_F(CtxSysTrayTest, BalloonHoldsTheDateAndTheFourLines) {
    folder.write("bio.dat", "1,3,1980\r\n");
    biorhythms::bioState().diaNac = 1;
    biorhythms::bioState().mesNac = 3;
    biorhythms::bioState().anioNac = 1980;
    pointerOnIcon();
    tray.send(WM_MOUSEMOVE);
    ticks(5);
    const ShellState& s = shellState();
    EXPECT_TRUE(s.lineaCartaDia.startsWith("Card of Day: "));
    EXPECT_TRUE(s.lineaSigno.startsWith("Zodiac Sign: "));
    EXPECT_TRUE(s.lineaBio.startsWith("Biorhythms (avg.): "));
    EXPECT_TRUE(s.lineaLuna.startsWith("Moon Phase"));
    EXPECT_EQ(tray.onlyIcon().balloonTitle, "Velarcana by Quenlor");
    EXPECT_EQ(tray.onlyIcon().balloonText, "3/20/2024 (Mercury)\r\n" + s.lineaCartaDia + "\r\n" +
                                               s.lineaSigno + "\r\n" + s.lineaBio + "\r\n" +
                                               s.lineaLuna);
    EXPECT_EQ(tray.onlyIcon().balloonFlags, 1U);
    EXPECT_EQ(control->planetaDia, "Mercury");
}

TEST_F(CtxSysTrayTest, WithoutBirthDateTheBalloonAsksForIt) {
    // The pointerAway tick before each visit ends the previous one, so every mode gets a fresh
    // balloon, with flags 17 in "mudo" and 1 otherwise.
    for (const char* mode : {"nomudo", "mudo"}) {
        shellState().modoSilencioso = mode;
        pointerAway();
        ticks(1);
        pointerOnIcon();
        tray.send(WM_MOUSEMOVE);
        ticks(5);
        EXPECT_EQ(tray.onlyIcon().balloonText, ctxSysTray::kNotSetNotice);
        EXPECT_EQ(tray.onlyIcon().balloonTitle, "Velarcana by Quenlor");
        EXPECT_EQ(tray.onlyIcon().balloonFlags, QString(mode) == "mudo" ? 17U : 1U) << mode;
    }
}

// The personal style opens the tooltip window after five ticks and empties the icon's tip. Leaving
// closes the window and clears tooltipVisible. Then, while cargandoForm is set, five ticks on a
// visit started by hand open nothing.
TEST_F(CtxSysTrayTest, PersonalStyleOpensTheTooltipWindowInsteadOfABalloon) {
    shellState().estiloTooltips = "personal";
    control->UpdateIcon("something");
    pointerOnIcon();
    tray.send(WM_MOUSEMOVE);
    ticks(5);
    EXPECT_TRUE(toolTipWindowOpen());
    EXPECT_EQ(tray.onlyIcon().tip, "");
    EXPECT_EQ(balloons(), 0);
    shellState().tooltipVisible = true;
    pointerAway();
    ticks(1);
    EXPECT_FALSE(toolTipWindowOpen());
    EXPECT_FALSE(shellState().tooltipVisible);

    shellState().cargandoForm = true;
    control->TimerTooltip->start(); // a visit that began before the load
    pointerOnIcon();
    ticks(5);
    EXPECT_FALSE(toolTipWindowOpen());
}

// The bounds are left-inclusive and right-exclusive: iconRight is 1000 + 22 = 1022 and trayBottom
// is 776 + 22 = 798, so column 1020 is on the icon and column 1022 is off it. After setPanel(1),
// barraAbajo is false, and the icon's first pixel still counts as on it.
TEST_F(CtxSysTrayTest, TheIconsWholeRectangleIsTheHoverTarget) {
    tray.iconRect = QRect(1000, 776, 22, 22);
    tray.setPointer(QPoint(1020, 790)); // the right part of a 22-pixel icon
    tray.send(WM_MOUSEMOVE);
    EXPECT_EQ(control->iconLeft, 1000);
    EXPECT_EQ(control->iconRight, 1022);
    EXPECT_EQ(control->trayTop, 776);
    EXPECT_EQ(control->trayBottom, 798);
    EXPECT_TRUE(shellState().barraAbajo);
    ticks(5);
    EXPECT_EQ(balloons(), 1);
    tray.setPointer(QPoint(1022, 790)); // the first column past its right edge
    ticks(1);
    EXPECT_FALSE(control->TimerTooltip->isActive());

    screen.setPanel(1);
    tray.setPointer(QPoint(1000, 776)); // the icon's first pixel
    tray.send(WM_MOUSEMOVE);
    EXPECT_EQ(control->iconLeft, 1000);
    EXPECT_FALSE(shellState().barraAbajo);
    ticks(1);
    EXPECT_TRUE(control->TimerTooltip->isActive()) << "still on the icon";
}

// A move off the icon keeps the bounds computed while the pointer was on it.
TEST_F(CtxSysTrayTest, OffTheIconAMoveKeepsTheIconsBounds) {
    pointerOnIcon();
    tray.send(WM_MOUSEMOVE);
    tray.setPointer(QPoint(500, 500));
    tray.send(WM_MOUSEMOVE);
    EXPECT_EQ(control->iconLeft, tray.iconRect.left());
    EXPECT_EQ(control->iconRight, tray.iconRect.left() + tray.iconRect.width());
}

// With tooltipCerrado already set, the first tick ends the visit and clears the flag.
TEST_F(CtxSysTrayTest, BeforeAnyProbeTheFirstTickEndsTheVisit) {
    shellState().tooltipCerrado = true; // no probe runs
    pointerOnIcon();
    tray.send(WM_MOUSEMOVE);
    ticks(1);
    EXPECT_FALSE(control->TimerTooltip->isActive());
    EXPECT_FALSE(shellState().tooltipCerrado);
}

// On a StatusNotifierItem host: the host reports no position and shows the icon's menu and
// tooltip itself.
class CtxSysTrayHostTipTest : public CtxSysTrayTest {
protected:
    // The icon added by the base SetUp is removed and added again, so that this add happens with
    // the host on and the menu attached.
    void SetUp() override {
        CtxSysTrayTest::SetUp();
        control->RemoveIconFromSystray();
        tray.statusNotifierHost = true;
        menu.addAction("About...");
        control->setTrayMenu(&menu);
        control->AddIconToSystray(QString());
    }
    // Sets the same birth date in both places as BalloonHoldsTheDateAndTheFourLines.
    void birthDate() {
        folder.write("bio.dat", "1,3,1980\r\n");
        biorhythms::bioState().diaNac = 1;
        biorhythms::bioState().mesNac = 3;
        biorhythms::bioState().anioNac = 1980;
    }
    // The four lines joined by CRLF, in the order the balloon shows them.
    QString lines() const {
        const ShellState& s = shellState();
        return s.lineaCartaDia + "\r\n" + s.lineaSigno + "\r\n" + s.lineaBio + "\r\n" + s.lineaLuna;
    }

    QMenu menu;
};

// Without the host, a right click gives the tray no menu and reaches the window as MouseUp with
// button 2. The tip stays empty, and the host-tip timer is not running.
TEST_F(CtxSysTrayTest, OnAnXEmbedTrayTheIconCarriesNoMenuOrLinesOfItsOwn) {
    QMenu menu;
    control->RemoveIconFromSystray();
    control->setTrayMenu(&menu);
    control->AddIconToSystray(QString());
    EXPECT_EQ(tray.rightClick(), nullptr);
    EXPECT_EQ(events.ups, std::vector<int>{2}) << "the window opens its menu itself";
    EXPECT_EQ(tray.onlyIcon().tip, "");
    EXPECT_FALSE(control->TimerHostTip->isActive());
}

// The host opens the menu itself and no MouseUp is raised; with no tray messages sent, ticks
// produce no balloon and no move.
TEST_F(CtxSysTrayHostTipTest, TheHostOpensTheTrayMenuAndNoHoverRuns) {
    EXPECT_EQ(tray.rightClick(), &menu);
    EXPECT_TRUE(events.ups.empty());
    pointerOnIcon();
    ticks(10);
    EXPECT_EQ(balloons(), 0);
    EXPECT_EQ(events.moves, 0);
}

// Before a birth date the tip is the title plus the notice; after a timer call it is the title,
// the date with its planet and the four lines; with tooltips off it is the title only.
TEST_F(CtxSysTrayHostTipTest, TheTipIsWhatTheBalloonWouldShow) {
    EXPECT_EQ(tray.onlyIcon().tip, "Velarcana by Quenlor\r\n" + ctxSysTray::kNotSetNotice);

    birthDate();
    control->TimerHostTip_Timer();
    EXPECT_TRUE(shellState().lineaBio.startsWith("Biorhythms (avg.): "));
    EXPECT_EQ(tray.onlyIcon().tip, "Velarcana by Quenlor\r\n3/20/2024 (Mercury)\r\n" + lines());

    shellState().desactivarTooltips = "ToolTips off";
    control->TimerHostTip_Timer();
    EXPECT_EQ(tray.onlyIcon().tip, "Velarcana by Quenlor");
}

// The timer runs at kHostTipRefreshMs. A call during a load leaves the previous day's tip, and the
// next call after the load writes the new day.
TEST_F(CtxSysTrayHostTipTest, TheTipFollowsTheLinesUntilTheIconGoes) {
    birthDate();
    EXPECT_TRUE(control->TimerHostTip->isActive());
    EXPECT_EQ(control->TimerHostTip->interval(), ctxSysTray::kHostTipRefreshMs);
    clock.advanceDays(1);
    shellState().cargandoForm = true;
    control->TimerHostTip_Timer();
    EXPECT_FALSE(tray.onlyIcon().tip.contains("3/21/2024")) << "not in the middle of a load";
    shellState().cargandoForm = false;
    control->TimerHostTip_Timer();
    EXPECT_TRUE(tray.onlyIcon().tip.startsWith("Velarcana by Quenlor\r\n3/21/2024 (Jupiter)"))
        << tray.onlyIcon().tip.toStdString();
    EXPECT_TRUE(tray.onlyIcon().tip.endsWith(lines()));

    // Removing the icon stops the host-tip timer.
    control->RemoveIconFromSystray();
    EXPECT_FALSE(control->TimerHostTip->isActive());
}
