import QtQuick
import QtQuick.Controls
import Emberloom

// The favourite recipes as the recipe grid, in catalogue order, or the empty state.
CatalogBuilder {
    id: view
    objectName: "favoritesView"

    readonly property FavoritesModel model: FavoritesModel {}
    signal leaveBackward()

    // Tab from the segments: into the cards; false when there is none.
    function enter() {
        const grid = view.item as RecipeGrid
        return grid !== null && grid.enter()
    }

    content: Component {
        RecipeGrid {
            id: grid
            objectName: "favoritesGrid"
            recipes: view.model.recipes
            title: Messages.tabFavorites
            tabRoute: "saved"
            topMargin: 8
            onLeaveBackward: view.leaveBackward()
            footer: EmptyState {
                objectName: "favoritesEmpty"
                width: grid.width - Sizing.gridSpacing()
                height: view.model.showEmpty ? Math.max(implicitHeight, grid.height - 16) : 0
                visible: view.model.showEmpty
                emoji: "🍳"
                message: view.model.emptyMessage
            }
        }
    }
}
