import QtQuick
import QtQuick.Controls
import Emberloom

// The Saved tab: the three segments (favourites, collections, shopping list) and the chosen
// one below them. The segment is the saved-tab cell's, so the app bar's shopping-list button
// can open the tab on the list. Shown, the tab gives the keyboard to the chosen segment.
FocusScope {
    id: tab
    objectName: "savedTab"

    readonly property SavedScreenModel model: SavedScreenModel {}
    // The name prompt (for the tests, which cannot reach a popup through the item tree).
    readonly property alias namePrompt: namePrompt

    Connections {
        target: tab.model
        function onToast(text, replaceShown) { snackBar.show(text, replaceShown) }
        function onUndoOffered(text) { snackBar.show(text, true, Messages.actionUndo, () => tab.model.undo()) }
    }

    SegmentedButtons {
        id: segments
        objectName: "savedSegments"
        anchors.top: parent.top
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 560)
        focus: true
        options: [
            { value: "favorites", label: Messages.tabFavorites },
            { value: "collections", label: Messages.tabCollections },
            { value: "shopping", label: Messages.tabShopping }
        ]
        value: tab.model.segment
        onChosen: (value) => tab.model.segment = value
        enterNext: () => {
            const view = pane.item as FavoritesView
            return view !== null && view.enter()
        }
    }

    Loader {
        id: pane
        objectName: "savedPane"
        anchors.top: segments.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        sourceComponent: tab.model.segment === "collections" ? collections
                       : tab.model.segment === "shopping" ? shopping : favorites
    }

    Component {
        id: favorites
        FavoritesView { onLeaveBackward: segments.focusAt(segments.current, Qt.BacktabFocusReason) }
    }
    Component {
        id: collections
        CollectionsView { model: tab.model; onNewCollection: namePrompt.ask() }
    }
    Component {
        id: shopping
        ShoppingView { model: tab.model; onLeaveBackward: segments.focusAt(segments.current, Qt.BacktabFocusReason) }
    }

    NamePrompt {
        id: namePrompt
        title: Messages.newCollection
        hint: Messages.collectionName
        onAccepted: (name) => { if (name !== "") tab.model.createCollection(name) }
    }

    SnackBar {
        id: snackBar
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
    }
}
