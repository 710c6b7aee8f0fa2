import QtQuick
import QtQuick.Controls
import Emberloom

// Asks before a backup replaces the saved data: Cancel or OK. Escape and a click beside the
// dialog count as Cancel; `answered` comes exactly once per opening.
PlainDialog {
    id: dialog
    objectName: "restoreConfirmDialog"

    property bool yes: false
    signal answered(bool yes)

    function ask() {
        yes = false
        open()
    }

    title: Messages.restoreConfirmTitle
    initialFocus: cancelButton
    contentWidth_: 400
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onClosed: answered(yes)

    Label {
        width: parent.width
        text: Messages.restoreConfirmBody
        font.pixelSize: Theme.type.bodyMedium
        color: Theme.c.onSurfaceVariant
        wrapMode: Text.Wrap
    }

    actions: [
        TextButton {
            id: cancelButton
            objectName: "restoreCancel"
            text: Messages.actionCancel
            onClicked: dialog.close()
            KeyNavigation.right: okButton
        },
        FilledButton {
            id: okButton
            objectName: "restoreOk"
            text: Messages.actionOk
            onClicked: {
                dialog.yes = true
                dialog.close()
            }
            KeyNavigation.left: cancelButton
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
        }
    ]
}
