#include "forms/ScrollingContent.h"

#include <QBoxLayout>
#include <QPointer>
#include <QScrollBar>

namespace forms {
namespace {

// The widgets inside the window, not windows of their own (menus, boxes).
QList<QWidget*> controlsOf(const QWidget& window, const QWidget* except) {
    QList<QWidget*> controls;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && child != except) {
            controls.append(child);
        }
    }
    return controls;
}

bool hiddenOnPurpose(const QWidget& control) {
    return control.isHidden() && control.testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// The items of `from` in their order, with their stretch and alignment, and its menu bar, onto a
// box layout of the page.
void moveBoxLayout(QBoxLayout& from, QWidget& page) {
    auto* to = new QBoxLayout(from.direction(), &page);
    to->setContentsMargins(from.contentsMargins());
    to->setSpacing(from.spacing());
    if (QWidget* bar = from.menuBar()) {
        from.setMenuBar(nullptr);
        to->setMenuBar(bar);
    }
    QList<int> stretches;
    while (from.count() > 0) {
        stretches.append(from.stretch(0));
        QLayoutItem* item = from.takeAt(0);
        if (QWidget* control = item->widget()) {
            to->addWidget(control, 0, item->alignment());
            delete item;
        } else if (QLayout* inner = item->layout()) {
            inner->setParent(nullptr);
            to->addLayout(inner);
        } else {
            to->addItem(item);
        }
    }
    for (int i = 0; i < stretches.size(); ++i) {
        to->setStretch(i, stretches[i]);
    }
}

} // namespace

bool ScrollingContent::wrap(QWidget& window) {
    if (of(window) || (window.layout() && !qobject_cast<QBoxLayout*>(window.layout()))) {
        return false;
    }
    new ScrollingContent(window);
    return true;
}

ScrollingContent* ScrollingContent::of(const QWidget& window) {
    return window.findChild<ScrollingContent*>(QString(), Qt::FindDirectChildrenOnly);
}

ScrollingContent::ScrollingContent(QWidget& window) : QScrollArea(&window) {
    const QList<QWidget*> controls = controlsOf(window, this);
    QList<QWidget*> shown;
    for (QWidget* control : controls) {
        if (!hiddenOnPurpose(*control)) {
            shown.append(control);
        }
    }
    // Moving a control takes the focus from it, and an option button of a group its Tab stop.
    const QPointer<QWidget> focused = window.focusWidget();
    QList<std::pair<QWidget*, Qt::FocusPolicy>> policies;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control != this && !isAncestorOf(control)) {
            policies.append({control, control->focusPolicy()});
        }
    }
    // The window's own ground (its colour, its sky) shows through, as it did around the controls.
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    auto* page = new QWidget;
    page->setFixedSize(window.size());
    setWidget(page);
    page->setAutoFillBackground(false);

    // Moved within the one window, the controls keep their tab order.
    QLayout* layout = window.layout();
    if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
        moveBoxLayout(*box, *page);
    }
    for (QWidget* control : controls) {
        if (control->parentWidget() != page) {
            control->setParent(page);
        }
    }
    for (QWidget* control : shown) {
        control->show();
    }
    for (const auto& [control, policy] : policies) {
        if (control->focusPolicy() != policy) {
            control->setFocusPolicy(policy);
        }
    }
    if (focused && focused != &window) {
        focused->setFocus();
    }

    QLayout* holder = layout ? layout : new QVBoxLayout(&window);
    holder->setContentsMargins(0, 0, 0, 0);
    holder->addWidget(this);
    show();

    // The window draws its ground for the page where the page stands.
    for (const QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, &window, qOverload<>(&QWidget::update));
    }
}

bool ScrollingContent::focusNextPrevChild(bool next) {
    if (!QScrollArea::focusNextPrevChild(next)) {
        return false;
    }
    // The whole control where it fits, not only its text cursor or its current cell.
    const QWidget* focused = focusWidget();
    if (focused && widget()->isAncestorOf(focused)) {
        const QRect place(focused->mapTo(widget(), QPoint(0, 0)), focused->size());
        if (place.width() <= viewport()->width() && place.height() <= viewport()->height()) {
            ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1,
                          place.height() / 2 + 1);
        }
    }
    return true;
}

QWidget* contentOf(QWidget* window) {
    const ScrollingContent* scrolling = ScrollingContent::of(*window);
    return scrolling ? scrolling->widget() : window;
}

} // namespace forms
