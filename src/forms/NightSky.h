#pragma once

class QWidget;

namespace forms {

// Paints the night sky that some windows have for a ground: a gradient from dark to violet blue,
// faint stars spread evenly over the sky at the same density in every window, and a thin gold
// frame. No star touches a control of the window, shown or hidden, so none ever shows through a
// text, and the stars stay where they are whatever the window shows; a window of a given size and
// layout has the same sky each time it opens.
void paintNightSky(QWidget* window);

} // namespace forms
