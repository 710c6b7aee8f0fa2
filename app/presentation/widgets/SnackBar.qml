import QtQuick
import QtQuick.Controls
import Emberloom

// A message at the bottom of a page for a few seconds. `show(text, true)` takes the place of
// the message shown and of those waiting; `show(text, false)` waits its turn. A message may
// carry an action ("Undo"): `show(text, true, label, run)` shows a button beside it that
// runs `run` once, also on Ctrl+Z, while the message shows; when the message goes, so does
// the action.
Rectangle {
    id: bar
    objectName: "snackBar"

    property string text: ""
    // The action's label beside the message shown, or "".
    property string actionText: ""
    property var action: null
    // How long each message stays, in milliseconds; one with an action stays a little longer.
    property int duration: 4000
    property int actionDuration: 6000
    property var waiting: []

    function show(message, replaceShown, actionLabel, run) {
        const entry = { text: message, actionText: actionLabel === undefined ? "" : actionLabel,
                        action: run === undefined ? null : run }
        if (replaceShown) {
            waiting = []
            text = ""
        }
        if (text === "") present(entry)
        else waiting = waiting.concat([entry])
    }

    function present(entry) {
        text = entry ? entry.text : ""
        actionText = entry ? entry.actionText : ""
        action = entry ? entry.action : null
        if (text !== "") {
            timer.interval = action !== null ? actionDuration : duration
            timer.restart()
        }
    }

    function next() {
        const entry = waiting.length > 0 ? waiting[0] : null
        waiting = waiting.slice(1)
        present(entry)
    }

    // Runs the shown message's action once and lets the message go.
    function runAction() {
        const run = action
        action = null
        actionText = ""
        if (run !== null) run()
        next()
    }

    visible: text !== ""
    width: Math.min(560, parent.width - 32)
    implicitHeight: Math.max(48, label.implicitHeight + 28)
    radius: 4
    color: Theme.c.inverseSurface
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    Timer { id: timer; interval: bar.duration; onTriggered: bar.next() }
    Shortcut { sequences: [StandardKey.Undo]; enabled: bar.visible && bar.action !== null; onActivated: bar.runAction() }

    Label {
        id: label
        objectName: "snackBarText"
        anchors.left: parent.left
        anchors.right: actionButton.visible ? actionButton.left : parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: actionButton.visible ? 8 : 16
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        text: bar.text
        color: Theme.c.inverseOnSurface
        font.pixelSize: Theme.type.bodyMedium
    }

    TextButton {
        id: actionButton
        objectName: "snackBarAction"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: bar.actionText !== ""
        text: bar.actionText
        // The inverse theme's primary: readable on the bar in light and dark.
        textColor: Theme.c.inversePrimary
        focusPolicy: Qt.NoFocus
        // Hidden, the button is no control a reader should meet.
        Accessible.ignored: !visible
        ToolTip.visible: hovered
        ToolTip.text: bar.actionText + " (Ctrl+Z)"
        onClicked: bar.runAction()
    }
}
