import QtQuick
import QtQuick.Controls
import Emberloom

// The recipe grid as the scrolling list of a screen: the screen's sections go in the
// header, then the cards in as many columns as the width allows. Cards are built only as
// they scroll into view.
GridView {
    id: grid

    property RecipeListModel recipes
    readonly property real outerWidth: parent ? parent.width : width
    readonly property real cardWidth: Sizing.cardWidth(outerWidth)
    readonly property real cardHeight: Sizing.cardHeight(outerWidth)
    readonly property int columns: Sizing.gridColumns(outerWidth)

    x: Sizing.gridMargin()
    width: outerWidth - 2 * Sizing.gridMargin() + Sizing.gridSpacing()
    height: parent ? parent.height : 0
    model: recipes
    cellWidth: (width) / columns
    cellHeight: cardHeight + Sizing.gridSpacing()
    bottomMargin: Sizing.gridMargin()
    cacheBuffer: cardHeight
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: true
    activeFocusOnTab: false
    reuseItems: true
    ScrollBar.vertical: ScrollBar {}

    delegate: Item {
        width: grid.cellWidth
        height: grid.cellHeight
        RecipeCard {
            width: grid.cardWidth
            height: grid.cardHeight
            recipeId: model.recipeId
            name: model.name
            image: model.image
            placeholderEmoji: model.placeholderEmoji
            pillText: model.pillText
            pillColor: model.pillColor
            timeLabel: model.timeLabel
            tempText: model.tempText
            favorite: model.favorite
            rating: model.rating
            onFavoriteToggled: grid.recipes.toggleFavorite(recipeId)
        }
    }
}
