import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Emberloom

// One day: the weekday name, the calories planned and the add button; then "Nothing planned"
// or one row per meal, breakfast to snack.
Rectangle {
    id: card

    required property var modelData
    required property int index
    property PlannerScreenModel screen
    signal addRequested(int day)

    objectName: "dayCard" + index
    // The day's name, for the meals' and the sheets' names.
    readonly property string dayName: card.modelData.name
    implicitHeight: column.implicitHeight
    radius: Theme.sizes.cardRadius
    color: Theme.card
    border.width: Theme.sizes.cardBorder
    border.color: Theme.c.outlineVariant

    Column {
        id: column
        width: parent.width
        bottomPadding: 8

        RowLayout {
            width: parent.width
            spacing: 8
            Label {
                objectName: "dayName"
                Layout.leftMargin: 16
                Layout.fillWidth: true
                text: card.modelData.name
                font.pixelSize: Theme.type.titleMedium
                font.weight: Font.DemiBold
                color: Theme.c.onSurface
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                // A label reads as plain text unless it says otherwise.
                property int readerRole: Accessible.Heading
                Accessible.name: text
            }
            Label {
                objectName: "dayCalories"
                visible: text !== ""
                text: card.modelData.caloriesText
                font.pixelSize: Theme.type.bodySmall
                color: Theme.c.onSurfaceVariant
            }
            IconButton {
                objectName: "addRecipe"
                Layout.rightMargin: 4
                Layout.topMargin: 4
                iconName: "add"
                tip: Messages.addRecipe + " (" + card.modelData.name + ")"
                onClicked: card.addRequested(card.index)
            }
        }
        Label {
            objectName: "planEmptyDay"
            visible: card.modelData.entries.length === 0
            leftPadding: 16
            bottomPadding: 8
            text: Messages.planEmptyDay
            font.pixelSize: Theme.type.bodySmall
            color: Theme.c.onSurfaceVariant
        }
        Repeater {
            model: card.modelData.entries
            delegate: MealRow {
                width: column.width
                screen: card.screen
                dayName: card.dayName
            }
        }
    }
}
