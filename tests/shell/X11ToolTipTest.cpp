// The personal tooltip window on a real X server with xfwm4 (tests/support/x11), split into the
// monitors of VELARCANA_TEST_MONITORS, the primary one first: wherever the primary monitor lies on
// the desktop, the window opens over the pointer on the primary's bottom panel.
#include "biorule/BioState.h"
#include "forms/Forms.h"
#include "platform/ScreenMetrics.h"
#include "runtime/SystemFormats.h"
#include "shell/FrmToolTip.h"
#include "shell/Notif.h"
#include "shell/ShellState.h"
#include "shell/TaskBarPosition.h"
#include "support/CardTitles.h"
#include "support/FakeClock.h"
#include "support/FakeTimeZone.h"
#include "support/TempProgramFolder.h"
#include "support/X11Desktop.h"
#include "support/X11Dock.h"
#include "support/tray/XEmbedTray.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using shell::FrmToolTip;
using shell::shellState;
using testing_support::X11Dock;

namespace {

constexpr int kBottom = 3;
constexpr int kPanel = 30;
constexpr int kHiddenPanel = 3; // what an autohiding panel keeps of itself on the screen

class X11ToolTip : public testing_support::X11LayoutTest {
protected:
    void SetUp() override {
        X11LayoutTest::SetUp();
        ASSERT_EQ(platform::twipsPerPixelX(), 15.0);
        ASSERT_EQ(platform::twipsPerPixelY(), 15.0);
        runtime::setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override {
        close();
        shell::Notif::setSlideDuration(shell::Notif::kDefaultSlideMs);
    }

    // The pointer really moved to a place on the primary monitor (its own coordinates), the
    // taskbar asked as the tray icon asks it on a hover, and the tooltip window loaded.
    FrmToolTip& hoverAt(QPoint onPrimary) {
        close();
        shell::resetShellState();
        biorhythms::resetBioState();
        shellState().tooltipCerrado = true;
        EXPECT_TRUE(testing_support::movePointer(primary.topLeft() + onPrimary));
        shell::GetTaskBarPosition();
        shellState().barraAbajo = shellState().posicionBarra == kBottom;
        return *forms::Forms::instance().get<FrmToolTip>();
    }
    static void close() {
        forms::Forms::instance().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The tooltip of a day with its four lines, the pointer on the bottom panel in the middle of
    // the primary monitor. The background window that builds the lines stays from day to day.
    FrmToolTip& hoverOn(runtime::DateValue day) {
        forms::Forms::instance().unload(FrmToolTip::kName);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clock.set(day);
        folder.write("bio.dat", "14,11,1970\r\n");
        biorhythms::bioState().diaNac = 14;
        biorhythms::bioState().mesNac = 11;
        biorhythms::bioState().anioNac = 1970;
        shellState().tooltipCerrado = true;
        shellState().tooltipVisible = false;
        shellState().barraAbajo = true;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QPoint pointer(screen.center().x(), screen.bottom() - 1);
        QCursor::setPos(pointer);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QCursor::pos() == pointer; }));
        FrmToolTip& tip = *forms::Forms::instance().get<FrmToolTip>();
        EXPECT_TRUE(tip.isVisible());
        return tip;
    }

    testing_support::TempProgramFolder folder;
    testing_support::FakeTimeZone utc{0, 0, 0};
    testing_support::FakeClock clock{runtime::makeDateTime({2016, 7, 24, 12, 0, 0})};
};

} // namespace

// The tray icon at the right end of the panel, in its middle and at its left end.
TEST_F(X11ToolTip, OpensOverThePointerAboveTheBottomPanelOfThePrimaryMonitor) {
    const X11Dock panel(primary, kBottom, kPanel);
    // 2150 twips above the primary's bottom edge, in its own rows.
    const int top =
        primary.top() + static_cast<int>(std::lround(
                            (primary.height() * 15.0 - FrmToolTip::kTopFromBottomTwips) / 15.0));
    const int row = primary.height() - kPanel / 2;
    for (const int column : {primary.width() - 10, primary.width() / 2, 4}) {
        const QPoint pointer = primary.topLeft() + QPoint(column, row);
        FrmToolTip& tip = hoverAt(QPoint(column, row));
        ASSERT_TRUE(tip.isVisible()) << column;
        const QRect placed = testing_support::placeOnServer(tip);
        EXPECT_TRUE(primary.contains(placed)) << column << ": " << placed;
        EXPECT_EQ(placed.top(), top) << column;
        EXPECT_LT(placed.bottom(), primary.bottom() - kPanel) << "above the panel";
        EXPECT_GE(pointer.x(), placed.left()) << column << ": " << placed;
        EXPECT_LE(pointer.x(), placed.right()) << column << ": " << placed;
        const int centred = std::clamp(pointer.x() - placed.width() / 2, primary.left(),
                                       primary.right() + 1 - placed.width());
        EXPECT_NEAR(placed.left(), centred, 1) << column;
    }
}

// The pointer is on the taskbar below 95 % of the primary's own height: on a monitor 800 pixels
// (12000 twips) high that is 11400 twips, its row 760; the pointer there or above is not on it.
// An autohiding panel is the taskbar as well.
TEST_F(X11ToolTip, OpensOnlyBelowNinetyFivePercentOfThePrimaryMonitorsHeight) {
    ASSERT_EQ(primary.height(), 800);
    for (const bool hidden : {false, true}) {
        const X11Dock panel(primary, kBottom, hidden ? kHiddenPanel : kPanel,
                            hidden ? X11Dock::Reserve::Nothing : X11Dock::Reserve::Partial);
        const std::pair<int, bool> rows[] = {
            {400, false}, {759, false}, {760, false}, {761, true}, {799, true}};
        for (const auto& [row, opens] : rows) {
            FrmToolTip& tip = hoverAt(QPoint(primary.width() / 2, row));
            EXPECT_EQ(tip.isVisible(), opens) << row << (hidden ? " hidden panel" : "");
        }
    }
}

namespace {

// Where a label's text stands as the label draws it (its font, its alignment in its room), in
// its window's coordinates.
QRectF drawnText(const QLabel& label) {
    const QRectF room = label.contentsRect();
    const QRectF text = QFontMetricsF(label.font())
                            .boundingRect(room, static_cast<int>(label.alignment()), label.text());
    return text.translated(label.pos());
}

// Every text of the tooltip stands whole inside its label and its window, and clear of the moon
// picture.
void expectEveryTextReadable(const FrmToolTip& tip, const QString& day) {
    const QRectF window(QPointF(0, 0), tip.size());
    const QRectF moon = tip.findChild<QLabel*>("ImgLuna")->geometry();
    ASSERT_TRUE(window.contains(moon)) << day.toStdString();
    for (const char* name : {"LblTitle", "LabelDate", "LblToolTip"}) {
        const QLabel& label = *tip.findChild<QLabel*>(name);
        const QRectF text = drawnText(label);
        const QString where = day + " " + name + ": " + label.text();
        EXPECT_TRUE(QRectF(label.geometry()).contains(text)) << where.toStdString() << " cut";
        EXPECT_TRUE(window.contains(text)) << where.toStdString() << " off the window";
        EXPECT_FALSE(text.intersects(moon)) << where.toStdString() << " under the moon";
    }
}

struct CardDay {
    runtime::DateValue day;
    int card;
};

} // namespace

// A day for each of the 22 cards (the digits of its date in the American short form add up to
// the card), each with its own moon, and the day the Sun enters Sagittarius, with a falling
// biorhythm average below minus ten and a moon lit to two figures: the longest lines.
TEST_F(X11ToolTip, EveryLineStandsWholeAndClearOfTheMoon) {
    const X11Dock panel(primary, kBottom, kPanel);
    shell::Notif::setSlideDuration(0); // the notice of the day's alerts
    const CardDay days[] = {
        {runtime::makeDateTime({2026, 3, 19, 12, 0, 0}), 1},
        {runtime::makeDateTime({2026, 7, 7, 12, 0, 0}), 2},
        {runtime::makeDateTime({2026, 4, 29, 12, 0, 0}), 3},
        {runtime::makeDateTime({2026, 5, 29, 12, 0, 0}), 4},
        {runtime::makeDateTime({2026, 6, 29, 12, 0, 0}), 5},
        {runtime::makeDateTime({2026, 7, 29, 12, 0, 0}), 6},
        {runtime::makeDateTime({2026, 8, 29, 12, 0, 0}), 7},
        {runtime::makeDateTime({2026, 9, 29, 12, 0, 0}), 8},
        {runtime::makeDateTime({2027, 9, 29, 12, 0, 0}), 9},
        {runtime::makeDateTime({2028, 9, 29, 12, 0, 0}), 10},
        {runtime::makeDateTime({2029, 9, 29, 12, 0, 0}), 11},
        {runtime::makeDateTime({2026, 1, 1, 12, 0, 0}), 12},
        {runtime::makeDateTime({2026, 1, 2, 12, 0, 0}), 13},
        {runtime::makeDateTime({2026, 1, 3, 12, 0, 0}), 14},
        {runtime::makeDateTime({2026, 1, 4, 12, 0, 0}), 15},
        {runtime::makeDateTime({2026, 1, 5, 12, 0, 0}), 16},
        {runtime::makeDateTime({2026, 1, 6, 12, 0, 0}), 17},
        {runtime::makeDateTime({2026, 1, 7, 12, 0, 0}), 18},
        {runtime::makeDateTime({2026, 1, 8, 12, 0, 0}), 19},
        {runtime::makeDateTime({2026, 1, 9, 12, 0, 0}), 20},
        {runtime::makeDateTime({2026, 1, 19, 12, 0, 0}), 21},
        {runtime::makeDateTime({2026, 1, 29, 12, 0, 0}), 22},
    };
    for (const auto& [day, card] : days) {
        const FrmToolTip& tip = hoverOn(day);
        const QString lines = tip.tipText();
        ASSERT_EQ(lines.section('\n', 0, 0),
                  QStringLiteral("Card of Day: ") + testing_support::kCardTitles[card - 1]);
        expectEveryTextReadable(tip, runtime::shortDateText(day));
    }

    folder.write("fechas-db/sagitario.txt", "2026/11/22 08:35:00 - 2026/12/21 20:50:00\r\n");
    const FrmToolTip& tip = hoverOn(runtime::makeDateTime({2026, 11, 22, 12, 0, 0}));
    const QStringList lines = tip.tipText().split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], "Zodiac Sign: Sagittarius (<=>)");
    EXPECT_TRUE(lines[2].contains(QRegularExpression(R"(: -\d\d\.\d\d % \(<\)$)")))
        << lines[2].toStdString();
    EXPECT_TRUE(lines[3].contains(QRegularExpression(R"(\(illum\.\): \d\d\.\d\d % \([<>]\)$)")))
        << lines[3].toStdString();
    expectEveryTextReadable(tip, "longest lines");
}
