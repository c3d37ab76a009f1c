/*
 * Drives the program as a seeded random user, one action per call to act(), and keeps a written
 * line for each thing done. act() first closes popups left open, then numbers the action and lets
 * choose() draw one weighted action among those the screen offers at that moment; tray actions
 * weigh only when exactly one icon is available. Each action calls note() or detail(), indented
 * through Nested by how deep it sits inside another action. A timer started in the constructor
 * answers modal dialogs and lingering popups that run their own event loops. answer() replies to
 * message and input boxes. Window lists are sorted by name, so a seed always makes the same
 * choices.
 */
#include "RandomUser.h"

#include "forms/Form.h"
#include "runtime/DateValue.h"
#include "support/FakeClock.h"
#include "support/FakeTray.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <utility>

namespace {

// How long clickThrough waits for a menu to show before it notes that the menu did not open.
constexpr int kMenuOpenMs = 2000;
// Tick of the watch timer; a popup has to be seen at two ticks in a row, so it is up for about 50
// ms or more, before it is answered.
constexpr int kDialogWatchMs = 50;

// Forms go by their form name, other objects by objectName, or by class name when that is empty;
// this string is both the sort key and the name in the log.
QString nameOf(const QObject* object) {
    if (const auto* form = qobject_cast<const forms::Form*>(object)) {
        return form->formName();
    }
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

// Drops mnemonic ampersands, so "E&xit" compares equal to "Exit" and reads plainly in the log.
QString plain(QString text) {
    return text.remove(QLatin1Char('&'));
}

QList<QAction*> usableItems(const QMenu* menu) {
    QList<QAction*> items;
    for (QAction* item : menu->actions()) {
        if (item->isVisible() && item->isEnabled() && !item->isSeparator()) {
            items << item;
        }
    }
    return items;
}

// The program's windows on screen, in an order of their names: Qt lists them in no fixed order,
// and a seed must replay the same choices.
QList<QWidget*> shownWindows() {
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<forms::Form*>(window) && window->isVisible()) {
            windows << window;
        }
    }
    std::sort(windows.begin(), windows.end(),
              [](const QWidget* a, const QWidget* b) { return nameOf(a) < nameOf(b); });
    return windows;
}

// Zero-sized widgets are left out, and so are menus and menu bars, which rightClickWindow and
// useMenuBar reach by their own paths.
bool usable(const QWidget* widget) {
    return widget->isVisible() && widget->isEnabled() && !widget->rect().isEmpty() &&
           !qobject_cast<const QMenu*>(widget) && !qobject_cast<const QMenuBar*>(widget);
}

// As typed on a keyboard: letters that QTest knows no key of come as text.
void typeInto(QWidget* widget, const QString& text) {
    // A key can close the widget (Return in a dialog, for example); the QPointer stops typing as
    // soon as the widget is gone.
    const QPointer<QWidget> alive(widget);
    for (const QChar c : text) {
        if (!alive) {
            return;
        }
        // ASCII goes through keyClick as a real key; any other letter is sent with Key_unknown and
        // carries only its text.
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, static_cast<char>(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
};

// No Menu key and no Shift+F10: a text box's context menu runs a loop of its own.
const Key kKeys[] = {
    {Qt::Key_Tab, Qt::NoModifier},    {Qt::Key_Backtab, Qt::ShiftModifier},
    {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::NoModifier},
    {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier},
    {Qt::Key_Up, Qt::NoModifier},     {Qt::Key_Down, Qt::NoModifier},
    {Qt::Key_Left, Qt::NoModifier},   {Qt::Key_Right, Qt::NoModifier},
    {Qt::Key_PageUp, Qt::NoModifier}, {Qt::Key_PageDown, Qt::NoModifier},
    {Qt::Key_Home, Qt::NoModifier},   {Qt::Key_End, Qt::NoModifier},
    {Qt::Key_Delete, Qt::NoModifier}, {Qt::Key_Backspace, Qt::NoModifier},
    {Qt::Key_F1, Qt::NoModifier},     {Qt::Key_F, Qt::AltModifier},
    {Qt::Key_V, Qt::AltModifier},     {Qt::Key_S, Qt::AltModifier},
    {Qt::Key_H, Qt::AltModifier},     {Qt::Key_A, Qt::NoModifier},
    {Qt::Key_7, Qt::NoModifier},      {Qt::Key_Comma, Qt::NoModifier},
    {Qt::Key_Slash, Qt::NoModifier},  {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier},
};

// Texts for typing and for input boxes: empty, blanks, signs, separators, non-ASCII letters and a
// number longer than a 32-bit int holds.
const char* const kTexts[] = {"",           "7",     "1234567890", "Ana",         "Bea",
                              "José María", "a,b",   "-3",         "99999999999", "  ",
                              "ñandú",      "x/y:z", "Zoë O'Neil", "0",           "22"};

} // namespace

RandomUser::RandomUser(std::uint32_t seed, testing_support::FakeTray& tray,
                       testing_support::FakeClock& clock)
    : m_random(seed), m_tray(tray), m_clock(clock) {
    // The timer runs on the event loop, so it fires only while events are processed: during QTest
    // waits, clicks and the loops of modal windows.
    m_dialogWatch.setInterval(kDialogWatchMs);
    QObject::connect(&m_dialogWatch, &QTimer::timeout, [this] { answerWaitingWindows(); });
    m_dialogWatch.start();
}

RandomUser::~RandomUser() = default;

int RandomUser::pick(int count) {
    // Draws uniformly from 0 to count-1; for count 0 or 1 it returns 0 without drawing, so callers
    // check for an empty list before at().
    return count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(m_random);
}

bool RandomUser::chance(int percent) {
    // pick(100) gives 0..99, so chance(30) is true for 30 of the 100 values.
    return pick(100) < percent;
}

void RandomUser::note(const QString& what) {
    // std::exchange clears the number, so only the first line of an action carries "12. "; each
    // depth level adds four spaces.
    m_actions << std::exchange(m_number, QString()) + QString(4 * m_depth, QLatin1Char(' ')) + what;
}

void RandomUser::detail(const QString& what) {
    const Nested inAction(m_depth);
    note(what);
}

// Weighted draw: with weights 4, 9, 1 the total is 14; a roll of 10 passes the first (10 >= 4,
// leaving 6) and takes the second (6 < 9). A weight of 0 is never drawn, and if every weight is 0
// nothing runs.
void RandomUser::choose(const std::vector<Choice>& choices) {
    int total = 0;
    for (const Choice& c : choices) {
        total += c.weight;
    }
    int roll = pick(total);
    for (const Choice& c : choices) {
        if (roll < c.weight) {
            c.action();
            return;
        }
        roll -= c.weight;
    }
}

bool RandomUser::trayReachable() const {
    // Exactly one icon: with none, or with more than one, a click could not be aimed at this
    // program's icon.
    return m_tray.available && m_tray.iconCount() == 1;
}

void RandomUser::act() {
    // Runs before the number is set, so the lines about closed popups carry no action number.
    closePopups();
    m_number = QStringLiteral("%1. ").arg(++m_done);
    // With the tray reachable and no notifier host the weights add up to 54, so clickControl gets
    // 12 of 54 draws; with no tray they add up to 40.
    const int tray = trayReachable() ? 1 : 0;
    // Hovering is offered only without a status notifier host.
    const int pointer = trayReachable() && !m_tray.statusNotifierHost ? 1 : 0;
    choose({
        {4 * tray, [this] { clickTrayIcon(); }},
        {9 * tray, [this] { useTrayMenu(); }},
        {1 * pointer, [this] { hoverTrayIcon(); }},
        {12, [this] { clickControl(); }},
        {2, [this] { rightClickWindow(); }},
        {4, [this] { useMenuBar(); }},
        {8, [this] { pressKey(); }},
        {3, [this] { typeText(); }},
        {3, [this] { closeWindow(); }},
        {2, [this] { minimiseWindow(); }},
        {1, [this] { restoreWindow(); }},
        {2, [this] { waitAWhile(); }},
        {1, [this] { letTimePass(); }},
        {2, [this] { actWhileBusy(); }},
    });
}

int RandomUser::answer(const runtime::DialogCall& call, QString& typed) {
    const Nested inAction(m_depth);
    note(QStringLiteral("box \"%1\"").arg(call.prompt.left(60).replace(QLatin1Char('\n'), ' ')));
    // m_boxDepth blocks an interlude inside an interlude, since a box opened during the interlude
    // calls answer() again.
    if (m_boxDepth == 0 && chance(10)) {
        // The box keeps the windows from the user, not the tray icon.
        ++m_boxDepth;
        note(QStringLiteral("while it is open:"));
        const Nested nested(m_depth);
        choose({{trayReachable() ? 2 : 0, [this] { useTrayMenu(); }},
                {trayReachable() ? 1 : 0, [this] { clickTrayIcon(); }},
                {1, [this] { waitAWhile(); }}});
        --m_boxDepth;
    }
    // An input box always gets OK, with one of the sample texts.
    if (call.input) {
        typed = QString::fromUtf8(kTexts[pick(std::size(kTexts))]);
        note(QStringLiteral("typed \"%1\"").arg(typed));
        return runtime::vbOK;
    }
    int result = runtime::vbOK;
    // The low three bits of the style pick the buttons; only Yes/No and OK/Cancel get a coin toss,
    // and every other style is answered OK.
    switch (call.style & 0x7) {
    case runtime::vbYesNo:
        result = chance(50) ? runtime::vbYes : runtime::vbNo;
        break;
    case runtime::vbOKCancel:
        result = chance(50) ? runtime::vbOK : runtime::vbCancel;
        break;
    default:
        break;
    }
    note(QStringLiteral("answered %1").arg(result));
    return result;
}

void RandomUser::clickTrayIcon() {
    if (chance(70)) {
        note(QStringLiteral("tray icon: left click"));
        m_tray.send(platform::WM_LBUTTONUP);
    } else {
        note(QStringLiteral("tray icon: double click"));
        m_tray.send(platform::WM_LBUTTONUP);
        // The first click may take the icon away, so the double click is sent only if the icon is
        // still reachable.
        if (trayReachable()) {
            m_tray.send(platform::WM_LBUTTONDBLCLK);
        }
    }
}

void RandomUser::useTrayMenu() {
    if (m_tray.statusNotifierHost) {
        // The host shows the menu itself and triggers the item chosen there.
        QMenu* menu = m_tray.rightClick();
        if (!menu) {
            note(QStringLiteral("tray icon: right click, no menu"));
            return;
        }
        triggerThrough(menu, QStringLiteral("tray menu"));
        return;
    }
    m_tray.rightClick();
    // Without a host, the right click leaves the menu as the active popup, and it is clicked with
    // the mouse.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        note(QStringLiteral("tray icon: right click, no menu"));
        return;
    }
    clickThrough(menu, QStringLiteral("tray menu"));
}

void RandomUser::hoverTrayIcon() {
    // Pointer rests on the icon for 0 to 899 ms; 70% of the time it then leaves to (10,10) and
    // stays there 250 ms.
    const int ms = pick(900);
    note(QStringLiteral("tray icon: pointer on it for %1 ms").arg(ms));
    m_tray.setPointer(m_tray.iconRect.center());
    m_tray.send(platform::WM_MOUSEMOVE);
    QTest::qWait(ms);
    if (chance(70)) {
        detail(QStringLiteral("pointer away"));
        m_tray.setPointer(QPoint(10, 10));
        QTest::qWait(250);
    }
}

QWidget* RandomUser::someWindow() {
    const QList<QWidget*> windows = shownWindows();
    return windows.isEmpty() ? nullptr : windows.at(pick(windows.size()));
}

void RandomUser::clickControl() {
    QWidget* window = someWindow();
    if (!window) {
        waitAWhile();
        return;
    }
    QList<QWidget*> controls;
    QList<QWidget*> buttons;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (usable(child)) {
            controls << child;
            if (qobject_cast<QAbstractButton*>(child)) {
                buttons << child;
            }
        }
    }
    // Half the time, when the window has any buttons, only buttons are drawn from; with no usable
    // child the window itself is clicked.
    const QList<QWidget*>& from = !buttons.isEmpty() && chance(50) ? buttons : controls;
    QWidget* control = from.isEmpty() ? window : from.at(pick(from.size()));
    // The point keeps one pixel off each edge: a width of 10 gives pick(8), so x runs from 1 to 8;
    // widths of 1 or 2 give x = 1.
    const QPoint at(1 + pick(std::max(1, control->width() - 2)),
                    1 + pick(std::max(1, control->height() - 2)));
    const bool twice = chance(10);
    note(QStringLiteral("%1 %2 in %3 at %4,%5")
             .arg(twice ? QStringLiteral("double click") : QStringLiteral("click"), nameOf(control),
                  nameOf(window))
             .arg(at.x())
             .arg(at.y()));
    // The first click can delete or hide the control; the double click is sent only if it is still
    // there and visible.
    const QPointer<QWidget> alive(control);
    QTest::mouseClick(control, Qt::LeftButton, {}, at);
    if (twice && alive && alive->isVisible()) {
        QTest::mouseDClick(control, Qt::LeftButton, {}, at);
    }
}

void RandomUser::rightClickWindow() {
    QWidget* window = someWindow();
    if (!window) {
        waitAWhile();
        return;
    }
    // Any point in the window, from 0 to width-1; a width of 0 gives 0.
    const QPoint at(pick(window->width()), pick(window->height()));
    note(QStringLiteral("right click on %1 at %2,%3").arg(nameOf(window)).arg(at.x()).arg(at.y()));
    QTest::mouseClick(window, Qt::RightButton, {}, at);
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        if (chance(80)) {
            const Nested inAction(m_depth);
            clickThrough(menu, QStringLiteral("its menu"));
        } else {
            detail(QStringLiteral("menu closed with Escape"));
            QTest::keyClick(menu, Qt::Key_Escape);
        }
    }
}

void RandomUser::useMenuBar() {
    QList<QMenuBar*> bars;
    for (QWidget* window : shownWindows()) {
        for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
            if (bar->isVisible()) {
                bars << bar;
            }
        }
    }
    // With no visible menu bar a key press stands in for the action.
    if (bars.isEmpty()) {
        pressKey();
        return;
    }
    QMenuBar* bar = bars.at(pick(bars.size()));
    QList<QAction*> menus;
    for (QAction* item : bar->actions()) {
        if (item->isVisible() && item->isEnabled() && item->menu()) {
            menus << item;
        }
    }
    if (menus.isEmpty()) {
        return;
    }
    QAction* top = menus.at(pick(menus.size()));
    const QString path = nameOf(bar->window()) + QStringLiteral(" menu ") + plain(top->text());
    // Clicking the title opens the menu; clickThrough then waits for it to show.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
    clickThrough(top->menu(), path);
}

void RandomUser::clickThrough(QMenu* menu, QString path) {
    const QPointer<QMenu> open(menu);
    // While waiting, m_inMenu tells the watch timer, which can fire inside qWaitFor, to leave this
    // menu alone; the earlier value is restored for nested calls.
    const bool inMenu = std::exchange(m_inMenu, true);
    // qWaitFor also ends when the menu is destroyed, so the pointer is checked again afterwards.
    const bool shown = QTest::qWaitFor([&open] { return !open || open->isVisible(); }, kMenuOpenMs);
    m_inMenu = inMenu;
    if (!shown || !open) {
        note(path + QStringLiteral(" (did not open)"));
        return;
    }
    QList<QAction*> items = usableItems(menu);
    if (items.isEmpty()) {
        note(path + QStringLiteral(" (empty)"));
        menu->close();
        return;
    }
    QAction* item = items.at(pick(items.size()));
    // "Exit" ends the session: chosen less often than the other items.
    if (plain(item->text()) == QLatin1String("Exit") && !chance(30)) {
        item = items.at(pick(items.size()));
    }
    path += QStringLiteral(" > ") + plain(item->text());
    // The place is read before the click, which can close the menu.
    const QRect place = menu->actionGeometry(item);
    // Only the item at the end of the path is noted, with the whole way as its text.
    if (!item->menu()) {
        note(path);
    }
    QTest::mouseClick(menu, Qt::LeftButton, {}, place.center());
    if (item->menu()) {
        clickThrough(item->menu(), path);
    }
}

// Works without the mouse and without waiting, since the menu is not on screen; only the final
// item is triggered.
void RandomUser::triggerThrough(QMenu* menu, QString path) {
    QList<QAction*> items = usableItems(menu);
    if (items.isEmpty()) {
        note(path + QStringLiteral(" (empty)"));
        return;
    }
    QAction* item = items.at(pick(items.size()));
    if (plain(item->text()) == QLatin1String("Exit") && !chance(30)) {
        item = items.at(pick(items.size()));
    }
    path += QStringLiteral(" > ") + plain(item->text());
    if (item->menu()) {
        triggerThrough(item->menu(), path);
        return;
    }
    note(path);
    item->trigger();
}

void RandomUser::pressKey() {
    QWidget* window = someWindow();
    if (!window) {
        waitAWhile();
        return;
    }
    // processEvents lets activation move the focus before focusWidget() is read; a focus widget in
    // another window is replaced by the window itself.
    window->activateWindow();
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = focus && focus->window() == window ? focus : window;
    const Key& key = kKeys[pick(std::size(kKeys))];
    note(QStringLiteral("key %1 (modifiers %2) to %3 in %4")
             .arg(QKeySequence(key.key).toString())
             .arg(static_cast<int>(key.modifiers), 0, 16)
             .arg(nameOf(target), nameOf(window)));
    QTest::keyClick(target, static_cast<Qt::Key>(key.key), key.modifiers);
}

void RandomUser::typeText() {
    QWidget* window = someWindow();
    if (!window) {
        waitAWhile();
        return;
    }
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (usable(box)) {
            boxes << box;
        }
    }
    // A window without a usable line edit gets a key press instead.
    if (boxes.isEmpty()) {
        pressKey();
        return;
    }
    QLineEdit* box = boxes.at(pick(boxes.size()));
    const QString text = QString::fromUtf8(kTexts[pick(std::size(kTexts))]);
    note(QStringLiteral("type \"%1\" into %2 in %3").arg(text, nameOf(box), nameOf(window)));
    // The click gives the box focus; it may also close or hide the box, hence the check before
    // typing.
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    if (QPointer<QLineEdit> alive(box); alive && alive->isVisible()) {
        typeInto(box, text);
    }
}

void RandomUser::closeWindow() {
    if (QWidget* window = someWindow()) {
        note(QStringLiteral("close box of %1").arg(nameOf(window)));
        // close() goes through the window's close handling, which may keep the window open.
        window->close();
    }
}

void RandomUser::minimiseWindow() {
    if (QWidget* window = someWindow()) {
        note(QStringLiteral("minimise %1").arg(nameOf(window)));
        window->showMinimized();
    }
}

void RandomUser::restoreWindow() {
    QList<QWidget*> minimised;
    for (QWidget* window : shownWindows()) {
        if (window->isMinimized()) {
            minimised << window;
        }
    }
    // With nothing minimised, a wait stands in for the action.
    if (minimised.isEmpty()) {
        waitAWhile();
        return;
    }
    QWidget* window = minimised.at(pick(minimised.size()));
    note(QStringLiteral("restore %1 from the taskbar").arg(nameOf(window)));
    window->showNormal();
    window->activateWindow();
}

void RandomUser::waitAWhile() {
    // Waits 10 to 309 ms.
    const int ms = 10 + pick(300);
    note(QStringLiteral("wait %1 ms").arg(ms));
    QTest::qWait(ms);
}

void RandomUser::letTimePass() {
    // The date is split before the clock moves, so midnight comes at the end of the current day.
    const runtime::DateParts now = runtime::splitDate(m_clock.now());
    switch (pick(3)) {
    case 0: {
        const int seconds = 1 + pick(120);
        note(QStringLiteral("clock: %1 s later").arg(seconds));
        m_clock.advanceSeconds(seconds);
        break;
    }
    case 1: {
        const int minutes = 1 + pick(90);
        note(QStringLiteral("clock: %1 min later").arg(minutes));
        m_clock.advanceSeconds(60LL * minutes);
        break;
    }
    default:
        // The clock stands still between actions: the user sees midnight come.
        note(QStringLiteral("clock: midnight comes"));
        // The clock is set to 23:59:58 and held for 1100 ms of real time so timers run before
        // midnight; adding 3 s then gives 00:00:01 of the next day.
        m_clock.set(runtime::makeDateTime({now.year, now.month, now.day, 23, 59, 58}));
        QTest::qWait(1100);
        m_clock.advanceSeconds(3);
        break;
    }
    // After any of the three cases, 200 to 1299 ms pass for the program to react.
    QTest::qWait(200 + pick(1100));
}

// A click or a key comes while the program is busy with the one before: it runs at the first
// moment the program lets events run.
void RandomUser::actWhileBusy() {
    note(QStringLiteral("two actions at once:"));
    // The queued lambda runs at the next event processing, which may fall inside the first
    // action's clicks or waits; it draws its own action, indented under its own line.
    QMetaObject::invokeMethod(
        qApp,
        [this] {
            note(QStringLiteral("the second one, while the first runs:"));
            const Nested nested(m_depth);
            choose({{trayReachable() ? 3 : 0, [this] { useTrayMenu(); }},
                    {1, [this] { closeWindow(); }},
                    {1, [this] { clickControl(); }}});
        },
        Qt::QueuedConnection);
    // Lines of the first action are indented under "two actions at once:".
    const Nested first(m_depth);
    choose({{3, [this] { clickControl(); }},
            {trayReachable() ? 2 : 0, [this] { useTrayMenu(); }},
            {1, [this] { minimiseWindow(); }}});
}

// What waits for the user in a loop of its own: a file dialog (the Oracle's tune) is cancelled,
// a menu (a tool button's) gets an item chosen or Escape once it has been up for a tick.
void RandomUser::answerWaitingWindows() {
    // A modal dialog here runs its own loop, which only this timer can reach; it is rejected.
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        detail(QStringLiteral("%1 cancelled").arg(nameOf(dialog)));
        dialog->reject();
        return;
    }
    QWidget* popup = QApplication::activePopupWidget();
    // A popup is answered only if it was also up at the previous tick and no clickThrough is
    // opening it; otherwise it is remembered for the next tick.
    if (!popup || popup != m_seenPopup || m_inMenu) {
        m_seenPopup = popup;
        return;
    }
    // Cleared so that the same popup is not answered at the next tick as well.
    m_seenPopup = nullptr;
    auto* menu = qobject_cast<QMenu*>(popup);
    if (menu && chance(50)) {
        clickThrough(menu, nameOf(menu));
    } else {
        detail(QStringLiteral("Escape closes %1").arg(nameOf(popup)));
        QTest::keyClick(popup, Qt::Key_Escape);
    }
}

// A click anywhere closes what the last action left open.
void RandomUser::closePopups() {
    // Closing one popup can leave another active, so the loop runs until no popup is left.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        note(QStringLiteral("(a click elsewhere closes %1)").arg(nameOf(popup)));
        popup->close();
    }
}
