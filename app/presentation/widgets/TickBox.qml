import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Emberloom

// A tick box drawn with plain shapes: an outlined square, filled in the primary colour with a
// tick when `checked`. It does not change itself: a click emits `flipped` and the owner's
// data decides. Its accessible name is `label`.
AbstractButton {
    id: box

    property string label: ""
    signal flipped()

    implicitWidth: 40
    implicitHeight: 40
    focusPolicy: Qt.StrongFocus
    checkable: false
    Accessible.role: Accessible.CheckBox
    // A button that does not tick itself: it reads as a check box with the owner's tick.
    property int readerRole: Accessible.CheckBox
    readonly property bool readerChecked: checked
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: flipped()
    Accessible.onToggleAction: flipped()
    onClicked: flipped()

    background: Rectangle {
        radius: width / 2
        color: Theme.alpha(Theme.c.onSurface, box.pressed ? 0.12 : box.hovered ? 0.08 : 0)
        FocusRing { shown: box.visualFocus; radius_: width / 2 }
    }
    contentItem: Item {
        Rectangle {
            anchors.centerIn: parent
            width: 18
            height: 18
            radius: 2
            color: box.checked ? Theme.c.primary : "transparent"
            border.width: box.checked ? 0 : 2
            border.color: Theme.c.onSurfaceVariant
            IconImage {
                anchors.centerIn: parent
                visible: box.checked
                width: 16
                height: 16
                source: Pictures.assetUrl("assets/icons/check.svg")
                sourceSize.width: 32
                sourceSize.height: 32
                color: Theme.c.onPrimary
            }
        }
    }
}
