import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Emberloom

// One collection: its name and recipe count (every id counts, also those of recipes the
// catalogue no longer has) with a delete button that acts at once; the row opens and closes
// the card. Open, one row per recipe the catalogue has, which opens the recipe above the
// Saved tab, with × to take it out of the collection.
Rectangle {
    id: card

    required property var modelData
    required property int index
    property SavedScreenModel screen

    objectName: "collectionCard" + index
    implicitHeight: column.implicitHeight
    radius: Theme.sizes.cardRadius
    color: Theme.card
    border.width: Theme.sizes.cardBorder
    border.color: Theme.c.outlineVariant

    Component.onCompleted: {
        const view = ListView.view
        if (view && view.refocusId === modelData.id) {
            view.refocusId = ""
            Qt.callLater(() => header.forceActiveFocus(Qt.TabFocusReason))
        }
    }

    Column {
        id: column
        width: parent.width

        AbstractButton {
            id: header
            objectName: "collectionHeader"
            width: parent.width
            implicitHeight: Math.max(64, texts.implicitHeight + 20)
            focusPolicy: Qt.StrongFocus
            text: card.modelData.name
            Accessible.role: Accessible.Button
            Accessible.name: card.modelData.name + ", " + card.modelData.countText
            Accessible.onPressAction: clicked()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: {
                // The cards are made again when one opens or closes; the keyboard stays here.
                if (header.activeFocus && card.ListView.view) card.ListView.view.refocusId = card.modelData.id
                card.screen.toggleExpanded(card.modelData.id)
            }
            background: Rectangle {
                radius: Theme.sizes.cardRadius
                color: Theme.alpha(Theme.c.onSurface, header.pressed ? 0.08 : header.hovered ? 0.04 : 0)
                FocusRing { shown: header.visualFocus; radius_: Theme.sizes.cardRadius; outset: 0 }
            }
            contentItem: RowLayout {
                spacing: 8
                Column {
                    id: texts
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Label {
                        objectName: "collectionName"
                        width: parent.width
                        text: card.modelData.name
                        font.pixelSize: Theme.type.bodyLarge
                        color: Theme.c.onSurface
                        elide: Text.ElideRight
                    }
                    Label {
                        objectName: "collectionCount"
                        width: parent.width
                        text: card.modelData.countText
                        font.pixelSize: Theme.type.bodyMedium
                        color: Theme.c.onSurfaceVariant
                        elide: Text.ElideRight
                    }
                }
                IconButton {
                    objectName: "deleteCollection"
                    Layout.rightMargin: 8
                    iconName: "delete"
                    tip: Messages.deleteCollection + " " + card.modelData.name
                    onClicked: card.screen.deleteCollection(card.modelData.id)
                }
            }
        }

        Repeater {
            model: card.modelData.expanded ? card.modelData.recipes : []
            delegate: AbstractButton {
                id: row
                required property var modelData
                required property int index
                objectName: "collectionRecipe" + index
                width: column.width
                implicitHeight: 48
                focusPolicy: Qt.StrongFocus
                text: modelData.name
                Accessible.role: Accessible.Link
                Accessible.name: text
                Accessible.onPressAction: clicked()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: Nav.openRecipe(modelData.id)
                background: Rectangle {
                    color: Theme.alpha(Theme.c.onSurface, row.pressed ? 0.08 : row.hovered ? 0.04 : 0)
                    FocusRing { shown: row.visualFocus; radius_: 8; outset: 0 }
                }
                contentItem: RowLayout {
                    spacing: 8
                    Label {
                        Layout.fillWidth: true
                        Layout.leftMargin: 32
                        text: row.text
                        font.pixelSize: Theme.type.bodyMedium
                        color: Theme.c.onSurface
                        elide: Text.ElideRight
                    }
                    IconButton {
                        objectName: "removeFromCollection"
                        Layout.rightMargin: 8
                        implicitWidth: 36
                        implicitHeight: 36
                        padding: 8
                        iconName: "close"
                        tip: Messages.removeItem
                        onClicked: card.screen.removeFromCollection(card.modelData.id, row.modelData.id)
                    }
                }
            }
        }
        Item { width: 1; height: card.modelData.expanded && card.modelData.recipes.length > 0 ? 8 : 0 }
    }
}
