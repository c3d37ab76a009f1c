// A birth date set with the keyboard alone outlives the program: the user starts it, sets the
// date in the Biorhythms window with Tab and the arrow keys, saves it with "Alerts", ends the
// program, and the next start shows the date.
#include "app/StartProgram.h"
#include "app/Windows.h"
#include "biorule/BioState.h"
#include "forms/Forms.h"
#include "runtime/MessageBox.h"
#include "runtime/SystemFormats.h"
#include "shell/ModuleForm.h"
#include "shell/Notif.h"
#include "shell/ProgramEnd.h"
#include "shell/ShellState.h"
#include "support/EnvironmentVariable.h"
#include "support/FakeClock.h"
#include "support/FakeMusicPlayer.h"
#include "support/FakeShell.h"
#include "support/FakeSoundPlayer.h"
#include "support/FakeTimeZone.h"
#include "support/FakeTray.h"
#include "support/TempProgramFolder.h"
#include "support/WindowFixtures.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

using forms::Forms;

namespace {

void deleteUnloaded() {
    // Unloaded windows wait for DeferredDelete; sending those events now deletes them, so later
    // lookups and the next start do not meet the old windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* bioWindow() {
    return Forms::instance().find(QStringLiteral("frmBio"));
}

QString shown(const char* label) {
    // A missing window or label gives a marker text, so the comparison fails with a readable
    // value.
    const QLabel* found =
        bioWindow() ? bioWindow()->findChild<QLabel*>(QString::fromLatin1(label)) : nullptr;
    return found ? found->text() : QStringLiteral("(no label)");
}

// Tab onto the control, then the key as often as asked.
bool keys(const char* control, Qt::Key key, int times) {
    QWidget* target =
        bioWindow() ? bioWindow()->findChild<QWidget*>(QString::fromLatin1(control)) : nullptr;
    // Fails when the control is missing or Tab cannot reach it, so the caller's ASSERT stops the
    // test there.
    if (!target || !testing_support::tabInto(target)) {
        return false;
    }
    for (int i = 0; i < times; ++i) {
        // Keys go to whichever widget holds the focus after Tab.
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    return true;
}

} // namespace

class BirthDateByKeysTest : public testing::Test {
protected:
    void SetUp() override {
        // Slides take no time during the test; TearDown restores the default.
        shell::Notif::setSlideDuration(0);
        // Ending the program only counts, so the test can check Exit ended it once and then start
        // again.
        shell::setProgramEnd([this] { ++programEnds; });
        // Every dialog answers OK at once, without showing.
        runtime::setDialogScript(
            [](const runtime::DialogCall&, QString&) { return runtime::vbOK; });
        app::registerWindows();
        // The options file makes Biorhythms the starting module, so startProgram opens that
        // window.
        folder.write("opciones.ini", "[opciones]\r\nM\xf3"
                                     "dulo Inicial=Biorhythms\r\n");
        folder.write("bio.dat", "1,1,1900\r\n");
        // The birth time 7,5 comes back after the restart as 7:05.
        folder.write("horabio.dat", "7,5\r\n");
        folder.write("biofinal.dat", "0,0,0\r\n");
    }
    void TearDown() override {
        // Windows are reset before the deferred deletes are flushed, so each test starts with none
        // loaded.
        Forms::instance().reset();
        deleteUnloaded();
        runtime::setDialogScript(nullptr);
        shell::setProgramEnd(nullptr);
        shell::Notif::setSlideDuration(shell::Notif::kDefaultSlideMs);
    }

    // A start as from the desktop, with nothing left in memory from an earlier run.
    static bool start() {
        // Resetting both states drops what an earlier start left in memory, so the date shown can
        // only come from the files.
        shell::resetShellState();
        biorhythms::resetBioState();
        runtime::setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        // A start counts only if it brings up the Biorhythms window.
        return app::startProgram() && bioWindow() != nullptr;
    }

    testing_support::TempProgramFolder folder;
    testing_support::FakeTray tray;
    testing_support::FakeSoundPlayer sound;
    testing_support::FakeMusicPlayer music;
    testing_support::FakeShell desktop;
    testing_support::FakeTimeZone zone{0, 0, 0};
    testing_support::FakeClock clock{runtime::makeDateTime({2016, 7, 24, 12, 0, 0})};
    QTemporaryDir home;
    // The runtime folder variable is unset and the cache home is moved into the temporary folder
    // for the test.
    const testing_support::EnvironmentVariable noRuntime{"XDG_RUNTIME_DIR", std::nullopt};
    const testing_support::EnvironmentVariable cacheHome{"XDG_CACHE_HOME", home.filePath(".cache")};
    int programEnds = 0;
};

TEST_F(BirthDateByKeysTest, IsShownAgainAfterARestart) {
    ASSERT_TRUE(start());
    EXPECT_EQ(shown("lblYearBirth"), "1900");
    // From the 1,1,1900 written in SetUp, 14 Up steps take the day to 15, 5 PageUp steps the month
    // to 6, June, and 80 Up steps the year to 1980.
    ASSERT_TRUE(keys("vsbDayBirth", Qt::Key_Up, 14));
    ASSERT_TRUE(keys("vsbMonthBirth", Qt::Key_PageUp, 5));
    ASSERT_TRUE(keys("vsbYearBirth", Qt::Key_Up, 80));
    // Space on Alerts saves the date, and the file is read right after to check it.
    ASSERT_TRUE(keys("CmdAlert", Qt::Key_Space, 1));
    EXPECT_EQ(folder.read("bio.dat"), "15,6,1980\r\n");

    auto* window = qobject_cast<shell::ModuleForm*>(bioWindow());
    ASSERT_NE(window, nullptr);
    // The program is left through the Exit menu entry, as the user would leave it.
    window->MnuSalir->trigger();
    deleteUnloaded();
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(Forms::instance().loaded().isEmpty());

    ASSERT_TRUE(start());
    // After the restart, each date and time label must show what the files hold.
    EXPECT_EQ(shown("lblDayBirth"), "15");
    EXPECT_EQ(shown("lblMonthBirth"), "June");
    EXPECT_EQ(shown("lblYearBirth"), "1980");
    EXPECT_EQ(shown("LabelHoraBirth"), "Time: 7:05");
}
