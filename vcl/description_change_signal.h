// A changed description told to assistive technology with its new text. Qt's AT-SPI bridge
// sends the object itself in place of the text with that event, which a screen reader such as
// Orca cannot speak; where the platform is AT-SPI the signal is sent here instead, as the bridge
// sends its others, on the bridge's own connection and under its own object paths.
#pragma once

class QAccessibleInterface;

// False when nothing was sent, for want of the platform or of its connection: the caller then
// lets Qt send its own event.
bool SendDescriptionChange(QAccessibleInterface& changed);
