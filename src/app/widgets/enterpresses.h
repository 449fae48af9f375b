// Enter presses the focused button, as Space does: what a keyboard user expects of a button outside a
// dialog, where Qt gives Enter to the default button only.
#pragma once

class QAbstractButton;

// Return and Enter (also on the keypad) click `button` while it has the focus and is enabled.
void pressOnEnter(QAbstractButton *button);
