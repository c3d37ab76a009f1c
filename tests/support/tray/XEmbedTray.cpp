/*
 * Drives a real X desktop for tray tests. It runs trayer as a panel process, asks xwininfo about
 * windows, and moves and clicks the pointer through xdotool. Every tool goes through runTool under
 * the shared kDesktopDeadlineMs. laidOutTrayIcon polls trayIconWindow and xWindowInfo until the
 * icon's rectangle holds still. Trayer's m_ready is set only by start, through the constructor and
 * restart.
 */
#include "support/tray/XEmbedTray.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSystemTrayIcon>
#include <QTest>

namespace testing_support {
namespace {

// Matches "label: number" anywhere in the text, e.g. "Width: 24" gives 24. A label that is absent
// gives 0.
int numberAfter(const QByteArray& text, const char* label) {
    const QRegularExpression pattern(QString::fromLatin1(label) + QStringLiteral(":\\s*(-?\\d+)"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(text));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Hexadecimal with a 0x prefix, e.g. window 255 gives "0xff", the form passed to xwininfo -id.
QString windowId(WId window) {
    return QStringLiteral("0x") + QString::number(window, 16);
}

} // namespace

Trayer::Trayer() {
    m_process.setProgram(QStringLiteral("trayer"));
    m_process.setArguments({QStringLiteral("--edge"), QStringLiteral("top"),
                            QStringLiteral("--align"), QStringLiteral("left"),
                            QStringLiteral("--widthtype"), QStringLiteral("request"),
                            QStringLiteral("--height"), QStringLiteral("24")});
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_ready = start();
}

Trayer::~Trayer() {
    stop();
}

bool Trayer::start() {
    m_process.start();
    // Ready only when the process started and Qt reports a tray host, each within the deadline.
    return m_process.waitForStarted(kDesktopDeadlineMs) &&
           QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); },
                           kDesktopDeadlineMs);
}

void Trayer::stop() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        // Waiting for the end means the killed panel is gone before a restart starts a new one.
        m_process.waitForFinished(kDesktopDeadlineMs);
    }
}

bool Trayer::restart() {
    stop();
    // start succeeds as soon as Qt sees a tray. The old host must therefore be seen gone first, or
    // start would pass on the dead panel's state.
    m_ready = QTest::qWaitFor([] { return !QSystemTrayIcon::isSystemTrayAvailable(); },
                              kDesktopDeadlineMs) &&
              start();
    return m_ready;
}

XWindowInfo xWindowInfo(WId window) {
    XWindowInfo info;
    QByteArray stats;
    QByteArray tree;
    // Two runs are needed: plain -id gives geometry and map state, and -children gives the parent
    // line. If either fails, the default info is returned: an empty rect, not viewable, not
    // embedded.
    if (!runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId(window)}, &stats) ||
        !runTool(QStringLiteral("xwininfo"),
                 {QStringLiteral("-children"), QStringLiteral("-id"), windowId(window)}, &tree)) {
        return info;
    }
    info.rect = QRect(numberAfter(stats, "Absolute upper-left X"),
                      numberAfter(stats, "Absolute upper-left Y"), numberAfter(stats, "Width"),
                      numberAfter(stats, "Height"));
    info.viewable = stats.contains("Map State: IsViewable");
    const QRegularExpression parent(QStringLiteral("Parent window id: \\S+ ([^\\n]*)"));
    const QRegularExpressionMatch match = parent.match(QString::fromLatin1(tree));
    // The capture is the rest of the parent line after its id. The window counts as embedded
    // unless that text names the root window.
    info.embedded = match.hasMatch() && !match.captured(1).contains(QStringLiteral("root window"));
    return info;
}

QWidget* trayIconWindow() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        // The first visible top-level with Qt's tray icon object name is returned. Hidden ones are
        // skipped.
        if (window->objectName() == QLatin1String("QSystemTrayIconSys") && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

QRect laidOutTrayIcon() {
    constexpr int kLayoutSettledMs = 300; // the icon keeps its place this long: laid out
    QElapsedTimer settled;
    settled.start();
    QRect rect;
    const bool laidOut = QTest::qWaitFor(
        [&] {
            QWidget* icon = trayIconWindow();
            const XWindowInfo info = icon ? xWindowInfo(icon->winId()) : XWindowInfo();
            // Each poll that finds the icon missing, hidden, undocked, empty or moved stores the
            // new rect and restarts the timer. A window first mapped at the tray's corner and then
            // moved therefore starts its 300 ms over.
            if (!info.viewable || !info.embedded || info.rect.isEmpty() || info.rect != rect) {
                rect = info.rect;
                settled.start();
                return false;
            }
            return settled.elapsed() >= kLayoutSettledMs;
        },
        kDesktopDeadlineMs);
    // A timeout gives an empty QRect, even if a rect was seen.
    return laidOut ? rect : QRect();
}

// xdotool's own wait for the pointer never ends when the pointer is already there.
bool movePointer(QPoint position) {
    // Success comes from polling Qt's cursor position until it equals the target, each step within
    // the deadline.
    return runTool(QStringLiteral("xdotool"),
                   {QStringLiteral("mousemove"), QString::number(position.x()),
                    QString::number(position.y())}) &&
           QTest::qWaitFor([position] { return QCursor::pos() == position; }, kDesktopDeadlineMs);
}

bool clickAt(QPoint position, int button) {
    // The click is sent only once the pointer is confirmed at the position. The button uses
    // xdotool's numbering (1 left, 2 middle, 3 right).
    return movePointer(position) &&
           runTool(QStringLiteral("xdotool"), {QStringLiteral("click"), QString::number(button)});
}

bool runTool(const QString& program, const QStringList& arguments, QByteArray* output) {
    QProcess tool;
    // The tool's errors go straight to the test's stderr, and only stdout is kept for reading.
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(program, arguments);
    // On timeout the tool is killed and reaped, so no process outlives the call.
    if (!tool.waitForFinished(kDesktopDeadlineMs)) {
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    if (output) {
        *output = tool.readAllStandardOutput();
    }
    // A crash or a nonzero exit code both count as failure.
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

} // namespace testing_support
