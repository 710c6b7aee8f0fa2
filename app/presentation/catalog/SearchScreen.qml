import QtQuick
import QtQuick.Controls
import Emberloom

// The search tab: a search field that takes the focus, the header and the ranked results.
Item {
    id: screen

    property bool active: false

    function focusSearch() { builder.item && builder.item.focusSearch() }

    onActiveChanged: if (active) Qt.callLater(focusSearch)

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
                function focusSearch() { if (headerItem) headerItem.focusSearch() }
                recipes: searchModel.recipes
                Component.onCompleted: if (screen.active) Qt.callLater(focusSearch)
                onHeaderItemChanged: if (screen.active) Qt.callLater(focusSearch)
                header: Column {
                    function focusSearch() { field.forceActiveFocus() }
                    width: grid.innerWidth
                    topPadding: 16
                    onHeightChanged: grid.keepHeaderInView()
                    spacing: 14
                    SearchField {
                        id: field
                        objectName: "searchField"
                        width: parent.width
                        placeholderText: App.m.searchHintSearch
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
