/*
 * Test helpers that set the program's shared state back to its start, write a user's birth data
 * into a temporary program folder, and load windows by name. startWindowsAfresh and
 * unloadAllWindows bracket a test. The first sets the notice slide time to zero and the second
 * puts the default back, so call them in that order around each test. loadWindow takes About and
 * Options through their typed get and every other window through load by name.
 */
#include "support/ProgramWindows.h"

#include "app/Windows.h"
#include "biorule/BioState.h"
#include "forms/Forms.h"
#include "moon/MoonState.h"
#include "readings/ReadingsState.h"
#include "shell/FrmOptions.h"
#include "shell/Notif.h"
#include "shell/ShellState.h"
#include "shell/WindowNames.h"
#include "shell/frmAbout.h"
#include "support/TempProgramFolder.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace testing_support {

void startWindowsAfresh() {
    shell::resetShellState();
    biorhythms::resetBioState();
    readings::resetReadingsState();
    moon::resetMoonState();
    shell::shellState().modoMinimizar = "systray";
    shell::Notif::setSlideDuration(0);
    app::registerWindows();
}

void unloadAllWindows() {
    forms::Forms::instance().reset();
    // Objects scheduled with deleteLater go only when DeferredDelete events are delivered, so this
    // makes the unloaded windows actually go before the next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shell::Notif::setSlideDuration(shell::Notif::kDefaultSlideMs);
}

void writeBirthData(TempProgramFolder& folder) {
    folder.write("bio.dat", "15,6,1980\r\n");
    folder.write("horabio.dat", "9,5\r\n");
    folder.write("biofinal.dat", "0,0,0\r\n");
}

QStringList mainWindowsOptionsAndAbout() {
    return {shell::kFrmCartaDia,
            shell::kFrmCalendar,
            shell::kFrmVelarcana,
            shell::kFrmName,
            shell::kFrmoracle,
            shell::kFrmBio,
            QString::fromLatin1(shell::FrmOptions::kName),
            QString::fromLatin1(shell::frmAbout::kName)};
}

forms::Form* loadWindow(const QString& name) {
    forms::Forms& windows = forms::Forms::instance();
    // About and Options are not loaded by name; they go through Forms' typed get, as the program
    // loads them.
    forms::Form* window =
        name == QLatin1String(shell::frmAbout::kName)     ? windows.get<shell::frmAbout>()
        : name == QLatin1String(shell::FrmOptions::kName) ? windows.get<shell::FrmOptions>()
                                                          : windows.load(name);
    if (window == nullptr) {
        // ADD_FAILURE records a failure without ending the test, so callers still get nullptr back
        // and must check it before use.
        ADD_FAILURE() << name.toStdString() << " did not load";
    }
    return window;
}

} // namespace testing_support
