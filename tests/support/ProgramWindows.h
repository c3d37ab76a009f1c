#pragma once

#include <QStringList>

namespace forms {
class Form;
}

namespace testing_support {

class TempProgramFolder;

// The program's shared state as it starts, its windows registered, notices up at once and a
// window that goes to the tray hidden there.
void startWindowsAfresh();

// Unloads every window and lets those deleted go; notices slide again.
void unloadAllWindows();

// A user born on 15 June 1980 at 9:05, with no countdown date.
void writeBirthData(TempProgramFolder& folder);

// The six main windows, Options and About, by their names.
QStringList mainWindowsOptionsAndAbout();

// The window by its name, loaded as the program loads it (Options and About through their own
// load); nullptr, and a failure, when it does not load.
forms::Form* loadWindow(const QString& name);

} // namespace testing_support
