/*
 * Keeps framed windows within the part of their monitor left to windows. keepOnScreen gives the
 * window a ScreenFitter that it owns. At each Show of a framed window the fitter fits at once with
 * the frame seen last (or none). At the first Expose of the native window it polls for the real
 * frame, stores it in lastFrame for windows shown later, and fits again. fit passes the sizes to
 * fitInto, applies the result, and moves the controls onto a ScrollingContent page only when they
 * must scroll; without a known work area nothing changes.
 */
#include "forms/ScreenFit.h"

#include "forms/ScrollingContent.h"
#include "platform/X11WorkArea.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace forms {
namespace {

// The frame the window manager gave the last window of the program it placed: the best guess for
// a window that it has not placed yet.
std::optional<QMargins> lastFrame;

// All four margins stay zero until the window manager has framed the window, and fitInFrame waits
// on exactly that.
QMargins frameOf(const QWidget& window) {
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

bool hasFrame(const QWidget& window) {
    const Qt::WindowType type = window.windowType();
    return (type == Qt::Window || type == Qt::Dialog) &&
           !window.windowFlags().testAnyFlags(Qt::FramelessWindowHint |
                                              Qt::X11BypassWindowManagerHint);
}

// Fits its window as it is shown, with the frame it will likely get, and once more when the
// window manager has put it on the screen in its frame.
class ScreenFitter final : public QObject {
public:
    // Parented to the window, so it is deleted with it. The native handle may be null here, so its
    // filter is installed at each Show instead.
    explicit ScreenFitter(QWidget& window) : QObject(&window), m_window(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        QWindow* handle = m_window.windowHandle();
        if (watched == &m_window && event->type() == QEvent::Show && hasFrame(m_window)) {
            if (handle) {
                handle->installEventFilter(this);
            }
            // A fresh placing: the next exposure of the handle refits in the real frame, with the
            // full poll budget again.
            m_placing = true;
            m_framePolls = 0;
            fit();
        } else if (m_placing && watched == handle && event->type() == QEvent::Expose &&
                   handle->isExposed()) {
            m_placing = false;
            fitInFrame();
        }
        return false;
    }

private:
    // The window manager may tell the frame a little after it has shown the window.
    void fitInFrame() {
        if (!m_window.isVisible()) {
            return;
        }
        const QMargins frame = frameOf(m_window);
        if (frame.isNull()) {
            // At most kFramePolls tries, kFramePollMs apart: 80 × 25 ms = 2 s. After that the fit
            // made at the Show stays.
            if (++m_framePolls <= kFramePolls) {
                QTimer::singleShot(kFramePollMs, this, &ScreenFitter::fitInFrame);
            }
            return;
        }
        lastFrame = frame;
        fit();
    }

    void fit() {
        const QMargins frame = lastFrame.value_or(QMargins());
        // pos() of a top-level widget is its frame's corner, so this is the framed rectangle as
        // guessed: a 400×300 window with margins 4, 24, 4, 4 gives 408×328.
        const QRect outer(m_window.pos(), m_window.size().grownBy(frame));
        const QScreen* screen = QGuiApplication::screenAt(outer.center());
        if (!screen) {
            screen = m_window.screen();
        }
        const auto panels = screen ? platform::x11ScreenPanels(*screen) : std::nullopt;
        if (!panels || !panels->available) {
            return;
        }
        const QRect area = *panels->available;
        ScrollingContent* scrolling = ScrollingContent::of(m_window);
        // A wrapped window is refitted on every show, since its page may now need more or less
        // room; an unwrapped one that fits is left alone.
        if (!scrolling && outer.width() <= area.width() && outer.height() <= area.height()) {
            return;
        }
        // The page keeps the size the window had when it was wrapped, while the window itself may
        // already be smaller.
        const QSize content = scrolling ? scrolling->widget()->size() : m_window.size();
        const ScreenFit fitted =
            fitInto(content, frame, outer.topLeft(), area,
                    m_window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &m_window));
        // Scrolling is needed but the window's layout cannot be wrapped, so the window stays as it
        // was.
        if (fitted.scrolls && !scrolling && !ScrollingContent::wrap(m_window)) {
            return;
        }
        if (m_window.size() != fitted.client) {
            m_window.setFixedSize(fitted.client);
        }
        if (m_window.pos() != fitted.framePos) {
            m_window.move(fitted.framePos);
        }
    }

    static constexpr int kFramePolls = 80;
    static constexpr int kFramePollMs = 25;

    QWidget& m_window;
    bool m_placing = false;
    int m_framePolls = 0;
};

} // namespace

ScreenFit fitInto(QSize content, QMargins frame, QPoint framePos, QRect area, int scrollBar) {
    // Room for the client inside the area, never below 1×1. Example with no frame: area 1000×700,
    // scrollBar 16, content 990×800. Down is set at once, then 990 + 16 > 1000 brings across, and
    // the client becomes 1000×700.
    const QSize room = area.size().shrunkBy(frame).expandedTo(QSize(1, 1));
    // A bar across takes room from the height, one down from the width; either may bring the
    // other.
    bool across = content.width() > room.width();
    bool down = content.height() > room.height();
    // Two passes settle it: each flag can only turn on, and the other flag sees that change in the
    // next step.
    for (int pass = 0; pass < 2; ++pass) {
        across = across || content.width() + (down ? scrollBar : 0) > room.width();
        down = down || content.height() + (across ? scrollBar : 0) > room.height();
    }
    const QSize client(std::min(content.width() + (down ? scrollBar : 0), room.width()),
                       std::min(content.height() + (across ? scrollBar : 0), room.height()));
    const QSize outer = client.grownBy(frame);
    // last is the corner that puts the frame's far edge on the area's far edge. std::max keeps the
    // clamp bounds ordered, so a frame wider or taller than the area keeps its left or top edge,
    // and with it the title bar, inside.
    const QPoint last = area.bottomRight() + QPoint(1, 1) - QPoint(outer.width(), outer.height());
    return {client,
            {std::clamp(framePos.x(), area.left(), std::max(area.left(), last.x())),
             std::clamp(framePos.y(), area.top(), std::max(area.top(), last.y()))},
            across || down};
}

void keepOnScreen(QWidget& window) {
    new ScreenFitter(window);
}

} // namespace forms
