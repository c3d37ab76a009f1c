#include "forms/FocusMark.h"

#include "forms/Form.h"
#include "forms/Look.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace forms {
namespace {

constexpr int kRingMargin = kFocusRingWidth + kFocusRingGap;

// The ring: laid over the control and the ground round it, transparent inside and to the mouse.
class FocusRing final : public QWidget {
public:
    explicit FocusRing(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect outer = rect();
        const QRect inner =
            outer.adjusted(kFocusRingWidth, kFocusRingWidth, -kFocusRingWidth, -kFocusRingWidth);
        painter.setClipRegion(QRegion(outer).subtracted(inner));
        painter.fillRect(outer, kFocusRing);
    }
};

// The control as the user sees it: the calendar for its table of days, which has the focus.
QWidget* controlOf(QWidget* focused) {
    QWidget* control = focused;
    for (QWidget* parent = control->parentWidget();
         parent != nullptr && !parent->isWindow() && parent->focusProxy() == control;
         parent = control->parentWidget()) {
        control = parent;
    }
    return control;
}

// Follows the focus from control to control and keeps the ring round the one that has it.
class FocusMarker final : public QObject {
public:
    explicit FocusMarker(QObject* parent) : QObject(parent) {
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { follow(now); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
            place();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void follow(QWidget* focused) {
        if (m_control) {
            m_control->removeEventFilter(this);
            disconnect(m_gone);
        }
        m_control = focused ? controlOf(focused) : nullptr;
        // Only the controls of the program's own windows: a message box keeps its own mark.
        if (m_control && (m_control->isWindow() || !qobject_cast<Form*>(m_control->window()))) {
            m_control = nullptr;
        }
        if (m_control) {
            m_control->installEventFilter(this);
            m_gone = connect(m_control, &QObject::destroyed, this, [this] { place(); });
        }
        place();
    }

    void place() {
        if (!m_control || !m_control->isVisible()) {
            if (m_ring) {
                m_ring->hide();
            }
            return;
        }
        QWidget* ground = m_control->parentWidget();
        if (!m_ring) {
            m_ring = new FocusRing(ground);
        } else if (m_ring->parentWidget() != ground) {
            m_ring->setParent(ground);
        }
        m_ring->setGeometry(
            m_control->geometry().adjusted(-kRingMargin, -kRingMargin, kRingMargin, kRingMargin));
        m_ring->raise();
        m_ring->show();
    }

    QPointer<QWidget> m_control;
    QPointer<FocusRing> m_ring;
    QMetaObject::Connection m_gone;
};

} // namespace

void markFocusedControls() {
    static QPointer<FocusMarker> marker;
    if (!marker) {
        marker = new FocusMarker(qApp);
    }
}

} // namespace forms
