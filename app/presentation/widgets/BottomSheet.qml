import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Emberloom

// A modal sheet that rises from the bottom of the window, `heightShare` of the window high
// (0: as high as its content), at most 640 wide and centred. Escape and a click outside
// close it; the focus goes to `initialFocus` when it opens and back where it was when it
// closes. A Dialog (not a bare Popup), so that a screen reader meets a dialog named by its
// `title`; the sheet draws its own heading, so the Dialog's header and footer are left out.
Dialog {
    id: sheet

    property Item initialFocus: null
    property real heightShare: 0
    default property alias content: body.data
    readonly property real bodyWidth: width - leftPadding - rightPadding

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 16
    topPadding: 28
    width: parent ? Math.min(640, parent.width) : 640
    height: parent ? (heightShare > 0 ? Math.round(parent.height * heightShare) : Math.min(implicitHeight, parent.height - 48)) : implicitHeight
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? parent.height - height : 0
    Material.elevation: 0
    header: null
    footer: null

    onOpened: if (initialFocus) InputMode.focus(initialFocus)

    enter: Transition { NumberAnimation { property: "y"; from: sheet.parent ? sheet.parent.height : 0; duration: 160; easing.type: Easing.OutCubic } }

    background: Rectangle {
        radius: 28
        color: Theme.c.surfaceContainerLow
        border.width: Theme.dark ? 1 : 0
        border.color: Theme.c.outlineVariant
        // Square corners at the bottom edge.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: parent.color
        }
        // The drag handle.
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            width: 32
            height: 4
            radius: 2
            color: Theme.c.onSurfaceVariant
            opacity: 0.4
        }
    }
    Overlay.modal: Rectangle { color: Theme.alpha(Theme.c.scrim, 0.4) }

    contentItem: Item {
        implicitHeight: body.implicitHeight
        Column {
            id: body
            anchors.fill: parent
            spacing: 8
        }
    }
}
