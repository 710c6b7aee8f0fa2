import QtQuick
import QtQuick.Controls
import Emberloom

// The program's own share sheet (a desktop has none): copy the text, send it by e-mail or
// save it as a text file. Opened by Main.qml whenever something is shared.
PlainDialog {
    id: sheet
    objectName: "shareDialog"

    property string subject: ""
    property string text: ""
    // What the last action left to say ("Copied", a failure), shown under the actions.
    property string status: ""

    function openFor(subject_, text_) {
        subject = subject_
        text = text_
        status = ""
        open()
    }

    title: Messages.share
    initialFocus: copyButton
    contentWidth_: 360

    Label {
        width: parent.width
        text: sheet.subject
        font.pixelSize: Theme.type.bodyMedium
        color: Theme.c.onSurfaceVariant
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    ShareAction {
        id: copyButton
        objectName: "shareCopy"
        width: parent.width
        iconName: "content_copy"
        text: Messages.shareCopy
        onClicked: {
            Desktop.copyText(sheet.text)
            sheet.status = Messages.copiedToClipboard
        }
        KeyNavigation.down: emailButton
    }
    ShareAction {
        id: emailButton
        objectName: "shareEmail"
        width: parent.width
        iconName: "mail"
        text: Messages.shareEmail
        onClicked: if (Desktop.emailText(sheet.subject, sheet.text)) sheet.close()
        KeyNavigation.up: copyButton
        KeyNavigation.down: saveButton
    }
    ShareAction {
        id: saveButton
        objectName: "shareSaveText"
        width: parent.width
        iconName: "download"
        text: Messages.shareSaveText
        onClicked: Desktop.saveTextFile(sheet.subject, sheet.text)
        KeyNavigation.up: emailButton
    }
    Label {
        objectName: "shareStatus"
        width: parent.width
        visible: text !== ""
        text: sheet.status
        font.pixelSize: Theme.type.bodySmall
        color: Theme.c.onSurfaceVariant
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Connections {
        target: Desktop
        enabled: sheet.opened
        function onFileSaved() { sheet.close() }
        function onFileSaveFailed() { sheet.status = Messages.fileSaveError }
    }

    actions: TextButton {
        objectName: "shareClose"
        text: Messages.actionClose
        onClicked: sheet.close()
    }
}
