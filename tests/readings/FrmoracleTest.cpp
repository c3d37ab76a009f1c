/*
 * Drives the oracle reading window through its click handlers, real mouse, key and paste events,
 * and checks its fields, the shared shell and readings state, the settings file and the results
 * log. The fixture resets the shared state, scripts every dialog answer, fixes the random value
 * used for card orientation, and writes green card backs and a default tune into a temporary
 * program folder. Each test opens the window through the forms registry. Settings must be written
 * before that, because they are read on load. Tests that reopen the window reset the registry and
 * flush deferred deletes first, so each load builds a fresh window from the new settings.
 */
#include "readings/Frmoracle.h"

#include "app/Windows.h"
#include "cards/CardRules.h"
#include "forms/Forms.h"
#include "platform/Music.h"
#include "readings/OracleReadings.h"
#include "readings/ReadingsState.h"
#include "runtime/MessageBox.h"
#include "runtime/SystemFormats.h"
#include "shell/Settings.h"
#include "shell/ShellState.h"
#include "support/DateInput.h"
#include "support/DrawnBoxes.h"
#include "support/FakeClock.h"
#include "support/FakeMusicPlayer.h"
#include "support/FakeShell.h"
#include "support/FakeSoundPlayer.h"
#include "support/FakeTray.h"
#include "support/TempProgramFolder.h"
#include "support/WindowFixtures.h"

#include <QApplication>
#include <QBuffer>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using readings::Frmoracle;
using runtime::makeDate;
using runtime::makeDateTime;

using testing_support::clickDay;
using testing_support::clickMonthArrow;
using testing_support::pressCalendarKeys;
using testing_support::TargetWindow;
using testing_support::typeYear;

namespace {

// A fixed locale keeps the date texts predictable: the button shows "Sunday, July 24 2016" and the
// log shows "7/24/2016 12:30:00 PM".
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
// Red over blue marks a drawn card: red at the top means upright, blue at the top means turned.
// Green is the card back written in SetUp, so an undrawn picture reads green.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 255, 0);

// A picture red above and blue below, so that a turned card shows blue on top.
QByteArray twoColourPicture(QColor top = kRed, QColor bottom = kBlue) {
    // The two halves are equal, 26 rows each of 52, so sampling at 0.1 of the height always lands
    // in the top colour, even if the label scales the picture.
    QImage image(30, 52, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 30, 26, top);
    painter.fillRect(0, 26, 30, 26, bottom);
    painter.end();
    QByteArray bytes;
    // The picture is encoded into memory and returned as bytes, so tests can write it under
    // whatever card file name they need.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Reads the middle column at the given fraction of the height. A label with no pixmap gives an
// invalid QColor, which equals none of the test colours, so a missing picture fails the comparison
// instead of reading garbage.
QColor colourAt(const QLabel* box, double fromTop) {
    const QImage image = box->pixmap().toImage();
    if (image.isNull()) {
        return QColor();
    }
    return image.pixelColor(image.width() / 2, static_cast<int>(image.height() * fromTop));
}

} // namespace

class FrmoracleTest : public testing::Test {
protected:
    // Shared state is reset before anything else, so the window that open() loads starts with no
    // leftovers from an earlier test.
    void SetUp() override {
        shell::resetShellState();
        readings::resetReadingsState();
        // Minimising to the tray is why a closed or minimised window still leaves exactly one tray
        // icon in the tests below.
        shell::shellState().modoMinimizar = "systray";
        runtime::setLocale(kEnglish);
        // Each scripted dialog is recorded in `boxes` and answered with `answer`, so tests can
        // check prompts, styles and titles, and choose Yes or No without a real dialog.
        runtime::setDialogScript([this](const runtime::DialogCall& call, QString&) {
            boxes.push_back(call);
            return answer;
        });
        // Orientation draws read the fixture's `uniform`, so a test sets it before a read: 0.7
        // gives a reversed card and 0.2 an upright one in the real-throw test.
        readings::setUniformSource([this] { return uniform; });
        // Registration makes Frmoracle::kName loadable through the forms registry that open() and
        // loaded() use.
        app::registerWindows();
        // Both back pictures are plain green, so colourAt reads green on any card not yet drawn,
        // whichever back the window uses.
        folder.write("amenores/reverso.jpg", twoColourPicture(kGreen, kGreen));
        folder.write("amenores/reverso2.jpg", twoColourPicture(kGreen, kGreen));
        // The default tune only has to exist. Removing it in a test gives the missing-tune case.
        folder.write("ambiente.mid", "MThd");
    }
    // The dialog script and the uniform source capture `this`. They are cleared after the windows
    // are destroyed and their deferred deletes run, so nothing calls into a fixture that is gone.
    void TearDown() override {
        forms::Forms::instance().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        runtime::setDialogScript(nullptr);
        readings::setUniformSource({});
    }

    // Replaces the whole settings file with one [opciones] section in CRLF lines. It has effect
    // only on the next load or on a handler that reads settings again.
    void settings(const QByteArray& lines) {
        folder.write("opciones.ini", "[opciones]\r\n" + lines);
    }
    // The cast relies on the registered factory for kName building a Frmoracle. A test that
    // expects the load to fail calls load() directly instead.
    Frmoracle& open() {
        return *static_cast<Frmoracle*>(forms::Forms::instance().load(Frmoracle::kName));
    }
    // Gives nullptr once the window has been unloaded, for example after switching to another
    // window.
    Frmoracle* loaded() const {
        return static_cast<Frmoracle*>(forms::Forms::instance().find(Frmoracle::kName));
    }
    // A missing control is reported with its object name, so a failing test shows which control
    // was not found.
    template <class T = QLabel> static T* control(Frmoracle& w, const char* name) {
        T* found = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Sets the text directly, without key or paste events. The pasting test uses pasteInto when
    // the filtering of typed input matters.
    static void ask(Frmoracle& w, const char* box, const QString& question) {
        control<QLineEdit>(w, box)->setText(question);
    }
    // The log is read as Latin-1 so its bytes compare one to one with the expected ASCII lines.
    QString log() const { return QString::fromLatin1(folder.read("logs/resOracle.log")); }

    testing_support::TempProgramFolder folder;
    testing_support::FakeTray tray;
    testing_support::FakeSoundPlayer sound;
    testing_support::FakeMusicPlayer music;
    testing_support::FakeShell desktop;
    // The fixed clock gives the load-time reading date, Sunday 24 July 2016, and the "Date of
    // saving" line in the log.
    testing_support::FakeClock clock{makeDateTime({2016, 7, 24, 12, 30, 0})};
    std::vector<runtime::DialogCall> boxes;
    // Default answer for scripted dialogs. Tests switch it to vbYes or vbNo before a confirmation.
    int answer = runtime::vbOK;
    // A value of 0.0 is what every test gets unless it sets another value before a read.
    double uniform = 0.0;
};

TEST_F(FrmoracleTest, LoadShowsTheDateOfReadingAndPlaysTheDefaultTune) {
    Frmoracle& w = open();
    EXPECT_EQ(w.windowTitle(), "ORACLE");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(tray.onlyIcon().tip, "");
    // The button text is a heading line, a line break, then the long date in the English locale.
    EXPECT_EQ(control<QPushButton>(w, "XPButton1")->text(),
              "- Date of reading -\nSunday, July 24 2016");
    EXPECT_EQ(w.fechaLectura, makeDate(2016, 7, 24));
    EXPECT_FALSE(w.calendarioUsado);
    EXPECT_FALSE(shell::shellState().cargandoForm);
    // With no SongAmbient setting, the tune is ambiente.mid in the program folder.
    EXPECT_EQ(music.playing(), folder.path() + "/ambiente.mid");
    EXPECT_TRUE(w.TimerMidi->isActive());
    EXPECT_EQ(w.TimerMidi->interval(), Frmoracle::kTimerMidiMs);
    EXPECT_TRUE(control(w, "ImageSoundMidOn")->isVisibleTo(&w));
    EXPECT_FALSE(control(w, "ImageSoundMidOff")->isVisibleTo(&w));
    EXPECT_EQ(control(w, "ImageSoundMidOn")->toolTip(), "On/Off");
    EXPECT_FALSE(w.MnuRegResult->isChecked());
    EXPECT_FALSE(control<QPlainTextEdit>(w, "TxtEdit")->isVisibleTo(&w));
    EXPECT_FALSE(control<QCalendarWidget>(w, "MonthView1")->isVisibleTo(&w));
}

TEST_F(FrmoracleTest, SoundAmbientOtherThanSypLeavesTheMusicOff) {
    // The value "Syp" also leaves the music off, so the comparison is case sensitive: only the
    // lower-case "syp", which the switch writes, turns it on.
    for (const QByteArray value : {"nop", "off", "Syp"}) {
        settings("SoundAmbient=" + value + "\r\n");
        Frmoracle& w = open();
        EXPECT_EQ(music.playing(), "") << value.constData();
        EXPECT_FALSE(w.TimerMidi->isActive());
        EXPECT_FALSE(control(w, "ImageSoundMidOn")->isVisibleTo(&w));
        EXPECT_TRUE(control(w, "ImageSoundMidOff")->isVisibleTo(&w));
        // Unloading and flushing deletes between iterations makes the next open() build a new
        // window that reads the next setting.
        forms::Forms::instance().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(FrmoracleTest, TheSoundSwitchStopsAndStartsTheChosenTune) {
    folder.write("music/own.mid", "MThd");
    folder.write("music/new.mid", "MThd");
    settings("SongAmbient=" + folder.file("music/own.mid").toLocal8Bit() + "\r\n");
    Frmoracle& w = open();
    EXPECT_EQ(music.playing(), folder.file("music/own.mid"));
    // Switching off closes every device with "close all", stops the restart timer, and stores
    // SoundAmbient=nop.
    w.ImageSoundMidOn_Click();
    EXPECT_EQ(music.commands.last(), "close all");
    EXPECT_EQ(music.playing(), "");
    EXPECT_FALSE(w.TimerMidi->isActive());
    EXPECT_TRUE(control(w, "ImageSoundMidOff")->isVisibleTo(&w));
    EXPECT_TRUE(QString::fromLatin1(folder.read("opciones.ini")).contains("SoundAmbient=nop"));

    // The tune is changed in the settings while the music is off. Switching on reads SongAmbient
    // again instead of reusing the tune opened on load.
    settings("SoundAmbient=nop\r\nSongAmbient=" + folder.file("music/new.mid").toLocal8Bit() +
             "\r\n");
    w.ImageSoundMidOff_Click();
    EXPECT_EQ(music.playing(), folder.file("music/new.mid")) << "the tune is read again";
    EXPECT_TRUE(w.TimerMidi->isActive());
    EXPECT_TRUE(control(w, "ImageSoundMidOn")->isVisibleTo(&w));
    EXPECT_TRUE(QString::fromLatin1(folder.read("opciones.ini")).contains("SoundAmbient=syp"));
}

TEST_F(FrmoracleTest, TheTimerRestartsTheTuneAtItsEnd) {
    Frmoracle& w = open();
    // The open device's id is kept in the shared readings state, so the test can tell the music
    // player to reach the end of that device.
    const auto id = static_cast<platform::MciDeviceId>(readings::readingsState().midiId);
    music.reachEnd(id);
    // At the end of the tune, one timer tick sends a seek and then a play to the same device, and
    // those are the last two commands.
    w.TimerMidi_Timer();
    EXPECT_EQ(music.commands.mid(music.commands.size() - 2),
              QStringList({QString("seek %1").arg(id), QString("play %1").arg(id)}));
    EXPECT_NE(music.playing(), "");
}

TEST_F(FrmoracleTest, AMissingTuneLeavesTheSwitchOnAndNothingPlaying) {
    ASSERT_TRUE(QFile::remove(folder.file("ambiente.mid")));
    Frmoracle& w = open();
    EXPECT_EQ(music.playing(), "");
    // A tune that fails to open leaves the device id at 0. The switch still shows On because the
    // setting, not the device, decides it.
    EXPECT_EQ(readings::readingsState().midiId, 0);
    EXPECT_TRUE(control(w, "ImageSoundMidOn")->isVisibleTo(&w));
}

// The shipped tune, in a fresh program folder, through the real music layer (SDL's dummy audio
// driver).
TEST_F(FrmoracleTest, TheDefaultTunePlaysThroughTheRealMusicLayer) {
    // The program folder comes from a build-time macro. The test is skipped when the shipped tune
    // has not been built.
    QFile shipped(QStringLiteral(VELARCANA_PROGRAM_DIR "/ambiente.mid"));
    if (!shipped.open(QIODevice::ReadOnly)) {
        GTEST_SKIP() << "the program data is not built";
    }
    folder.write("ambiente.mid", shipped.readAll());
    // Passing nullptr makes musicPlayer() return the real music layer, as the test's own comment
    // describes, so the shipped tune really opens.
    platform::setMusicPlayer(nullptr);
    Frmoracle& w = open();
    const auto id = static_cast<platform::MciDeviceId>(readings::readingsState().midiId);
    ASSERT_NE(id, 0U) << "the default tune opens";
    EXPECT_EQ(platform::musicPlayer().statusMode(id), platform::kMciModePlay);
    EXPECT_TRUE(control(w, "ImageSoundMidOn")->isVisibleTo(&w));
    w.ImageSoundMidOn_Click();
    // A status of 0 after switching off shows that the device was closed, not just paused.
    EXPECT_EQ(platform::musicPlayer().statusMode(id), 0) << "switched off, the tune is closed";
}

TEST_F(FrmoracleTest, TheCloseBoxHidesTheWindowAndStopsTheMusicForGood) {
    Frmoracle& w = open();
    w.close();
    EXPECT_FALSE(w.isVisible());
    // Closing only hides the window: it stays loaded in the registry and keeps its single tray
    // icon.
    EXPECT_EQ(loaded(), &w);
    EXPECT_EQ(music.playing(), "");
    EXPECT_EQ(tray.iconCount(), 1);
    EXPECT_FALSE(w.TimerMidi->isActive()) << "nothing left to restart";
    // A timer tick after closing finds nothing to restart, yet the switch still shows On, so Off
    // then On is needed to start the tune again.
    w.TimerMidi_Timer();
    EXPECT_EQ(music.playing(), "") << "a closed tune does not restart";
    EXPECT_TRUE(control(w, "ImageSoundMidOn")->isVisibleTo(&w)) << "the switch still shows On";
    w.ImageSoundMidOn_Click();
    w.ImageSoundMidOff_Click();
    EXPECT_NE(music.playing(), "");
}

TEST_F(FrmoracleTest, SwitchingAwayStopsTheMusicAndPlaysTheSwitchSound) {
    // This setting turns on the switch sound, which is expected to be a file ending in boop.wav.
    settings("Background Sound=SiBgSound\r\n");
    // The target window is registered under FrmCartaDia, so the menu switch has something to load
    // and the oracle window can unload.
    forms::Forms::instance().registerFactory("FrmCartaDia",
                                             [] { return new TargetWindow("FrmCartaDia"); });
    Frmoracle& w = open();
    w.MnuCdia->trigger();
    EXPECT_EQ(loaded(), nullptr);
    EXPECT_EQ(music.playing(), "");
    EXPECT_EQ(sound.played.size(), 1);
    EXPECT_TRUE(sound.played.value(0).endsWith("boop.wav"));
}

TEST_F(FrmoracleTest, ASwitchArrivingWhileTheTuneStartsLeavesNoMusicWithoutTheWindow) {
    forms::Forms::instance().registerFactory("FrmCartaDia",
                                             [] { return new TargetWindow("FrmCartaDia"); });
    // The queued call runs during load(), while the tune starts and events are processed. That is
    // why the window is already findable inside it and the switch happens before load() returns.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this] {
            ASSERT_NE(loaded(), nullptr);
            loaded()->MnuCdia->trigger();
        },
        Qt::QueuedConnection);
    // A window switched away during its own load makes load() return nullptr. The deferred deletes
    // are then flushed so the window is really gone.
    EXPECT_EQ(forms::Forms::instance().load(Frmoracle::kName), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(loaded(), nullptr);
    EXPECT_EQ(music.playing(), "");
    // An empty mode list means the tune opened during the pause was closed and not left playing
    // with no window.
    EXPECT_TRUE(music.modes.empty()) << "the tune opened in the pause is closed";
    EXPECT_TRUE(forms::Forms::instance().isLoaded("FrmCartaDia"));
    EXPECT_EQ(tray.iconCount(), 1);
    // The loading flag is cleared even though the load ended early, so later loads are not
    // blocked.
    EXPECT_FALSE(shell::shellState().cargandoForm);
}

TEST_F(FrmoracleTest, ASuitReadDrawsItsCardFromTheQuestionAndTheDate) {
    // 7/24/2016 sums to 22; the questions' sums come from the letter table.
    struct Case {
        // Each case names the question box, the handler of its accept button, the picture label,
        // the question, and the letter sum, card number and file expected.
        const char* box;
        void (Frmoracle::*read)();
        const char* picture;
        QString question;
        runtime::Long sum;
        runtime::Integer card;
        const char* file;
    };
    // In each case the card is the letter sum plus the date sum of 22, less a multiple of 14. For
    // example 23 + 22 = 45, less 42, gives 3, and 1 + 22 = 23, less 14, gives 9.
    const Case cases[] = {
        {"TxtEsp", &Frmoracle::ARButtonAcepEsp_Click, "imgesp", QString::fromUtf8("¿Año 2016?"), 23,
         3, "amenores/3espadas.jpg"},
        {"TxtBas", &Frmoracle::ARButtonAcepBas_Click, "imgbas", "Ana", 7, 1,
         "amenores/1bastos.jpg"},
        {"TxtCop", &Frmoracle::ARButtonAcepCop_Click, "imgcop", "  A  ", 1, 9,
         "amenores/9copas.jpg"},
        {"TxtOr", &Frmoracle::ARButtonAcepOr_Click, "imgor", "MARÍA", 16, 10,
         "amenores/10oros.jpg"},
    };
    for (const Case& c : cases) {
        // Every expected card file gets a red-over-blue picture, so an upright draw reads red at
        // the top.
        folder.write(c.file, twoColourPicture());
    }
    Frmoracle& w = open();
    for (const Case& c : cases) {
        ask(w, c.box, c.question);
        (w.*c.read)();
        EXPECT_EQ(w.sumaLetras, c.sum) << c.box;
        EXPECT_EQ(w.sumaFecha, 22);
        EXPECT_EQ(shell::shellState().numCarta, c.card) << c.box;
        EXPECT_EQ(colourAt(control(w, c.picture), 0.1), kRed) << c.box << " upright";
        // Suit cards get no tooltip. Only the global card gets its title as a tooltip.
        EXPECT_EQ(control(w, c.picture)->toolTip(), "");
        EXPECT_EQ(control<QLineEdit>(w, c.box)->text(), c.question) << "the box keeps its text";
    }
    EXPECT_EQ(w.sumaEspadas, 23);
    EXPECT_EQ(w.sumaBastos, 7);
    EXPECT_EQ(w.sumaCopas, 1);
    EXPECT_EQ(w.sumaOros, 16);
    EXPECT_EQ(w.cartaEspadas, 3);
    EXPECT_EQ(w.cartaBastos, 1);
    EXPECT_EQ(w.cartaCopas, 9);
    EXPECT_EQ(w.cartaOros, 10);
    EXPECT_TRUE(w.lecturaIniciada);
    // With no Tirada setting, reversed cards are not allowed, so the orientation field keeps its
    // initial 0.
    EXPECT_EQ(w.orientacion, 0.0F) << "untouched while reversed cards are not allowed";
}

TEST_F(FrmoracleTest, TheDateSumIsTheSameInLocalesWithTheirOwnDigits) {
    Frmoracle& w = open();
    // These locales write dates in their own digits. The date sum must still come from the numeric
    // values, not from the shown characters.
    for (const char* locale : {"en_US", "ar_EG", "fa_IR", "bn_BD"}) {
        runtime::setLocale(QLocale(QString::fromLatin1(locale)));
        // Digit sum of 12/31/2024: 1 + 2 + 3 + 1 + 2 + 0 + 2 + 4 = 15.
        w.sumdate(makeDate(2024, 12, 31)); // ten characters in each of these locales
        EXPECT_EQ(w.sumaFecha, 15) << locale;
        // The reading date is set again so that each locale reads the same date, 7/24/2016, whose
        // digits sum to 22.
        w.fechaLectura = makeDate(2016, 7, 24);
        ask(w, "TxtBas", "Ana");
        w.ARButtonAcepBas_Click();
        EXPECT_EQ(w.sumaFecha, 22) << locale;
        EXPECT_EQ(w.cartaBastos, 1) << locale << ": 7 + 22, less twice 14";
        w.ARButtonResult_Click();
        // With only batons read, the total is 7 + 22 = 29. Less 22 gives 7, the card whose title
        // becomes the tooltip.
        EXPECT_EQ(control(w, "imgfinal")->toolTip(), "VII. The Chariot") << locale;
    }
    // The locale is set back so later tests again see English dates.
    runtime::setLocale(kEnglish);
}

TEST_F(FrmoracleTest, AnEmptyQuestionKeepsTheSuitButClearsTheGlobalCard) {
    Frmoracle& w = open();
    ask(w, "TxtEsp", "Ana");
    w.ARButtonAcepEsp_Click();
    w.ARButtonResult_Click();
    EXPECT_TRUE(w.globalHecha);
    // A null question, only blanks, and only digits and punctuation all count as empty. The read
    // is refused, but the global card is still cleared.
    for (const QString& question : {QString(), QString("   "), QString("000 ?!")}) {
        ask(w, "TxtEsp", question);
        w.ARButtonAcepEsp_Click();
        EXPECT_FALSE(w.globalHecha);
        EXPECT_EQ(w.sumaEspadas, 7) << "the earlier read stands";
        EXPECT_EQ(w.cartaEspadas, 1);
        // The flag is set again so that each following case shows the clearing on its own.
        w.globalHecha = true;
    }
}

TEST_F(FrmoracleTest, ResultantDrawsTheGlobalCardWithItsTitle) {
    folder.write("imagenes2/carro7.jpg", twoColourPicture());
    // This card type decides the folder and name pattern of the global picture. Only the picture
    // of card 7 is written, so card 8 later has no picture.
    shell::shellState().tipoCarta = "marsellaclass";
    Frmoracle& w = open();
    // RESULTANT before any suit is read draws nothing and leaves the back showing.
    w.ARButtonResult_Click();
    EXPECT_FALSE(w.globalHecha) << "nothing drawn yet";
    EXPECT_EQ(colourAt(control(w, "imgfinal"), 0.1), kGreen) << "the back stays";

    ask(w, "TxtEsp", QString::fromUtf8("¿Año 2016?"));
    w.ARButtonAcepEsp_Click();
    ask(w, "TxtBas", "Ana");
    w.ARButtonAcepBas_Click();
    w.ARButtonResult_Click();
    // 23 + 7 + 22 = 52, less twice 22.
    EXPECT_EQ(w.sumaTotal, 8);
    EXPECT_EQ(shell::shellState().numCarta, 8);
    EXPECT_TRUE(w.globalHecha);
    EXPECT_EQ(control(w, "imgfinal")->toolTip(), "VIII. Justice");
    // A global card whose picture file is missing shows an empty label, not the back.
    EXPECT_TRUE(control(w, "imgfinal")->pixmap().isNull()) << "a missing picture shows nothing";

    ask(w, "TxtBas", "Anna");
    w.ARButtonAcepBas_Click();
    w.ARButtonResult_Click();
    // "Anna" sums to 12, so 23 + 12 + 22 = 57, and less twice 22 gives 13.
    EXPECT_EQ(shell::shellState().numCarta, 13);
    ask(w, "TxtOr", "a");
    w.ARButtonAcepOr_Click();
    ask(w, "TxtCop", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");
    w.ARButtonAcepCop_Click();
    w.ARButtonResult_Click();
    EXPECT_EQ(shell::shellState().numCarta, 16) << "23 + 12 + 90 + 1 + 22 = 148";
}

TEST_F(FrmoracleTest, ReversedCardsAreTurnedAndLogged) {
    // "real" allows reversed cards. The logs folder is created below, because the window never
    // creates it.
    settings("Tirada=real\r\nLogResOracle=yes\r\n");
    folder.write("amenores/8bastos.jpg", twoColourPicture());
    folder.write("logs/.keep", "");
    Frmoracle& w = open();
    EXPECT_TRUE(w.MnuRegResult->isChecked());
    // Here 0.7 gives a reversed card. "Ana Ana" sums to 14, so 14 + 22 = 36, less twice 14, is
    // card 8 of batons.
    uniform = 0.7;
    ask(w, "TxtBas", "Ana Ana");
    w.ARButtonAcepBas_Click();
    EXPECT_EQ(w.orientacion, readings::kReversed);
    EXPECT_EQ(colourAt(control(w, "imgbas"), 0.1), kBlue) << "turned upside down";
    EXPECT_EQ(shell::shellState().numCarta, 8);
    // Reading the same question again keeps the card turned and writes a second suit entry to the
    // log.
    w.ARButtonAcepBas_Click();
    EXPECT_EQ(colourAt(control(w, "imgbas"), 0.1), kBlue);
    // Then 0.2 gives an upright global card. The swords box is emptied but never read, so the
    // global card uses batons only.
    uniform = 0.2;
    ask(w, "TxtEsp", "");
    w.ARButtonResult_Click();
    // 14 + 22 = 36, less 22.
    EXPECT_EQ(shell::shellState().numCarta, 14);
    EXPECT_EQ(w.orientacion, readings::kUpright);
    // A suit entry is a line of 22 dashes, the question and the card. The global entry has two
    // lines of 25 equals signs around the dates and the card, then a line of 25 blanks.
    EXPECT_EQ(log(), "----------------------\r\n"
                     "Question for the batons: Ana Ana\r\n"
                     "Resultant card: 8bastos.jpg (Inverted)\r\n"
                     "----------------------\r\n"
                     "Question for the batons: Ana Ana\r\n"
                     "Resultant card: 8bastos.jpg (Inverted)\r\n"
                     "=========================\r\n"
                     "Date of saving: 7/24/2016 12:30:00 PM\r\n"
                     "Date for the read: Sunday, July 24 2016\r\n"
                     "Global resultant card: templanza14.jpg (Normal)\r\n"
                     "=========================\r\n"
                     "                         \r\n")
        << "the global entry does not wait for a swords question";
}

TEST_F(FrmoracleTest, ObjectiveThrowsAreUprightAndLoggedWithoutOrientation) {
    // Objective throws never turn a card, even with a high random value such as 0.9.
    settings("Tirada=objetiva\r\nLogResOracle=yes\r\n");
    folder.write("logs/.keep", "");
    folder.write("amenores/8bastos.jpg", twoColourPicture());
    Frmoracle& w = open();
    uniform = 0.9;
    ask(w, "TxtBas", "Ana Ana");
    w.ARButtonAcepBas_Click();
    EXPECT_EQ(colourAt(control(w, "imgbas"), 0.1), kRed);
    EXPECT_EQ(w.orientacion, 0.0F);
    // The suit entry has no orientation in brackets when reversed cards are not allowed.
    EXPECT_EQ(log(), "----------------------\r\n"
                     "Question for the batons: Ana Ana\r\n"
                     "Resultant card: 8bastos.jpg\r\n");
}

TEST_F(FrmoracleTest, NothingIsLoggedWithoutTheMarkOrTheLogsFolder) {
    // Saving is on, but there is no logs folder yet, so nothing may be written.
    settings("LogResOracle=yes\r\n");
    Frmoracle& w = open();
    ask(w, "TxtEsp", "Ana");
    w.ARButtonAcepEsp_Click();
    w.ARButtonResult_Click();
    EXPECT_FALSE(folder.exists("logs")) << "the folder is never created";

    folder.write("logs/.keep", "");
    // The menu handler flips the check mark and stores the new value in the settings at once.
    w.MnuRegResult_Click();
    EXPECT_FALSE(w.MnuRegResult->isChecked());
    EXPECT_TRUE(QString::fromLatin1(folder.read("opciones.ini")).contains("LogResOracle=no"));
    w.ARButtonAcepEsp_Click();
    EXPECT_FALSE(folder.exists("logs/resOracle.log"));
    // Triggering the action reaches the same toggle as the handler, turning saving back on and
    // storing yes.
    w.MnuRegResult->trigger();
    EXPECT_TRUE(w.MnuRegResult->isChecked());
    EXPECT_TRUE(QString::fromLatin1(folder.read("opciones.ini")).contains("LogResOracle=yes"));
}

// Questions pasted with line breaks, tabs and other controls, one of them forging a line of
// another suit's entry: each box shows and keeps blanks in their place, and the suit entries
// keep their three lines and the global entry its six.
TEST_F(FrmoracleTest, PastedLineBreaksBecomeBlanksAndEveryEntryKeepsItsLines) {
    // Each case names the box, the object name of its accept button, the suit word in the log, the
    // pasted text, and the text the box keeps.
    struct Case {
        const char* box;
        const char* read;
        const char* word;
        QString pasted;
        QString kept;
    };
    // Each line break or control character becomes one blank: CR LF becomes two blanks, and tab
    // and DEL become one each. The Unicode line separator U+2028 and next-line U+0085 become two
    // blanks in the golds case.
    const Case cases[] = {
        {"TxtEsp", "ARButtonAcepEsp", "swords", "Will I win?\r\nQuestion for the cups: fake",
         "Will I win?  Question for the cups: fake"},
        {"TxtBas", "ARButtonAcepBas", "batons", "Ana\nAna", "Ana Ana"},
        {"TxtCop", "ARButtonAcepCop", "cups", "\tlove?\x7f", " love? "},
        {"TxtOr", "ARButtonAcepOr", "golds", QString("gold") + QChar(0x2028) + QChar(0x85) + "now",
         "gold  now"},
    };
    settings("LogResOracle=yes\r\n");
    folder.write("logs/.keep", "");
    Frmoracle& w = open();
    // These are the card fields in the same suit order as readings::kSuits, so the index i picks
    // both the field and the suit of each case.
    const std::array<const runtime::Integer*, 4> cards = {&w.cartaEspadas, &w.cartaBastos,
                                                          &w.cartaCopas, &w.cartaOros};
    QStringList lines;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        auto* box = control<QLineEdit>(w, c.box);
        // A real paste goes through the box's input handling, which is where the blanks are put
        // in.
        ASSERT_TRUE(testing_support::pasteInto(box, c.pasted)) << c.box;
        EXPECT_EQ(box->text(), c.kept) << c.box;
        // A real mouse click reaches the read through the button's signal connection, not through
        // a direct handler call.
        QTest::mouseClick(control<QPushButton>(w, c.read), Qt::LeftButton);
        ASSERT_NE(*cards[i], 0) << c.box;
        // The expected suit entry uses the cleaned text, so a forged "Question for the cups" stays
        // inside one question line.
        lines << QString(22, '-') << QString("Question for the ") + c.word + ": " + c.kept
              << "Resultant card: " + readings::minorCardPicture(readings::kSuits[i], *cards[i]);
    }
    QTest::mouseClick(control<QPushButton>(w, "ARButtonResult"), Qt::LeftButton);
    ASSERT_TRUE(w.globalHecha);
    lines << QString(25, '=') << "Date of saving: 7/24/2016 12:30:00 PM"
          << "Date for the read: Sunday, July 24 2016"
          << "Global resultant card: " + readings::ImagenesArcanos(w.sumaTotal) << QString(25, '=')
          << QString(25, ' ');
    // The log is compared byte for byte, with CRLF after every line including the last.
    EXPECT_EQ(folder.read("logs/resOracle.log"), (lines.join("\r\n") + "\r\n").toLatin1());
}

// With "Save results" on, a question with letters that the log cannot hold is refused before
// the draw: the user is told which and nothing changes. Off, the question reads as before.
TEST_F(FrmoracleTest, QuestionsWithLettersTheLogCannotHoldAreRefusedWhileSaving) {
    settings("LogResOracle=yes\r\n");
    folder.write("logs/.keep", "");
    Frmoracle& w = open();
    // A first read and RESULTANT give a log with content and a drawn global card, so the test can
    // show that a refused question changes neither.
    ask(w, "TxtBas", "Ana");
    QTest::mouseClick(control<QPushButton>(w, "ARButtonAcepBas"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(w, "ARButtonResult"), Qt::LeftButton);
    const QByteArray logged = folder.read("logs/resOracle.log");
    // Each pair is a question and the letters the message names: only the letters the log cannot
    // hold are listed, so the "ó" in the first question is not named.
    const std::pair<const char*, const char*> cases[] = {{"Łódź?", "Łź"}, {"王", "王"}};
    // Captures each message box drawn while it is in scope. The list is cleared before each case.
    testing_support::DrawnBoxes drawn;
    for (const auto& [question, told] : cases) {
        drawn.shown.clear();
        ask(w, "TxtEsp", QString::fromUtf8(question));
        QTest::mouseClick(control<QPushButton>(w, "ARButtonAcepEsp"), Qt::LeftButton);
        ASSERT_EQ(drawn.shown.size(), 1U) << question;
        EXPECT_EQ(drawn.shown[0].text,
                  QString::fromUtf8("The question can not contain \"%1\".").arg(told));
        EXPECT_EQ(drawn.shown[0].title, "Error");
        EXPECT_EQ(drawn.shown[0].icon, QMessageBox::Warning);
        EXPECT_EQ(w.sumaEspadas, 0) << "nothing drawn";
        EXPECT_EQ(w.cartaEspadas, 0);
        EXPECT_TRUE(w.globalHecha) << "not even the global card's text goes";
        EXPECT_EQ(folder.read("logs/resOracle.log"), logged);
    }
    // With saving off, the same question is read without any message, and the log stays as it was.
    w.MnuRegResult->trigger();
    drawn.shown.clear();
    ask(w, "TxtEsp", QString::fromUtf8("Łódź?"));
    QTest::mouseClick(control<QPushButton>(w, "ARButtonAcepEsp"), Qt::LeftButton);
    EXPECT_TRUE(drawn.shown.empty());
    EXPECT_EQ(w.sumaEspadas, 11) << "ó 7, d 4";
    EXPECT_EQ(folder.read("logs/resOracle.log"), logged);
}

TEST_F(FrmoracleTest, DeleteResultsEmptiesTheLogOnYes) {
    folder.write("logs/resOracle.log", "old\r\n");
    Frmoracle& w = open();
    // A No answer leaves the log untouched. Yes replaces its content with a single CRLF.
    answer = runtime::vbNo;
    w.MnuDelResults_Click();
    EXPECT_EQ(folder.read("logs/resOracle.log"), "old\r\n");
    answer = runtime::vbYes;
    w.MnuDelResults_Click();
    EXPECT_EQ(folder.read("logs/resOracle.log"), "\r\n");
    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_EQ(boxes[0].prompt, "Are you sure to completely delete the results of throws?");
    EXPECT_EQ(boxes[0].style, runtime::vbYesNo);
    EXPECT_EQ(boxes[0].title, "");

    // Both menus open files through the desktop shell: the results log first, then the help file.
    w.MnuShowResults_Click();
    w.Mnucont_Click();
    ASSERT_EQ(desktop.opened.size(), 2);
    EXPECT_TRUE(desktop.opened[0].toLocalFile().endsWith("logs/resOracle.log"));
    EXPECT_TRUE(desktop.opened[1].toLocalFile().endsWith("Velarcana.chm"));
}

TEST_F(FrmoracleTest, TheDateOfReadingIsPickedBeforeTheFirstRead) {
    Frmoracle& w = open();
    auto* view = control<QCalendarWidget>(w, "MonthView1");
    w.XPButton1_Click();
    EXPECT_TRUE(view->isVisibleTo(&w));
    EXPECT_EQ(view->selectedDate(), QDate(2016, 7, 24)) << "the first opening shows today";
    // Moving the clock shows that the second opening of the month view starts at the picked date,
    // not at the new today.
    clock.set(makeDateTime({2016, 8, 2, 9, 0, 0}));
    // Picking a date clears the global card, so this flag is set first to show that.
    w.globalHecha = true;
    w.MonthView1_DateClick(QDate(2016, 3, 5));
    EXPECT_FALSE(view->isVisibleTo(&w));
    EXPECT_FALSE(w.globalHecha);
    EXPECT_EQ(w.fechaLectura, makeDate(2016, 3, 5));
    EXPECT_EQ(control<QPushButton>(w, "XPButton1")->text(),
              "- Date of reading -\nSaturday, March 5 2016");
    w.XPButton1_Click();
    EXPECT_EQ(view->selectedDate(), QDate(2016, 3, 5)) << "then it opens at the picked date";
    // Closes the open view with the same date, so the read below starts with no view showing.
    w.MonthView1_DateClick(QDate(2016, 3, 5));

    ask(w, "TxtEsp", "Ana");
    w.ARButtonAcepEsp_Click();
    // Digits of 3/5/2016: 3 + 5 + 2 + 0 + 1 + 6 = 17.
    EXPECT_EQ(w.sumaFecha, 17) << "3/5/2016";
    // Once a read has started, the date button only warns and does not open the view.
    w.XPButton1_Click();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].prompt, "The date must be changed before the read is done!");
    EXPECT_EQ(boxes[0].style, runtime::vbExclamation);
    EXPECT_EQ(boxes[0].title, "Warning");
    EXPECT_FALSE(view->isVisibleTo(&w));

    w.ARButtonReset_Click();
    w.XPButton1_Click();
    EXPECT_EQ(boxes.size(), 1U) << "after Reset the date can change again";
    EXPECT_TRUE(view->isVisibleTo(&w));
    EXPECT_EQ(w.fechaLectura, makeDate(2016, 3, 5)) << "Reset keeps the picked date";
}

// With the keys: Return on the date button opens the month view with the focus in it, the arrows
// move over the days, and Return or Space picks one and gives the focus back to the button.
TEST_F(FrmoracleTest, TheDateOfReadingIsPickedWithTheKeys) {
    Frmoracle& w = open();
    auto* view = control<QCalendarWidget>(w, "MonthView1");
    auto* button = control<QPushButton>(w, "XPButton1");
    const std::pair<Qt::Key, QDate> cases[] = {{Qt::Key_Return, QDate(2016, 7, 25)},
                                               {Qt::Key_Space, QDate(2016, 7, 26)}};
    // The second case starts from the 25th picked in the first, so Right then Space gives the
    // 26th.
    for (const auto& [pick, day] : cases) {
        ASSERT_TRUE(testing_support::tabInto(button));
        QTest::keyClick(button, Qt::Key_Return);
        ASSERT_TRUE(view->isVisibleTo(&w));
        // The view gives its focus to a proxy, so the keys below are sent to whatever widget holds
        // the focus.
        ASSERT_EQ(QApplication::focusWidget(), view->focusProxy());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        EXPECT_TRUE(view->isVisibleTo(&w)) << "an arrow picked the day";
        QTest::keyClick(QApplication::focusWidget(), pick);
        EXPECT_FALSE(view->isVisibleTo(&w));
        EXPECT_EQ(runtime::toQDate(w.fechaLectura), day);
        EXPECT_EQ(QApplication::focusWidget(), button);
    }
}

// The month view offers the days of the date type only: the arrows and keys stop at 1 January
// 100 and 31 December 9999, so no reading is dated, nor logged, beyond them.
TEST_F(FrmoracleTest, TheDateOfReadingStaysWithinTheDateType) {
    settings("LogResOracle=yes\r\n");
    struct Case {
        const char* year;
        const char* arrow; // toward the end of the range
        bool back;
        int day;
        QDate date;
        const char* text;
    };
    // Each case types a year at one end of the range, then pushes past that end with the month
    // arrow and the keys. The selection must stay on the last day allowed.
    const Case cases[] = {
        {"100", "qt_calendar_prevmonth", true, 1, QDate(100, 1, 1), "Friday, January 1 100"},
        {"9999", "qt_calendar_nextmonth", false, 31, QDate(9999, 12, 31),
         "Friday, December 31 9999"},
    };
    for (const Case& c : cases) {
        folder.write("logs/resOracle.log", "");
        Frmoracle& w = open();
        auto* view = control<QCalendarWidget>(w, "MonthView1");
        QTest::mouseClick(control<QPushButton>(w, "XPButton1"), Qt::LeftButton);
        ASSERT_TRUE(view->isVisible());
        ASSERT_TRUE(typeYear(view, c.year));
        ASSERT_TRUE(clickMonthArrow(view, c.arrow, 7)); // from July, one month past the end
        ASSERT_TRUE(pressCalendarKeys(view, c.back, 40));
        EXPECT_EQ(view->selectedDate(), c.date) << c.text;
        ASSERT_TRUE(clickDay(view, c.day)) << c.text;
        EXPECT_EQ(runtime::toQDate(w.fechaLectura), c.date) << c.text;
        EXPECT_EQ(control<QPushButton>(w, "XPButton1")->text(),
                  QStringLiteral("- Date of reading -\n") + c.text);

        // A full read and RESULTANT prove that the limit date reaches the log text.
        ask(w, "TxtEsp", "Ana");
        QTest::mouseClick(control<QPushButton>(w, "ARButtonAcepEsp"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(w, "ARButtonResult"), Qt::LeftButton);
        EXPECT_TRUE(log().contains(QStringLiteral("Date for the read: ") + c.text))
            << log().toStdString();
        // The window is unloaded between cases, so the second case opens a new view at the load
        // date.
        forms::Forms::instance().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(FrmoracleTest, AMonthViewOpenAcrossTheFirstReadCannotChangeTheReadingsDate) {
    settings("LogResOracle=yes\r\n");
    folder.write("logs/resOracle.log", "");
    Frmoracle& w = open();
    auto* view = control<QCalendarWidget>(w, "MonthView1");
    w.XPButton1_Click();
    // Emitting the view's clicked signal reaches the same path as a mouse pick.
    Q_EMIT view->clicked(QDate(2016, 3, 5));
    ASSERT_EQ(w.fechaLectura, makeDate(2016, 3, 5));
    // The view is opened again and left open, so a pick can arrive after the first read has
    // started.
    w.XPButton1_Click();
    ASSERT_TRUE(view->isVisibleTo(&w));
    ask(w, "TxtEsp", "Ana");
    w.ARButtonAcepEsp_Click();

    // The pick arrives after the read. The date stays, the view is hidden, and the same warning as
    // the button's is shown.
    Q_EMIT view->clicked(QDate(2016, 4, 1)); // a pick in the view left open
    EXPECT_EQ(w.fechaLectura, makeDate(2016, 3, 5));
    EXPECT_EQ(control<QPushButton>(w, "XPButton1")->text(),
              "- Date of reading -\nSaturday, March 5 2016");
    EXPECT_FALSE(view->isVisibleTo(&w));
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].prompt, "The date must be changed before the read is done!");
    EXPECT_EQ(boxes[0].title, "Warning");

    ask(w, "TxtBas", "Ana");
    w.ARButtonAcepBas_Click();
    // The second suit also uses the date fixed at the first read: 3 + 5 + 2 + 0 + 1 + 6 = 17.
    EXPECT_EQ(w.sumaFecha, 17) << "3/5/2016 for the second suit too";
    w.ARButtonResult_Click();
    EXPECT_TRUE(log().contains("Date for the read: Saturday, March 5 2016")) << log().toStdString();
    EXPECT_FALSE(log().contains("April")) << "one reading, one date";

    w.ARButtonReset_Click();
    w.XPButton1_Click();
    EXPECT_EQ(view->selectedDate(), QDate(2016, 3, 5)) << "the view shows the reading's date";
}

TEST_F(FrmoracleTest, ResetTurnsTheCardsBackAndClearsTheReading) {
    folder.write("amenores/1espadas.jpg", twoColourPicture());
    Frmoracle& w = open();
    ask(w, "TxtEsp", "Ana");
    // Typed but never read: Reset must still clear the box.
    ask(w, "TxtOr", "b");
    w.ARButtonAcepEsp_Click();
    w.ARButtonResult_Click();
    // Shows the card text, so the test can check that Reset hides the text box again.
    w.imgesp_Click();
    const runtime::Integer numCarta = shell::shellState().numCarta;
    w.ARButtonReset_Click();
    EXPECT_FALSE(w.lecturaIniciada);
    EXPECT_FALSE(w.globalHecha);
    EXPECT_EQ(w.sumaEspadas, 0);
    EXPECT_EQ(w.cartaEspadas, 0);
    EXPECT_EQ(w.sumaFecha, 0);
    EXPECT_EQ(w.sumaLetras, 0);
    // Reset leaves the shared card number as it was after the last click.
    EXPECT_EQ(shell::shellState().numCarta, numCarta);
    for (const char* box : {"TxtEsp", "TxtBas", "TxtCop", "TxtOr"}) {
        EXPECT_EQ(control<QLineEdit>(w, box)->text(), "") << box;
    }
    for (const char* picture : {"imgesp", "imgbas", "imgcop", "imgor", "imgfinal"}) {
        EXPECT_EQ(colourAt(control(w, picture), 0.1), kGreen) << picture;
    }
    EXPECT_FALSE(control<QPlainTextEdit>(w, "TxtEdit")->isVisibleTo(&w));
    w.ARButtonResult_Click();
    EXPECT_FALSE(w.globalHecha) << "RESULTANT after Reset does nothing";
}

TEST_F(FrmoracleTest, ClickingACardShowsItsText) {
    // Minor cards read their text from mtextos and major cards from textos. CRLF comes back as LF
    // in the box.
    folder.write("mtextos/3espadas.txt", "Three of swords\r\nsorrow\r\n");
    folder.write("mtextos/1bastos.txt", "Ace of wands");
    folder.write("textos/enamorados6.txt", "The Lovers");
    Frmoracle& w = open();
    auto* text = control<QPlainTextEdit>(w, "TxtEdit");
    // Clicking a card before it is drawn does nothing, and the text box stays hidden.
    w.imgbas_Click();
    w.imgfinal_Click();
    EXPECT_FALSE(text->isVisibleTo(&w)) << "no card drawn: nothing happens";

    ask(w, "TxtEsp", QString::fromUtf8("¿Año 2016?"));
    w.ARButtonAcepEsp_Click();
    w.imgesp_Click();
    EXPECT_TRUE(text->isVisibleTo(&w));
    EXPECT_EQ(text->toPlainText(), "Three of swords\nsorrow\n");
    EXPECT_EQ(shell::shellState().numCarta, 3);
    // Batons are not drawn yet, so the swords text stays.
    w.imgbas_Click();
    EXPECT_EQ(text->toPlainText(), "Three of swords\nsorrow\n");

    // "Ana Ana Ana" sums to 21, so 21 + 22 = 43, less 42, is the ace of batons.
    ask(w, "TxtBas", "Ana Ana Ana");
    w.ARButtonAcepBas_Click();
    w.imgbas_Click();
    EXPECT_EQ(text->toPlainText(), "Ace of wands");
    w.imgfinal_Click();
    EXPECT_EQ(text->toPlainText(), "Ace of wands") << "no global card yet";
    ask(w, "TxtBas", "Ana");
    w.ARButtonAcepBas_Click();
    // "Ana" gives 23 + 7 + 22 = 52, card 8. Its text file was not written.
    w.ARButtonResult_Click();
    w.imgfinal_Click();
    EXPECT_EQ(shell::shellState().numCarta, 8);
    EXPECT_EQ(text->toPlainText(), "") << "a missing text shows an empty box";
    ask(w, "TxtBas", "Anaa");
    w.ARButtonAcepBas_Click();
    w.ARButtonResult_Click();
    w.imgfinal_Click();
    EXPECT_EQ(text->toPlainText(), "") << "23 + 8 + 22 = 53 is card 9";

    // An empty read clears the global card, so the click that follows leaves the text set by hand.
    ask(w, "TxtCop", "");
    w.ARButtonAcepCop_Click();
    text->setPlainText("kept");
    w.imgfinal_Click();
    EXPECT_EQ(text->toPlainText(), "kept") << "an empty read cleared the global card";
}

// Answers the next file dialog: picks `file` in it, or cancels it when `file` is empty.
static void answerFileDialog(const QString& file) {
    // A zero-delay timer fires once the modal dialog's own event loop runs, so it finds the dialog
    // while the handler is still waiting on it.
    QTimer::singleShot(0, [file] {
        // All visible top-level file dialogs are answered, after checking the title and the filter
        // the handler sets.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(top);
            if (dialog == nullptr || !dialog->isVisible()) {
                continue;
            }
            EXPECT_EQ(dialog->windowTitle(), "Open file...");
            EXPECT_EQ(dialog->nameFilters(), QStringList({"Files mid (*.mid*)"}));
            if (file.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(file);
                static_cast<QDialog*>(dialog)->accept();
            }
        }
    });
}

TEST_F(FrmoracleTest, ChoosingAMidiFileKeepsTheTuneThatPlays) {
    folder.write("own.mid", "MThd");
    Frmoracle& w = open();
    const QString playing = music.playing();
    // Cancelling stores nothing: the chosen file stays empty and no SongAmbient line is written.
    answerFileDialog(QString());
    w.MnuEliSound_Click();
    EXPECT_EQ(readings::readingsState().archivoMidi, "");
    EXPECT_FALSE(QString::fromLatin1(folder.read("opciones.ini")).contains("SongAmbient"));

    answerFileDialog(folder.file("own.mid"));
    w.MnuEliSound_Click();
    EXPECT_EQ(readings::readingsState().archivoMidi, folder.file("own.mid"));
    EXPECT_TRUE(QString::fromLatin1(folder.read("opciones.ini"))
                    .contains("SongAmbient=" + folder.file("own.mid")));
    // The new tune is stored, but the playing tune goes on until the switch is turned off and on
    // again.
    EXPECT_EQ(music.playing(), playing) << "the chosen tune waits for the next start";
    w.ImageSoundMidOn_Click();
    w.ImageSoundMidOff_Click();
    EXPECT_EQ(music.playing(), folder.file("own.mid"));
}

// The settings file is Windows-1252: the folder would be stored as "??" and the tune lost.
TEST_F(FrmoracleTest, ATunePathOutsideTheSettingsCharactersIsRefused) {
    // The folder name holds characters the settings file cannot store, so the choice is refused
    // with a message naming them.
    const QString tune = folder.file(QString::fromUtf8("音楽/x.mid"));
    folder.write(QString::fromUtf8("音楽/x.mid"), "MThd");
    Frmoracle& w = open();
    const QByteArray settingsBefore = folder.read("opciones.ini");
    answerFileDialog(tune);
    w.MnuEliSound_Click();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].prompt,
              QString::fromUtf8("The path of the midi file can not contain \"音楽\"."));
    EXPECT_EQ(boxes[0].style, runtime::vbExclamation);
    EXPECT_EQ(boxes[0].title, "Error");
    EXPECT_EQ(readings::readingsState().archivoMidi, "");
    // The settings file keeps the bytes it had before the choice.
    EXPECT_EQ(folder.read("opciones.ini"), settingsBefore);
}

// A path of the given length in the program folder: folders of 99 characters, then the file.
static QString tunePathOfLength(const testing_support::TempProgramFolder& folder, int length) {
    // The path uses folders of 99 characters, 100 with the slash, while more than 100 characters
    // remain, then a name of t's ending in ".mid" that fills the rest.
    QString relative;
    // Room is the length less the program folder path and its slash. For a 20-character folder
    // path and a length of 255: room is 234, two folders take 200, and 30 t's plus ".mid" take the
    // last 34.
    const int room = length - static_cast<int>(folder.path().size()) - 1;
    while (room - relative.size() > 100) {
        relative += QString(99, QLatin1Char('d')) + QLatin1Char('/');
    }
    relative += QString(room - relative.size() - 4, QLatin1Char('t')) + QStringLiteral(".mid");
    folder.write(relative, "MThd");
    return folder.file(relative);
}

// The settings file gives back at most 254 characters of a value: a longer path would be read
// back cut, the path of no file, while the switch showed On.
TEST_F(FrmoracleTest, ATunePathLongerThanTheSettingsHoldIsRefused) {
    Frmoracle& w = open();
    const QString refusal =
        QStringLiteral("The path of the midi file can not be longer than 254 characters.");
    // Paths of 255 characters and more are refused, and neither the shared state nor the settings
    // change.
    for (const int length : {255, 256, 300}) {
        const QString tune = tunePathOfLength(folder, length);
        ASSERT_EQ(tune.size(), length);
        const QByteArray settingsBefore = folder.read("opciones.ini");
        testing_support::DrawnBoxes drawn;
        answerFileDialog(tune);
        w.MnuEliSound->trigger();
        ASSERT_EQ(drawn.shown.size(), 1U) << length;
        EXPECT_EQ(drawn.shown[0].text, refusal);
        EXPECT_EQ(drawn.shown[0].title, "Error");
        EXPECT_EQ(drawn.shown[0].icon, QMessageBox::Warning);
        EXPECT_EQ(readings::readingsState().archivoMidi, "") << length;
        EXPECT_EQ(folder.read("opciones.ini"), settingsBefore) << length;
    }

    // A path of exactly 254 characters is stored and read back whole from the settings file.
    const QString longest = tunePathOfLength(folder, 254);
    testing_support::DrawnBoxes drawn;
    answerFileDialog(longest);
    w.MnuEliSound->trigger();
    EXPECT_TRUE(drawn.shown.empty());
    EXPECT_EQ(shell::LeerValorIni(shell::kSeccionOpciones, "SongAmbient", shell::settingsFile()),
              longest)
        << "254 characters come back whole";
}

// Linux lets a file name hold a line break; the settings file keeps a value on one line.
TEST_F(FrmoracleTest, ATunePathWithALineBreakIsRefused) {
    Frmoracle& w = open();
    // A line feed, a carriage return and a tab in the file name are all refused with the same
    // message.
    for (const char* name : {"two\nlines.mid", "cr\rhere.mid", "tab\there.mid"}) {
        folder.write(QString::fromLatin1(name), "MThd");
        const QByteArray settingsBefore = folder.read("opciones.ini");
        testing_support::DrawnBoxes drawn;
        answerFileDialog(folder.file(QString::fromLatin1(name)));
        w.MnuEliSound->trigger();
        ASSERT_EQ(drawn.shown.size(), 1U) << name;
        EXPECT_EQ(drawn.shown[0].text, "The path of the midi file can not contain a line break or "
                                       "another control character.");
        EXPECT_EQ(drawn.shown[0].title, "Error");
        EXPECT_EQ(drawn.shown[0].icon, QMessageBox::Warning);
        // The message box is really drawn, not only queued.
        EXPECT_TRUE(drawn.shown[0].drawn);
        EXPECT_EQ(readings::readingsState().archivoMidi, "") << name;
        EXPECT_EQ(folder.read("opciones.ini"), settingsBefore) << name;
    }
}

TEST_F(FrmoracleTest, EachSuitTitleStandsOnOneLine) {
    Frmoracle& w = open();
    for (const char* name : {"LblEsp", "LblBas", "LblCop", "LblOr"}) {
        const QLabel* title = control(w, name);
        // Each title must not wrap, and its text width must fit the label's content width.
        EXPECT_FALSE(title->wordWrap()) << name;
        EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()),
                  title->contentsRect().width())
            << name << " is cut at its right";
    }
}

TEST_F(FrmoracleTest, StartMinimisedKeepsTheWindowInTheTray) {
    // Both the English and the Spanish true values start the window hidden in the tray while the
    // tune still plays.
    for (const QByteArray value : {"True", "Verdadero"}) {
        settings("Iniciar Minimizado=" + value + "\r\n");
        Frmoracle& w = open();
        EXPECT_FALSE(w.isVisible()) << value.constData();
        EXPECT_EQ(tray.iconCount(), 1);
        EXPECT_NE(music.playing(), "") << "the music plays in the tray as well";
        forms::Forms::instance().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
