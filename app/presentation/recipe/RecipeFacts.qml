import QtQuick
import QtQuick.Controls
import Emberloom

// Under the header: the category line, the description, the pills and the servings choice.
Column {
    id: facts

    required property RecipePageModel model

    spacing: 12

    Label {
        objectName: "categoryLine"
        width: parent.width
        text: facts.model.categoryLine
        wrapMode: Text.Wrap
        color: facts.model.accentText
        font.pixelSize: Theme.type.labelMedium
        font.weight: Font.Bold
    }
    Label {
        objectName: "recipeDescription"
        width: parent.width
        visible: text !== ""
        text: facts.model.description
        wrapMode: Text.Wrap
        color: Theme.c.onSurfaceVariant
        font.pixelSize: Theme.type.bodyMedium
        lineHeight: 1.4
    }
    Flow {
        width: parent.width
        spacing: 8
        Repeater {
            model: facts.model.pills
            delegate: FactPill {
                required property var modelData
                objectName: "pill_" + modelData.icon
                iconName: modelData.icon
                text: modelData.text
            }
        }
        // The one pill that reacts: °F ⇄ °C for the whole program.
        InfoPill {
            objectName: "temperaturePill"
            iconName: "device_thermostat"
            text: facts.model.temperatureText
            tappable: true
            metric: facts.model.metric
            onClicked: facts.model.toggleUnits()
        }
        ServingsControl { model: facts.model }
    }
}
