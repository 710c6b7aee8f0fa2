import QtQuick
import QtQuick.Controls
import Emberloom

// The recipe grid as the scrolling list of a screen: the screen's sections go in the
// header, then the cards in as many columns as the width allows. Cards are built only as
// they scroll into view.
//
// The cards are one Tab stop: Tab from the header's last control enters on the card last
// focused (or the first one in view), the arrow keys, Home/End and PageUp/PageDown move between cards and scroll the grid,
// Enter or Space opens the card, F saves it, and Tab leaves the grid. The grid keeps no
// current item (a current card would take the focus from the search field in the header).
GridView {
    id: grid

    property RecipeListModel recipes
    // The tab this grid belongs to: selecting the tab again scrolls the grid to its start.
    property string tabRoute: ""
    // What the grid shows, in words ("All recipes", "3 matches").
    property string title: ""
    readonly property real outerWidth: width
    readonly property real cardWidth: Sizing.cardWidth(outerWidth)
    readonly property real cardHeight: Sizing.cardHeight(outerWidth)
    readonly property int columns: Sizing.gridColumns(outerWidth)

    // The width inside the margins, and one spacing more so that the last column's cell
    // (card plus spacing) fits.
    readonly property real innerWidth: width - 2 * Sizing.gridMargin()
    // The card that is the grid's Tab stop: the one the keyboard last moved to, else the
    // first one in view.
    property int keyIndex: -1
    readonly property int firstIndexInView: {
        const y = contentY + (headerItem ? Math.max(0, headerItem.y + headerItem.height - contentY) : 0)
        const at = indexAt(leftMargin + 1, y + 1)
        return at >= 0 ? at : (count > 0 ? 0 : -1)
    }
    readonly property int tabIndex: keyIndex >= 0 && keyIndex < count ? keyIndex : firstIndexInView
    // The last card in view (partly shown counts): with the first, it tells the list which
    // pictures to decode ahead.
    readonly property int lastIndexInView: {
        if (count === 0) return -1
        const at = indexAt(width - rightMargin - 2, contentY + height - 1)
        return at >= 0 ? at : count - 1
    }
    onFirstIndexInViewChanged: reportSoon.restart()
    onLastIndexInViewChanged: reportSoon.restart()
    function reportView() {
        if (recipes && firstIndexInView >= 0) recipes.showing(firstIndexInView, Math.max(firstIndexInView, lastIndexInView))
    }

    // Moves the keyboard focus to the card at this index (kept within the list) and scrolls
    // it into view.
    function focusCard(index) {
        if (count === 0) return
        const at = Math.max(0, Math.min(count - 1, index))
        keyIndex = at
        positionViewAtIndex(at, GridView.Contain)
        const card = itemAtIndex(at)
        if (card) card.forceActiveFocus(Qt.TabFocusReason)
    }
    // Tab from the header's last control: the focus goes to the grid's card. False when
    // there is no card (Tab then goes on as usual).
    function enter() {
        if (count === 0) return false
        focusCard(tabIndex)
        return true
    }
    // Shift+Tab on a card: the screen puts the focus on its header's last control.
    signal leaveBackward()

    // How many cards one page up or down moves: the rows that fit in the view.
    function pageStep() { return columns * Math.max(1, Math.floor(height / cellHeight)) }

    // Keeps the first row at the top while the header settles its height.
    function keepHeaderInView() {
        if (moving || dragging || contentY > originY + 400) return
        // With no card to go to, the beginning is the header's own top (its top padding
        // included).
        if (count > 0) positionViewAtBeginning()
        else contentY = originY
    }

    leftMargin: Sizing.gridMargin()
    rightMargin: Sizing.gridMargin() - Sizing.gridSpacing()
    model: recipes
    cellWidth: (innerWidth + Sizing.gridSpacing()) / columns - 0.001
    cellHeight: cardHeight + Sizing.gridSpacing()
    bottomMargin: Sizing.gridMargin()
    cacheBuffer: cardHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    keyNavigationEnabled: false
    activeFocusOnTab: false
    reuseItems: true
    // No current card: a current item would take the keyboard focus from the search field.
    currentIndex: -1
    // The arrow keys, PageUp and PageDown scroll through the cards; the bar is for the mouse.
    // Screen readers name the bar after what it scrolls (the screen's header).
    ScrollBar.vertical: ScrollBar { focusPolicy: Qt.NoFocus; Accessible.name: grid.title }

    Connections {
        target: Nav
        function onTabReset(tabRoute) { if (tabRoute === grid.tabRoute) grid.positionViewAtBeginning() }
    }

    // The card is the delegate itself, so the model's roles go straight into its required
    // properties; the spacing between cards is inset space inside each cell.
    delegate: RecipeCard {
        required property int index
        objectName: "recipeCard_" + recipeId
        // No card is a Tab stop of its own: the header's last control hands Tab to the grid
        // (enter()), and Shift+Tab hands it back (leaveBackward).
        focusPolicy: Qt.ClickFocus
        Keys.onBacktabPressed: grid.leaveBackward()
        onActiveFocusChanged: if (activeFocus) grid.keyIndex = index
        Keys.onLeftPressed: grid.focusCard(index - 1)
        Keys.onRightPressed: grid.focusCard(index + 1)
        Keys.onUpPressed: grid.focusCard(index - grid.columns)
        Keys.onDownPressed: grid.focusCard(index + grid.columns)
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Home) grid.focusCard(0)
            else if (event.key === Qt.Key_End) grid.focusCard(grid.count - 1)
            else if (event.key === Qt.Key_PageUp) grid.focusCard(index - grid.pageStep())
            else if (event.key === Qt.Key_PageDown) grid.focusCard(index + grid.pageStep())
            else if (event.key === Qt.Key_F && event.modifiers === Qt.NoModifier) favoriteToggled()
            else return
            event.accepted = true
        }
        width: grid.cellWidth
        height: grid.cellHeight
        rightInset: grid.cellWidth - grid.cardWidth
        bottomInset: grid.cellHeight - grid.cardHeight
        onFavoriteToggled: grid.recipes.toggleFavorite(recipeId)
    }

    // Both ends of the view move together while scrolling: tell the list once they settle
    // on this turn of the event loop.
    Timer {
        id: reportSoon
        interval: 0
        onTriggered: grid.reportView()
    }
}
