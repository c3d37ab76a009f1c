#pragma once

#include "runtime/MessageBox.h"

#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <random>

class QMenu;

namespace testing_support {
class FakeClock;
class FakeTray;
} // namespace testing_support

// A user at random: seeded choices among what the program offers at that moment (the tray icon
// and its menu, the windows on screen with their controls and menus, keys, the close box,
// minimising, boxes answered, time passing). Every action is written down, so that a run that
// goes wrong can be told and replayed from its seed.
class RandomUser {
public:
    RandomUser(std::uint32_t seed, testing_support::FakeTray& tray,
               testing_support::FakeClock& clock);
    ~RandomUser();
    RandomUser(const RandomUser&) = delete;
    RandomUser& operator=(const RandomUser&) = delete;

    // One action of the user, written down.
    void act();
    // Answers a box as the user would, at random; now and then the user first does something
    // with the tray icon while the box is open.
    int answer(const runtime::DialogCall& call, QString& typed);

    int pick(int count);
    bool chance(int percent);
    void note(const QString& what);
    // A line about the action being told.
    void detail(const QString& what);
    const QStringList& actions() const { return m_actions; }

private:
    using Action = std::function<void()>;
    struct Choice {
        int weight;
        Action action;
    };

    void choose(const std::vector<Choice>& choices);

    void clickTrayIcon();
    void useTrayMenu();
    void hoverTrayIcon();
    void clickControl();
    void rightClickWindow();
    void useMenuBar();
    void pressKey();
    void typeText();
    void closeWindow();
    void minimiseWindow();
    void restoreWindow();
    void waitAWhile();
    void letTimePass();
    void actWhileBusy();

    bool trayReachable() const;
    QWidget* someWindow();
    // Clicks items of an open menu down to one without a submenu; `path` tells the way.
    void clickThrough(QMenu* menu, QString path);
    void triggerThrough(QMenu* menu, QString path);
    void answerWaitingWindows();
    void closePopups();

    std::mt19937 m_random;
    testing_support::FakeTray& m_tray;
    testing_support::FakeClock& m_clock;
    QStringList m_actions;
    QTimer m_dialogWatch;
    QPointer<QWidget> m_seenPopup; // up at the last tick of the watch
    bool m_inMenu = false;         // a menu of this user's is opening
    int m_boxDepth = 0;
    int m_depth = 0; // of the action being told: one within another is told indented
    struct Nested {
        explicit Nested(int& depth) : m_depth(depth) { ++m_depth; }
        ~Nested() { --m_depth; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;
        int& m_depth;
    };
    int m_done = 0;
    QString m_number; // goes before the next note: the number of the action it tells
};
