import QtQuick
import QtQuick.Controls
import Emberloom

// A message at the bottom of a page for a few seconds. `show(text, true)` takes the place of
// the message shown and of those waiting; `show(text, false)` waits its turn.
Rectangle {
    id: bar
    objectName: "snackBar"

    property string text: ""
    // How long each message stays, in milliseconds.
    property int duration: 4000
    property var waiting: []

    function show(message, replaceShown) {
        if (replaceShown) {
            waiting = []
            text = ""
        }
        if (text === "") {
            text = message
            timer.restart()
        } else {
            waiting = waiting.concat([message])
        }
    }

    function next() {
        text = waiting.length > 0 ? waiting[0] : ""
        waiting = waiting.slice(1)
        if (text !== "") timer.restart()
    }

    visible: text !== ""
    width: Math.min(560, parent.width - 32)
    implicitHeight: Math.max(48, label.implicitHeight + 28)
    radius: 4
    color: Theme.c.inverseSurface
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    Timer { id: timer; interval: bar.duration; onTriggered: bar.next() }

    Label {
        id: label
        objectName: "snackBarText"
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        text: bar.text
        color: Theme.c.inverseOnSurface
        font.pixelSize: Theme.type.bodyMedium
    }
}
