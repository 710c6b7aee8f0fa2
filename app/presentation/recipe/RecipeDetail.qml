import QtQuick
import QtQuick.Controls
import Emberloom

// The recipe itself: the collapsing header over a centred column of facts and cards that
// scrolls under it. A control that takes the keyboard focus is scrolled into view.
Item {
    id: detail
    objectName: "recipeDetail"

    required property RecipePageModel model
    signal timerRequested(int minutes, string label)
    signal collectionRequested()
    signal printRequested()
    signal pdfRequested()

    // Keeps the focused control between the collapsed header and the bottom edge.
    function reveal(item) {
        if (!item || !flick.contentItem || !isInside(item)) return
        const top = item.mapToItem(flick.contentItem, 0, 0).y
        const bottom = top + item.height
        if (top - 64 < flick.contentY) flick.contentY = Math.max(0, top - 64 - 8)
        else if (bottom + 16 > flick.contentY + flick.height)
            flick.contentY = Math.min(flick.contentHeight - flick.height, bottom + 16 - flick.height)
    }
    function isInside(item) {
        for (let i = item; i; i = i.parent) if (i === column) return true
        return false
    }

    Component.onCompleted: if (detail.visible) InputMode.focus(header.backButton)

    Connections {
        target: detail.Window.window
        function onActiveFocusItemChanged() { detail.reveal(detail.Window.activeFocusItem) }
    }

    Flickable {
        id: flick
        objectName: "recipeScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.y + column.height + 32
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { focusPolicy: Qt.NoFocus; Accessible.name: detail.model.name }

        Column {
            id: column
            x: Math.round((flick.width - width) / 2)
            y: header.expandedHeight + 20
            width: Math.min(760, flick.width - 32)
            spacing: 14

            RecipeFacts { width: parent.width; model: detail.model }
            IngredientsCard { width: parent.width; model: detail.model }
            StepsCard {
                width: parent.width
                model: detail.model
                onTimerRequested: (minutes, label) => detail.timerRequested(minutes, label)
            }
            Repeater {
                model: detail.model.extraCards
                delegate: ExtraCard { width: column.width; page: detail.model }
            }
            RatingNotesCard { width: parent.width; model: detail.model }
            RecipeButtonRow {
                width: parent.width
                model: detail.model
                onPrintRequested: detail.printRequested()
                onPdfRequested: detail.pdfRequested()
                onCollectionRequested: detail.collectionRequested()
            }
        }
    }

    RecipeHeader {
        id: header
        width: parent.width
        height: Math.max(collapsedHeight, expandedHeight - flick.contentY)
        model: detail.model
        onCollectionRequested: detail.collectionRequested()
    }
}
