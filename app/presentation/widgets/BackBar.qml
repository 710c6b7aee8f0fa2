import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Emberloom

// The app bar of a page above the shell: a back button and the title.
Rectangle {
    id: bar

    property string title: ""

    implicitHeight: Theme.sizes.appBarHeight
    color: Theme.c.surface

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 12
        spacing: 8
        IconButton {
            objectName: "backButton"
            // The page's first control: a page that opens puts the focus here.
            focus: true
            iconName: "arrow_back"
            tip: Messages.tooltipBack
            tint: Theme.c.onSurface
            onClicked: Nav.pop()
        }
        Label {
            objectName: "pageTitle"
            Layout.fillWidth: true
            text: bar.title
            font.pixelSize: Theme.type.titleLarge
            elide: Text.ElideRight
            color: Theme.c.onSurface
        }
    }
}
