import QtQuick
import QtQuick.Controls
import Emberloom

// A category choice chip: stadium shape, outlined; filled with its own colour and its label
// in its own text colour when selected. No check mark. A radio button, so that screen
// readers hear which category is chosen.
RadioButton {
    id: chip

    property bool selected: false
    property string emoji: ""
    property color selectedColor: "#1A1A1A"
    property color selectedTextColor: "white"

    implicitHeight: 36
    implicitWidth: label.implicitWidth + 28 + (emoji === "" ? 0 : 20)
    padding: 0
    spacing: 0
    autoExclusive: false
    checked: selected
    Accessible.name: text
    indicator: null
    // The check is the model's: a click asks for the category and leaves the check to it.
    onClicked: checked = Qt.binding(() => chip.selected)
    // Qt 6.4's buttons do nothing for a screen reader's press action by themselves.
    Accessible.onPressAction: clicked()

    background: Rectangle {
        radius: height / 2
        color: chip.selected ? chip.selectedColor : chip.hovered ? Theme.alpha(Theme.c.onSurface, 0.06) : "transparent"
        border.width: chip.selected && !Theme.dark ? 0 : Theme.sizes.chipBorder
        border.color: Theme.c.outlineVariant
        Behavior on color { ColorAnimation { duration: 150 } }
        FocusRing { shown: chip.visualFocus; radius_: height / 2; outset: 0 }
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
            color: chip.selected ? chip.selectedTextColor : Theme.c.onSurface
        }
    }
}
