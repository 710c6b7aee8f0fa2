import QtQuick
import QtQuick.Controls
import Emberloom

// The first-run welcome: the welcome picture on white and a thin bar that fills in three
// seconds; then it reports that it is done. It takes all input while it shows.
Rectangle {
    id: welcome
    objectName: "welcomeScreen"

    signal done()
    property bool finished: false

    color: "#FFFFFF"

    MouseArea { anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.AllButtons; onWheel: (wheel) => wheel.accepted = true }
    Keys.onPressed: (event) => event.accepted = true
    focus: true

    Image {
        anchors.fill: parent
        source: Pictures.assetUrl("assets/branding/welcome_page.png")
        fillMode: Image.PreserveAspectFit
        asynchronous: false
    }

    Rectangle {
        id: track
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 28
        width: 140
        height: 3
        color: "#1F000000"
        Rectangle {
            id: fill
            height: parent.height
            color: Theme.primary
            NumberAnimation on width { from: 0; to: 140; duration: 3000; running: true }
        }
    }

    Timer {
        objectName: "welcomeTimer"
        interval: 3000
        running: true
        onTriggered: {
            if (welcome.finished) return
            welcome.finished = true
            welcome.done()
        }
    }
}
