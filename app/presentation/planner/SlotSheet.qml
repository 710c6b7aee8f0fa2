import QtQuick
import QtQuick.Controls
import Emberloom

// Chooses the meal slot: breakfast, lunch, dinner and snack. A row closes the sheet with its
// slot; Escape or a click outside with none. The rows are one Tab stop (Up and Down move).
BottomSheet {
    id: sheet
    objectName: "slotSheet"

    property var mealSlots: []
    signal chosen(string slot)

    initialFocus: group
    // Named by what it does: "Add recipe (Tuesday)".
    property string dayName: ""
    title: dayName === "" ? Messages.addRecipe : Messages.addRecipe + " (" + dayName + ")"

    RovingGroup {
        id: group
        width: sheet.bodyWidth
        height: column.implicitHeight
        buttons: rows
        vertical: true
        Column {
            id: column
            width: parent.width
            Repeater {
                id: rows
                model: sheet.mealSlots
                delegate: AbstractButton {
                    id: row
                    required property var modelData
                    required property int index
                    objectName: "slot_" + modelData.value
                    width: column.width
                    implicitHeight: 52
                    focusPolicy: Qt.ClickFocus
                    text: modelData.label
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Accessible.onPressAction: clicked()
                    Keys.onPressed: (event) => group.keys(event, index)
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: {
                        sheet.close()
                        sheet.chosen(modelData.value)
                    }
                    background: Rectangle {
                        radius: 12
                        color: Theme.alpha(Theme.c.onSurface, row.pressed ? 0.08 : row.hovered ? 0.04 : 0)
                        FocusRing { shown: row.visualFocus; radius_: 12; outset: -2 }
                    }
                    contentItem: Label {
                        leftPadding: 16
                        text: row.text
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: Theme.type.bodyLarge
                        color: Theme.c.onSurface
                    }
                }
            }
        }
    }
}
