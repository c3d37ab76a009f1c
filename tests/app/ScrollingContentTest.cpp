// The windows with their controls on a scrolling page, as a screen too small for them has them:
// they look, tab and scroll as the window itself did.
#include "forms/ScrollingContent.h"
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

#include <QApplication>
#include <QHash>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Windows placed by hand and windows laid out by boxes.
const QStringList kWindows = testing_support::mainWindowsOptionsAndAbout();

// The same picture but for the rounding of a colour gradient drawn from another origin.
bool samePicture(const QImage& a, const QImage& b) {
    constexpr int kTolerance = 2;
    if (a.size() != b.size()) {
        return false;
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > kTolerance ||
                std::abs(qGreen(p) - qGreen(q)) > kTolerance ||
                std::abs(qBlue(p) - qBlue(q)) > kTolerance) {
                return false;
            }
        }
    }
    return true;
}

// The window as it shows once it has done drawing (a chart lays itself out over a few rounds of
// events).
QImage settledPicture(QWidget& window) {
    QImage last;
    for (int round = 0; round < 20; ++round) {
        QCoreApplication::processEvents();
        QImage now = window.grab().toImage();
        if (now == last) {
            break;
        }
        last = std::move(now);
    }
    return last;
}

// Every control of the window named by it, with its place in the window and whether it shows.
struct Control {
    QRect place;
    bool shown;
    bool operator==(const Control&) const = default;
};

QHash<QString, Control> controlsOf(QWidget& window) {
    QHash<QString, Control> controls;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && !control->isWindow()) {
            controls.insert(name, {QRect(control->mapTo(&window, QPoint(0, 0)), control->size()),
                                   control->isVisibleTo(&window)});
        }
    }
    return controls;
}

// The named controls in the order the Tab key goes through them.
QStringList tabOrder(QWidget& window) {
    QStringList order;
    for (QWidget* next = window.nextInFocusChain(); next != &window;
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && !next->objectName().isEmpty()) {
            order << next->objectName();
        }
    }
    return order;
}

class ScrollingContentTest : public testing::Test {
protected:
    void SetUp() override {
        QApplication::setCursorFlashTime(0); // a text cursor that stays, in every picture
        testing_support::startWindowsAfresh();
        testing_support::writeBirthData(folder);
    }
    void TearDown() override { testing_support::unloadAllWindows(); }

    static forms::Form& open(const QString& name) {
        forms::Form* window = testing_support::loadWindow(name);
        window->Show();
        QCoreApplication::processEvents();
        return *window;
    }
    static void close() {
        forms::Forms::instance().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    testing_support::TempProgramFolder folder;
    testing_support::FakeTray tray;
    testing_support::FakeSoundPlayer sound;
    testing_support::FakeMusicPlayer music;
    testing_support::FakeShell desktop;
    testing_support::FakeClock clock{runtime::makeDateTime({2026, 12, 10, 12, 0, 0})};
};

} // namespace

// On a page of the window's own size nothing scrolls: the window shows the same pixels (its sky
// or ground, its look), every control stands where it stood and shows or hides as it did, and the
// Tab key goes through them in the same order.
TEST_F(ScrollingContentTest, OnAPageOfItsOwnSizeAWindowLooksAndTabsAsBefore) {
    for (const QString& name : kWindows) {
        forms::Form& window = open(name);
        const std::string where = name.toStdString();
        const QImage before = settledPicture(window);
        const QHash<QString, Control> controls = controlsOf(window);
        const QStringList order = tabOrder(window);

        ASSERT_TRUE(forms::ScrollingContent::wrap(window)) << where;
        QCoreApplication::processEvents();
        ASSERT_NE(forms::contentOf(&window), &window) << where;
        EXPECT_TRUE(samePicture(settledPicture(window), before)) << where;
        EXPECT_EQ(controlsOf(window), controls) << where;
        EXPECT_EQ(tabOrder(window), order) << where;
        close();
    }
}

// Made smaller and scrolled down, a window shows the part of its page that it scrolled to: the
// sky with its stars moves along with the controls, and a window laid out by boxes keeps its
// controls where they stood on the page.
TEST_F(ScrollingContentTest, ScrolledTheSkyAndTheControlsMoveTogether) {
    constexpr int kDown = 60;
    for (const QString& name :
         {shell::kFrmCartaDia, shell::kFrmCalendar, shell::kFrmoracle, shell::kFrmVelarcana,
          QString::fromLatin1(shell::FrmOptions::kName)}) {
        forms::Form& window = open(name);
        const std::string where = name.toStdString();
        const QImage whole = settledPicture(window);
        ASSERT_TRUE(forms::ScrollingContent::wrap(window)) << where;
        QScrollBar& bar = *forms::ScrollingContent::of(window)->verticalScrollBar();
        window.setFixedSize(window.width() + bar.sizeHint().width(), window.height() - 2 * kDown);
        QCoreApplication::processEvents();
        ASSERT_GE(bar.maximum(), kDown) << where;
        bar.setValue(kDown);
        QCoreApplication::processEvents();
        const QImage scrolled = settledPicture(window);
        const QRect view(0, 0, whole.width(), scrolled.height());
        EXPECT_TRUE(samePicture(scrolled.copy(view), whole.copy(view.translated(0, kDown))))
            << where;
        close();
    }
}
