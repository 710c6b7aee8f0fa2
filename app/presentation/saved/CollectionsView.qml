import QtQuick
import QtQuick.Controls
import Emberloom

// The collections: "New collection" at the end of the first row, the empty state or one
// expandable card per collection, in list order.
CatalogBuilder {
    id: view
    objectName: "collectionsView"

    property SavedScreenModel model
    signal newCollection()

    content: Component {
        ListView {
            id: list
            objectName: "collectionsList"
            // The collection whose header had the keyboard when its card was opened or closed.
            property string refocusId: ""
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            spacing: 8
            leftMargin: 16
            rightMargin: 16
            bottomMargin: 16
            model: view.model.collections
            ScrollBar.vertical: ScrollBar { focusPolicy: Qt.NoFocus; Accessible.name: Messages.tabCollections }
            // A card's control Tab reaches below the window's edge is scrolled into view.
            FocusInView { flickable: list }
            header: Column {
                width: list.width - list.leftMargin - list.rightMargin
                bottomPadding: 8
                IconTextButton {
                    objectName: "newCollectionButton"
                    anchors.right: parent.right
                    iconName: "add"
                    text: Messages.newCollection
                    labelColor: Theme.primaryText
                    ringInnerColor: Theme.page
                    onClicked: view.newCollection()
                }
                EmptyState {
                    objectName: "collectionsEmpty"
                    width: parent.width
                    visible: list.count === 0
                    height: visible ? implicitHeight : 0
                    emoji: "📁"
                    message: Messages.collectionsEmpty
                }
            }
            delegate: CollectionCard {
                width: list.width - list.leftMargin - list.rightMargin
                screen: view.model
            }
        }
    }
}
