import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Emberloom

// An item still to buy: the tick box, the text and under it the recipe's name. Swiped from
// the end towards the start it is removed, over a red background with a white bin; the
// remove button shows on hover. Rows are told apart by the item's id.
SwipeDelegate {
    id: row

    required property var modelData
    required property int index
    property SavedScreenModel screen
    property bool keyboardCurrent: false
    readonly property string itemId: modelData.id
    signal picked()

    objectName: "openItem" + index
    padding: 0
    // A desktop program: the remove button shows on hover whatever the platform's hint says.
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    implicitHeight: Math.max(56, texts.implicitHeight + 16)
    Accessible.role: Accessible.CheckBox
    // The row ticks its item: it reads as an unticked check box, not as a list item.
    property int readerRole: Accessible.CheckBox
    readonly property bool readerChecked: false
    Accessible.name: modelData.recipeName !== "" ? modelData.text + ", " + modelData.recipeName : modelData.text
    Accessible.checkable: true
    Accessible.checked: false
    Accessible.onToggleAction: row.screen.toggleItem(row.itemId)
    Accessible.onPressAction: row.screen.toggleItem(row.itemId)

    onPressed: picked()
    // The list gives its current row the focus: Space ticks it (rather than pressing the row).
    Keys.onSpacePressed: row.screen.toggleItem(row.itemId)
    swipe.right: Rectangle {
        objectName: "swipeBackground"
        width: row.width
        height: row.height
        anchors.right: parent.right
        color: Theme.c.error
        IconImage {
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            source: Pictures.assetUrl("assets/icons/delete.svg")
            sourceSize.width: 48
            sourceSize.height: 48
            color: "white"
        }
    }
    swipe.onCompleted: row.screen.removeItem(row.itemId)

    background: Rectangle {
        color: Theme.page
        Rectangle {
            anchors.fill: parent
            color: Theme.alpha(Theme.c.onSurface, row.hovered ? 0.04 : 0)
        }
        FocusRing { shown: row.keyboardCurrent; radius_: 8; outset: -2 }
    }
    contentItem: RowLayout {
        spacing: 4
        TickBox {
            objectName: "openTick"
            Layout.leftMargin: 8
            focusPolicy: Qt.NoFocus
            checked: false
            label: row.modelData.text
            onFlipped: row.screen.toggleItem(row.itemId)
        }
        Column {
            id: texts
            Layout.fillWidth: true
            Label {
                objectName: "openText"
                width: parent.width
                text: row.modelData.text
                font.pixelSize: Theme.type.bodyLarge
                color: Theme.c.onSurface
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "openRecipeName"
                width: parent.width
                visible: text !== ""
                text: row.modelData.recipeName
                font.pixelSize: Theme.type.bodySmall
                color: Theme.c.onSurfaceVariant
                elide: Text.ElideRight
            }
        }
        // On a desktop the pointer removes without swiping.
        IconButton {
            objectName: "openRemove"
            Layout.rightMargin: 8
            implicitWidth: 40
            implicitHeight: 40
            focusPolicy: Qt.NoFocus
            opacity: row.hovered || hovered ? 1 : 0
            enabled: opacity > 0
            iconName: "delete"
            tip: Messages.removeItem
            onClicked: row.screen.removeItem(row.itemId)
        }
    }
}
