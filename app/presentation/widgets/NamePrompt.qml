import QtQuick
import QtQuick.Controls
import Emberloom

// Asks for a name: the title, a field with the hint that has the keyboard focus at once,
// Cancel and Add. Add (or Enter) gives the field's text trimmed, possibly empty, through
// `accepted`; Cancel, Escape or a click outside give nothing.
PlainDialog {
    id: prompt
    objectName: "namePrompt"

    property string hint: ""
    signal accepted(string name)

    function ask() {
        field.text = ""
        open()
    }

    function add() {
        const name = field.text.trim()
        close()
        accepted(name)
    }

    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    initialFocus: field

    TextField {
        id: field
        objectName: "namePromptField"
        width: parent.width
        placeholderText: prompt.hint
        Accessible.name: prompt.hint
        onAccepted: prompt.add()
    }

    actions: [
        TextButton {
            objectName: "namePromptCancel"
            text: Messages.actionCancel
            onClicked: prompt.close()
        },
        FilledButton {
            objectName: "namePromptAdd"
            text: Messages.actionAdd
            onClicked: prompt.add()
        }
    ]
}
