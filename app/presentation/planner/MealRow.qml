import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Emberloom

// One planned meal: the recipe's name ("—" when the catalogue lacks it), the slot and the
// servings; − and + (kept between 1 and 24 by the plan) and ×. The row opens the recipe
// above the planner.
AbstractButton {
    id: row

    required property var modelData
    required property int index
    property PlannerScreenModel screen
    // The day it is planned on: a reader hears "Tuesday, Pancakes, Breakfast · Serves 2".
    property string dayName: ""

    objectName: "mealRow" + index
    implicitHeight: Math.max(52, texts.implicitHeight + 12)
    focusPolicy: Qt.StrongFocus
    text: modelData.name
    Accessible.role: Accessible.Link
    Accessible.name: (dayName !== "" ? dayName + ", " : "") + modelData.name + ", " + modelData.subtitle
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onClicked: Nav.openRecipe(modelData.recipeId)

    background: Rectangle {
        color: Theme.alpha(Theme.c.onSurface, row.pressed ? 0.08 : row.hovered ? 0.04 : 0)
        FocusRing { shown: row.visualFocus; radius_: 8; outset: -2 }
    }
    contentItem: RowLayout {
        spacing: 0
        Column {
            id: texts
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Label {
                objectName: "mealName"
                width: parent.width
                text: row.modelData.name
                font.pixelSize: Theme.type.bodyLarge
                color: Theme.c.onSurface
                elide: Text.ElideRight
            }
            Label {
                objectName: "mealSubtitle"
                width: parent.width
                text: row.modelData.subtitle
                font.pixelSize: Theme.type.bodySmall
                color: Theme.c.onSurfaceVariant
                elide: Text.ElideRight
            }
        }
        IconButton {
            objectName: "fewerServings"
            // Named with the meal it acts on.
            Accessible.name: Messages.fewerServings + ", " + row.modelData.name
            implicitWidth: 36
            implicitHeight: 36
            padding: 7
            iconName: "do_not_disturb_on"
            tip: Messages.fewerServings
            onClicked: row.screen.setServings(row.modelData.id, row.modelData.servings - 1)
        }
        Label {
            objectName: "mealServings"
            Layout.minimumWidth: 22
            horizontalAlignment: Text.AlignHCenter
            text: String(row.modelData.servings)
            font.pixelSize: Theme.type.bodyMedium
            font.weight: Font.DemiBold
            color: Theme.c.onSurface
        }
        IconButton {
            objectName: "moreServings"
            // Named with the meal it acts on.
            Accessible.name: Messages.moreServings + ", " + row.modelData.name
            implicitWidth: 36
            implicitHeight: 36
            padding: 7
            iconName: "add_circle"
            tip: Messages.moreServings
            onClicked: row.screen.setServings(row.modelData.id, row.modelData.servings + 1)
        }
        IconButton {
            objectName: "removeMeal"
            // Named with the meal it acts on.
            Accessible.name: Messages.removeItem + ", " + row.modelData.name
            Layout.rightMargin: 8
            implicitWidth: 36
            implicitHeight: 36
            padding: 8
            iconName: "close"
            tip: Messages.removeItem
            onClicked: row.screen.removeEntry(row.modelData.id)
        }
    }
}
