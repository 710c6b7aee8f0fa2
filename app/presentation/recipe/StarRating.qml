import QtQuick
import Emberloom

// The user's stars: five buttons, filled up to the stars given; the star already chosen
// clears the rating. One Tab stop, Left and Right move between the stars.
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
                required property var modelData
                required property int index
                objectName: "star" + modelData.number
                iconName: "star"
                filled: rating.model.userStars >= modelData.number
                tip: modelData.name
                tint: Theme.c.tertiary
                focusPolicy: Qt.ClickFocus
                Keys.onPressed: (event) => rating.keys(event, index)
                onClicked: rating.model.pressStar(modelData.number)
            }
        }
    }
}
