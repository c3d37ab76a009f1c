#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace forms {

// Where a framed window goes so that it lies within the part of its monitor left to windows.
struct ScreenFit {
    QSize client;    // the window's own area, without its frame
    QPoint framePos; // where the frame's top left corner goes
    bool scrolls;    // its content is larger than its own area
};

// A window whose content is `content` large and whose frame adds `frame`: its whole content where
// that fits into `area`, else as much as fits beside the scroll bars (`scrollBar` thick) that it
// then needs; the frame moved from `framePos` just as far as it takes to lie within the area, so
// that its title bar is on the screen.
ScreenFit fitInto(QSize content, QMargins frame, QPoint framePos, QRect area, int scrollBar);

// Keeps a framed window within the part of its monitor left to windows whenever it is shown: one
// that does not fit gets a smaller size, its content scrolling inside it (ScrollingContent), and
// its title bar on the screen. A window that fits keeps its size, place and controls. Where the
// window manager tells nothing of that part (no X11), windows are left as they are.
void keepOnScreen(QWidget& window);

} // namespace forms
