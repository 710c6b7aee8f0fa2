import QtQuick
import QtQuick.Controls
import Emberloom

// Waits for the catalogue: a spinner while it loads, the error text when it failed, and the
// given content once it is there.
Item {
    id: builder

    property Component content
    property bool compact: false
    // The content once the catalogue is there, else null.
    readonly property alias item: loader.item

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
    Loader {
        id: loader
        objectName: "catalogContent"
        anchors.fill: parent
        active: App.catalogStatus === App.Ready
        sourceComponent: builder.content
    }
}
