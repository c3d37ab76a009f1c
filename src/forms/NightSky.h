#pragma once

class QWidget;

namespace forms {

// Paints the night sky that some windows have for a ground: a gradient from dark to violet blue,
// faint stars spread evenly over the window at the same density in every window, and a thin gold
// frame. The stars of a window of a given size stand in the same places each time it opens; no
// star touches what a shown control draws (a label's text, any other control's whole rectangle)
// or reaches over a control's edge, so none ever shows through a text.
void paintNightSky(QWidget* window);

} // namespace forms
