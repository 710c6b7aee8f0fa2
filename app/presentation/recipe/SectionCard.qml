import QtQuick
import QtQuick.Controls
import Emberloom

// A titled card of the recipe page: the accent bar along its left edge, the title in upper
// case in the accent colour, an optional view at the end of the title row, the content below.
Rectangle {
    id: card

    property string title: ""
    property color accent: Theme.primary
    property color accentText: Theme.primary
    default property alias content: body.data
    property alias trailing: trailingSlot.data

    implicitHeight: body.y + body.implicitHeight + 18
    radius: 16
    color: Theme.c.surfaceContainerLow
    clip: true

    Rectangle { width: 3; height: parent.height; color: card.accent }

    Label {
        id: heading
        x: 20
        // Level with the view at the end of the row, when there is one.
        y: Math.max(16, trailingSlot.y + (trailingSlot.height - height) / 2)
        width: parent.width - x - trailingSlot.width - 16
        text: card.title
        font.pixelSize: Theme.type.labelMedium
        font.weight: Font.Bold
        font.letterSpacing: 1.5
        font.capitalization: Font.AllUppercase
        color: card.accentText
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Item {
        id: trailingSlot
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 10
        width: childrenRect.width
        height: childrenRect.height
    }
    Column {
        id: body
        x: 20
        y: Math.max(heading.y + heading.height, trailingSlot.y + trailingSlot.height) + 10
        width: parent.width - 36
        spacing: 8
    }
}
