import QtQuick
import QtQuick.Controls
import Emberloom

// The search tab: a search field that takes the focus, the header and the ranked results.
Item {
    id: screen
    objectName: "searchScreen"

    property bool active: false

    // Opening the tab puts the focus in its field.
    onActiveChanged: if (active) Nav.focusSearch()

    readonly property SearchScreenModel model: SearchScreenModel {}


    CatalogBuilder {
        id: builder
        anchors.fill: parent
        content: Component {
            RecipeGrid {
                id: grid
                objectName: "recipeGrid"
                recipes: screen.model.recipes
                title: screen.model.headerText
                tabRoute: "search"
                onLeaveBackward: field.forceActiveFocus(Qt.BacktabFocusReason)
                header: Column {
                    Component.onCompleted: if (screen.active) Nav.focusSearch()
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
                        hint: Messages.searchHintSearch
                        onTextEdited: screen.model.query = text
                        // Tab goes on to the results.
                        Keys.onTabPressed: (event) => { if (!grid.enter()) event.accepted = false }
                            // A field made again (after a language change) shows the query in force.
                            Component.onCompleted: text = screen.model.query
                    }
                    Label {
                        objectName: "searchHeader"
                        text: screen.model.headerText
                        font.pixelSize: Theme.type.titleMedium
                        font.weight: Font.Medium
                        color: Theme.c.onSurface
                        bottomPadding: 2
                    }
                }
                footer: EmptyState {
                    objectName: "emptyState"
                    width: grid.width - Sizing.gridSpacing()
                    height: screen.model.showEmpty ? Math.max(implicitHeight, grid.height - (grid.headerItem ? grid.headerItem.height : 0)) : 0
                    visible: screen.model.showEmpty
                    emoji: "🔍"
                    message: screen.model.emptyMessage
                }
            }
        }
    }
}
