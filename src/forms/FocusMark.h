#pragma once

namespace forms {

// Marks the control that has the keyboard focus in a window of the program with a cream ring
// round it, on the ground just outside the control: every kind of control and every look gets
// the same mark, and no control's own look or place changes. Message boxes and file dialogs keep
// their own marks. Called once, the marking lasts as long as the application.
void markFocusedControls();

} // namespace forms
