import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Emberloom

// The user's stars: five stars, filled up to the stars given; the star already chosen
// clears the rating. One Tab stop, Left and Right move between the stars. To a screen reader
// the stars are a choice of one: each is named by its value and the star given is the one
// checked ("Your rating 4"), so the rating reads as a value rather than five
// ticks.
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
            delegate: RadioButton {
                id: star
                required property var modelData
                required property int index
                readonly property bool filled: rating.model.userStars >= modelData.number
                objectName: "star" + modelData.number
                implicitWidth: 44
                implicitHeight: 44
                padding: 10
                autoExclusive: false
                checked: rating.model.userStars === modelData.number
                focusPolicy: Qt.ClickFocus
                hoverEnabled: true
                text: modelData.name
                indicator: null
                Accessible.name: modelData.name
                // Qt 6.4's buttons do nothing for a screen reader's press action by themselves.
                Accessible.onPressAction: clicked()
                Keys.onPressed: (event) => rating.keys(event, index)
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                // The stars are the model's: a click asks for them and leaves the check to it.
                onClicked: {
                    rating.model.pressStar(modelData.number)
                    checked = Qt.binding(() => rating.model.userStars === star.modelData.number)
                }

                ToolTip {
                    y: star.height + 4
                    visible: star.hovered || star.visualFocus
                    delay: 500
                    text: star.modelData.name
                }
                background: Rectangle {
                    radius: width / 2
                    color: Theme.alpha(Theme.c.onSurface, star.pressed ? 0.12 : star.hovered ? 0.08 : 0)
                    FocusRing { shown: star.visualFocus; radius_: width / 2 }
                }
                contentItem: IconImage {
                    source: Pictures.assetUrl("assets/icons/star" + (star.filled ? "-fill" : "") + ".svg")
                    sourceSize.width: 48
                    sourceSize.height: 48
                    color: Theme.c.tertiary
                    fillMode: Image.PreserveAspectFit
                }
            }
        }
    }
}
