import QtQuick
import QtQuick.Controls
import Emberloom

// One of the optional cards: nutrition figures, storage paragraphs, sauce chips or a
// bulleted list, as the page's model describes it.
SectionCard {
    id: card

    required property var modelData
    required property RecipePageModel page
    readonly property string kind: modelData.kind

    objectName: "card_" + kind
    title: modelData.title
    accent: page.accentColor
    accentText: page.accentText
    trailing: Label {
        visible: text !== ""
        text: card.modelData.trailing
        color: Theme.c.onSurfaceVariant
        font.pixelSize: Theme.type.labelSmall
        font.capitalization: Font.AllUppercase
    }

    Row {
        visible: card.kind === "nutrition"
        width: parent.width
        Repeater {
            model: card.kind === "nutrition" ? card.modelData.items : []
            delegate: Column {
                id: macro
                required property var modelData
                width: card.width / 4 - 9
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: macro.modelData.value
                    color: Theme.c.onSurface
                    font.pixelSize: Theme.type.titleLarge
                    font.weight: Font.Bold
                }
                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: macro.modelData.label
                    wrapMode: Text.Wrap
                    color: Theme.c.onSurfaceVariant
                    font.pixelSize: Theme.type.labelSmall
                    font.capitalization: Font.AllUppercase
                }
            }
        }
    }
    Repeater {
        model: card.kind === "storage" ? card.modelData.items : []
        delegate: Label {
            required property var modelData
            width: card.width - 36
            textFormat: Text.StyledText
            text: "<b>" + escaped(modelData.label) + ":</b> " + escaped(modelData.text)
            wrapMode: Text.Wrap
            lineHeight: 1.4
            color: Theme.c.onSurface
            font.pixelSize: Theme.type.bodyMedium
            function escaped(s) { return s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;") }
        }
    }
    Flow {
        visible: card.kind === "chips"
        width: parent.width
        spacing: 8
        Repeater {
            model: card.kind === "chips" ? card.modelData.items : []
            delegate: Rectangle {
                id: chip
                required property string modelData
                width: chipText.implicitWidth + 20
                height: 28
                radius: 8
                color: Theme.c.surfaceContainerHighest
                Label {
                    id: chipText
                    anchors.centerIn: parent
                    text: chip.modelData
                    color: Theme.c.onSurface
                    font.pixelSize: Theme.type.bodySmall
                }
            }
        }
    }
    Repeater {
        model: card.kind === "bullets" ? card.modelData.items : []
        delegate: Label {
            required property string modelData
            width: card.width - 36
            text: "•  " + modelData
            wrapMode: Text.Wrap
            lineHeight: 1.5
            color: Theme.c.onSurface
            font.pixelSize: Theme.type.bodyMedium
        }
    }
}
