import QtQuick
import QtQuick.Controls
import Emberloom

// The recipe grid as the scrolling list of a screen: the screen's sections go in the
// header, then the cards in as many columns as the width allows. Cards are built only as
// they scroll into view.
GridView {
    id: grid

    property RecipeListModel recipes
    // The tab this grid belongs to: selecting the tab again scrolls the grid to its start.
    property string tabRoute: ""
    readonly property real outerWidth: width
    readonly property real cardWidth: Sizing.cardWidth(outerWidth)
    readonly property real cardHeight: Sizing.cardHeight(outerWidth)
    readonly property int columns: Sizing.gridColumns(outerWidth)

    // The width inside the margins, and one spacing more so that the last column's cell
    // (card plus spacing) fits.
    readonly property real innerWidth: width - 2 * Sizing.gridMargin()
    // Keeps the first row at the top while the header settles its height.
    function keepHeaderInView() {
        if (!moving && !dragging && contentY <= originY + 400) positionViewAtBeginning()
    }

    leftMargin: Sizing.gridMargin()
    rightMargin: Sizing.gridMargin() - Sizing.gridSpacing()
    model: recipes
    cellWidth: (innerWidth + Sizing.gridSpacing()) / columns - 0.001
    cellHeight: cardHeight + Sizing.gridSpacing()
    bottomMargin: Sizing.gridMargin()
    cacheBuffer: cardHeight
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: true
    activeFocusOnTab: false
    reuseItems: true
    // No current card: a current item would take the keyboard focus from the search field.
    currentIndex: -1
    ScrollBar.vertical: ScrollBar {}

    Connections {
        target: Nav
        function onTabReset(tabRoute) { if (tabRoute === grid.tabRoute) grid.positionViewAtBeginning() }
    }

    // The card is the delegate itself, so the model's roles go straight into its required
    // properties; the spacing between cards is inset space inside each cell.
    delegate: RecipeCard {
        objectName: "recipeCard_" + recipeId
        width: grid.cellWidth
        height: grid.cellHeight
        rightInset: grid.cellWidth - grid.cardWidth
        bottomInset: grid.cellHeight - grid.cardHeight
        onFavoriteToggled: grid.recipes.toggleFavorite(recipeId)
    }
}
