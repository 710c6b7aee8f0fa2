import QtQuick

// Keeps the control that has the keyboard in sight inside a list or other flickable: when
// the focus lands on a control of `flickable`'s content that lies (partly) outside its
// area, the content scrolls just enough to show it whole, `margin` from the edge.
Item {
    id: keeper

    property Flickable flickable: null
    // Where the flickable is made later (by a loader), a function that finds it.
    property var locate: null
    property real margin: 8

    function reveal(item) {
        const find = keeper.locate
        const f = keeper.flickable || (typeof find === "function" ? find() : null)
        if (!f || !item || item === f) return
        let inside = false
        for (let i = item; i; i = i.parent) if (i === f.contentItem) { inside = true; break }
        if (!inside) return
        const top = item.mapToItem(f.contentItem, 0, 0).y
        const bottom = top + item.height
        const lowest = f.originY + Math.max(0, f.contentHeight - f.height)
        if (top - keeper.margin < f.contentY)
            f.contentY = Math.max(f.originY, top - keeper.margin)
        else if (bottom + keeper.margin > f.contentY + f.height)
            f.contentY = Math.min(lowest, bottom + keeper.margin - f.height)
    }

    Connections {
        target: keeper.Window.window
        function onActiveFocusItemChanged() { keeper.reveal(keeper.Window.activeFocusItem) }
    }
}
