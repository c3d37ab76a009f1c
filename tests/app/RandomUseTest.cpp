// The real windows driven at random, as a user can drive them, from a seed. After every action
// what must always hold is checked: the program can be reached (its tray icon, or a window on
// the taskbar where no tray exists), it never shows two icons, and no load is left half done.
// Under the sanitizers any use of a window after it is gone fails the run as well.
//
// VELARCANA_RANDOM_SEED and VELARCANA_RANDOM_ACTIONS choose the run (a short one by default);
// VELARCANA_RANDOM_SECONDS ends it earlier; VELARCANA_RANDOM_LOG=1 prints every action at the
// end. A failure tells the seed and the actions that led
// there. scripts/random-use.sh runs long ones.
#include "RandomUser.h"

#include "app/StartProgram.h"
#include "app/Windows.h"
#include "biorule/BioState.h"
#include "forms/Forms.h"
#include "moon/MoonState.h"
#include "readings/ReadingsState.h"
#include "runtime/DateValue.h"
#include "runtime/MessageBox.h"
#include "runtime/SystemFormats.h"
#include "shell/ModuleForm.h"
#include "shell/Notif.h"
#include "shell/ProgramEnd.h"
#include "shell/ShellState.h"
#include "support/EnvironmentVariable.h"
#include "support/FakeClock.h"
#include "support/FakeEventSoundPlayer.h"
#include "support/FakeMusicPlayer.h"
#include "support/FakeScreen.h"
#include "support/FakeShell.h"
#include "support/FakeSoundPlayer.h"
#include "support/FakeTimeZone.h"
#include "support/FakeTray.h"
#include "support/TempProgramFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

using forms::Forms;

namespace {

// Used when VELARCANA_RANDOM_SEED is unset or not a whole number; the same seed gives the same run
// of choices.
constexpr std::uint32_t kDefaultSeed = 11;
constexpr int kDefaultActions = 300;
// The report prints only this many of the last action lines; with 400 lines logged, the first 250
// are left out and their count is said instead.
constexpr int kActionsShown = 150; // of a failed run, the last ones

// Each of these is linked from the program's folder into the temporary one in SetUp, so the
// windows find their images, texts, sounds and help in the folder the test gives them.
const char* const kDataFolders[] = {"imagenes",    "imagenes2",    "imagenes3",    "amenores",
                                    "textos",      "mtextos",      "signos",       "sigtxt",
                                    "lunagif",     "fechas-db",    "Url.wav",      "boop.wav",
                                    "Trumpet.wav", "ambiente.mid", "Velarcana.chm"};

// Reads an environment variable as an integer; when it is unset or does not parse (empty, "abc"),
// toLongLong reports failure and the fallback is used.
long long setting(const char* name, long long fallback) {
    bool ok = false;
    const long long value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

// Pending events go first because handling them can post deleteLater calls; the deferred deletes
// then run, so windows an action closed are gone before the rules are checked.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The windows' "Go to..." targets and the start window settings.
const char* const kStartWindows[] = {"",        "Another Day...", "Oracle",     "Names",
                                     "Numbers", "Biorhythms",     "Card of Day"};

} // namespace

class RandomUseTest : public testing::Test {
protected:
    // A slide time of 0 lets notifications finish at once, and the program-end hook only counts
    // ends, so "Exit" does not end the test process.
    void SetUp() override {
        shell::Notif::setSlideDuration(0);
        shell::setProgramEnd([this] { ++programEnds; });
        runtime::setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        app::registerWindows();
        // On a link failure the file is simply missing, which the windows meet as a user's folder
        // would present it.
        for (const char* data : kDataFolders) {
            QFile::link(QStringLiteral(VELARCANA_PROGRAM_DIR "/") + data, folder.file(data));
        }
    }
    // Unloads whatever the last session left and puts back the global hooks and the default slide
    // time for the tests that follow.
    void TearDown() override {
        Forms::instance().reset();
        settle();
        runtime::setDialogScript(nullptr);
        shell::setProgramEnd(nullptr);
        shell::Notif::setSlideDuration(shell::Notif::kDefaultSlideMs);
    }

    // A new start of the program with settings, files and a desktop of the user's choosing.
    void startSession(RandomUser& user) {
        // The previous session's windows and each module's state are cleared first, so the new
        // opciones.ini is what the program reads on its start.
        Forms::instance().reset();
        settle();
        shell::resetShellState();
        biorhythms::resetBioState();
        moon::resetMoonState();
        readings::resetReadingsState();
        // A 0 means no tray at all; 1 or 2 make the tray a StatusNotifierItem host; any other
        // value leaves an XEmbed tray.
        const int trayKind = user.pick(10);
        tray.available = trayKind != 0;
        tray.statusNotifierHost = trayKind == 1 || trayKind == 2;
        const QByteArray start = kStartWindows[user.pick(std::size(kStartWindows))];
        // Returns one of the listed values, chosen by the user's pick as an index into the list.
        const auto oneOf = [&user](std::initializer_list<const char*> values) {
            return QByteArray(values.begin()[user.pick(static_cast<int>(values.size()))]);
        };
        // The literal is split after \xf3 because a hex escape would also swallow the following
        // "d", a hex digit. Empty profile names are among the choices.
        const QByteArray ini =
            "[opciones]\r\nM\xf3"
            "dulo Inicial=" +
            start + "\r\nIniciar Minimizado=" + oneOf({"False", "True", "Verdadero"}) +
            "\r\nMinimizar=" + oneOf({"systray", "toolbar"}) +
            "\r\nDesactivar Tooltips=" + oneOf({"ToolTips on", "ToolTips off"}) +
            "\r\nEstilo Tooltips=" + oneOf({"windows xp", "personal"}) +
            "\r\nBackground Sound=" + oneOf({"SiBgSound", "NoBgSound"}) +
            "\r\nModo Silencioso=" + oneOf({"mudo", "nomudo"}) +
            "\r\nMute cod=" + oneOf({"nomuted", "muted"}) +
            "\r\nNivel Alertas=" + oneOf({"None", "Only actual situation", "Maximum"}) +
            "\r\ntipocartas=" + oneOf({"marsellaone", "marsellaclass", "oldones"}) +
            "\r\nTirada=" + oneOf({"real", "simple"}) +
            "\r\nPerfil-Bio=" + oneOf({"Ana", "Bea", ""}) +
            "\r\nNombre secundario=" + oneOf({"Bea", "Ana", ""}) +
            "\r\nDibujar secundario=" + oneOf({"1", "0"}) + "\r\n";
        folder.write("opciones.ini", ini);
        folder.write("bio.dat", user.chance(70) ? "5,3,1980\r\n" : "1,1,1900\r\n");
        folder.write("horabio.dat", "7,5\r\n");
        const QByteArray profiles[] = {"", "Ana,March/5/1980,7:05\r\n",
                                       "Ana,March/5/1980,7:05\r\nBea,July/18/1982,6:00\r\n"};
        // No profiles, one, or two, chosen at random.
        folder.write("perfiles.txt", profiles[user.pick(3)]);
        // The day stops at 28 so that the date exists in every month.
        clock.set(runtime::makeDateTime({2016 + user.pick(15), 1 + user.pick(12), 1 + user.pick(28),
                                         user.pick(24), user.pick(60), user.pick(60)}));
        // The start line goes into the action log, so a failure report shows the tray kind, date
        // and settings of the session it happened in.
        user.note(QStringLiteral("start: %1, %2 | %3")
                      .arg(!tray.available           ? QStringLiteral("no tray")
                           : tray.statusNotifierHost ? QStringLiteral("StatusNotifierItem tray")
                                                     : QStringLiteral("XEmbed tray"),
                           runtime::generalDateText(clock.now()),
                           QString::fromLatin1(ini).simplified()));
        app::startProgram();
    }

    // The rule the program broke, or "" when it holds them all.
    QString brokenRule() {
        // Two icons are a fault even after "Exit", so this check comes before the check for an
        // ended program.
        if (tray.iconCount() > 1) {
            return QStringLiteral("%1 icons in the tray").arg(tray.iconCount());
        }
        // A load still marked as running after settle() counts as one left half done.
        if (shell::shellState().cargandoForm) {
            return QStringLiteral("a load never ended: no tray tooltip will show again");
        }
        // "Exit" ends the process: main windows that refused their unload go with it.
        if (ended()) {
            return QString();
        }
        // Only loaded windows that are main windows count toward reaching the program.
        QList<shell::ModuleForm*> mains;
        for (forms::Form* form : Forms::instance().loaded()) {
            if (auto* main = qobject_cast<shell::ModuleForm*>(form)) {
                mains << main;
            }
        }
        if (mains.isEmpty()) {
            return QStringLiteral("the program runs with no main window");
        }
        if (tray.available) {
            if (tray.iconCount() == 0) {
                return QStringLiteral("the program runs with no tray icon");
            }
            // The first icon in the fake tray's map is the only one by now; its Qt parent is the
            // main window that owns it.
            auto* icon = dynamic_cast<QObject*>(tray.icons.begin()->first.first);
            auto* owner = icon ? qobject_cast<shell::ModuleForm*>(icon->parent()) : nullptr;
            if (!mains.contains(owner)) {
                return QStringLiteral("the tray icon belongs to no loaded main window");
            }
            return QString();
        }
        // With no tray, one visible main window is enough for the program to be reached from the
        // taskbar.
        for (const shell::ModuleForm* main : mains) {
            if (main->isVisible()) {
                return QString();
            }
        }
        return QStringLiteral("no tray and no main window on the taskbar");
    }

    // endsSeen is set to programEnds when a session starts, so this is true only after an end
    // within the current session.
    bool ended() const { return programEnds > endsSeen; }

    // The replay line repeats the seed and the number of actions done, which reruns the same
    // choices and stops right after the failing action.
    static std::string report(std::uint32_t seed, int done, const QString& fault,
                              const QStringList& actions) {
        std::string text = "Random use broke a rule after action " + std::to_string(done) +
                           " of seed " + std::to_string(seed) + ": " + fault.toStdString() +
                           "\nReplay: VELARCANA_RANDOM_SEED=" + std::to_string(seed) +
                           " VELARCANA_RANDOM_ACTIONS=" + std::to_string(done) +
                           " tests/app/test_random_use\n";
        const qsizetype from = std::max<qsizetype>(0, actions.size() - kActionsShown);
        if (from > 0) {
            text += "(the first " + std::to_string(from) + " lines left out)\n";
        }
        for (qsizetype i = from; i < actions.size(); ++i) {
            text += actions.at(i).toStdString() + "\n";
        }
        return text;
    }

    testing_support::TempProgramFolder folder;
    testing_support::FakeTray tray;
    testing_support::FakeSoundPlayer sound;
    testing_support::FakeMusicPlayer music;
    testing_support::FakeEventSoundPlayer eventSound;
    testing_support::FakeShell desktop;
    testing_support::FakeTimeZone zone{0, 0, 0};
    testing_support::FakeScreen screen{3};
    testing_support::FakeClock clock{runtime::makeDateTime({2016, 7, 24, 12, 0, 0})};
    QTemporaryDir config;
    // Uses config.path(), so config must stay declared before it; any autostart entry the program
    // writes lands in that temporary folder.
    const testing_support::EnvironmentVariable autostart{"XDG_CONFIG_HOME", config.path()};
    int programEnds = 0;
    int endsSeen = 0;
};

TEST_F(RandomUseTest, TheProgramCanAlwaysBeReachedAndNeverShowsTwoIcons) {
    const auto seed = static_cast<std::uint32_t>(setting("VELARCANA_RANDOM_SEED", kDefaultSeed));
    const long long count = setting("VELARCANA_RANDOM_ACTIONS", kDefaultActions);
    // A negative value, the default, puts no time limit on the run.
    const long long seconds = setting("VELARCANA_RANDOM_SECONDS", -1);
    RandomUser user(seed, tray, clock);
    // Every message box or input the program opens is answered by the random user, so dialogs
    // never block the run.
    runtime::setDialogScript([&user](const runtime::DialogCall& call, QString& typed) {
        return user.answer(call, typed);
    });
    QElapsedTimer elapsed;
    elapsed.start();
    int sessions = 0;
    int done = 0;
    // Ends after the requested number of actions, or earlier once the time limit has passed.
    for (; done < count && (seconds < 0 || elapsed.elapsed() < seconds * 1000); ++done) {
        // A loop rather than an if: a new start can itself end the program (through an answered
        // dialog, for example), and it is started again until a session is running.
        while (sessions == 0 || ended()) {
            endsSeen = programEnds;
            ++sessions;
            startSession(user);
            settle();
        }
        user.act();
        settle();
        const QString fault = brokenRule();
        // done + 1 counts the failing action, so VELARCANA_RANDOM_ACTIONS set to it replays up to
        // that action and no further.
        if (!fault.isEmpty()) {
            FAIL() << report(seed, done + 1, fault, user.actions());
        }
    }
    if (!qEnvironmentVariableIsEmpty("VELARCANA_RANDOM_LOG")) {
        std::cout << user.actions().join(QLatin1Char('\n')).toStdString() << std::endl;
    }
    // The summary prints on every finished run, showing how many actions and restarts the seed
    // covered.
    std::cout << "seed " << seed << ": " << done << " actions, " << sessions << " starts, "
              << elapsed.elapsed() / 1000 << " s" << std::endl;
}
