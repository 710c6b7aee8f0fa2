import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Emberloom

// The ingredient lines as shown; a row puts its line on the shopping list, the button at the
// top all of them. The rows are one Tab stop, Up and Down move between them.
SectionCard {
    id: card
    objectName: "ingredientsCard"

    required property RecipePageModel model

    title: model.ingredientsTitle
    accent: model.accentColor
    accentText: model.accentText
    trailing: PageButton {
        objectName: "addAllButton"
        look: "tonal"
        iconName: "shopping_cart"
        text: Messages.addAllToList
        onClicked: card.model.addAllIngredients()
    }

    Label {
        width: parent.width
        text: Messages.tapIngredientHint
        wrapMode: Text.Wrap
        color: Theme.c.onSurfaceVariant
        font.pixelSize: Theme.type.bodySmall
    }
    RovingGroup {
        id: group
        objectName: "ingredientRows"
        width: parent.width
        height: rows.implicitHeight
        buttons: repeater
        vertical: true
        Column {
            id: rows
            width: parent.width
            Repeater {
                id: repeater
                model: card.model.ingredients
                delegate: AbstractButton {
                    id: row
                    required property string modelData
                    required property int index
                    objectName: "ingredient" + index
                    width: rows.width
                    implicitHeight: Math.max(40, line.implicitHeight + 14)
                    focusPolicy: Qt.ClickFocus
                    text: modelData
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData
                    Accessible.description: Messages.tapIngredientHint
                    Accessible.onPressAction: clicked()
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    Keys.onPressed: (event) => group.keys(event, index)
                    onClicked: card.model.addIngredient(index)
                    background: Rectangle {
                        radius: 8
                        color: Theme.alpha(Theme.c.onSurface, row.pressed ? 0.1 : row.hovered ? 0.05 : 0)
                        FocusRing { shown: row.visualFocus; radius_: 8; outset: 0 }
                    }
                    contentItem: Item {
                        IconImage {
                            id: plus
                            x: 6
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            height: 20
                            sourceSize.width: 40
                            sourceSize.height: 40
                            source: Pictures.assetUrl("assets/icons/add.svg")
                            color: card.model.accentText
                        }
                        Label {
                            id: line
                            x: plus.x + plus.width + 10
                            width: parent.width - x - 6
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.modelData
                            wrapMode: Text.Wrap
                            color: Theme.c.onSurface
                            font.pixelSize: Theme.type.bodyMedium
                        }
                    }
                }
            }
        }
    }
}
