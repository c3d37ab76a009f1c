// The windows on a real X server with xfwm4 (tests/support/x11) and a panel along the bottom of the
// primary monitor: on a screen too small for them they open with the title bar on the screen and
// every control within reach, and where they fit they keep their size and their controls' places.
#include "forms/Forms.h"
#include "shell/FrmOptions.h"
#include "shell/WindowNames.h"
#include "shell/frmAbout.h"
#include "support/FakeClock.h"
#include "support/FakeMusicPlayer.h"
#include "support/FakeShell.h"
#include "support/FakeSoundPlayer.h"
#include "support/FakeTray.h"
#include "support/ProgramWindows.h"
#include "support/TempProgramFolder.h"
#include "support/X11Desktop.h"
#include "support/X11Dock.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

constexpr int kBottom = 3;
constexpr int kPanel = 30; // device pixels, as a desktop panel is

const QStringList kWindows = testing_support::mainWindowsOptionsAndAbout();

// The controls the window was designed with (named by it, not by Qt); those the user can see.
QList<QWidget*> designedControls(QWidget& window, bool seenOnly = true) {
    QList<QWidget*> controls;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && !control->isWindow() &&
            (!seenOnly || control->isVisibleTo(&window))) {
            controls.append(control);
        }
    }
    return controls;
}

// The frame the window manager put round a window.
QMargins frameOf(const QWidget& window) {
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The primary monitor less the panel, in Qt's coordinates.
QRect areaLeft() {
    const QScreen& screen = *QGuiApplication::primaryScreen();
    const int panel = static_cast<int>(std::ceil(kPanel / screen.devicePixelRatio()));
    return screen.geometry().adjusted(0, 0, 0, -panel);
}

// The part of the window the control may show in: the window's part of the screen left to it,
// cut down by every widget round the control.
QRect roomOf(const QWidget& control, const QWidget& window) {
    const QRect area = areaLeft();
    QRect room = window.rect() & QRect(window.mapFromGlobal(area.topLeft()), area.size());
    for (const QWidget* around = control.parentWidget(); around != &window;
         around = around->parentWidget()) {
        room &= QRect(around->mapTo(&window, QPoint(0, 0)), around->size());
    }
    return room;
}

QRect placeOf(const QWidget& control, const QWidget& window) {
    return {control.mapTo(&window, QPoint(0, 0)), control.size()};
}

bool wholeInView(const QWidget& control, const QWidget& window) {
    return roomOf(control, window).contains(placeOf(control, window));
}

// The window's own scroll bars, that belong to none of its designed controls.
QList<QScrollBar*> windowsScrollBars(QWidget& window) {
    QList<QScrollBar*> bars;
    for (QScrollBar* bar : window.findChildren<QScrollBar*>()) {
        bool designed = false;
        for (const QWidget* around = bar->parentWidget(); around != &window;
             around = around->parentWidget()) {
            const QString name = around->objectName();
            designed = designed || (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")));
        }
        if (!designed && bar->isVisibleTo(&window)) {
            bars.append(bar);
        }
    }
    return bars;
}

// Clicks on the bar's arrow at its end or at its start until `shows` holds or the bar can go no
// further.
bool scrollUntil(QScrollBar& bar, bool forward, const std::function<bool()>& shows) {
    const bool down = bar.orientation() == Qt::Vertical;
    const int thickness = down ? bar.width() : bar.height();
    const int length = down ? bar.height() : bar.width();
    const int along = forward ? length - thickness / 2 : thickness / 2;
    const QPoint arrow = down ? QPoint(thickness / 2, along) : QPoint(along, thickness / 2);
    for (int clicks = 0; clicks < 200 && !shows(); ++clicks) {
        const int before = bar.value();
        QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, arrow);
        if (bar.value() == before) {
            break;
        }
    }
    return shows();
}

int startOf(QRect rect, Qt::Orientation along) {
    return along == Qt::Vertical ? rect.top() : rect.left();
}

int endOf(QRect rect, Qt::Orientation along) {
    return along == Qt::Vertical ? rect.bottom() : rect.right();
}

// The control can be seen along one direction, with the window's scroll bar of that direction if
// it has one: the whole of it at once, or its first and its last pixels where it is longer than
// the window's view.
bool reachableAlong(Qt::Orientation along, const QWidget& control, const QWidget& window,
                    QScrollBar* bar) {
    const auto shows = [&](const std::function<bool(QRect room, QRect place)>& test) {
        const auto holds = [&] { return test(roomOf(control, window), placeOf(control, window)); };
        return holds() ||
               (bar && (scrollUntil(*bar, true, holds) || scrollUntil(*bar, false, holds)));
    };
    const auto within = [along](QRect room, int pixel) {
        return startOf(room, along) <= pixel && pixel <= endOf(room, along);
    };
    const QRect room = roomOf(control, window);
    const QRect place = placeOf(control, window);
    if (endOf(place, along) - startOf(place, along) <= endOf(room, along) - startOf(room, along)) {
        return shows([&](QRect r, QRect p) {
            return within(r, startOf(p, along)) && within(r, endOf(p, along));
        });
    }
    return shows([&](QRect r, QRect p) { return within(r, startOf(p, along)); }) &&
           shows([&](QRect r, QRect p) { return within(r, endOf(p, along)); });
}

// What a window looked like as it was about to be shown: its size and its controls' places. It
// watches the whole program, ahead of the window's own handlers.
class FirstShow : public QObject {
public:
    FirstShow() { qApp->installEventFilter(this); }
    ~FirstShow() override { qApp->removeEventFilter(this); }

    QSize size;
    QHash<QString, QRect> places;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<forms::Form*>(watched);
        if (event->type() == QEvent::Show && window && size.isEmpty()) {
            size = window->size();
            for (QWidget* control : designedControls(*window, false)) {
                places.insert(control->objectName(), placeOf(*control, *window));
            }
        }
        return false;
    }
};

class X11WindowFit : public testing_support::X11LayoutTest {
protected:
    void SetUp() override {
        X11LayoutTest::SetUp();
        testing_support::startWindowsAfresh();
        testing_support::writeBirthData(folder);
    }
    void TearDown() override { testing_support::unloadAllWindows(); }

    // The window loaded as the program loads it (a main window shows itself) and shown.
    static forms::Form& open(const QString& name) {
        forms::Form* window = testing_support::loadWindow(name);
        window->Show();
        return *window;
    }
    static void close() {
        forms::Forms::instance().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Waits until the window manager has shown the window in its frame and the window has done
    // with that; false when the frame never comes.
    static bool framed(const QWidget& window, const QRect& within) {
        testing_support::placeOnServer(window);
        const bool placed = QTest::qWaitFor([&] {
            const QRect frame = window.frameGeometry();
            return frame != window.geometry() && within.contains(frame);
        });
        QCoreApplication::sendPostedEvents();
        return placed;
    }

    testing_support::TempProgramFolder folder;
    testing_support::FakeTray tray;
    testing_support::FakeSoundPlayer sound;
    testing_support::FakeMusicPlayer music;
    testing_support::FakeShell desktop;
    testing_support::FakeClock clock{runtime::makeDateTime({2026, 12, 10, 12, 0, 0})};
};

} // namespace

// On a 1366 x 768 screen at scale 1.25 the Oracle alone is taller than the screen, the Card of the
// Day and Biorhythms windows are a few pixels too tall with their title bars; at scale 2 every
// window is too large.
TEST_F(X11WindowFit, OnATooSmallScreenEveryWindowShowsItsTitleBarAndEveryControl) {
    const testing_support::X11Dock panel(primary, kBottom, kPanel);
    const QRect area = areaLeft();
    int scrolled = 0;
    for (const QString& name : kWindows) {
        const FirstShow designed;
        forms::Form& window = open(name);
        const std::string where = name.toStdString();
        EXPECT_TRUE(framed(window, area)) << where << ": " << window.frameGeometry() << " off "
                                          << area << ", the title bar with it";

        QScrollBar* across = nullptr;
        QScrollBar* down = nullptr;
        for (QScrollBar* bar : windowsScrollBars(window)) {
            (bar->orientation() == Qt::Vertical ? down : across) = bar;
        }
        const QSize framed = designed.size.grownBy(frameOf(window));
        EXPECT_EQ(across || down, framed.width() > area.width() || framed.height() > area.height())
            << where << ": scrolls only where it does not fit";
        scrolled += across || down ? 1 : 0;

        // Every control the keyboard reaches shows whole once it has the focus, from a view moved
        // to the window's far end.
        for (QScrollBar* bar : {across, down}) {
            if (bar) {
                scrollUntil(*bar, true, [] { return false; });
            }
        }
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << where;
        QHash<QWidget*, int> focused;
        for (int presses = 0; presses < 60; ++presses) {
            QWidget* now = QApplication::focusWidget();
            QTest::keyClick(now ? now : &window, Qt::Key_Tab);
            now = QApplication::focusWidget();
            if (!now || ++focused[now] > 1) {
                break;
            }
            EXPECT_TRUE(wholeInView(*now, window))
                << where << ": " << now->objectName().toStdString() << " focused out of view";
        }

        // Every control can be seen as the user moves the window's scroll bars.
        for (QWidget* control : designedControls(window)) {
            EXPECT_TRUE(reachableAlong(Qt::Vertical, *control, window, down) &&
                        reachableAlong(Qt::Horizontal, *control, window, across))
                << where << ": " << control->objectName().toStdString() << " out of reach";
        }
        close();
    }
    EXPECT_GT(scrolled, 0) << "a screen too small for some window";
}

// Where the windows fit, each keeps the size it was designed with and every control its place,
// with no scroll bar of the window's own.
TEST_F(X11WindowFit, WhereTheyFitTheWindowsKeepTheirSizeAndTheirControlsPlaces) {
    const testing_support::X11Dock panel(primary, kBottom, kPanel);
    for (const QString& name : kWindows) {
        const FirstShow designed;
        forms::Form& window = open(name);
        const std::string where = name.toStdString();
        ASSERT_TRUE(framed(window, QGuiApplication::primaryScreen()->virtualGeometry())) << where;
        ASSERT_FALSE(designed.size.isEmpty()) << where;
        EXPECT_EQ(QRect(QPoint(0, 0), window.size()), QRect(QPoint(0, 0), designed.size)) << where;
        EXPECT_TRUE(windowsScrollBars(window).isEmpty()) << where;
        for (QWidget* control : designedControls(window)) {
            EXPECT_EQ(placeOf(*control, window), designed.places.value(control->objectName()))
                << where << ": " << control->objectName().toStdString();
        }
        close();
    }
}
