import QtQuick
import QtQuick.Controls
import Emberloom

// The personal note: a field of two to six lines filled once with the stored note, and
// "Save note". The field keeps what is typed in it while the stored note changes, and the
// page model keeps it while this view is rebuilt (a new theme or language).
Column {
    id: editor

    required property RecipePageModel model

    spacing: 8

    Label {
        text: Messages.notesTitle
        font.capitalization: Font.AllUppercase
        font.pixelSize: Theme.type.labelSmall
        font.weight: Font.Bold
        color: Theme.c.onSurfaceVariant
    }
    ScrollView {
        id: scroll
        width: parent.width
        height: Math.min(Math.max(area.implicitHeight, 2 * lineHeight + 24), 6 * lineHeight + 24)
        readonly property real lineHeight: area.font.pixelSize * 1.35
        ScrollBar.vertical: ScrollBar { focusPolicy: Qt.NoFocus; Accessible.name: Messages.notesTitle }
        // The note wraps: it never scrolls sideways.
        ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AlwaysOff; focusPolicy: Qt.NoFocus; Accessible.name: Messages.notesTitle }
        TextArea {
            id: area
            objectName: "noteField"
            wrapMode: TextEdit.Wrap
            font.pixelSize: Theme.type.bodyMedium
            color: Theme.c.onSurface
            Accessible.name: Messages.notesTitle
            Accessible.description: Messages.notesHint
            Component.onCompleted: text = editor.model.noteDraft
            onTextChanged: editor.model.noteDraft = text
            // Tab leaves the field (there is nothing to indent in a note).
            Keys.onTabPressed: saveButton.forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: {
                const before = area.nextItemInFocusChain(false)
                if (before) before.forceActiveFocus(Qt.BacktabFocusReason)
            }
            // The hint wraps within the field's lines (the control's own hint stays on one
            // line and was cut in a narrow window).
            Label {
                objectName: "noteHint"
                x: area.leftPadding
                y: area.topPadding
                width: area.width - area.leftPadding - area.rightPadding
                visible: area.length === 0 && area.preeditText === ""
                text: Messages.notesHint
                wrapMode: Text.Wrap
                font: area.font
                color: area.placeholderTextColor
            }
            background: Rectangle {
                radius: Theme.sizes.fieldRadius
                color: Theme.textFieldFill
                border.width: area.activeFocus ? 2 : 1
                border.color: area.activeFocus ? Theme.primary : Theme.c.outlineVariant
            }
        }
    }
    Item {
        width: parent.width
        height: saveButton.height
        PageButton {
            id: saveButton
            objectName: "saveNoteButton"
            anchors.right: parent.right
            look: "tonal"
            text: Messages.saveNote
            onClicked: {
                editor.model.saveNote(area.text)
                if (area.activeFocus) InputMode.focus(saveButton)
            }
        }
    }
}
