import QtQuick
import Emberloom

// The dialogs that any page can open over the window: the program's own share sheet, the
// collection picker and the timer dialogs. The window loads this file after its first frame,
// so the start does not wait for them.
Item {
    id: dialogs

    function share(subject, text) { shareSheet.openFor(subject, text) }
    function shareFile(path, name) { shareSheet.openForFile(path, name) }
    function pickCollections(recipeId) { collectionPicker.openFor(recipeId) }
    function openTimer(minutes, title) { timers.show(minutes, title) }

    // For whatever is shared (a recipe, the shopping list).
    ShareDialog { id: shareSheet }
    // Files a recipe into collections.
    CollectionPicker { id: collectionPicker }
    // One timer dialog at a time, made afresh for each.
    TimerDialogHost { id: timers; objectName: "timerDialogHost" }
}
