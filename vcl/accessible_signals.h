// Signals to assistive technology that Qt's AT-SPI bridge does not send right, sent the way the
// bridge sends its own: on its connection to the accessibility bus, under its object paths.
// - A changed description: the bridge sends the object itself in place of the new text, which
//   a screen reader such as Orca cannot speak.
// - A shown or hidden object: the bridge tells only that it is showing, not that it is visible,
//   so a screen reader that read the object while it was hidden keeps it invisible.
// Each returns false when nothing was sent, for want of the platform or of its connection.
#pragma once

class QAccessibleInterface;

bool SendDescriptionChange(QAccessibleInterface& changed);
bool SendVisibleChange(QAccessibleInterface& changed, bool visible);
