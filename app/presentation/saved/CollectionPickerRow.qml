import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Emberloom

// One compact row of the collection picker: the collection's name and its tick box. A click
// anywhere on the row changes the box.
AbstractButton {
    id: row

    required property int index
    required property string collectionId
    required property string name
    required property bool ticked
    property bool keyboardCurrent: false

    signal picked()
    // The box was asked to change (click, Space, a reader's action).
    signal flip()

    function toggle() { flip() }

    implicitHeight: 40
    leftPadding: 8
    rightPadding: 4
    checkable: false
    focusPolicy: Qt.NoFocus
    text: name
    Accessible.role: Accessible.CheckBox
    // Reads as a check box, ticked while the recipe is in the collection.
    property int readerRole: Accessible.CheckBox
    readonly property bool readerChecked: ticked
    Accessible.name: name
    Accessible.checkable: true
    Accessible.checked: ticked
    Accessible.onPressAction: toggle()
    Accessible.onToggleAction: toggle()

    onClicked: {
        picked()
        toggle()
    }

    background: Rectangle {
        radius: 8
        color: Theme.alpha(Theme.c.onSurface, row.pressed ? 0.12 : row.hovered ? 0.08 : 0)
        FocusRing { shown: row.keyboardCurrent; radius_: 8; outset: 0 }
    }
    contentItem: Item {
        Label {
            anchors.left: parent.left
            anchors.right: box.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: row.name
            font.pixelSize: Theme.type.bodyLarge
            color: Theme.c.onSurface
            elide: Text.ElideRight
        }
        Rectangle {
            id: box
            objectName: "tickBox"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            radius: 2
            color: row.ticked ? Theme.c.primary : "transparent"
            border.width: row.ticked ? 0 : 2
            border.color: Theme.c.onSurfaceVariant
            IconImage {
                anchors.fill: parent
                anchors.margins: 1
                visible: row.ticked
                source: Pictures.assetUrl("assets/icons/check.svg")
                sourceSize.width: 36
                sourceSize.height: 36
                color: Theme.c.onPrimary
            }
        }
    }
}
