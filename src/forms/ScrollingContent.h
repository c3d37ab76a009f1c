#pragma once

#include <QScrollArea>

namespace forms {

// The controls of a window larger than its screen, on one page of the window's own size that
// scrolls inside the window. The page keeps every control where it was, in the same tab order and
// under the window's style sheet; a control that the keyboard moves the focus to scrolls into
// view.
class ScrollingContent : public QScrollArea {
    Q_OBJECT

public:
    // Moves the window's controls (and the box layout that arranges them, if any) onto a page
    // that scrolls inside it. False, and nothing changed, for a window arranged otherwise.
    static bool wrap(QWidget& window);
    // The window's scrolling page, or nullptr while its controls stand in the window itself.
    static ScrollingContent* of(const QWidget& window);

protected:
    bool focusNextPrevChild(bool next) override;

private:
    explicit ScrollingContent(QWidget& window);
};

// The widget that holds the window's controls: the window itself, or its scrolling page.
QWidget* contentOf(QWidget* window);

} // namespace forms
