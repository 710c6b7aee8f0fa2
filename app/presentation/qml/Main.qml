pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Emberloom

ApplicationWindow {
    id: window

    width: 1280
    height: 720
    visible: true
    title: AppState.title

    Column {
        anchors.centerIn: parent
        spacing: 12

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: AppState.title
            font.pixelSize: 32
            font.bold: true
        }
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: AppState.loading
            visible: AppState.loading
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: AppState.catalogText
            visible: !AppState.loading
        }
    }
}
