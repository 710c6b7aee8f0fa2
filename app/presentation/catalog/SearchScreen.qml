import QtQuick
import QtQuick.Controls
import Emberloom

// The search tab: a search field that takes the focus, the header and the ranked results.
Item {
    id: screen

    property bool active: false

    // Opening the tab puts the focus in its field.
    onActiveChanged: if (active) Qt.callLater(() => Nav.focusSearch())

    SearchScreenModel { id: searchModel }

    Connections {
        target: Nav
        function onTabReset(index) { if (index === 1 && builder.item) builder.item.positionViewAtBeginning() }
    }

    CatalogBuilder {
        id: builder
        anchors.fill: parent
        content: Component {
            RecipeGrid {
                id: grid
                objectName: "recipeGrid"
                recipes: searchModel.recipes
                header: Column {
                    Component.onCompleted: if (screen.active) Qt.callLater(() => Nav.focusSearch())
                    Connections {
                        target: Nav
                        function onSearchFocusRequested(route) { if (route === "search") field.forceActiveFocus() }
                    }
                    width: grid.innerWidth
                    topPadding: 16
                    onHeightChanged: grid.keepHeaderInView()
                    spacing: 14
                    SearchField {
                        id: field
                        objectName: "searchField"
                        width: parent.width
                        placeholderText: Messages.searchHintSearch
                        onTextEdited: searchModel.query = text
                            // A field made again (after a language change) shows the query in force.
                            Component.onCompleted: text = searchModel.query
                    }
                    Label {
                        objectName: "searchHeader"
                        text: searchModel.headerText
                        font.pixelSize: 16
                        font.weight: Font.Medium
                        color: Theme.c.onSurface
                        bottomPadding: 2
                    }
                }
                footer: EmptyState {
                    objectName: "emptyState"
                    width: grid.width - Sizing.gridSpacing()
                    height: searchModel.showEmpty ? Math.max(implicitHeight, grid.height - (grid.headerItem ? grid.headerItem.height : 0)) : 0
                    visible: searchModel.showEmpty
                    emoji: "🔍"
                    message: searchModel.emptyMessage
                }
            }
        }
    }
}
