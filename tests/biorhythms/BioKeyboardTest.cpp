// The Biorhythms window and its profile windows with the keyboard alone: Tab reaches every control
// in reading order, and the date and time bars step with the keys as they do with their arrows.
#include "app/Windows.h"
#include "biorhythms/BioChart.h"
#include "biorhythms/DateScroll.h"
#include "biorhythms/FormMod.h"
#include "biorhythms/FrmCompaTab.h"
#include "biorhythms/FrmProfiles.h"
#include "biorhythms/frmBio.h"
#include "biorule/BioRule.h"
#include "biorule/BioState.h"
#include "biorule/BirthData.h"
#include "forms/Forms.h"
#include "runtime/MessageBox.h"
#include "runtime/SystemFormats.h"
#include "shell/Notif.h"
#include "shell/ShellState.h"
#include "support/FakeClock.h"
#include "support/FakeShell.h"
#include "support/FakeSoundPlayer.h"
#include "support/FakeTray.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using biorhythms::BioChart;
using biorhythms::frmBio;
using runtime::makeDate;
using runtime::makeDateTime;

namespace {

// Every helper and test goes through this one shared registry, so the reset in closeAll empties
// what load and find see afterwards.
forms::Forms& windows() {
    return forms::Forms::instance();
}

// The control that has the focus, by its name; the text part of a date picker counts as the
// picker.
QString focusedName() {
    // Walks up from the focused widget to the first ancestor with a designed name, skipping
    // unnamed parts and Qt's own "qt_" children, and stops at the window; gives an empty name when
    // nothing has the focus.
    for (const QWidget* w = QApplication::focusWidget(); w && !w->isWindow();
         w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
            return w->objectName();
        }
    }
    return {};
}

// The controls that Tab visits in the window, each once, from `first` on until Tab comes back to
// where it began.
QStringList tabOrder(QWidget* window, const QString& first) {
    // The window must be active before any Tab press reaches it; an empty list here makes the
    // caller's comparison fail rather than hang.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        return {};
    }
    // The first entry is whatever took the focus on activation, and the loop stops when Tab lands
    // on it again; the cap of 100 presses ends a chain that never comes back.
    QStringList visited{focusedName()};
    for (int presses = 0; presses < 100; ++presses) {
        QWidget* focused = QApplication::focusWidget();
        // With nothing focused the key goes to the window itself, which lets Tab pick a first
        // control.
        QTest::keyClick(focused ? focused : window, Qt::Key_Tab);
        const QString name = focusedName();
        if (name == visited.first()) {
            break;
        }
        // A Tab that lands on another part of the same named control gives the same name again, so
        // it is listed once.
        if (name != visited.last()) {
            visited.append(name);
        }
    }
    // Rotates the list to begin at `first`, since the control focused on activation varies:
    // visited {B, C, A} with first A gives {A, B, C}; a missing `first` leaves the list as it is.
    const auto start = visited.indexOf(first);
    return start < 0 ? visited : visited.mid(start) + visited.mid(0, start);
}

// Tab until the control has the focus, however far along the window's order it stands.
bool tabTo(QWidget* control) {
    QWidget* window = control->window();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        return false;
    }
    // Returns at once if the control already has the focus; the cap makes a control outside the
    // Tab chain end in false.
    for (int presses = 0; presses < 100 && QApplication::focusWidget() != control; ++presses) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window, Qt::Key_Tab);
    }
    return QApplication::focusWidget() == control;
}

// Presses the key on the focused control as often as asked.
void press(Qt::Key key, int times = 1) {
    // Each press goes to whatever has the focus at that moment, so a Tab among them moves the
    // later presses to the next control.
    for (int i = 0; i < times; ++i) {
        QTest::keyClick(QApplication::focusWidget(), key);
    }
}

// Each test starts with a birth date of 15 June 1980 at 7:05, a clock at 24 July 2016 18:00, US
// English formats, and a dialog script that records every box and answers OK.
class BioKeyboardTest : public testing::Test {
protected:
    void SetUp() override {
        // Anything the program writes to the system's temporary folder lands in a directory
        // removed with the fixture.
        qputenv("TMPDIR", systemTemp.path().toLocal8Bit());
        shell::resetShellState();
        biorhythms::resetBioState();
        shell::shellState().modoMinimizar = "systray";
        runtime::setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        // Notifications appear without waiting for their slide; TearDown puts the default back.
        shell::Notif::setSlideDuration(0);
        // Each box is recorded in `boxes` instead of shown, so a test can count them, as the birth
        // time test counts the advice.
        runtime::setDialogScript([this](const runtime::DialogCall& call, QString&) {
            boxes.push_back(call);
            return runtime::vbOK;
        });
        app::registerWindows();
        // bio.dat is day, month, year and horabio.dat is hour, minute; they must be written before
        // readBirthDate reads them.
        folder.write("bio.dat", "15,6,1980\r\n");
        folder.write("horabio.dat", "7,5\r\n");
        folder.write("biofinal.dat", "0,0,0\r\n");
        biorhythms::readBirthDate();
    }
    void TearDown() override {
        closeAll();
        runtime::setDialogScript(nullptr);
        shell::Notif::setSlideDuration(shell::Notif::kDefaultSlideMs);
        qunsetenv("TMPDIR");
    }

    static void closeAll() {
        // Windows deleted later are destroyed now, so the next case loads fresh ones under the
        // same names.
        windows().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static frmBio& bio() { return *static_cast<frmBio*>(windows().load(frmBio::kName)); }
    // A missing control fails the test with its name and comes back null.
    template <class T = QLabel> static T* control(QWidget& w, const char* name) {
        T* found = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QString text(QWidget& w, const char* name) { return control(w, name)->text(); }
    static void click(QWidget& w, const char* button) {
        QTest::mouseClick(control<QPushButton>(w, button), Qt::LeftButton);
    }
    // Every control of the window shown: two profiles, the second one drawn in the chart.
    void withTwoProfiles() {
        // Must run before the Biorhythms window is loaded, so it reads these profiles and options
        // when it opens.
        folder.write("perfiles.txt", "Ana,June/15/1980,7:05\r\nBea,March/5/1982,12:00\r\n");
        folder.write("opciones.ini", "[opciones]\r\nPerfil-Bio=Ana\r\nDibujar secundario=1\r\n"
                                     "Nombre secundario=Bea\r\n");
    }
    QWidget* profileList() {
        // The Edit button opens the profile list; find gives null if it did not open.
        click(bio(), "XPButtonEdit");
        return windows().find(QString::fromLatin1(biorhythms::FrmProfiles::kName));
    }
    QWidget* profileEditor() {
        QWidget* list = profileList();
        auto* lines = list ? control<QListWidget>(*list, "ListProfiles") : nullptr;
        // Null when the list is missing or has no profile to pick.
        if (!lines || lines->count() == 0) {
            return nullptr;
        }
        // Selects the first line (Ana, in withTwoProfiles) by clicking its middle, then Modify
        // opens the editor on it.
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {},
                          lines->visualItemRect(lines->item(0)).center());
        click(*list, "CmdMod");
        return windows().find(QString::fromLatin1(biorhythms::FormMod::kName));
    }
    // The readings of the window against the rule, for a birth date and the study date shown.
    static void expectReadingsOf(frmBio& w, runtime::DateValue birth, runtime::DateValue study) {
        // The count uses the birth time of 7:05 from horabio.dat and the fake clock's now;
        // values[0] is the figure LabelFis shows and column 1 of the chart's study row holds.
        const biorhythms::DayCount count = biorhythms::dayCount(birth, 7, 5, study, runtime::Now());
        const biorhythms::CycleValues values = biorhythms::cycleValues(count.diasVividos);
        EXPECT_EQ(text(w, "lblDays"), runtime::formatNumber(count.diasVividos, "0.00"));
        EXPECT_EQ(text(w, "LabelFis"),
                  "(" + runtime::formatNumber(values[0] * 100.0, "0.00") + " %)");
        const BioChart& chart = *control<BioChart>(w, "MSChart1");
        EXPECT_EQ(chart.rowLabel(frmBio::kStudyRow), QString::number(runtime::dayOf(study)));
        EXPECT_EQ(chart.data(frmBio::kStudyRow, 1), values[0]);
    }

    QTemporaryDir systemTemp;
    testing_support::TempProgramFolder folder;
    testing_support::FakeTray tray;
    testing_support::FakeSoundPlayer sound;
    testing_support::FakeShell desktop;
    testing_support::FakeClock clock{makeDateTime({2016, 7, 24, 18, 0, 0})};
    std::vector<runtime::DialogCall> boxes;
};

} // namespace

TEST_F(BioKeyboardTest, TabVisitsEveryControlInReadingOrder) {
    withTwoProfiles();
    // The lists follow the window's reading order and are joined below per case.
    const QStringList studyDate = {"vsbDayBio",    "vsbMonthBio", "vsbYearBio",
                                   "CmdArrowLeft", "CmdHoy",      "CmdArrowRight"};
    const QStringList belowTime = {"DTPicker1",      "CmdGo",        "ComboProfiles",
                                   "TextSecondProf", "CmdAlert",     "XPButtonCompa",
                                   "XPButtonSave",   "XPButtonEdit", "CmdSnap"};
    const QStringList birthDate = {"vsbDayBirth", "vsbMonthBirth", "vsbYearBirth"};
    struct Case {
        const char* window;
        std::function<QWidget*()> open;
        QStringList order;
    };
    const Case cases[] = {
        {"Biorhythms", [] { return &bio(); },
         birthDate + studyDate + QStringList{"XPButtonHora"} + belowTime},
        {"Biorhythms with the birth time open",
         [] {
             // With the birth time open, its hour, minute and OK take the place of the "Time of
             // Birth" button in the order.
             click(bio(), "XPButtonHora");
             return &bio();
         },
         birthDate + studyDate + QStringList{"VScrollHora", "VScrollMinuto", "CommandOk"} +
             belowTime},
        {"Profiles",
         [this] { return profileList(); },
         {"ListProfiles", "CmdBorrar", "CmdMod", "CmdExit"}},
        {"Modify record",
         [this] { return profileEditor(); },
         {"TextName", "DTPicker1", "VScrollHora", "VScrollMinuto", "CmdAcept", "CmdCancel"}},
        {"Compatibilities",
         [] {
             click(bio(), "XPButtonCompa");
             return windows().find(QString::fromLatin1(biorhythms::FrmCompaTab::kName));
         },
         {"SSTab1", "ListProfiles", "CheckPlot"}},
    };
    for (const Case& c : cases) {
        QWidget* window = c.open();
        ASSERT_NE(window, nullptr) << c.window;
        EXPECT_EQ(tabOrder(window, c.order.first()), c.order) << c.window;
        // Each case opens its window from scratch.
        closeAll();
    }
}

// Each bar in turn, reached by Tab: Up and Page Up raise it as its upper arrow does, Down and
// Page Down lower it, Home and End go to its top and bottom, and no key leaves its range.
TEST_F(BioKeyboardTest, TheBirthDateIsSetWithTabAndTheKeys) {
    // Starts the birth bars at 1 January 1900, the bottom of each range used below.
    folder.write("bio.dat", "1,1,1900\r\n");
    biorhythms::readBirthDate();
    frmBio& w = bio();
    struct Step {
        const char* bar;
        Qt::Key key;
        int times;
        const char* label;
        QString shown;
    };
    // Traced: day 1 Down stays 1, Up 14 gives 15, Page Up 2 gives 17, Page Down 2 gives 15, Home
    // 31, End 1; month January Page Up 5 gives June; year Home 2100, Up stays, End 1900, Page Down
    // stays, Up 79 gives 1979, Page Up 1980, ending on 15 June 1980.
    const Step steps[] = {
        {"vsbDayBirth", Qt::Key_Down, 1, "lblDayBirth", "1"},
        {"vsbDayBirth", Qt::Key_Up, 14, "lblDayBirth", "15"},
        {"vsbDayBirth", Qt::Key_PageUp, 2, "lblDayBirth", "17"},
        {"vsbDayBirth", Qt::Key_PageDown, 2, "lblDayBirth", "15"},
        {"vsbDayBirth", Qt::Key_Home, 1, "lblDayBirth", "31"},
        {"vsbDayBirth", Qt::Key_End, 1, "lblDayBirth", "1"},
        {"vsbDayBirth", Qt::Key_Up, 14, "lblDayBirth", "15"},
        {"vsbMonthBirth", Qt::Key_PageUp, 5, "lblMonthBirth", "June"},
        {"vsbMonthBirth", Qt::Key_Up, 1, "lblMonthBirth", "July"},
        {"vsbMonthBirth", Qt::Key_Down, 1, "lblMonthBirth", "June"},
        {"vsbYearBirth", Qt::Key_Home, 1, "lblYearBirth", "2100"},
        {"vsbYearBirth", Qt::Key_Up, 1, "lblYearBirth", "2100"},
        {"vsbYearBirth", Qt::Key_End, 1, "lblYearBirth", "1900"},
        {"vsbYearBirth", Qt::Key_PageDown, 1, "lblYearBirth", "1900"},
        {"vsbYearBirth", Qt::Key_Up, 79, "lblYearBirth", "1979"},
        {"vsbYearBirth", Qt::Key_PageUp, 1, "lblYearBirth", "1980"},
    };
    for (const Step& s : steps) {
        // Each step tabs again, which does nothing when the bar already has the focus.
        ASSERT_TRUE(tabTo(control<QWidget>(w, s.bar))) << s.bar;
        press(s.key, s.times);
        EXPECT_EQ(text(w, s.label), s.shown) << s.bar << " " << s.key << " x" << s.times;
    }
    EXPECT_EQ(text(w, "lblDayBio"), "24") << "the study date is today's";
    expectReadingsOf(w, makeDate(1980, 6, 15), makeDate(2016, 7, 24));
}

// The study date's bars pin it where the keys take it; a key on a birth bar brings it back to
// today. The arrows step it a day on Space or Return, from one month into the next.
TEST_F(BioKeyboardTest, TheStudyDateMovesWithTheKeysOfItsBarsAndArrows) {
    frmBio& w = bio();
    ASSERT_TRUE(tabTo(control<QWidget>(w, "vsbDayBio")));
    // From today's 24, seven steps up reach 31, and LblRest shows -7.
    press(Qt::Key_Up, 7);
    EXPECT_EQ(text(w, "lblDayBio"), "31");
    EXPECT_EQ(text(w, "LblRest"), "-7");
    expectReadingsOf(w, makeDate(1980, 6, 15), makeDate(2016, 7, 31));

    struct Step {
        const char* arrow;
        Qt::Key key;
        QString day;
        QString month;
    };
    // Traced from 31 July: right goes to 1 and then 2 August, left back to 1 August and then
    // across the month to 31 July.
    const Step steps[] = {
        {"CmdArrowRight", Qt::Key_Space, "1", "August"},
        {"CmdArrowRight", Qt::Key_Return, "2", "August"},
        {"CmdArrowLeft", Qt::Key_Enter, "1", "August"},
        {"CmdArrowLeft", Qt::Key_Space, "31", "July"},
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(tabTo(control<QWidget>(w, s.arrow))) << s.arrow;
        press(s.key);
        EXPECT_EQ(text(w, "lblDayBio"), s.day) << s.arrow << " " << s.key;
        EXPECT_EQ(text(w, "lblMonthBio"), s.month) << s.arrow << " " << s.key;
    }
    EXPECT_FALSE(w.TimerButton->isActive()) << "no hold is left running";

    ASSERT_TRUE(tabTo(control<QWidget>(w, "vsbDayBirth")));
    // Day of birth 15 down to 14; changing the birth date puts the study date back at 24 July.
    press(Qt::Key_Down);
    EXPECT_EQ(text(w, "lblDayBirth"), "14");
    EXPECT_EQ(text(w, "lblDayBio"), "24") << "back to today";
    EXPECT_EQ(text(w, "lblMonthBio"), "July");
    expectReadingsOf(w, makeDate(1980, 6, 14), makeDate(2016, 7, 24));
}

// "Time of Birth" opens the editor with the focus on the hour; OK closes it, saves the time
// alone and gives the focus back to the button.
TEST_F(BioKeyboardTest, TheBirthTimeIsSetWithTheKeys) {
    frmBio& w = bio();
    ASSERT_TRUE(tabTo(control<QWidget>(w, "XPButtonHora")));
    // Opening the editor shows one advice box first, answered by the fixture's script.
    press(Qt::Key_Space);
    ASSERT_EQ(boxes.size(), 1U) << "the advice";
    EXPECT_EQ(focusedName(), "VScrollHora");
    // Hour 7 up two gives 9; minute 5 down five gives 0 and Page Up gives 1, so horabio.dat
    // becomes "9,1" and bio.dat is left unchanged.
    press(Qt::Key_Up, 2);
    EXPECT_EQ(text(w, "LabelHora"), "9");
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "VScrollMinuto");
    press(Qt::Key_Down, 5);
    press(Qt::Key_PageUp);
    EXPECT_EQ(text(w, "LabelMinuto"), "1");
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "CommandOk");
    press(Qt::Key_Space);
    EXPECT_EQ(text(w, "LabelHoraBirth"), "Time: 9:01");
    EXPECT_EQ(folder.read("horabio.dat"), "9,1\r\n");
    EXPECT_EQ(folder.read("bio.dat"), "15,6,1980\r\n");
    EXPECT_EQ(focusedName(), "XPButtonHora");
}

TEST_F(BioKeyboardTest, TheProfileEditorsHourAndMinuteAreSetWithTheKeys) {
    withTwoProfiles();
    QWidget* editor = profileEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(tabTo(control<QWidget>(*editor, "VScrollHora")));
    // Ana's hour 7 up three gives 10 and Page Down gives 9; minute Home gives 59 and down 29 gives
    // 30.
    press(Qt::Key_Up, 3);
    press(Qt::Key_PageDown);
    EXPECT_EQ(text(*editor, "LabelHora"), "9");
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "VScrollMinuto");
    press(Qt::Key_Home);
    EXPECT_EQ(text(*editor, "LabelMinuto"), "59");
    press(Qt::Key_Down, 29);
    EXPECT_EQ(text(*editor, "LabelMinuto"), "30");
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "CmdAcept");
    press(Qt::Key_Space);
    EXPECT_EQ(windows().find(QString::fromLatin1(biorhythms::FormMod::kName)), nullptr);
    // Accepting closes the editor and writes Ana's line with 9:30 after Bea's.
    EXPECT_EQ(folder.read("perfiles.txt"), "Bea,March/5/1982,12:00\r\nAna,June/15/1980,9:30\r\n");
}
