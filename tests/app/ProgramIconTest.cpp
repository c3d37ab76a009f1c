// While the profile list or the compatibility window is open, no main window adds a second tray
// icon. A switch in that time must still leave the program its one icon, of the window switched
// to, or the program runs on with no icon and, once that window is closed, no window either.
#include "biorhythms/FrmCompaTab.h"
#include "biorhythms/FrmProfiles.h"
#include "biorhythms/frmBio.h"
#include "biorule/BioState.h"
#include "forms/Forms.h"
#include "runtime/MessageBox.h"
#include "runtime/SystemFormats.h"
#include "shell/ModuleForm.h"
#include "shell/ProgramEnd.h"
#include "shell/ShellState.h"
#include "support/FakeClock.h"
#include "support/FakeMusicPlayer.h"
#include "support/FakeShell.h"
#include "support/FakeSoundPlayer.h"
#include "support/FakeTimeZone.h"
#include "support/FakeTray.h"
#include "support/ProgramWindows.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using forms::Forms;
using shell::ModuleForm;

namespace {

const char* const kBio = "frmBio";
const char* const kList = "FrmProfiles";
const char* const kCompa = "FrmCompaTab";

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ModuleForm* module(const char* name) {
    return qobject_cast<ModuleForm*>(Forms::instance().find(QString::fromLatin1(name)));
}

template <class T> T* control(const char* window, const char* name) {
    forms::Form* w = Forms::instance().find(QString::fromLatin1(window));
    return w ? w->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

void click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

QAction* itemOf(const QMenu* menu, const QString& caption) {
    for (QAction* item : menu->actions()) {
        if (item->text() == caption) {
            return item;
        }
    }
    return nullptr;
}

// Clicks an item of a menu once it is open; an item with a submenu opens that. Returns the
// submenu.
QMenu* clickItem(QMenu* menu, const QString& caption) {
    if (!menu || !QTest::qWaitFor([menu] { return menu->isVisible(); })) {
        ADD_FAILURE() << "no menu open for " << caption.toStdString();
        return nullptr;
    }
    QAction* item = itemOf(menu, caption);
    if (!item) {
        ADD_FAILURE() << "no item " << caption.toStdString();
        return nullptr;
    }
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    return item->menu();
}

} // namespace

class ProgramIconTest : public testing::Test {
protected:
    void SetUp() override {
        testing_support::startWindowsAfresh();
        runtime::setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        shell::setProgramEnd([this] { ++programEnds; });
        runtime::setDialogScript(
            [](const runtime::DialogCall&, QString&) { return runtime::vbOK; });
        folder.write("bio.dat", "5,3,1980\r\n");
        folder.write("horabio.dat", "7,5\r\n");
        folder.write("biofinal.dat", "0,0,0\r\n");
        folder.write("perfiles.txt", "Ana,March/5/1980,7:05\r\nBea,July/18/1982,6:00\r\n");
        folder.write("opciones.ini", "[opciones]\r\nPerfil-Bio=Ana\r\nNombre secundario=Bea\r\n");
    }
    void TearDown() override {
        testing_support::unloadAllWindows();
        runtime::setDialogScript(nullptr);
        shell::setProgramEnd(nullptr);
    }

    // The Biorhythms window with the profile list ("Edit profiles") or the compatibility window
    // ("Compatibility") opened by its button.
    void biorhythmsWith(const char* profileWindow) {
        Forms::instance().load(QString::fromLatin1(kBio));
        click(control<QPushButton>(kBio, profileWindow == QLatin1String(kList) ? "XPButtonEdit"
                                                                               : "XPButtonCompa"));
        ASSERT_TRUE(Forms::instance().isLoaded(QString::fromLatin1(profileWindow)));
    }
    // Its Exit button, or the compatibility window's "Exit" tab.
    void closeProfileWindow(const char* profileWindow) {
        if (profileWindow == QLatin1String(kList)) {
            click(control<QPushButton>(kList, "CmdExit"));
        } else {
            auto* tabs = control<QTabBar>(kCompa, "SSTab1");
            ASSERT_NE(tabs, nullptr);
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        }
        settle();
        ASSERT_FALSE(Forms::instance().isLoaded(QString::fromLatin1(profileWindow)));
    }

    // The window whose icon is in the tray; fails unless there is exactly one icon.
    ModuleForm* iconWindow() {
        if (tray.iconCount() != 1) {
            ADD_FAILURE() << tray.iconCount() << " icons in the tray";
            return nullptr;
        }
        auto* icon = dynamic_cast<QObject*>(tray.icons.begin()->first.first);
        return icon ? qobject_cast<ModuleForm*>(icon->parent()) : nullptr;
    }
    // The tray menu of the window with the icon.
    QMenu* trayMenu() {
        ModuleForm* w = iconWindow();
        return w ? w->MnuIcon : nullptr;
    }
    // A right click on the icon, then "Go to..." and the caption, as the user clicks them.
    void goTo(const QString& caption) {
        ModuleForm* w = iconWindow();
        ASSERT_NE(w, nullptr);
        tray.rightClick();
        clickItem(clickItem(w->MnuIcon, w->MnuIr->title()), caption); // "Go to..." or "Ir a..."
        settle();
    }
    // One icon, of `window`, which is shown.
    void expectShownWithTheIcon(const char* window) {
        ASSERT_NE(module(window), nullptr) << window;
        EXPECT_EQ(iconWindow(), module(window)) << window;
        EXPECT_TRUE(module(window)->isVisible()) << window;
    }
    // The window is closed with its close box and comes back with a click on the icon.
    void expectBackFromTheIcon(const char* window) {
        ASSERT_NE(module(window), nullptr) << window;
        module(window)->close();
        EXPECT_FALSE(module(window)->isVisible()) << window;
        ASSERT_EQ(iconWindow(), module(window)) << window;
        tray.send(platform::WM_LBUTTONUP);
        EXPECT_TRUE(module(window)->isVisible()) << window;
    }

    testing_support::TempProgramFolder folder;
    testing_support::FakeTray tray;
    testing_support::FakeSoundPlayer sound;
    testing_support::FakeMusicPlayer music;
    testing_support::FakeShell desktop;
    testing_support::FakeTimeZone zone{0, 0, 0};
    testing_support::FakeClock clock{runtime::makeDateTime({2016, 7, 24, 12, 0, 0})};
    int programEnds = 0;
};

TEST_F(ProgramIconTest, AGoToWhileAProfileWindowIsOpenLeavesTheTargetItsIcon) {
    struct Target {
        const char* caption; // on the Biorhythms window's tray menu
        const char* window;
    };
    const Target targets[] = {{"Names", "FrmName"},
                              {"Oracle", "Frmoracle"},
                              {"Card of Day", "FrmCartaDia"},
                              {"Another Day", "FrmCalendar"},
                              {"Numbers", "frmVelarcana"}};
    for (const char* profileWindow : {kList, kCompa}) {
        for (const Target& t : targets) {
            for (const bool closedFirst : {true, false}) {
                SCOPED_TRACE(std::string(profileWindow) + " open, to " + t.caption +
                             (closedFirst ? ", closed before the target hides"
                                          : ", closed after the target hides"));
                biorhythmsWith(profileWindow);
                goTo(QString::fromLatin1(t.caption));
                EXPECT_FALSE(Forms::instance().isLoaded(QString::fromLatin1(kBio)));
                EXPECT_TRUE(Forms::instance().isLoaded(QString::fromLatin1(profileWindow)));
                expectShownWithTheIcon(t.window);
                if (closedFirst) {
                    closeProfileWindow(profileWindow);
                }
                module(t.window)->close();
                EXPECT_EQ(tray.iconCount(), 1);
                if (!closedFirst) {
                    closeProfileWindow(profileWindow);
                }
                expectBackFromTheIcon(t.window);
                Forms::instance().reset();
                settle();
            }
        }
    }
}

// "Go to..." from every main window in turn while the profile window stays open, back to the
// Biorhythms window, and "Exit" while it is still open.
TEST_F(ProgramIconTest, EveryMainWindowHandsItsIconOnWhileAProfileWindowIsOpen) {
    const std::pair<const char*, const char*> hops[] = {
        {"Oracle", "Frmoracle"},        {"Names", "FrmName"},           {"Numbers", "frmVelarcana"},
        {"Card of Day", "FrmCartaDia"}, {"Another Day", "FrmCalendar"}, {"Biorhythms", kBio}};
    for (const char* profileWindow : {kList, kCompa}) {
        SCOPED_TRACE(profileWindow);
        programEnds = 0;
        biorhythmsWith(profileWindow);
        for (const auto& [caption, window] : hops) {
            goTo(QString::fromLatin1(caption));
            expectShownWithTheIcon(window);
            EXPECT_EQ(Forms::instance().loaded().size(), 2) << "the window and " << profileWindow;
        }
        expectBackFromTheIcon(kBio);
        QMenu* menu = trayMenu();
        tray.rightClick();
        clickItem(menu, QStringLiteral("Exit"));
        settle();
        EXPECT_EQ(programEnds, 1);
        EXPECT_TRUE(Forms::instance().loaded().isEmpty());
        EXPECT_EQ(tray.iconCount(), 0);
        shell::resetShellState();
        shell::shellState().modoMinimizar = "systray";
    }
}

// A choice in the compatibility window after the Biorhythms window has gone loads that window
// again, behind the window with the icon, which keeps the only icon. Whatever the user switches
// to next from either of them has the icon then.
TEST_F(ProgramIconTest, TheBiorhythmsWindowLoadedAgainByTheCompatibilityWindowAddsNoSecondIcon) {
    struct Case {
        const char* from; // the window whose menu switches next
        const char* caption;
        const char* to;
    };
    const Case cases[] = {
        {"Frmoracle", "Biorhythms", kBio}, // the tray menu of the window with the icon
        {kBio, "...Names", "FrmName"},     // the Biorhythms window's own menu
    };
    for (const bool closedFirst : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.from) + " to " + c.to +
                         (closedFirst ? ", compatibility window closed" : ""));
            biorhythmsWith(kCompa);
            goTo(QStringLiteral("Oracle"));
            auto* list = control<QListWidget>(kCompa, "ListProfiles");
            ASSERT_NE(list, nullptr);
            list->scrollToItem(list->item(0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(0)).center());
            settle();
            ASSERT_NE(module(kBio), nullptr) << "loaded again";
            EXPECT_TRUE(module(kBio)->isVisible());
            expectShownWithTheIcon("Frmoracle");
            if (closedFirst) {
                closeProfileWindow(kCompa);
            }
            if (c.from == QLatin1String(kBio)) {
                auto* menu = module(kBio)->findChild<QMenu*>(QStringLiteral("MnuGo"));
                ASSERT_NE(menu, nullptr);
                QTest::mouseClick(module(kBio), Qt::RightButton, {}, QPoint(5, 5));
                clickItem(menu, QString::fromLatin1(c.caption));
                settle();
            } else {
                goTo(QString::fromLatin1(c.caption));
            }
            EXPECT_FALSE(Forms::instance().isLoaded(QString::fromLatin1(c.from)));
            expectShownWithTheIcon(c.to);
            expectBackFromTheIcon(c.to);
            Forms::instance().reset();
            settle();
        }
    }
}

// The profile list and the compatibility window open together: closing the list leaves the
// compatibility window open, and a choice in it still loads the Biorhythms window again without
// a second icon.
TEST_F(ProgramIconTest, ClosingOneOfTwoProfileWindowsStillKeepsOutASecondIcon) {
    biorhythmsWith(kList);
    click(control<QPushButton>(kBio, "XPButtonCompa"));
    ASSERT_TRUE(Forms::instance().isLoaded(QString::fromLatin1(kCompa)));
    goTo(QStringLiteral("Oracle"));
    closeProfileWindow(kList);
    auto* list = control<QListWidget>(kCompa, "ListProfiles");
    ASSERT_NE(list, nullptr);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    settle();
    ASSERT_NE(module(kBio), nullptr) << "loaded again";
    expectShownWithTheIcon("Frmoracle");

    closeProfileWindow(kCompa);
    goTo(QStringLiteral("Biorhythms"));
    expectShownWithTheIcon(kBio);
}
