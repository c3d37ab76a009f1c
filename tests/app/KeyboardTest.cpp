// The keyboard does what the mouse does, in the real windows: Tab goes through the controls in
// the order they are read, top to bottom and left to right; Return presses the push button that
// has the focus; the pictures and labels that a click works are reached by Tab and worked with
// Return or Space; Escape closes About and Options as their close box does.
#include "forms/Forms.h"
#include "moon/FrmMoonPhase.h"
#include "moon/MoonState.h"
#include "runtime/MessageBox.h"
#include "runtime/SystemFormats.h"
#include "shell/FrmOptions.h"
#include "shell/ModuleForm.h"
#include "shell/ShellState.h"
#include "shell/WindowNames.h"
#include "shell/frmAbout.h"
#include "support/FakeClock.h"
#include "support/FakeMusicPlayer.h"
#include "support/FakeShell.h"
#include "support/FakeSoundPlayer.h"
#include "support/FakeTray.h"
#include "support/ProgramWindows.h"
#include "support/TempProgramFolder.h"
#include "support/WindowFixtures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using testing_support::tabInto;

namespace {

forms::Forms& windows() {
    return forms::Forms::instance();
}

// The control the user sees with the focus: the calendar for its table of days.
QWidget* controlOf(QWidget* focused) {
    QWidget* control = focused;
    while (control && control->parentWidget() && !control->parentWidget()->isWindow() &&
           control->parentWidget()->focusProxy() == control) {
        control = control->parentWidget();
    }
    return control;
}

QString focusedName() {
    const QWidget* control = controlOf(QApplication::focusWidget());
    return control ? control->objectName() : QString();
}

// The names of the controls that Tab visits, once round, from the one that has the focus.
QStringList tabRound(QWidget& window) {
    QStringList visited;
    for (int presses = 0; presses < 64; ++presses) {
        const QString name = focusedName();
        if (visited.contains(name)) {
            const auto first = visited.indexOf(name);
            return visited.mid(first) + visited.mid(0, first);
        }
        visited << name;
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &window, Qt::Key_Tab);
    }
    return visited;
}

// The same round, begun at `first`.
QStringList startingAt(const QStringList& round, const QString& first) {
    const auto at = round.indexOf(first);
    return at < 0 ? round : round.mid(at) + round.mid(0, at);
}

} // namespace

class KeyboardTest : public testing::Test {
protected:
    void SetUp() override {
        testing_support::startWindowsAfresh();
        runtime::setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        runtime::setDialogScript([this](const runtime::DialogCall& call, QString&) {
            boxes.push_back(call);
            return runtime::vbOK;
        });
        folder.write("opciones.ini", "[opciones]\r\nSoundAmbient=nop\r\n");
        testing_support::writeBirthData(folder);
        folder.write("perfiles.txt", "Ana,March/3/1985,10:20\r\n");
        // The sun leaves Sagittarius on the test's day: the change-of-sign marker shows.
        folder.write("fechas-db/sagitario.txt", "2026/11/22 08:36:00 - 2026/12/21 20:50:00\r\n");
    }
    void TearDown() override {
        testing_support::unloadAllWindows();
        runtime::setDialogScript(nullptr);
    }

    // The window loaded, shown and made the active one, as the user meets it.
    static forms::Form* shown(const QString& name) {
        forms::Form* window = testing_support::loadWindow(name);
        if (window == nullptr) {
            return nullptr;
        }
        window->Show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) {
            ADD_FAILURE() << name.toStdString() << " never became active";
        }
        return window;
    }

    testing_support::TempProgramFolder folder;
    testing_support::FakeTray tray;
    testing_support::FakeSoundPlayer sound;
    testing_support::FakeMusicPlayer music;
    testing_support::FakeShell desktop;
    testing_support::FakeClock clock{runtime::makeDateTime({2026, 12, 21, 12, 0, 0})};
    std::vector<runtime::DialogCall> boxes;
};

// Top to bottom, left to right: where controls stand in columns, a row of the columns at a time.
TEST_F(KeyboardTest, TabFollowsTheReadingOrderOfEachWindow) {
    const std::pair<QString, QStringList> cases[] = {
        {shell::kFrmCartaDia,
         {"ImageZod", "ImageAlert", "ImgCartadia", "ImgLuna", "PicMediaBio", "CommandInfo",
          "CmdSalir", "PictActualize", "ARButtonBio", "ARButtonNom", "ARButtonNum", "ARButtonOra",
          "ARButtonOtro"}},
        {shell::kFrmCalendar,
         {"Calendar1", "TxtFecha", "Imgfechasel", "ImageZod", "ARButtonHoy", "ARButtonNom",
          "ARButtonOra", "ARButtonNum", "ARButtonBio", "CmdSalir"}},
        {shell::kFrmVelarcana, {"text1", "ARButtonAcep", "ARButtonReset", "Text2", "ImgVelarcana"}},
        {shell::kFrmName,
         {"Text1nom", "Text2nom", "Text1ape", "Text2ape", "ARButtonAcep", "ImgNombre",
          "ARButtonReset"}},
        {shell::kFrmoracle,
         {"TxtEsp", "ARButtonAcepEsp", "imgesp", "XPButton1", "ImageSoundMidOff", "imgfinal",
          "TxtBas", "ARButtonAcepBas", "imgbas", "TxtCop", "ARButtonAcepCop", "imgcop",
          "ARButtonResult", "ARButtonReset", "TxtOr", "ARButtonAcepOr", "imgor"}},
        {QString::fromLatin1(shell::frmAbout::kName),
         {"CommandInfo", "LblMailto", "LblUrl", "ARButtonAcep"}},
        // A group of options is one stop; the arrows choose within it.
        {QString::fromLatin1(shell::FrmOptions::kName),
         {"Combolist", "ComboBio", "CheckWin", "CheckMini", "OptReal", "OptionBeauty",
          "CheckTooltips", "OptionPersonal", "OptionSystray", "OptionNorte", "CheckCardDayMute",
          "CheckBgSound", "ARButtonAcep"}},
    };
    for (const auto& [name, order] : cases) {
        forms::Form* window = shown(name);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(startingAt(tabRound(*window), order.first()), order) << name.toStdString();
        windows().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {

template <class T = QWidget> T* child(QWidget* window, const char* name) {
    T* found = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Tab to the control, then the key on whatever has the focus.
bool pressOn(QWidget* control, Qt::Key key) {
    if (control == nullptr || !tabInto(control)) {
        return false;
    }
    QTest::keyClick(QApplication::focusWidget(), key);
    return true;
}

// Types into a box reached by Tab.
bool typeInto(QWidget* box, const QString& text) {
    if (box == nullptr || !tabInto(box)) {
        return false;
    }
    QTest::keyClicks(box, text);
    return true;
}

} // namespace

// Each push button of a window, reached by Tab: Return presses it as Space and the mouse do.
TEST_F(KeyboardTest, ReturnPressesThePushButtonThatHasTheFocus) {
    struct Case {
        QString window;
        const char* button;
        std::function<void(QWidget*)> before;
        std::function<bool()> pressed;
        const char* what;
    };
    const auto nothing = [](QWidget*) {};
    const auto loaded = [](const QString& name) { return windows().find(name) != nullptr; };
    const auto helpOpened = [this] {
        return !desktop.opened.isEmpty() && desktop.opened.last().path().endsWith("/Velarcana.chm");
    };
    const Case cases[] = {
        {shell::kFrmCartaDia, "CommandInfo", nothing, helpOpened, "the help"},
        {shell::kFrmCartaDia, "ARButtonNum", nothing,
         [&] { return loaded(shell::kFrmVelarcana) && !loaded(shell::kFrmCartaDia); },
         "Numbers in its place"},
        {shell::kFrmCalendar, "ARButtonNom", nothing,
         [&] { return loaded(shell::kFrmName) && !loaded(shell::kFrmCalendar); },
         "Names in its place"},
        {shell::kFrmCalendar, "CmdSalir", nothing,
         [] { return !windows().find(shell::kFrmCalendar)->isVisible(); }, "hidden in the tray"},
        {shell::kFrmVelarcana, "ARButtonReset",
         [](QWidget* w) { typeInto(child(w, "text1"), "12"); },
         [] {
             return child<QLineEdit>(windows().find(shell::kFrmVelarcana), "text1")
                 ->text()
                 .isEmpty();
         },
         "the number cleared"},
        {shell::kFrmoracle, "XPButton1", nothing,
         [] { return child(windows().find(shell::kFrmoracle), "MonthView1")->isVisible(); },
         "the month view open"},
        {shell::kFrmBio, "XPButtonEdit", nothing, [&] { return loaded(shell::kFrmProfiles); },
         "the profiles open"},
        {QString::fromLatin1(shell::frmAbout::kName), "CommandInfo", nothing, helpOpened,
         "the help"},
        {QString::fromLatin1(shell::frmAbout::kName), "ARButtonAcep", nothing,
         [&] { return !loaded(shell::frmAbout::kName); }, "About closed"},
        {QString::fromLatin1(shell::FrmOptions::kName), "ARButtonAcep", nothing,
         [&] { return !loaded(shell::FrmOptions::kName) && !shell::shellState().tooltipCerrado; },
         "Options closed, a tip free to show"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.toStdString() + " " + c.button);
        shell::shellState().tooltipCerrado = true;
        desktop.opened.clear();
        forms::Form* window = shown(c.window);
        ASSERT_NE(window, nullptr);
        c.before(window);
        ASSERT_FALSE(c.pressed()) << c.what << " before the key";
        ASSERT_TRUE(pressOn(child(window, c.button), Qt::Key_Return));
        EXPECT_TRUE(c.pressed()) << c.what;
        windows().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Escape goes the close box's way: About lets a tray tip show again at once, Options does not.
TEST_F(KeyboardTest, EscapeClosesAboutAndOptionsAsTheirCloseBoxDoes) {
    const std::pair<QString, const char*> cases[] = {
        {QString::fromLatin1(shell::frmAbout::kName), "LblUrl"},
        {QString::fromLatin1(shell::FrmOptions::kName), "Combolist"},
    };
    for (const auto& [name, focused] : cases) {
        bool tipFreeAfter[2] = {};
        for (const bool byEscape : {false, true}) {
            SCOPED_TRACE(name.toStdString() + (byEscape ? " by Escape" : " by the close box"));
            shell::shellState().tooltipCerrado = true;
            forms::Form* window = shown(name);
            ASSERT_NE(window, nullptr);
            if (byEscape) {
                ASSERT_TRUE(pressOn(child(window, focused), Qt::Key_Escape));
            } else {
                window->close();
            }
            EXPECT_EQ(windows().find(name), nullptr) << "still loaded";
            tipFreeAfter[byEscape] = !shell::shellState().tooltipCerrado;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_EQ(tipFreeAfter[1], tipFreeAfter[0]) << name.toStdString();
        EXPECT_EQ(tipFreeAfter[1], name == QLatin1String(shell::frmAbout::kName))
            << name.toStdString();
    }
}

// A picture or a label that a click works, reached by Tab: Return or Space does what the click
// does (in the Names window Return moves on, and only Space works the picture).
TEST_F(KeyboardTest, EveryClickablePictureIsReachedByTabAndWorkedByTheKeys) {
    folder.write("ambiente.mid", "MThd");
    struct Case {
        QString window;
        const char* control;
        Qt::Key key;
        std::function<void(QWidget*)> before;
        std::function<bool(QWidget*)> done;
    };
    const auto nothing = [](QWidget*) {};
    const auto boxTitled = [this](const char* title) {
        return [this, title](QWidget*) {
            return !boxes.empty() && boxes.back().title == QLatin1String(title);
        };
    };
    const auto boxSaying = [this](const char* start) {
        return [this, start](QWidget*) {
            return !boxes.empty() && boxes.back().prompt.startsWith(QLatin1String(start));
        };
    };
    const auto chooseToday = [](QWidget* w) {
        pressOn(child(w, "Calendar1")->focusProxy(), Qt::Key_Return);
    };
    const auto showing = [](const char* name) {
        return [name](QWidget* w) { return child(w, name)->isVisible(); };
    };
    const Case cases[] = {
        // 21 December 2026: the digits of 12/21/2026 add up to 16, The Tower.
        {shell::kFrmCartaDia, "ImgCartadia", Qt::Key_Return, nothing, boxTitled("XVI. The Tower")},
        {shell::kFrmCartaDia, "ImageAlert", Qt::Key_Space, nothing,
         boxSaying("Change of sign along the day 12/21/2026")},
        {shell::kFrmCartaDia, "PicMediaBio", Qt::Key_Return, nothing,
         [](QWidget*) {
             return windows().find(shell::kFrmBio) && !windows().find(shell::kFrmCartaDia);
         }},
        {shell::kFrmCartaDia, "PictActualize", Qt::Key_Space,
         [this](QWidget*) { clock.advanceDays(1); },
         [](QWidget* w) {
             return child<QLabel>(w, "LblDate")->text().startsWith("Tuesday, December 22, 2026");
         }},
        {shell::kFrmCalendar, "Imgfechasel", Qt::Key_Return, chooseToday,
         boxTitled("XVI. The Tower")},
        {shell::kFrmCalendar, "ImageAlert", Qt::Key_Space, chooseToday,
         boxSaying("Change of sign along the day 12/21/2026")},
        {shell::kFrmVelarcana, "ImgVelarcana", Qt::Key_Return,
         [](QWidget* w) {
             typeInto(child(w, "text1"), "994");
             pressOn(child(w, "ARButtonAcep"), Qt::Key_Space);
         },
         boxTitled("XXII. The World")},
        {shell::kFrmName, "ImgNombre", Qt::Key_Space,
         [](QWidget* w) {
             typeInto(child(w, "Text1nom"), "Ana");
             pressOn(child(w, "ARButtonAcep"), Qt::Key_Space);
         },
         boxTitled("VII. The Chariot")},
        {shell::kFrmoracle, "imgesp", Qt::Key_Return,
         [](QWidget* w) {
             typeInto(child(w, "TxtEsp"), "Will it rain?");
             pressOn(child(w, "ARButtonAcepEsp"), Qt::Key_Space);
         },
         showing("TxtEdit")},
        {shell::kFrmoracle, "imgfinal", Qt::Key_Space,
         [](QWidget* w) {
             typeInto(child(w, "TxtEsp"), "Will it rain?");
             pressOn(child(w, "ARButtonAcepEsp"), Qt::Key_Space);
             pressOn(child(w, "ARButtonResult"), Qt::Key_Space);
             child(w, "TxtEdit")->hide();
         },
         showing("TxtEdit")},
        {shell::kFrmoracle, "ImageSoundMidOff", Qt::Key_Space, nothing,
         [this](QWidget* w) {
             return !music.playing().isEmpty() && child(w, "ImageSoundMidOn")->hasFocus();
         }},
        {QString::fromLatin1(shell::frmAbout::kName), "LblMailto", Qt::Key_Return, nothing,
         [this](QWidget*) { return desktop.opened.contains(QUrl(shell::frmAbout::kMailLink)); }},
        {QString::fromLatin1(shell::frmAbout::kName), "LblUrl", Qt::Key_Space, nothing,
         [this](QWidget*) { return desktop.opened.contains(QUrl(shell::frmAbout::kWebLink)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.toStdString() + " " + c.control);
        forms::Form* window = shown(c.window);
        ASSERT_NE(window, nullptr);
        c.before(window);
        boxes.clear();
        ASSERT_FALSE(c.done(window)) << "before the key";
        ASSERT_TRUE(pressOn(child(window, c.control), c.key)) << "not reached by Tab";
        EXPECT_TRUE(c.done(windows().find(c.window) ? windows().find(c.window) : window));
        windows().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clock.setDateTime(2026, 12, 21, 12);
    }
}

namespace {

// A key that the keyboard repeats while it is held: a release and a press marked as repeats.
void repeat(QWidget* control, Qt::Key key) {
    for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        QKeyEvent repeated(type, key, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(control, &repeated);
    }
}

} // namespace

// The sign picture shows its text while Space is held on it, as while the button is held on it
// or the pointer rests on it; repeats change nothing, and the focus moving on lets it go.
TEST_F(KeyboardTest, TheSignTextShowsWhileTheKeyIsHeldOnTheSignPicture) {
    folder.write("sigtxt/sagitario.txt", "The archer aims high.");
    for (const QString& name : {shell::kFrmCartaDia, shell::kFrmCalendar}) {
        SCOPED_TRACE(name.toStdString());
        forms::Form* window = shown(name);
        ASSERT_NE(window, nullptr);
        if (name == shell::kFrmCalendar) {
            ASSERT_TRUE(pressOn(child(window, "Calendar1")->focusProxy(), Qt::Key_Return));
        }
        QWidget* sign = child(window, "ImageZod");
        auto* text = child<QPlainTextEdit>(window, "TextZod");
        ASSERT_TRUE(tabInto(sign));
        ASSERT_FALSE(text->isVisible());
        QTest::keyPress(sign, Qt::Key_Space);
        EXPECT_TRUE(text->isVisible());
        EXPECT_EQ(text->toPlainText(), "The archer aims high.");
        repeat(sign, Qt::Key_Space);
        EXPECT_TRUE(text->isVisible()) << "a repeat let it go";
        QTest::keyRelease(sign, Qt::Key_Space);
        EXPECT_FALSE(text->isVisible());

        QTest::keyPress(sign, Qt::Key_Space);
        EXPECT_TRUE(text->isVisible());
        QTest::keyClick(sign, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), sign);
        EXPECT_FALSE(text->isVisible()) << "left shown by the focus moving on";
        windows().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The first key on the moon brings its detail up, as resting the pointer does; the next ones
// turn its view, as clicks do; the focus moving on takes it away, as the pointer leaving does.
TEST_F(KeyboardTest, TheMoonDetailComesUpByTheKeysAndTurnsItsView) {
    forms::Form* window = shown(shell::kFrmCartaDia);
    ASSERT_NE(window, nullptr);
    QWidget* moonPicture = child(window, "ImgLuna");
    ASSERT_TRUE(pressOn(moonPicture, Qt::Key_Return));
    auto* detail = windows().findForm<moon::FrmMoonPhase>();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), moonPicture) << "the detail took the focus";
    auto* hint = child<QLabel>(detail, "LabelAd");
    EXPECT_EQ(hint->text(), "(Click on the Moon to see previous)");
    QTest::keyClick(moonPicture, Qt::Key_Space);
    EXPECT_EQ(hint->text(), "(Click on the Moon to see next)");
    QTest::keyClick(moonPicture, Qt::Key_Return);
    EXPECT_EQ(hint->text(), "(Click on the Moon to see previous)");
    QTest::keyClick(moonPicture, Qt::Key_Tab);
    EXPECT_EQ(windows().findForm<moon::FrmMoonPhase>(), nullptr);
}

// A meaning box opened by a key is a place where the window can go: a switch chosen while it is
// up unloads the window, and the key's work ends without touching it again.
TEST_F(KeyboardTest, AWindowSwitchedAwayUnderABoxOpenedByAKeyIsLeftAlone) {
    forms::Form* window = shown(shell::kFrmCalendar);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(pressOn(child(window, "Calendar1")->focusProxy(), Qt::Key_Return));
    runtime::setDialogScript([this](const runtime::DialogCall& call, QString&) {
        boxes.push_back(call);
        static_cast<shell::ModuleForm*>(windows().find(shell::kFrmCalendar))
            ->switchTo(shell::kFrmName);
        return runtime::vbOK;
    });
    ASSERT_TRUE(pressOn(child(window, "Imgfechasel"), Qt::Key_Return));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(boxes.size(), 1U);
    EXPECT_EQ(windows().find(shell::kFrmCalendar), nullptr);
    EXPECT_NE(windows().find(shell::kFrmName), nullptr);
    EXPECT_FALSE(shell::shellState().clickCarta);
}
