import QtQuick
import QtQuick.Controls
import Emberloom

// The servings choice: three joined segments, the chosen one filled; no segment is chosen
// when the servings are none of them. One Tab stop, Left and Right move between segments.
RovingGroup {
    id: control
    objectName: "servingsControl"

    required property RecipePageModel model

    buttons: segments
    current: Math.max(0, model.selectedSegment)
    implicitWidth: row.implicitWidth
    implicitHeight: 36

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "transparent"
        border.width: 1
        border.color: Theme.c.outline
    }
    Row {
        id: row
        Repeater {
            id: segments
            model: control.model.servingsOptions
            delegate: RadioButton {
                id: segment
                required property var modelData
                required property int index
                objectName: "servings" + modelData.value
                implicitWidth: 64
                implicitHeight: 36
                padding: 0
                autoExclusive: false
                checked: index === control.model.selectedSegment
                focusPolicy: Qt.ClickFocus
                text: modelData.label
                indicator: null
                // "Serves 6": the picture before the number is not read.
                Accessible.name: modelData.spoken
                Accessible.onPressAction: clicked()
                Keys.onPressed: (event) => control.keys(event, index)
                // The choice is the model's: a click asks for it and leaves the check to it.
                onClicked: {
                    control.model.setServings(modelData.value)
                    checked = Qt.binding(() => segment.index === control.model.selectedSegment)
                }
                background: Rectangle {
                    radius: 18
                    color: segment.checked ? Theme.c.secondaryContainer : segment.hovered ? Theme.alpha(Theme.c.onSurface, 0.06) : "transparent"
                    FocusRing { shown: segment.visualFocus; radius_: 18; outset: 0 }
                }
                contentItem: Label {
                    // The segment's name is what a reader hears, not the picture.
                    Accessible.ignored: true
                    text: segment.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: Theme.type.bodySmall
                    font.weight: Font.DemiBold
                    color: segment.checked ? Theme.c.onSecondaryContainer : Theme.c.onSurface
                }
            }
        }
    }
}
