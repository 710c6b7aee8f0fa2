import QtQuick
import QtQuick.Controls
import Emberloom

// Joined segments that share the width, the chosen one filled, with no check mark. One Tab
// stop; Left and Right move between the segments, Space or Enter chooses. `options` is a list
// of {value, label}; choosing emits `chosen(value)` and the owner sets `value`.
RovingGroup {
    id: control

    property var options: []
    property string value: ""
    signal chosen(string value)
    // Called on Tab from a segment; returns true when it took the focus somewhere (a grid
    // whose cards are not Tab stops of their own), else Tab goes on as usual.
    property var enterNext: null

    readonly property int chosenIndex: {
        for (let i = 0; i < options.length; ++i) if (options[i].value === value) return i
        return -1
    }

    buttons: segments
    current: Math.max(0, chosenIndex)
    implicitHeight: 40
    implicitWidth: 360

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "transparent"
        border.width: 1
        border.color: Theme.c.outline
    }
    Row {
        anchors.fill: parent
        Repeater {
            id: segments
            model: control.options
            // Tab buttons, so that screen readers hear the segments as tabs and the one shown
            // as selected.
            delegate: TabButton {
                id: segment
                required property var modelData
                required property int index
                objectName: "segment_" + modelData.value
                width: control.width / Math.max(1, control.options.length)
                height: control.height
                readonly property bool selected: index === control.chosenIndex
                focusPolicy: Qt.ClickFocus
                text: modelData.label
                checkable: true
                autoExclusive: false
                checked: selected
                Accessible.name: text
                Accessible.onPressAction: clicked()
                Keys.onPressed: (event) => {
                    if (event.key === Qt.Key_Tab && event.modifiers === Qt.NoModifier && control.enterNext && control.enterNext()) {
                        event.accepted = true
                        return
                    }
                    control.keys(event, index)
                }
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: {
                    // The choice is the owner's: the check follows the chosen value, not the click.
                    checked = Qt.binding(() => segment.selected)
                    control.chosen(modelData.value)
                }
                background: Rectangle {
                    radius: height / 2
                    color: segment.selected ? Theme.c.secondaryContainer : segment.hovered ? Theme.alpha(Theme.c.onSurface, 0.06) : "transparent"
                    FocusRing { shown: segment.visualFocus; radius_: height / 2; outset: 0 }
                }
                leftPadding: 6
                rightPadding: 6
                contentItem: Label {
                    text: segment.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    // A long word in a narrow window (German "Sammlungen" at 360 px) gets a
                    // smaller type before it is cut.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    font.pixelSize: Theme.type.bodyMedium
                    font.weight: Font.DemiBold
                    color: segment.selected ? Theme.c.onSecondaryContainer : Theme.c.onSurface
                }
            }
        }
    }
}
