import QtQuick
import QtQuick.Controls
import Emberloom

// Files one recipe into collections: every collection with a tick box (a tick is applied at
// once), and a name row that makes a new collection holding the recipe. No confirm step:
// Close keeps every change.
PlainDialog {
    id: picker
    objectName: "collectionPicker"

    property alias recipeId: rows.recipeId

    function openFor(id) {
        recipeId = id
        nameField.text = ""
        open()
    }

    function addTyped() {
        if (rows.add(nameField.text)) nameField.text = ""
    }

    title: Messages.addToCollection
    initialFocus: rows.count > 0 ? list : nameField
    contentWidth_: 320

    CollectionPickerModel { id: rows }

    Label {
        objectName: "collectionsEmpty"
        visible: rows.count === 0
        width: parent.width
        text: Messages.collectionsEmpty
        font.pixelSize: Theme.type.bodySmall
        color: Theme.c.onSurfaceVariant
        wrapMode: Text.Wrap
    }
    // The rows are one Tab stop; the arrow keys move between them, Space ticks.
    ListView {
        id: list
        objectName: "collectionRows"
        width: parent.width
        height: Math.min(contentHeight, 280)
        visible: rows.count > 0
        clip: true
        model: rows
        keyNavigationEnabled: true
        activeFocusOnTab: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded; focusPolicy: Qt.NoFocus; Accessible.name: Messages.addToCollection }
        Keys.onSpacePressed: {
            const row = currentItem as CollectionPickerRow
            if (row) row.toggle()
        }
        delegate: CollectionPickerRow {
            width: list.width
            keyboardCurrent: list.activeFocus && ListView.isCurrentItem
            onFlip: rows.toggle(collectionId)
            onPicked: list.currentIndex = index
        }
    }
    Rectangle {
        width: parent.width
        height: 1
        color: Theme.c.outlineVariant
    }
    // The field and Add share a row; in a narrow window, where the field's hint would be cut
    // beside the button, the button goes under the field.
    Flow {
        id: nameRow
        width: parent.width
        spacing: 8
        readonly property bool stacked: hintMetrics.advanceWidth + nameField.leftPadding + nameField.rightPadding + 8
                                        > width - addButton.width - spacing
        TextMetrics {
            id: hintMetrics
            font: nameField.font
            text: nameField.placeholderText
        }
        TextField {
            id: nameField
            objectName: "collectionNameField"
            width: nameRow.stacked ? parent.width : parent.width - addButton.width - parent.spacing
            // As tall as the button beside it, so that both sit on one line.
            height: Math.max(implicitHeight, addButton.height)
            placeholderText: Messages.collectionName
            Accessible.name: Messages.collectionName
            // Enter does what Add does.
            onAccepted: picker.addTyped()
        }
        // Under the field, the button keeps to the right edge.
        Item {
            visible: nameRow.stacked
            width: Math.max(0, nameRow.width - addButton.width - nameRow.spacing)
            height: 1
        }
        FilledButton {
            id: addButton
            objectName: "collectionAdd"
            // Narrower than a standalone button, so the field keeps room for its hint.
            implicitWidth: Math.max(64, contentItem.implicitWidth + 32)
            text: Messages.actionAdd
            onClicked: picker.addTyped()
        }
    }

    actions: TextButton {
        objectName: "collectionPickerClose"
        text: Messages.actionClose
        onClicked: picker.close()
    }
}
