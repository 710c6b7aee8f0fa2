import QtQuick
import QtQuick.Controls
import Emberloom

// A category choice chip: stadium shape, outlined; filled with its own colour and a white
// label when selected. No check mark.
AbstractButton {
    id: chip

    property bool selected: false
    property string emoji: ""
    property color selectedColor: "#1A1A1A"

    implicitHeight: 36
    implicitWidth: label.implicitWidth + 28 + (emoji === "" ? 0 : 20)
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected
    Accessible.name: text

    background: Rectangle {
        radius: height / 2
        color: chip.selected ? chip.selectedColor : chip.hovered ? Theme.alpha(Theme.c.onSurface, 0.06) : "transparent"
        border.width: chip.visualFocus ? 2 : (chip.selected && !Theme.dark ? 0 : Theme.sizes.chipBorder)
        border.color: chip.visualFocus ? Theme.primary : Theme.c.outlineVariant
        Behavior on color { ColorAnimation { duration: 150 } }
    }
    contentItem: Item {
        EmojiImage {
            id: glyph
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.emoji !== ""
            emoji: chip.emoji
            size: 15
        }
        Label {
            id: label
            objectName: "chipLabel"
            x: chip.emoji === "" ? 14 : glyph.x + glyph.width + 5
            anchors.verticalCenter: parent.verticalCenter
            text: chip.text
            font.pixelSize: Theme.type.bodySmall
            font.weight: Font.DemiBold
            color: chip.selected ? "white" : Theme.c.onSurface
        }
    }
}
