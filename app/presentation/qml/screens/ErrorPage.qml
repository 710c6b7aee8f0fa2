import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Emberloom
import "../widgets"

// Shown for a location that matches no route, with a way back to the start.
Rectangle {
    id: page

    property string location: ""

    color: Theme.page

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        BackBar { Layout.fillWidth: true; title: "Page not found" }
        ColumnLayout {
            Layout.alignment: Qt.AlignCenter
            spacing: 16
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: "No page at " + page.location
                font.pixelSize: 18
                color: Theme.c.onSurface
            }
            Button {
                Layout.alignment: Qt.AlignHCenter
                text: App.m.navHome
                highlighted: true
                onClicked: Nav.go("/")
            }
        }
    }
}
