import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Emberloom

// A modal dialog drawn with plain shapes (every renderer shows it): a rounded surface over a
// dimmed window, a title, the content and a row of actions. Escape closes it; the focus goes
// to `initialFocus` when it opens and back where it was when it closes. A Dialog (not a bare
// Popup) so that a screen reader meets one dialog named by its title; the title is drawn in
// the content, so the Dialog's own header and footer are left out.
Dialog {
    id: dialog

    property Item initialFocus: null
    property real contentWidth_: 320
    default property alias content: body.data
    property alias actions: actionRow.data

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 24
    topPadding: 24
    width: Math.min(contentWidth_ + leftPadding + rightPadding, parent ? parent.width - 32 : contentWidth_)
    Material.elevation: 0
    header: null
    footer: null

    onOpened: if (initialFocus) InputMode.focus(initialFocus)

    background: Rectangle {
        radius: 28
        color: Theme.c.surfaceContainerHigh
        border.width: Theme.dark ? 1 : 0
        border.color: Theme.c.outlineVariant
    }
    Overlay.modal: Rectangle { color: Theme.alpha(Theme.c.scrim, 0.4) }

    contentItem: Column {
        spacing: 16

        Label {
            objectName: "dialogTitle"
            width: parent.width
            text: dialog.title
            font.pixelSize: Theme.type.headlineSmall
            color: Theme.c.onSurface
            wrapMode: Text.Wrap
        }
        Column {
            id: body
            width: parent.width
            spacing: 8
        }
        Row {
            id: actionRow
            anchors.right: parent.right
            spacing: 8
        }
    }
}
