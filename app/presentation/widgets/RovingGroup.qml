import QtQuick

// One Tab stop for a row or column of buttons: Tab enters at `current`, the arrow keys move
// between the buttons, Tab and Shift+Tab leave the group. The buttons are made by a Repeater
// inside it with `focusPolicy: Qt.ClickFocus`, and call `keys(event, index)` on their key
// presses.
FocusScope {
    id: group

    // The Repeater that makes the buttons.
    property Repeater buttons
    // Where Tab enters: the chosen button, or the first.
    property int current: 0
    property bool vertical: false

    activeFocusOnTab: true

    function focusAt(index, reason) {
        if (!buttons || buttons.count === 0) return
        const item = buttons.itemAt(Math.max(0, Math.min(buttons.count - 1, index)))
        if (item) item.forceActiveFocus(reason === undefined ? Qt.TabFocusReason : reason)
    }

    // Moves on with the arrow keys, leaves backward with Shift+Tab (the group itself comes
    // before its buttons in the focus chain and would send the focus straight back).
    function keys(event, index) {
        const back = vertical ? Qt.Key_Up : Qt.Key_Left
        const forth = vertical ? Qt.Key_Down : Qt.Key_Right
        if (event.key === back || event.key === forth) {
            focusAt(index + (event.key === back ? -1 : 1), Qt.TabFocusReason)
            event.accepted = true
        } else if (event.key === Qt.Key_Backtab || (event.key === Qt.Key_Tab && (event.modifiers & Qt.ShiftModifier))) {
            const before = group.nextItemInFocusChain(false)
            if (before) before.forceActiveFocus(Qt.BacktabFocusReason)
            event.accepted = true
        }
    }

    onActiveFocusChanged: if (activeFocus && Window.activeFocusItem === group) focusAt(current, Qt.TabFocusReason)
}
