import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Emberloom

// The community rating (when the recipe has one), the user's stars and the note.
SectionCard {
    id: card
    objectName: "ratingCard"

    required property RecipePageModel model

    title: Messages.ratingAndNotes
    accent: model.accentColor
    accentText: model.accentText

    Row {
        objectName: "communityLine"
        visible: card.model.communityText !== ""
        spacing: 4
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: Messages.communityLabel + ": "
            color: Theme.c.onSurface
            font.pixelSize: Theme.type.bodyMedium
        }
        IconImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            sourceSize.width: 36
            sourceSize.height: 36
            source: Pictures.assetUrl("assets/icons/star-fill.svg")
            color: Theme.c.tertiary
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: card.model.communityText
            color: Theme.c.onSurface
            font.pixelSize: Theme.type.bodyMedium
        }
    }
    Label {
        text: Messages.rateThisRecipe
        font.capitalization: Font.AllUppercase
        font.pixelSize: Theme.type.labelSmall
        font.weight: Font.Bold
        color: Theme.c.onSurfaceVariant
    }
    StarRating { model: card.model }
    NoteEditor { width: parent.width; model: card.model }
}
