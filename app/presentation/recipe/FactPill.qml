import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Emberloom

// A small rounded label with an icon: one fact of the recipe (time, method, difficulty,
// calories). Plain text to a screen reader, not a button: it does nothing when pressed.
Rectangle {
    id: pill

    property string iconName: ""
    property string text: ""

    implicitHeight: 32
    implicitWidth: row.implicitWidth + 24
    radius: height / 2
    color: Theme.c.surfaceContainerHighest
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        IconImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            sourceSize.width: 32
            sourceSize.height: 32
            source: Pictures.assetUrl("assets/icons/" + pill.iconName + ".svg")
            color: Theme.c.onSurfaceVariant
        }
        Label {
            objectName: "pillText"
            anchors.verticalCenter: parent.verticalCenter
            text: pill.text
            font.pixelSize: Theme.type.bodySmall
            font.weight: Font.DemiBold
            color: Theme.c.onSurface
            Accessible.ignored: true
        }
    }
}
