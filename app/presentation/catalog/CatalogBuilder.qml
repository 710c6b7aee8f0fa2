import QtQuick
import QtQuick.Controls
import Emberloom

// Waits for the catalogue: a spinner while it loads, the error text when it failed, and the
// given content once it is there.
//
// The content is made here and, when the catalogue goes, taken out of the window before it
// is destroyed. A list's or grid's delegates are deleted by their view from inside its own
// destructor while they still hang in the tree; in a hidden tree (a page above the shell
// hides the tabs) they turn "shown" as they leave it, a screen reader's bridge is told so and
// reads the half-destroyed delegate: with the accessibility bridge on, changing the language
// in the settings (which reloads the catalogue and rebuilds the covered screens) crashed the
// program. Out of the window the content is its own root, shown while every part of it is
// whole, so nothing changes its visibility on the way out. (A Loader hides its item instead.)
Item {
    id: builder

    property Component content
    property bool compact: false
    // The content once the catalogue is there, else null.
    readonly property Item item: holder.made

    function refresh() {
        const wanted = App.catalogStatus === App.Ready && builder.content !== null
        if (wanted && holder.made === null) {
            holder.made = builder.content.createObject(holder)
            if (holder.made !== null) {
                holder.made.anchors.fill = holder
                holder.made.focus = true
            }
        } else if (!wanted && holder.made !== null) {
            const old = holder.made
            holder.made = null
            old.anchors.fill = undefined
            old.parent = null
            old.destroy()
        }
    }

    onContentChanged: refresh()
    Component.onCompleted: refresh()
    Connections {
        target: App
        function onCatalogStatusChanged() { builder.refresh() }
    }

    BusyIndicator {
        objectName: "catalogSpinner"
        anchors.centerIn: parent
        running: App.catalogStatus === App.Loading
        visible: running
        implicitWidth: builder.compact ? 24 : 48
        implicitHeight: implicitWidth
    }
    Label {
        objectName: "catalogError"
        anchors.fill: parent
        anchors.margins: builder.compact ? 0 : 24
        visible: App.catalogStatus === App.Failed
        text: App.catalogError
        wrapMode: builder.compact ? Text.NoWrap : Text.Wrap
        elide: builder.compact ? Text.ElideRight : Text.ElideNone
        horizontalAlignment: builder.compact ? Text.AlignLeft : Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Theme.c.error
    }
    FocusScope {
        id: holder
        objectName: "catalogContent"
        property Item made: null
        anchors.fill: parent
    }
}
