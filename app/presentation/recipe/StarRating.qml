import QtQuick
import Emberloom

// The user's stars: five buttons, filled up to the stars given; the star already chosen
// clears the rating. One Tab stop, Left and Right move between the stars. Each star is
// checked while it is filled, so a screen reader tells the rating as it shows.
RovingGroup {
    id: rating
    objectName: "starRating"

    required property RecipePageModel model

    buttons: stars
    current: Math.max(0, model.userStars - 1)
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        Repeater {
            id: stars
            model: rating.model.stars
            delegate: IconButton {
                id: star
                required property var modelData
                required property int index
                objectName: "star" + modelData.number
                iconName: "star"
                filled: rating.model.userStars >= modelData.number
                checkable: true
                checked: filled
                tip: modelData.name
                tint: Theme.c.tertiary
                focusPolicy: Qt.ClickFocus
                Keys.onPressed: (event) => rating.keys(event, index)
                // The stars are the model's: a click asks for them and leaves the check to it.
                onClicked: {
                    rating.model.pressStar(modelData.number)
                    checked = Qt.binding(() => star.filled)
                }
            }
        }
    }
}
