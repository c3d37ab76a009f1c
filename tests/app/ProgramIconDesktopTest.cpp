// On a real XEmbed tray (trayer on a private X server under xfwm4, which keeps the windows off its
// panel), used with the real pointer: a switch from the Biorhythms window while its profile list
// is open docks exactly one icon, which brings the window switched to back after its close box,
// also once the profile list is closed.
#include "support/tray/ProgramInTray.h"
#include "support/tray/XEmbedTray.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// How long a window keeps its place before it counts as placed.
constexpr int kPlacedMs = 300;

// Qt's icon windows docked in the tray and shown there.
int dockedIcons() {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("QSystemTrayIconSys") && window->isVisible()) {
            const XWindowInfo info = xWindowInfo(window->winId());
            count += info.viewable && info.embedded ? 1 : 0;
        }
    }
    return count;
}

// The one docked icon's place on the screen, once the tray has laid it out; empty when none is
// docked or more are.
QRect theDockedIcon() {
    const QRect rect = laidOutTrayIcon();
    return dockedIcons() == 1 ? rect : QRect();
}

// Once its window is on the screen where the window manager put it.
bool clickOn(QWidget* widget, QPoint at) {
    QWidget* window = widget->window();
    if (!QTest::qWaitForWindowExposed(window, kDesktopDeadlineMs)) {
        return false;
    }
    QElapsedTimer still;
    still.start();
    QPoint place = window->mapToGlobal(QPoint());
    (void)QTest::qWaitFor(
        [&] {
            if (window->mapToGlobal(QPoint()) != place) {
                place = window->mapToGlobal(QPoint());
                still.start();
            }
            return still.elapsed() >= kPlacedMs;
        },
        kDesktopDeadlineMs);
    return clickAt(widget->mapToGlobal(at), 1);
}

// A click on a menu item once the menu is up; returns the item's submenu.
QMenu* clickItem(QMenu* menu, const QString& caption) {
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, kDesktopDeadlineMs)) {
        ADD_FAILURE() << "the menu for " << caption.toStdString() << " did not open";
        return nullptr;
    }
    for (QAction* item : menu->actions()) {
        if (item->text() == caption) {
            EXPECT_TRUE(clickOn(menu, menu->actionGeometry(item).center()));
            return item->menu();
        }
    }
    ADD_FAILURE() << "no item " << caption.toStdString();
    return nullptr;
}

} // namespace

class ProgramIconDesktopTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tray.ready()) << "trayer did not take the tray";
        program.folder.write("perfiles.txt", "Ana,March/1/1980,0:00\r\n");
        ASSERT_NE(program.start(), nullptr);
    }

    // A right click on the icon, then "Go to..." and the caption; true once `target` is shown.
    bool goTo(const char* caption, const char* target) {
        const QRect icon = theDockedIcon();
        shell::ModuleForm* from = iconWindow();
        if (icon.isEmpty() || !from || !clickAt(icon.center(), 3)) {
            return false;
        }
        if (QMenu* targets = clickItem(from->MnuIcon, QStringLiteral("Go to..."))) {
            clickItem(targets, QString::fromLatin1(caption));
        }
        return QTest::qWaitFor(
            [target] {
                const shell::ModuleForm* shown = ProgramInTray::mainWindow(target);
                return shown && shown->isVisible();
            },
            kDesktopDeadlineMs);
    }
    // The main window whose icon is in the tray.
    static shell::ModuleForm* iconWindow() {
        for (const char* name : {"frmVelarcana", "frmBio", "Frmoracle"}) {
            shell::ModuleForm* window = ProgramInTray::mainWindow(name);
            if (window && window->ctxSysTray1->iconInTray()) {
                return window;
            }
        }
        return nullptr;
    }

    Trayer tray; // up before the program starts, as a desktop's panel is
    ProgramInTray program{runtime::makeDateTime({2021, 5, 26, 10, 30, 0})};
};

TEST_F(ProgramIconDesktopTest, ASwitchWhileTheProfileListIsOpenDocksOneIconOfTheTarget) {
    ASSERT_TRUE(goTo("Biorhythms", "frmBio"));
    shell::ModuleForm* bio = ProgramInTray::mainWindow("frmBio");
    auto* edit = bio->findChild<QPushButton*>(QStringLiteral("XPButtonEdit"));
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(clickOn(edit, edit->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return forms::Forms::instance().isLoaded(QStringLiteral("FrmProfiles")); },
        kDesktopDeadlineMs))
        << "the profile list did not open";

    ASSERT_TRUE(goTo("Oracle", "Frmoracle"));
    shell::ModuleForm* oracle = ProgramInTray::mainWindow("Frmoracle");
    EXPECT_FALSE(theDockedIcon().isEmpty()) << dockedIcons() << " icons docked";
    EXPECT_EQ(iconWindow(), oracle);

    oracle->close();
    auto* exit = forms::Forms::instance()
                     .find(QStringLiteral("FrmProfiles"))
                     ->findChild<QPushButton*>(QStringLiteral("CmdExit"));
    ASSERT_TRUE(clickOn(exit, exit->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return !forms::Forms::instance().isLoaded(QStringLiteral("FrmProfiles")); },
        kDesktopDeadlineMs));
    ASSERT_FALSE(oracle->isVisible());
    const QRect icon = theDockedIcon();
    ASSERT_FALSE(icon.isEmpty()) << dockedIcons() << " icons docked";
    ASSERT_TRUE(clickAt(icon.center(), 1));
    EXPECT_TRUE(QTest::qWaitFor([oracle] { return oracle->isVisible(); }, kDesktopDeadlineMs))
        << "the Oracle window did not come back";
}
