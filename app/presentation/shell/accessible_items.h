// How the program's items read to a screen reader beyond what Qt Quick tells by itself: a
// control that is disabled reads as disabled (Qt 6.4 reports every item enabled), and while a
// modal dialog or sheet is open, what it covers leaves the reader's view (it stays drawn,
// dimmed, but is not on screen for the reader), so the reader meets only the dialog.
//
// Qt Quick's controls put their own role in place of the one the QML gives (a row that ticks
// reads as a list item, a label as plain text). An item that must read otherwise declares
// `property int readerRole: Accessible.CheckBox` (or Heading, …); a check box or radio button
// so declared reads as ticked while its `readerChecked` property is true.
#pragma once

class QQuickItem;

namespace emberloom {

// Puts the program's reading of items in place of Qt Quick's own, once per process. Call it
// before the first window is shown.
void installAccessibleItems();

// Whether a modal popup of the item's window covers the item: one is open and the item is
// not inside a popup.
bool coveredByModalPopup(const QQuickItem* item);

}  // namespace emberloom
