import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Emberloom

// Shown for a location that matches no route, with a way back to the start.
Rectangle {
    id: page

    property string location: ""

    color: Theme.page

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        BackBar { Layout.fillWidth: true; title: Messages.pageNotFound }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Column {
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 480)
                spacing: 20
                Label {
                    objectName: "errorLocation"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WrapAnywhere
                    text: page.location
                    font.pixelSize: Theme.type.titleMedium
                    font.family: "monospace"
                    color: Theme.c.onSurfaceVariant
                }
                FilledButton {
                    objectName: "errorHomeButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Messages.navHome
                    onClicked: Nav.go("/")
                }
            }
        }
    }
}
