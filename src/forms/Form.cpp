/*
 * Implements the form lifecycle. Load registers the window with the Forms registry once and runs
 * Form_Load. Show applies the stored window state before showing. Unload and a window close both
 * go through runUnload, which lets Form_Unload cancel, then deregisters, hides and hands the
 * window to the registry to retire. The numeric state code and Qt's window states are kept in step
 * both ways, and m_applyingState keeps changes made by applyState from being read back as the
 * user's.
 */
#include "forms/Form.h"

#include "forms/FocusMark.h"
#include "forms/Forms.h"
#include "forms/ScreenFit.h"
#include "forms/UiPictures.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace forms {
namespace {

// Shared by every Form and incremented before use, so the first load gets 1 and 0 keeps meaning
// never loaded.
quint64 lastLoadSerial = 0;

} // namespace

Form::Form(const QString& name, QWidget* parent) : QWidget(parent), m_name(name) {
    setObjectName(name);
    setWindowIcon(programIcon());
    markFocusedControls();
    keepOnScreen(*this);
}

Form::~Form() {
    Forms::instance().removed(this);
}

void Form::Load() {
    if (m_loaded) {
        return;
    }
    m_loaded = true;
    m_loadSerial = ++lastLoadSerial;
    Forms::instance().added(this);
    Form_Load();
}

void Form::Show() {
    applyState();
    show();
    if (m_state == vbNormal) {
        raise();
        activateWindow();
    }
    Form_Activate();
}

void Form::Hide() {
    hide();
}

void Form::setWindowStateCode(int state) {
    if (state == m_state) {
        return;
    }
    m_state = state;
    // A hidden window gets its state from applyState at the next Show instead.
    if (isVisible()) {
        applyState();
    }
    Form_Resize();
}

void Form::applyState() {
    m_applyingState = true;
    // Only the minimized and maximized flags are cleared, so other flags such as active or full
    // screen survive.
    Qt::WindowStates states = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (m_state == vbMinimized) {
        states |= Qt::WindowMinimized;
    } else if (m_state == vbMaximized) {
        states |= Qt::WindowMaximized;
    }
    setWindowState(states);
    m_applyingState = false;
}

bool Form::runUnload() {
    int cancel = 0;
    Form_Unload(cancel);
    if (cancel != 0) {
        return false;
    }
    // Cleared first, so a close that arrives from here on is accepted without running Form_Unload
    // a second time.
    m_loaded = false;
    Forms::instance().removed(this);
    hide();
    Forms::instance().retire(this);
    return true;
}

bool Form::Unload() {
    return m_loaded ? runUnload() : true;
}

void Form::closeEvent(QCloseEvent* event) {
    if (!m_loaded || runUnload()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || m_applyingState) {
        return;
    }
    const Qt::WindowStates states = windowState();
    // When both flags are set, minimized wins.
    const int state = states & Qt::WindowMinimized   ? vbMinimized
                      : states & Qt::WindowMaximized ? vbMaximized
                                                     : vbNormal;
    if (state != m_state) {
        m_state = state;
        Form_Resize();
    }
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Skips resizes before the first Load and those caused by applyState; setWindowStateCode
    // reports its own change through Form_Resize.
    if (m_loaded && !m_applyingState) {
        Form_Resize();
    }
}

// A push button presses on Return only as a dialog's default button: the key that the button
// leaves comes here, to its window.
void Form::keyPressEvent(QKeyEvent* event) {
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (isReturn && !event->isAutoRepeat() && button && button->isEnabled()) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace forms
