// The control that has the focus wears a mark the user sees at once, whatever its kind and its
// look: the window is grabbed before and after the control takes the focus, and round the
// control a ring of at least two pixels stands out from what was there by a large contrast.
#include "forms/Forms.h"
#include "runtime/MessageBox.h"
#include "runtime/SystemFormats.h"
#include "shell/FrmOptions.h"
#include "shell/WindowNames.h"
#include "shell/frmAbout.h"
#include "support/Contrast.h"
#include "support/FakeClock.h"
#include "support/FakeMusicPlayer.h"
#include "support/FakeShell.h"
#include "support/FakeSoundPlayer.h"
#include "support/FakeTray.h"
#include "support/ProgramWindows.h"
#include "support/TempProgramFolder.h"
#include "support/WindowFixtures.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The least contrast of a mark against what it stands on, as asked of focus marks on the web.
constexpr double kLeastContrast = 3.0;
// Rows of the ring, counted outward from the control: the first is the ground between them.
constexpr int kFirstRing = 2;
constexpr int kLastRing = 3;
constexpr double kRingShare = 0.9; // of each row on each side: a line the eye follows round

using testing_support::contrast;

forms::Forms& windows() {
    return forms::Forms::instance();
}

QWidget* child(QWidget* window, const char* name) {
    return window ? window->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
}

bool clickButton(QWidget* window, const char* name) {
    auto* button = qobject_cast<QPushButton*>(child(window, name));
    if (button) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    return button != nullptr;
}

QRect placeIn(const QWidget* window, const QWidget* control) {
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// The focus on another control, whose own mark does not reach the control's.
bool focusAwayFrom(QWidget* window, const QWidget* control) {
    const auto marked = [window](const QWidget* w) {
        return placeIn(window, w).adjusted(-kLastRing, -kLastRing, kLastRing, kLastRing);
    };
    for (int presses = 0; presses < testing_support::kTabStops; ++presses) {
        const QWidget* focused = QApplication::focusWidget();
        if (focused && !control->isAncestorOf(focused) && focused != control &&
            !marked(focused).intersects(marked(control))) {
            return true;
        }
        QTest::keyClick(focused ? const_cast<QWidget*>(focused) : window, Qt::Key_Tab);
    }
    return false;
}

// The share of one row of pixels round the rectangle, on its worst side, that stands out from
// the same pixels before by the least contrast.
double worstSideShare(const QImage& before, const QImage& after, const QRect& rect, int row) {
    const QRect ring = rect.adjusted(-row, -row, row, row);
    const auto share = [&](QPoint from, QPoint step, int count) {
        int marked = 0;
        for (int i = 0; i < count; ++i) {
            const QPoint at = from + step * i;
            if (contrast(before.pixelColor(at), after.pixelColor(at)) >= kLeastContrast) {
                ++marked;
            }
        }
        return count > 0 ? double(marked) / count : 0.0;
    };
    const int width = ring.width();
    const int height = ring.height();
    return std::min({share(ring.topLeft(), QPoint(1, 0), width),
                     share(ring.bottomLeft(), QPoint(1, 0), width),
                     share(ring.topLeft(), QPoint(0, 1), height),
                     share(ring.topRight(), QPoint(0, 1), height)});
}

} // namespace

class FocusMarkTest : public testing::Test {
protected:
    void SetUp() override {
        testing_support::startWindowsAfresh();
        runtime::setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        runtime::setDialogScript(
            [](const runtime::DialogCall&, QString&) { return runtime::vbOK; });
        folder.write("opciones.ini", "[opciones]\r\nSoundAmbient=nop\r\n");
        testing_support::writeBirthData(folder);
        folder.write("perfiles.txt", "Ana,March/3/1985,10:20\r\nLuis,July/24/1970,9:5\r\n");
    }
    void TearDown() override {
        testing_support::unloadAllWindows();
        runtime::setDialogScript(nullptr);
    }

    testing_support::TempProgramFolder folder;
    testing_support::FakeTray tray;
    testing_support::FakeSoundPlayer sound;
    testing_support::FakeMusicPlayer music;
    testing_support::FakeShell desktop;
    testing_support::FakeClock clock{runtime::makeDateTime({2026, 12, 10, 12, 0, 0})};
};

namespace {

// Each window as the user brings it up.
QWidget* loaded(const QString& name) {
    return windows().load(name);
}
QWidget* about() {
    return windows().get<shell::frmAbout>();
}
QWidget* options() {
    return windows().get<shell::FrmOptions>();
}
QWidget* profiles() {
    return clickButton(loaded(shell::kFrmBio), "XPButtonEdit") ? windows().find(shell::kFrmProfiles)
                                                               : nullptr;
}
QWidget* compatibility() {
    return clickButton(loaded(shell::kFrmBio), "XPButtonCompa")
               ? windows().find(shell::kFrmCompaTab)
               : nullptr;
}

struct MarkCase {
    const char* kind;
    std::function<QWidget*()> open;
    const char* control;
    bool byTab; // false: the focus given from code, as the window's own keys would
};

const MarkCase kMarkCases[] = {
    {"push button", [] { return loaded(shell::kFrmVelarcana); }, "ARButtonAcep", true},
    {"push button of a box", options, "ARButtonAcep", true},
    {"picture button", [] { return loaded(shell::kFrmCartaDia); }, "CmdSalir", true},
    {"push button with a picture", [] { return loaded(shell::kFrmCalendar); }, "ARButtonBio", true},
    {"check box", options, "CheckWin", true},
    {"option button", options, "OptReal", true},
    {"combo box", options, "Combolist", true},
    {"text field", [] { return loaded(shell::kFrmVelarcana); }, "text1", true},
    {"list", profiles, "ListProfiles", true},
    {"date field", [] { return loaded(shell::kFrmBio); }, "DTPicker1", true},
    {"calendar", [] { return loaded(shell::kFrmCalendar); }, "Calendar1", true},
    {"tabs", compatibility, "SSTab1", true},
    {"scroll bar", [] { return loaded(shell::kFrmBio); }, "vsbDayBirth", false},
    {"card picture", [] { return loaded(shell::kFrmCartaDia); }, "ImgCartadia", true},
    {"framed card picture", [] { return loaded(shell::kFrmoracle); }, "imgesp", true},
    {"sound switch", [] { return loaded(shell::kFrmoracle); }, "ImageSoundMidOff", true},
    {"link", about, "LblUrl", true},
};

} // namespace

TEST_F(FocusMarkTest, TheControlWithTheFocusWearsAMarkSeenAtOnce) {
    for (const MarkCase& c : kMarkCases) {
        SCOPED_TRACE(c.kind);
        QWidget* window = c.open();
        ASSERT_NE(window, nullptr);
        window = window->window();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QWidget* control = child(window, c.control);
        ASSERT_NE(control, nullptr) << c.control;
        ASSERT_TRUE(focusAwayFrom(window, control));
        const QImage before = window->grab().toImage();
        if (c.byTab) {
            ASSERT_TRUE(
                testing_support::tabInto(control->focusProxy() ? control->focusProxy() : control));
        } else {
            control->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(control->hasFocus());
        }
        const QImage after = window->grab().toImage();
        ASSERT_EQ(before.size(), after.size());
        const QRect place = placeIn(window, control);
        for (int row = kFirstRing; row <= kLastRing; ++row) {
            EXPECT_GE(worstSideShare(before, after, place, row), kRingShare) << "row " << row;
        }
        windows().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
