import QtQuick
import QtQuick.Controls
import Emberloom

// A count on a fully rounded pill in the primary colour; hidden for 0.
Rectangle {
    id: badge

    property int count: 0

    visible: count > 0
    implicitWidth: Math.max(18, label.implicitWidth + 10)
    implicitHeight: 18
    radius: height / 2
    color: Theme.primary

    Label {
        id: label
        objectName: "badgeText"
        anchors.centerIn: parent
        text: badge.count
        color: "white"
        font.pixelSize: Theme.type.labelSmall
        font.weight: Font.Bold
    }
}
