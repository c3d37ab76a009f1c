/*
 * Turns Space on the watched control, and Return unless Keys::SpaceOnly, into pressed, released
 * and clicked signals, and swallows those key events so the control never sees them. m_held
 * records the first key pressed, and only that key's non-repeat release ends the hold. Losing the
 * focus also ends it, with released but no click.
 */
#include "forms/KeyClick.h"

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace forms {

KeyClick::KeyClick(QWidget* control, Keys keys) : QObject(control), m_keys(keys) {
    control->installEventFilter(this);
}

bool KeyClick::works(const QKeyEvent* key) const {
    // Any modifier but the keypad's rules a key out, so Shift+Space reaches the control while
    // keypad Enter still counts.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    switch (key->key()) {
    case Qt::Key_Space:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return m_keys == Keys::SpaceAndReturn;
    default:
        return false;
    }
}

bool KeyClick::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!works(key)) {
            break;
        }
        // A second key pressed during a hold is swallowed without a new press.
        if (m_held == 0 && !key->isAutoRepeat()) {
            m_held = key->key();
            emit pressed();
        }
        return true;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!works(key)) {
            break;
        }
        if (key->key() == m_held && !key->isAutoRepeat()) {
            m_held = 0;
            // The handlers may let events run (a box), in which the window can go and this too.
            const QPointer<KeyClick> self(this);
            emit released();
            if (self) {
                emit clicked();
            }
        }
        return true;
    }
    case QEvent::FocusOut:
        if (m_held != 0) {
            m_held = 0;
            emit released();
        }
        break;
    default:
        break;
    }
    // Keys that do not work here, and all other events, go on to the control.
    return QObject::eventFilter(watched, event);
}

} // namespace forms
