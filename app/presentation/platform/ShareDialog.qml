import QtQuick
import QtQuick.Controls
import Emberloom

// The program's own share sheet (a desktop has none): copy the text, send it by e-mail or
// save it as a text file; for a shared file (the backup), save a copy where the user
// chooses. Opened by Main.qml whenever something is shared; a shared file's sheet reports
// back to Desktop when it closes.
PlainDialog {
    id: sheet
    objectName: "shareDialog"

    property string subject: ""
    property string text: ""
    // The shared file's path; empty when a text is shared.
    property string filePath: ""
    // What the last action said ("Copied", a failure), shown under the actions; each action
    // replaces what the one before said.
    property string status: ""

    function openFor(subject_, text_) {
        subject = subject_
        text = text_
        filePath = ""
        status = ""
        open()
    }
    function openForFile(path, name) {
        subject = name
        text = ""
        filePath = path
        status = ""
        open()
    }

    onClosed: if (filePath !== "") Desktop.fileShareSheetClosed()

    title: Messages.share
    initialFocus: filePath === "" ? copyButton : saveCopyButton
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
        id: saveCopyButton
        objectName: "shareSaveCopy"
        width: parent.width
        visible: sheet.filePath !== ""
        iconName: "download"
        text: Messages.shareSaveAs
        onClicked: {
            sheet.status = ""
            Desktop.saveFileCopy(sheet.filePath)
        }
    }
    ShareAction {
        id: copyButton
        objectName: "shareCopy"
        width: parent.width
        visible: sheet.filePath === ""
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
        visible: sheet.filePath === ""
        iconName: "mail"
        text: Messages.shareEmail
        // With no mail program to take the message the sheet stays open and says so.
        onClicked: {
            sheet.status = ""
            if (Desktop.emailText(sheet.subject, sheet.text)) sheet.close()
            else sheet.status = Messages.noMailProgram
        }
        KeyNavigation.up: copyButton
        KeyNavigation.down: saveButton
    }
    ShareAction {
        id: saveButton
        objectName: "shareSaveText"
        width: parent.width
        visible: sheet.filePath === ""
        iconName: "download"
        text: Messages.shareSaveText
        onClicked: {
            sheet.status = ""
            Desktop.saveTextFile(sheet.subject, sheet.text)
        }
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
