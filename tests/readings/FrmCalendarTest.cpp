/*
 * Tests for the calendar window, mostly driven through choose(), which selects a day and runs
 * Calendar1_Click, and in later tests through signals, mouse clicks on day cells and keys. Each
 * reading fills the date text, the card of the day, the sign with its change marker, and the moon
 * picture with its phase text. The fixture swaps in fakes for the clock, time zone, tray, sound
 * player and desktop, answers every message box itself, counts program ends and writes settings
 * and pictures into a temporary program folder. Shell, moon and readings state start fresh in each
 * test. reopen() drops every window between cases so the next open() reads the settings just
 * written.
 */
#include "readings/FrmCalendar.h"

#include "app/Windows.h"
#include "cards/CardRules.h"
#include "forms/Forms.h"
#include "moon/MoonCycle.h"
#include "moon/MoonPhase.h"
#include "moon/MoonState.h"
#include "readings/ReadingsState.h"
#include "runtime/MessageBox.h"
#include "runtime/SystemFormats.h"
#include "shell/ProgramEnd.h"
#include "shell/ShellState.h"
#include "support/DateInput.h"
#include "support/ErfaMoon.h"
#include "support/FakeClock.h"
#include "support/FakeShell.h"
#include "support/FakeSoundPlayer.h"
#include "support/FakeTimeZone.h"
#include "support/FakeTray.h"
#include "support/TempProgramFolder.h"
#include "support/WindowFixtures.h"

#include <QApplication>
#include <QBuffer>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

using readings::FrmCalendar;
using runtime::makeDate;
using runtime::makeDateTime;

using testing_support::centreColour;
using testing_support::clickDay;
using testing_support::clickMonthArrow;
using testing_support::pictureBytes;
using testing_support::TargetWindow;
using testing_support::typeYear;

namespace {

// runtime::setLocale switches the system language the window formats with; TearDown sets English
// again for the next test.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kSpanish(QLocale::Spanish, QLocale::Spain);

// Pure colours, so centreColour tells which picture file a control loaded.
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);

// The first day of 2016 onwards whose local noon passes the test.
runtime::DateValue firstDayWhere(const std::function<bool(runtime::DateValue)>& test) {
    // A date value grows by 1 per day and its fraction is the time of day, so day + 0.5 is local
    // noon; for example, makeDate(2016, 1, 1) + 0.5 is noon on 1 January 2016.
    for (runtime::DateValue day = makeDate(2016, 1, 1); day < makeDate(2017, 1, 1); day += 1) {
        if (test(day + 0.5)) {
            return day;
        }
    }
    // ADD_FAILURE rather than an assertion, because the function must return a value; the caller
    // goes on with 1 January and fails on its own checks.
    ADD_FAILURE() << "no such day in 2016";
    return makeDate(2016, 1, 1);
}

double illuminationAt(runtime::DateValue d) {
    // MoonCycle leaves its results in the shared moon state, so it must run before the
    // illumination is read back from there.
    moon::MoonCycle(d);
    return moon::moonState().iluminacionLuna;
}

long halfAngleAt(runtime::DateValue d) {
    // nearbyint rounds halves to even under the default rounding mode: an angle of 181 gives 90.5,
    // which becomes 90, and 179 gives 89.5, which becomes 90 as well.
    return std::lround(std::nearbyint(moon::PhaseAngle(d) / 2.0));
}

// A phase text whose name agrees with its measure: waxing toward full, waning toward new.
bool namedPhaseText(const QString& tip) {
    // A measured text needs a percentage with two decimals; the four quarter names are accepted
    // only on their own.
    static const QRegularExpression named(
        QStringLiteral("^(Waxing (Crescent|Gibbous): \\d+\\.\\d\\d% of Full|"
                       "(Waning Gibbous|Wanning Crescent): \\d+\\.\\d\\d% of New)$"));
    return named.match(tip).hasMatch() ||
           QStringList({"Full Moon", "New Moon", "First Quarter", "Last Quarter"}).contains(tip);
}

// The darkest colour in a rectangle of the picture: the text's own colour where it is written.
QColor inkOf(const QImage& picture, const QRect& where) {
    // Starting from white, a rectangle with nothing darker gives white; only lightness is
    // compared, so two pixels of equal lightness keep the first one found.
    QColor darkest = Qt::white;
    for (int y = where.top(); y <= where.bottom(); ++y) {
        for (int x = where.left(); x <= where.right(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (pixel.lightness() < darkest.lightness()) {
                darkest = pixel;
            }
        }
    }
    return darkest;
}

int colourDistance(const QColor& a, const QColor& b) {
    // The sum of the channel differences: (0, 0, 0) against (60, 0, 0) gives 60, which is not
    // below kSameInk.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// Texts whose colours differ less than this are written alike.
constexpr int kSameInk = 60;

} // namespace

class FrmCalendarTest : public testing::Test {
protected:
    void SetUp() override {
        shell::resetShellState();
        moon::resetMoonState();
        readings::resetReadingsState();
        // The minimise mode every test starts in; the tests that reset the shell state in mid-run
        // set it again.
        shell::shellState().modoMinimizar = "systray";
        runtime::setLocale(kEnglish);
        // Every box is answered OK without being shown; the call is recorded, together with
        // whether clickCarta was set while the box was up.
        runtime::setDialogScript([this](const runtime::DialogCall& call, QString&) {
            boxes.push_back(call);
            clickCartaDuringBox = shell::shellState().clickCarta;
            return runtime::vbOK;
        });
        // A program end only bumps the counter, so Exit can be tested and the count checked.
        shell::setProgramEnd([this] { ++programEnds; });
        // Registers the program's windows by name, so Forms can load them on request.
        app::registerWindows();
    }
    void TearDown() override {
        // Windows are dropped and deleted before the hooks are cleared, so anything a window does
        // while closing still reaches this test's fakes.
        forms::Forms::instance().reset();
        settle();
        shell::setProgramEnd(nullptr);
        runtime::setDialogScript(nullptr);
        runtime::setLocale(kEnglish);
    }

    // Delivers only deferred deletes, so windows closed through deleteLater are really gone; other
    // posted events stay queued.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Rewrites the whole settings file as one [opciones] section, so each call replaces what the
    // last one wrote.
    void settings(const QByteArray& lines) {
        folder.write("opciones.ini", "[opciones]\r\n" + lines);
    }
    FrmCalendar& open() {
        return *static_cast<FrmCalendar*>(forms::Forms::instance().load(FrmCalendar::kName));
    }
    // Null once the window has unloaded, which is how the tests see that a window went away.
    FrmCalendar* loaded() const {
        return static_cast<FrmCalendar*>(forms::Forms::instance().find(FrmCalendar::kName));
    }
    void reopen() {
        forms::Forms::instance().reset();
        settle();
    }
    template <class T = QLabel> static T* control(FrmCalendar& w, const char* name) {
        T* found = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Runs what a click on the calendar runs, without sending a real mouse event.
    static void choose(FrmCalendar& w, runtime::DateValue day) {
        control<QCalendarWidget>(w, "Calendar1")->setSelectedDate(runtime::toQDate(day));
        w.Calendar1_Click();
    }
    static QString dateText(FrmCalendar& w) { return control<QLineEdit>(w, "TxtFecha")->text(); }
    // Period files from Pisces to Cancer for 2016, each beginning one second after the previous
    // one ends; other signs have no file.
    void writeAriesSpring() const {
        folder.write("fechas-db/piscis.txt", "2016/02/19 05:34:00 - 2016/03/20 04:30:00\r\n");
        folder.write("fechas-db/aries.txt", "2016/03/20 04:30:01 - 2016/04/19 15:29:02\r\n");
        folder.write("fechas-db/tauro.txt", "2016/04/19 15:29:03 - 2016/05/20 14:36:00\r\n");
        folder.write("fechas-db/geminis.txt", "2016/05/20 14:36:01 - 2016/06/20 22:33:59\r\n");
        folder.write("fechas-db/cancer.txt", "2016/06/20 22:34:00 - 2016/07/22 09:30:00\r\n");
    }

    testing_support::TempProgramFolder folder;
    testing_support::FakeTray tray;
    testing_support::FakeSoundPlayer sound;
    testing_support::FakeShell desktop;
    // The three numbers are the bias, the daylight bias and the zone result, in the order the
    // sign-change cases pass them: UTC with no daylight saving. A test can reset it to use the
    // system's zone instead.
    std::optional<testing_support::FakeTimeZone> zone{std::in_place, 0, 0, 0};
    // Noon on 24 July 2016: the day the calendar shows as today.
    testing_support::FakeClock clock{makeDateTime({2016, 7, 24, 12, 0, 0})};
    std::vector<runtime::DialogCall> boxes;
    bool clickCartaDuringBox = false;
    int programEnds = 0;
};

TEST_F(FrmCalendarTest, LoadShowsTodayInTheCalendarButReadsNothingYet) {
    folder.write("amenores/reverso.jpg", pictureBytes(kGreen));
    FrmCalendar& w = open();
    EXPECT_EQ(w.windowTitle(), "Another Day...");
    EXPECT_TRUE(w.isVisible());
    // The window adds no tooltip to the tray icon when it loads.
    EXPECT_EQ(tray.onlyIcon().tip, "");
    EXPECT_FALSE(shell::shellState().cargandoForm);
    EXPECT_EQ(control<QCalendarWidget>(w, "Calendar1")->selectedDate(), QDate(2016, 7, 24));
    EXPECT_EQ(dateText(w), "");
    EXPECT_EQ(centreColour(control(w, "Imgfechasel")), kGreen) << "the card back";
    EXPECT_EQ(control(w, "Imgfechasel")->toolTip(), "");
    EXPECT_TRUE(control(w, "ImageZod")->pixmap().isNull());
    EXPECT_EQ(control(w, "LabelZod")->text(), "");
    EXPECT_TRUE(control(w, "ImgLuna")->pixmap().isNull());
    EXPECT_FALSE(control(w, "LabelFase")->isVisible());
    EXPECT_FALSE(control(w, "ImageAlert")->isVisible());
    EXPECT_EQ(shell::shellState().numCarta, 0);

    // Before any reading there is no card, so a click on the card back shows no box.
    w.Imgfechasel_Click();
    EXPECT_TRUE(boxes.empty()) << "no card before the first reading";
}

TEST_F(FrmCalendarTest, TrayMenuHasItsOwnCaptionsAndTheOtherFiveWindows) {
    FrmCalendar& w = open();
    EXPECT_EQ(w.MnuAbout->text(), "About");
    EXPECT_EQ(w.MnuIr->title(), "Ir a...");
    EXPECT_EQ(w.MnuSal->objectName(), "MnuSal");
    EXPECT_EQ(w.MnuSal->text(), "Exit");
    QStringList goTo;
    QStringList names;
    for (const QAction* item : w.MnuIr->actions()) {
        goTo << item->text();
        names << item->objectName();
    }
    EXPECT_EQ(goTo, QStringList({"Biorhythms", "Names", "Oracle", "Card of Day", "Numbers"}));
    EXPECT_EQ(names, QStringList({"MnuBio", "MnuNom", "MnuOracul", "MnuCdia", "MnuNum"}));
    const QList<QAction*> top = w.MnuIcon->actions();
    // Five entries: About, an entry not checked here, the Ir a... submenu, a separator and Exit.
    ASSERT_EQ(top.size(), 5);
    EXPECT_EQ(top[0], w.MnuAbout);
    EXPECT_EQ(top[2]->menu(), w.MnuIr);
    EXPECT_TRUE(top[3]->isSeparator());
    EXPECT_EQ(top[4], w.MnuSal);
}

TEST_F(FrmCalendarTest, StartsHiddenWithTrueOrVerdadero) {
    // Only True and Verdadero start the window hidden; any other value, including an empty one,
    // shows it. The tray icon is there either way.
    const std::pair<QByteArray, bool> cases[] = {
        {"True", false}, {"Verdadero", false}, {"False", true}, {"", true}};
    for (const auto& [value, shown] : cases) {
        settings("Iniciar Minimizado=" + value + "\r\n");
        FrmCalendar& w = open();
        EXPECT_EQ(w.isVisible(), shown) << value.constData();
        EXPECT_EQ(tray.iconCount(), 1);
        reopen();
    }
}

TEST_F(FrmCalendarTest, DateTextInTheSystemLanguageWithTheEnglishMonth) {
    // The day name follows the locale and the month name stays English, so Spanish gives "domingo
    // , July 24 of 2016".
    const std::tuple<QLocale, runtime::DateValue, const char*> cases[] = {
        {kEnglish, makeDate(2016, 7, 24), "Sunday , July 24 of 2016"},
        {kEnglish, makeDate(2026, 12, 9), "Wednesday , December 9 of 2026"},
        {kSpanish, makeDate(2016, 7, 24), "domingo , July 24 of 2016"},
    };
    for (const auto& [locale, day, expected] : cases) {
        runtime::setLocale(locale);
        FrmCalendar& w = open();
        choose(w, day);
        EXPECT_EQ(dateText(w), expected);
        EXPECT_TRUE(control(w, "LabelFase")->isVisible());
        reopen();
    }
}

TEST_F(FrmCalendarTest, CalendarClickRunsTheReading) {
    FrmCalendar& w = open();
    auto* calendar = control<QCalendarWidget>(w, "Calendar1");
    calendar->setSelectedDate(QDate(2016, 7, 24));
    // Emitting clicked tests the window's connection to the signal, not only the slot.
    emit calendar->clicked(QDate(2016, 7, 24));
    EXPECT_EQ(dateText(w), "Sunday , July 24 of 2016");
}

TEST_F(FrmCalendarTest, CardOfTheChosenDateByTheCardOfTheDayRule) {
    folder.write("imagenes/mundo22.jpg", pictureBytes(kRed));
    folder.write("imagenes3/mundo22.jpg", pictureBytes(kBlue));
    folder.write("imagenes3/emperatriz3.jpg", pictureBytes(kGreen));
    struct Case {
        QLocale locale;
        const char* deck;
        runtime::DateValue day;
        runtime::Integer card;
        const char* title;
        QColor colour;
    };
    // The deck picks the folder, marsellaone from imagenes and oldones from imagenes3, as the
    // files written above show. The title is English in either locale. No imagenes file exists for
    // the Empress, so the last case shows no picture and the centre colour is invalid. 24 July
    // 2016 gives 7+2+4+2+0+1+6 = 22, The World.
    const Case cases[] = {
        {kSpanish, "marsellaone", makeDate(2016, 7, 24), 22, "XXII. The World", kRed},
        {kEnglish, "oldones", makeDate(2016, 7, 24), 22, "XXII. The World", kBlue},
        {kSpanish, "oldones", makeDate(1999, 9, 28), 3, "III. The Empress", kGreen},
        {kSpanish, "marsellaone", makeDate(1999, 9, 28), 3, "III. The Empress", QColor()},
    };
    for (const Case& c : cases) {
        runtime::setLocale(c.locale);
        shell::shellState().tipoCarta = c.deck;
        FrmCalendar& w = open();
        choose(w, c.day);
        QLabel* card = control(w, "Imgfechasel");
        EXPECT_EQ(w.cartaFecha, c.card);
        EXPECT_EQ(shell::shellState().numCarta, c.card);
        EXPECT_EQ(card->toolTip(), c.title);
        EXPECT_EQ(centreColour(card), c.colour) << c.deck << " " << c.title;

        boxes.clear();
        // Another card number is planted, so the check below shows that the click puts back the
        // date's card.
        shell::shellState().numCarta = 7;
        w.Imgfechasel_Click();
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].title, c.title);
        // clickCarta is set while the box is up and cleared after it.
        EXPECT_TRUE(clickCartaDuringBox);
        EXPECT_FALSE(shell::shellState().clickCarta);
        EXPECT_EQ(shell::shellState().numCarta, c.card);
        reopen();
    }
}

TEST_F(FrmCalendarTest, SignFromThePeriodFilesWithItsRangeAsTooltip) {
    writeAriesSpring();
    folder.write("signos/Aries_sm.gif", pictureBytes(kGreen));
    FrmCalendar& w = open();
    choose(w, makeDate(2016, 4, 1));
    EXPECT_EQ(control(w, "LabelZod")->text(), "Aries");
    // The tooltip is the period's range alone. numSigno counts from Aries as 0, so Taurus below is
    // 1.
    EXPECT_EQ(control(w, "ImageZod")->toolTip(), "March 20/April 19") << "no sign name in front";
    EXPECT_EQ(centreColour(control(w, "ImageZod")), kGreen);
    EXPECT_EQ(readings::readingsState().numSigno, 0);
    EXPECT_FALSE(control(w, "ImageAlert")->isVisible()) << "the middle of a period";
    EXPECT_EQ(control(w, "ImageAlert")->toolTip(), "");
    w.ImageAlert_Click();
    EXPECT_TRUE(boxes.empty());

    choose(w, makeDate(2016, 5, 3));
    EXPECT_EQ(control(w, "LabelZod")->text(), "Taurus");
    // With no Tauro picture in the folder, the picture stays empty and the reading goes on.
    EXPECT_TRUE(control(w, "ImageZod")->pixmap().isNull()) << "a missing picture is skipped";
    EXPECT_EQ(control(w, "ImageZod")->toolTip(), "April 19/May 20");
    EXPECT_EQ(readings::readingsState().numSigno, 1);
}

TEST_F(FrmCalendarTest, NoPeriodFileHoldsTheDateTheFixedTableDecides) {
    writeAriesSpring();
    folder.write("fechas-db/escorpio.txt", "not a period\r\n");
    FrmCalendar& w = open();
    choose(w, makeDate(2016, 4, 1));
    // These dates lie outside every period file, and the Scorpio file holds no period, so the
    // fixed table gives the sign: Sagittarius is 8, Capricorn 9 and Pisces 11. No file, no change
    // marker.
    const std::tuple<runtime::DateValue, const char*, const char*, runtime::Integer> cases[] = {
        {makeDate(2016, 12, 21), "Sagittarius", "November 22/December 21", 8},
        {makeDate(2016, 12, 22), "Capricorn", "December 22/January 19", 9},
        {makeDate(2030, 3, 20), "Pisces", "February 19/March 20", 11},
    };
    for (const auto& [day, sign, range, index] : cases) {
        choose(w, day);
        EXPECT_EQ(control(w, "LabelZod")->text(), sign);
        EXPECT_EQ(control(w, "ImageZod")->toolTip(), range);
        EXPECT_EQ(readings::readingsState().numSigno, index);
        EXPECT_FALSE(control(w, "ImageAlert")->isVisible()) << sign;
    }
}

TEST_F(FrmCalendarTest, CardIsTheSameInLocalesWithTheirOwnDigits) {
    // Locales whose digits are not ASCII must give the same card as en_US for each day.
    const std::pair<runtime::DateValue, const char*> days[] = {
        {makeDate(2016, 7, 24), "XXII. The World"},
        {makeDate(2024, 12, 31), "XV. The Devil"},
        {makeDate(1999, 9, 28), "III. The Empress"},
    };
    FrmCalendar& w = open();
    for (const char* locale : {"en_US", "ar_EG", "fa_IR", "bn_BD"}) {
        runtime::setLocale(QLocale(QString::fromLatin1(locale)));
        for (const auto& [day, title] : days) {
            choose(w, day);
            EXPECT_EQ(control(w, "Imgfechasel")->toolTip(), title) << locale;
            EXPECT_EQ(shell::shellState().numCarta, w.cartaFecha) << locale;
        }
    }
}

TEST_F(FrmCalendarTest, SignChangeMarkerTellsTheBoundaryInLocalTimeWithTheSeason) {
    writeAriesSpring();
    struct Case {
        runtime::DateValue day;
        QByteArray hemisphere;
        runtime::Long bias;
        runtime::Long daylightBias;
        runtime::Long zoneResult;
        const char* message;
    };
    // Local time is universal time minus the bias in minutes, minus the daylight bias too when the
    // zone result is 2. Case 1 gives 04:30:01 + 60 min = 5:30:01, case 2 adds another hour, case 3
    // gives 15:29:02 − 300 min = 10:29:02, case 4 gives 22:33:59 + 120 min = 0:33:59 on the next
    // day (6/21), and case 5 stays at 4:30:01. The hemisphere chooses the season, and an empty one
    // adds no season line.
    const Case cases[] = {
        {makeDate(2016, 3, 20), "Norte", -60, -60, 1,
         "Change of sign along the day 3/20/2016 at 5:30:01 AM (local time).\r\n"
         "At this time begins the Spring!"},
        {makeDate(2016, 3, 20), "Norte", -60, -60, 2,
         "Change of sign along the day 3/20/2016 at 6:30:01 AM (local time).\r\n"
         "At this time begins the Spring!"},
        {makeDate(2016, 4, 19), "", 300, 0, 0,
         "Change of sign along the day 4/19/2016 at 10:29:02 AM (local time).\r\n"},
        {makeDate(2016, 6, 20), "Sur", -120, 0, 0,
         "Change of sign along the day 6/21/2016 at 12:33:59 AM (local time).\r\n"
         "At this time begins the Winter!"},
        {makeDate(2016, 3, 20), "Sur", 0, 0, -1,
         "Change of sign along the day 3/20/2016 at 4:30:01 AM (local time).\r\n"
         "At this time begins the Autumn!"},
    };
    for (const Case& c : cases) {
        zone.emplace(c.bias, c.daylightBias, c.zoneResult);
        settings("Hemisferio=" + c.hemisphere + "\r\n");
        boxes.clear();
        FrmCalendar& w = open();
        choose(w, c.day);
        QLabel* alert = control(w, "ImageAlert");
        EXPECT_TRUE(alert->isVisible());
        EXPECT_EQ(alert->toolTip(), "Change of sign, click for further information.");
        w.ImageAlert_Click();
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].prompt, c.message);
        EXPECT_EQ(boxes[0].title, "Info");
        EXPECT_EQ(boxes[0].style, runtime::vbInformation);
        // The local time the moon state keeps is the one the message shows.
        EXPECT_TRUE(QString(c.message).contains(moon::moonState().horaLocalTxt));

        // A day with no boundary hides the marker and clears its tooltip.
        choose(w, makeDate(2016, 4, 2));
        EXPECT_FALSE(alert->isVisible()) << "each click replaces the whole reading";
        EXPECT_EQ(alert->toolTip(), "");
        reopen();
        // The shell state is cleared between cases because a hemisphere left in it would win over
        // the saved setting, as the next test shows. Clearing it also drops the minimise mode, so
        // that is set again.
        shell::resetShellState();
        shell::shellState().modoMinimizar = "systray";
    }
}

TEST_F(FrmCalendarTest, HemisphereSetByAnotherWindowHoldsOverTheSavedOne) {
    writeAriesSpring();
    settings("Hemisferio=Sur\r\n");
    // A hemisphere another window left in the shell state wins over the saved Hemisferio=Sur.
    shell::shellState().hemisferioSel = "Norte";
    FrmCalendar& w = open();
    choose(w, makeDate(2016, 3, 20));
    w.ImageAlert_Click();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_TRUE(boxes[0].prompt.endsWith("At this time begins the Spring!"));
}

TEST_F(FrmCalendarTest, SignTextWhileTheButtonIsHeldOnTheSignPicture) {
    writeAriesSpring();
    folder.write("sigtxt/aries.txt", "Aries, the ram.\r\nFirst sign.\r\n");
    FrmCalendar& w = open();
    auto* text = control<QPlainTextEdit>(w, "TextZod");
    // Pressing before any reading shows nothing, because no sign has been read yet.
    w.ImageZod_MouseDown();
    EXPECT_FALSE(text->isVisible()) << "no sign shown before the first reading";
    choose(w, makeDate(2016, 4, 1));
    QLabel* sign = control(w, "ImageZod");
    EXPECT_FALSE(text->isVisible());
    const QPointF at(sign->rect().center());
    // Real press and release events sent to the picture, so its own mouse handling runs: the text
    // shows while the button is down and hides on release. CRLF lines arrive as \n lines, with no
    // trailing newline.
    QMouseEvent press(QEvent::MouseButtonPress, at, sign->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(sign, &press);
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->toPlainText(), "Aries, the ram.\nFirst sign.");
    QMouseEvent release(QEvent::MouseButtonRelease, at, sign->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(sign, &release);
    EXPECT_FALSE(text->isVisible());

    choose(w, makeDate(2016, 5, 3));
    w.ImageZod_MouseDown();
    EXPECT_FALSE(text->isVisible()) << "no description file for Taurus: nothing to show";
}

TEST_F(FrmCalendarTest, MoonPictureOfHalfThePhaseAngle) {
    // Half angles of 0 to 6 give picture 0, 7 to 12 give 1, 13 gives 2 and 90 the full moon,
    // picture 14. From 175 up, including angles above 180, the picture stays at 29.
    const std::pair<runtime::Long, runtime::Integer> cases[] = {
        {0, 0},    {6, 0},    {7, 1},    {12, 1},   {13, 2},   {90, 14},
        {174, 28}, {175, 29}, {180, 29}, {181, 29}, {200, 29},
    };
    for (const auto& [halfAngle, picture] : cases) {
        EXPECT_EQ(FrmCalendar::moonPictureOfHalfAngle(halfAngle), picture) << halfAngle;
    }
}

TEST_F(FrmCalendarTest, FullMoonAtLocalNoonAndThePhaseTextOtherwise) {
    folder.write("lunagif/moon14.gif", pictureBytes(kGreen, QSize(64, 64)));
    // Days found by the moon at local noon: full needs at least 0.995 lit and a half angle of
    // exactly 90; the others need a lit range and a side of 90.
    const runtime::DateValue full = firstDayWhere([](runtime::DateValue noon) {
        return illuminationAt(noon) >= 0.995 && halfAngleAt(noon) == 90;
    });
    const runtime::DateValue crescent = firstDayWhere([](runtime::DateValue noon) {
        const double lit = illuminationAt(noon);
        return lit > 0.1 && lit < 0.4 && halfAngleAt(noon) < 90;
    });
    const runtime::DateValue waning = firstDayWhere([](runtime::DateValue noon) {
        const double lit = illuminationAt(noon);
        return lit > 0.6 && lit < 0.9 && halfAngleAt(noon) > 100;
    });
    const runtime::DateValue dark =
        firstDayWhere([](runtime::DateValue noon) { return illuminationAt(noon) < 0.005; });
    FrmCalendar& w = open();
    QLabel* moonPicture = control(w, "ImgLuna");

    choose(w, full);
    EXPECT_EQ(moonPicture->toolTip(), "Full Moon");
    EXPECT_EQ(moonPicture->pixmap().toImage().pixelColor(10, 10), kGreen) << "moon14.gif";

    choose(w, crescent);
    // A waxing text gives the lit share with two decimals.
    const QString lit = runtime::formatNumber(illuminationAt(crescent + 0.5) * 100, "0.00");
    EXPECT_EQ(moonPicture->toolTip(), "Waxing Crescent: " + lit + "% of Full");

    choose(w, waning);
    // A waning text gives the dark share, rounded to a whole number before it is formatted, so it
    // always ends in .00.
    const double dim = std::nearbyint(100 - illuminationAt(waning + 0.5) * 100);
    EXPECT_EQ(moonPicture->toolTip(), moon::PhaseName(waning + 0.5) + ": " +
                                          runtime::formatNumber(dim, "0.00") + "% of New");

    choose(w, dark);
    EXPECT_EQ(moonPicture->toolTip(), "New Moon");
    // The folder has no picture for the new moon, so the label's pixmap is fully transparent.
    EXPECT_EQ(moonPicture->pixmap().toImage().pixelColor(10, 10).alpha(), 0)
        << "a missing picture shows nothing";
}

// Before 30 December 1899 the time of a date value counts forward from its own midnight: the noon
// of 29 December is -1.5, while -0.5 is the noon of the 30th.
TEST_F(FrmCalendarTest, DaysBeforeTheEpochShowTheMoonOfTheirOwnNoon) {
    FrmCalendar& w = open();
    QLabel* moonPicture = control(w, "ImgLuna");
    QStringList tips;
    for (const int day : {27, 28, 29, 30}) {
        const runtime::DateValue noon = makeDateTime({1899, 12, day, 12, 0, 0});
        choose(w, makeDate(1899, 12, day));
        const double dim = std::nearbyint(100 - illuminationAt(noon) * 100);
        EXPECT_EQ(moonPicture->toolTip(),
                  moon::PhaseName(noon) + ": " + runtime::formatNumber(dim, "0.00") + "% of New")
            << day;
        tips << moonPicture->toolTip();
    }
    // removeDuplicates returns how many it removed, so 0 means each of the four days showed its
    // own moon.
    EXPECT_EQ(tips.removeDuplicates(), 0) << tips.join(" | ").toStdString();
}

// The offset of the change's own day, not the one in force when the message is read.
TEST_F(FrmCalendarTest, SignChangeOfASummerDayReadInDecemberIsInSummerTime) {
    // The real zone from the tz database replaces the fake, and the clock moves to December. The
    // boundary at 20:50:55 UT on 20 June must show as 22:50:55, Madrid's summer offset of two
    // hours, and not 21:50:55, its December offset. The Spanish locale gives day/month order and a
    // 24-hour clock.
    const testing_support::ZoneVariable tz("Europe/Madrid");
    zone.reset();
    clock.setDateTime(2024, 12, 10, 12, 0, 0);
    runtime::setLocale(kSpanish);
    folder.write("fechas-db/geminis.txt", "2024/05/20 12:59:25 - 2024/06/20 20:50:55\r\n");
    folder.write("fechas-db/cancer.txt", "2024/06/20 20:50:55 - 2024/07/22 07:44:21\r\n");
    FrmCalendar& w = open();
    choose(w, makeDate(2024, 6, 20));
    w.ImageAlert_Click();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].prompt,
              "Change of sign along the day 20/6/2024 at 22:50:55 (local time).\r\n"
              "At this time begins the Summer!");
}

TEST_F(FrmCalendarTest, SouthernHemisphereTurnsEveryMoonPictureUpsideDown) {
    for (int k = 0; k <= FrmCalendar::kLastMoonPicture; ++k) {
        // Every moon picture is written the same way; in the north the pixel at (10, 10) must be
        // red and in the south blue, so only the south's picture is turned over.
        folder.write(QString("lunagif/moon%1.gif").arg(k), pictureBytes(kRed, QSize(64, 64), true));
    }
    const std::pair<QByteArray, QColor> cases[] = {{"Norte", kRed}, {"Sur", kBlue}};
    for (const auto& [hemisphere, top] : cases) {
        settings("Hemisferio=" + hemisphere + "\r\n");
        FrmCalendar& w = open();
        for (const runtime::DateValue day :
             {makeDate(2016, 7, 1), makeDate(2016, 7, 9), makeDate(2016, 7, 20)}) {
            choose(w, day);
            const QImage shown = control(w, "ImgLuna")->pixmap().toImage();
            EXPECT_EQ(shown.pixelColor(10, 10), top) << hemisphere.constData();
            EXPECT_EQ(shown.pixelColor(66, 66).alpha(), 0) << "the last 4 rows stay in place";
        }
        reopen();
        shell::resetShellState();
        shell::shellState().modoMinimizar = "systray";
    }
}

// A reading lets no events run: a second click, a switch or "Exit" that arrives meanwhile comes
// after it, and each reading shows one date with its own moon.
TEST_F(FrmCalendarTest, ClicksSwitchesAndExitArrivingDuringAReadingComeAfterIt) {
    const runtime::DateValue first = makeDate(2016, 7, 19);
    const runtime::DateValue second = makeDate(2016, 7, 5);
    FrmCalendar& w = open();
    choose(w, second);
    const QString secondTip = control(w, "ImgLuna")->toolTip();
    choose(w, first);
    const QString firstTip = control(w, "ImgLuna")->toolTip();
    ASSERT_NE(firstTip, secondTip);

    bool during = false;
    bool reading = false;
    // The queued call runs only when events are processed; during records whether that happened
    // while the reading below was still running.
    QMetaObject::invokeMethod(
        &w,
        [&] {
            during = reading;
            choose(w, second);
        },
        Qt::QueuedConnection);
    reading = true;
    choose(w, first);
    reading = false;
    // The reading finished on its own date before the queued click ran; processing events then
    // reads the second date with its own moon.
    EXPECT_EQ(control(w, "ImgLuna")->toolTip(), firstTip);
    QCoreApplication::processEvents();
    EXPECT_FALSE(during);
    EXPECT_EQ(dateText(w), "Tuesday , July 5 of 2016");
    EXPECT_EQ(control(w, "ImgLuna")->toolTip(), secondTip);

    const char* const triggers[] = {"MnuNom", "MnuSal"};
    for (const char* trigger : triggers) {
        FrmCalendar& reader = open();
        QAction* item = reader.findChild<QAction*>(trigger);
        ASSERT_NE(item, nullptr) << trigger;
        // The queued menu item must wait until the reading has shown 19 July. MnuNom then swaps to
        // FrmName and keeps one tray icon, while MnuSal ends the program and removes the icon.
        QMetaObject::invokeMethod(item, &QAction::trigger, Qt::QueuedConnection);
        choose(reader, first);
        EXPECT_EQ(dateText(reader), "Tuesday , July 19 of 2016") << trigger;
        QCoreApplication::processEvents();
        settle();
        EXPECT_EQ(loaded(), nullptr) << trigger;
        EXPECT_EQ(forms::Forms::instance().isLoaded("FrmName"), trigger == triggers[0]);
        EXPECT_EQ(tray.iconCount(), trigger == triggers[0] ? 1 : 0);
        reopen();
    }
    // Only the Exit item ended the program.
    EXPECT_EQ(programEnds, 1);
}

TEST_F(FrmCalendarTest, ButtonsAndMenuSwitchToTheOtherWindows) {
    for (const char* name : {"FrmCartaDia", "FrmName", "Frmoracle", "frmVelarcana", "frmBio"}) {
        forms::Forms::instance().registerFactory(name, [name] { return new TargetWindow(name); });
    }
    const std::pair<const char*, const char*> cases[] = {
        {"ARButtonHoy", "FrmCartaDia"}, {"ARButtonNom", "FrmName"},
        {"ARButtonOra", "Frmoracle"},   {"ARButtonNum", "frmVelarcana"},
        {"ARButtonBio", "frmBio"},      {"MnuCdia", "FrmCartaDia"},
        {"MnuNom", "FrmName"},          {"MnuOracul", "Frmoracle"},
        {"MnuNum", "frmVelarcana"},     {"MnuBio", "frmBio"},
    };
    for (const auto& [trigger, target] : cases) {
        // With background sound on and Iniciar Minimizado=True, the target is still shown, and
        // unloading this window plays one sound.
        settings("Background Sound=SiBgSound\r\nIniciar Minimizado=True\r\n");
        sound.played.clear();
        FrmCalendar& w = open();
        if (QString(trigger).startsWith("Mnu")) {
            w.findChild<QAction*>(trigger)->trigger();
        } else {
            control<QPushButton>(w, trigger)->click();
        }
        settle();
        EXPECT_EQ(loaded(), nullptr) << trigger;
        forms::Form* next = forms::Forms::instance().find(target);
        ASSERT_NE(next, nullptr) << trigger;
        EXPECT_TRUE(next->isVisible()) << "shown even when it starts minimised";
        EXPECT_EQ(tray.iconCount(), 1) << trigger;
        EXPECT_EQ(sound.played.size(), 1) << "boop on the real unload";
        reopen();
    }
}

TEST_F(FrmCalendarTest, MinimizeHidesIntoTheTrayAndExitEndsTheProgramSilently) {
    settings("Background Sound=SiBgSound\r\n");
    FrmCalendar& w = open();
    // CmdSalir only hides the window into the tray; it stays loaded, with one icon.
    w.CmdSalir_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(loaded(), &w);
    EXPECT_EQ(tray.iconCount(), 1);

    // Exit unloads every window, sets saliendo, ends the program once and removes the icon, and
    // plays no sound although background sound is on.
    w.MnuSal->trigger();
    EXPECT_TRUE(forms::Forms::instance().loaded().isEmpty());
    EXPECT_TRUE(shell::shellState().saliendo);
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(tray.iconCount(), 0);
    EXPECT_TRUE(sound.played.isEmpty());
}

// The calendar offers the days from the calendar reform to the end of the date type: 15 October
// 1582 to 31 December 9999, the days whose moon is read in the calendar the date is shown in.
TEST_F(FrmCalendarTest, TypedYearsStayWithinTheDaysOffered) {
    // The calendar starts in July 2016, so a typed year outside the range leaves 2016 and day 1
    // reads 1 July 2016. 1581 falls before October 1582 and is refused, while 1583 and 9999 are
    // taken.
    const std::pair<const char*, const char*> cases[] = {
        {"100", "Friday , July 1 of 2016"},    {"1581", "Friday , July 1 of 2016"},
        {"-50", "Friday , July 1 of 2016"},    {"1583", "Friday , July 1 of 1583"},
        {"9999", "Thursday , July 1 of 9999"}, {"10000", "Friday , July 1 of 2016"},
    };
    for (const auto& [typed, text] : cases) {
        FrmCalendar& w = open();
        auto* calendar = control<QCalendarWidget>(w, "Calendar1");
        ASSERT_TRUE(typeYear(calendar, typed)) << "the year editor never had the focus";
        ASSERT_TRUE(clickDay(calendar, 1)) << typed;
        EXPECT_EQ(dateText(w), QString(text)) << typed;
        EXPECT_TRUE(namedPhaseText(control(w, "ImgLuna")->toolTip()))
            << typed << ": " << control(w, "ImgLuna")->toolTip().toStdString();
        reopen();
    }
}

TEST_F(FrmCalendarTest, TheFirstAndLastDaysOfferedReadWithTheirPhaseName) {
    struct Case {
        const char* year;
        const char* arrow; // toward the end of the range
        int day;
        QDate date;
        const char* text;
    };
    // Both ends of the range are Fridays: 15 October 1582 and 31 December 9999.
    const Case cases[] = {
        {"1582", "qt_calendar_prevmonth", 15, QDate(1582, 10, 15), "Friday , October 15 of 1582"},
        {"9999", "qt_calendar_nextmonth", 31, QDate(9999, 12, 31), "Friday , December 31 of 9999"},
    };
    for (const Case& c : cases) {
        FrmCalendar& w = open();
        auto* calendar = control<QCalendarWidget>(w, "Calendar1");
        ASSERT_TRUE(typeYear(calendar, c.year));
        ASSERT_TRUE(clickMonthArrow(calendar, c.arrow, 7)); // from July, one month past the end
        EXPECT_EQ(calendar->yearShown(), c.date.year()) << "the calendar stops at the range's end";
        EXPECT_EQ(calendar->monthShown(), c.date.month());
        ASSERT_TRUE(clickDay(calendar, c.day));
        EXPECT_EQ(calendar->selectedDate().toString(Qt::ISODate), c.date.toString(Qt::ISODate));
        EXPECT_EQ(dateText(w), QString(c.text));
        const QString tip = control(w, "ImgLuna")->toolTip();
        EXPECT_TRUE(namedPhaseText(tip)) << c.text << ": " << tip.toStdString();
        reopen();
    }
}

// 15 October 1582 is the first day offered, and shows its own moon: at its noon the mean new moon
// of 27 September (JD 2299142.73) is 18.3 days old, a waning gibbous moon. The days before it
// cannot be chosen, by a click or by the keys.
TEST_F(FrmCalendarTest, TheFirstDayOfferedShowsItsOwnMoonAndNoEarlierDayIsRead) {
    FrmCalendar& w = open();
    auto* calendar = control<QCalendarWidget>(w, "Calendar1");
    ASSERT_TRUE(typeYear(calendar, "1582"));
    ASSERT_EQ(calendar->monthShown(), 10) << "the first month offered";
    ASSERT_TRUE(clickDay(calendar, 15));
    ASSERT_EQ(dateText(w), "Friday , October 15 of 1582");
    const QString tip = control(w, "ImgLuna")->toolTip();
    const QRegularExpressionMatch waning =
        QRegularExpression("^Waning Gibbous: (\\d+)\\.00% of New$").match(tip);
    ASSERT_TRUE(waning.hasMatch()) << tip.toStdString();
    // Noon in universal time, the test's zone; a few minutes of Delta T change nothing here.
    const double dark = 100 - 100 * testing_support::erfaMoonIlluminatedFraction(2299161.0);
    EXPECT_NEAR(waning.captured(1).toDouble(), dark, 1.0) << tip.toStdString();

    // They look like the days of the months around: 4 October like 30 September, unlike 18.
    const QImage drawn = calendar->grab().toImage();
    // The days before the 15th are drawn in the ink of the neighbouring month's days and not in
    // that of an offered day.
    const QColor notOffered = inkOf(drawn, testing_support::dayCell(calendar, 4));
    EXPECT_LT(colourDistance(notOffered, inkOf(drawn, testing_support::dayCell(calendar, 30, -1))),
              kSameInk);
    EXPECT_GT(colourDistance(notOffered, inkOf(drawn, testing_support::dayCell(calendar, 18))),
              kSameInk);
    // A click on a day before the 15th leaves the selection, the date text and the moon text as
    // they were.
    for (const int day : {14, 5, 4, 1}) {
        ASSERT_TRUE(clickDay(calendar, day));
        EXPECT_EQ(calendar->selectedDate(), QDate(1582, 10, 15)) << day;
        EXPECT_EQ(dateText(w), "Friday , October 15 of 1582") << day;
        EXPECT_EQ(control(w, "ImgLuna")->toolTip(), tip) << day;
    }
    ASSERT_TRUE(testing_support::pressCalendarKeys(calendar, true, 3));
    ASSERT_TRUE(clickMonthArrow(calendar, "qt_calendar_prevmonth", 2));
    // The key presses and two backward month arrows still leave the 15th selected and October
    // shown.
    EXPECT_EQ(calendar->selectedDate(), QDate(1582, 10, 15));
    EXPECT_EQ(calendar->monthShown(), 10);
}

// The reading follows the day the keys choose and is never left beside another chosen day: the
// arrows, Page Up and Down, Home, End and a typed date move the choice and read it, Return and
// Space read the chosen day; the month arrows only show another month, and the keys go on from
// the day they show. No day before the first one offered is chosen or read.
TEST_F(FrmCalendarTest, TheKeysChooseTheDayThatIsRead) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        FrmCalendar& w = open();
        QWidget* days = control<QCalendarWidget>(w, "Calendar1")->focusProxy();
        ASSERT_TRUE(testing_support::tabInto(days));
        // Tabbing in gives the focus but reads nothing; Return and Space then read the selected
        // day, today.
        EXPECT_EQ(dateText(w), "") << "the focus alone read the day";
        QTest::keyClick(days, key);
        EXPECT_EQ(dateText(w), "Sunday , July 24 of 2016") << key;
        reopen();
    }
    FrmCalendar& w = open();
    auto* calendar = control<QCalendarWidget>(w, "Calendar1");
    QWidget* days = calendar->focusProxy();
    ASSERT_TRUE(testing_support::tabInto(days));
    struct Step {
        std::function<void()> keys;
        QDate chosen;
        const char* text;
    };
    const auto press = [days](Qt::Key key) { return [days, key] { QTest::keyClick(days, key); }; };
    const Step steps[] = {
        {press(Qt::Key_Right), QDate(2016, 7, 25), "Monday , July 25 of 2016"},
        {press(Qt::Key_Down), QDate(2016, 8, 1), "Monday , August 1 of 2016"},
        {press(Qt::Key_PageUp), QDate(2016, 7, 1), "Friday , July 1 of 2016"},
        {press(Qt::Key_End), QDate(2016, 7, 31), "Sunday , July 31 of 2016"},
        {press(Qt::Key_Home), QDate(2016, 7, 1), "Friday , July 1 of 2016"},
        {press(Qt::Key_PageDown), QDate(2016, 8, 1), "Monday , August 1 of 2016"},
        {[days] {
             // Typing digits opens Qt's date editor, which then has the focus, so Return goes to
             // that editor and chooses the 12th of the month shown, August.
             QTest::keyClicks(days, "12");
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         },
         QDate(2016, 8, 12), "Friday , August 12 of 2016"},
        {[calendar] { clickMonthArrow(calendar, "qt_calendar_prevmonth", 2); }, QDate(2016, 8, 12),
         "Friday , August 12 of 2016"},
        {press(Qt::Key_Left), QDate(2016, 6, 11), "Saturday , June 11 of 2016"},
    };
    for (const Step& step : steps) {
        step.keys();
        EXPECT_EQ(calendar->selectedDate(), step.chosen) << step.text;
        EXPECT_EQ(dateText(w), step.text);
        // The card must be the one the card rule gives for the selected date's short text, so the
        // reading always matches the selection.
        EXPECT_EQ(w.cartaFecha, readings::cardOfDateText(runtime::shortDateText(
                                    runtime::fromQDate(calendar->selectedDate()))))
            << step.text;
    }

    ASSERT_TRUE(typeYear(calendar, "1582"));
    ASSERT_TRUE(clickDay(calendar, 16));
    ASSERT_TRUE(testing_support::tabInto(days));
    // From the 16th, Left reads the 15th; every further move backward stays there and reads
    // nothing new.
    QTest::keyClick(days, Qt::Key_Left);
    ASSERT_EQ(dateText(w), "Friday , October 15 of 1582");
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Home}) {
        QTest::keyClick(days, key);
        EXPECT_EQ(calendar->selectedDate(), QDate(1582, 10, 15)) << key;
        EXPECT_EQ(dateText(w), "Friday , October 15 of 1582") << key;
    }
}
