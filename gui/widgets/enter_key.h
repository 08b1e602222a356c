#pragma once
// Enter in a value box presses that box's own button (Apply, Set Stitch, Set paper end, ...),
// never the dialog's default button: the key goes no further than the box.

class QAbstractButton;
class QLineEdit;

namespace orvik::gui::widgets {

// From now on Enter (either key) in `box` clicks `button`; both must be alive as long as the
// box takes keys (the button is looked up through a guarded pointer, so a button destroyed first
// is simply not pressed).
void EnterPresses(QLineEdit& box, QAbstractButton& button);

}  // namespace orvik::gui::widgets
