import QtQuick
import QtQuick.Controls
import Emberloom

// Radio rows for one choice ({value, label} each), one Tab stop with the arrow keys inside.
// The check follows `value`; a click asks for the value through `chosen`.
RovingGroup {
    id: group

    property var options: []
    property string value: ""
    property string namePrefix: ""
    signal chosen(string value)

    buttons: repeater
    vertical: true
    implicitHeight: column.implicitHeight
    current: Math.max(0, options.findIndex(o => o.value === group.value))

    Column {
        id: column
        width: parent.width
        Repeater {
            id: repeater
            model: group.options
            delegate: RadioButton {
                id: radio
                required property var modelData
                required property int index
                objectName: group.namePrefix + modelData.value
                width: column.width
                implicitHeight: 48
                leftPadding: 16
                rightPadding: 16
                autoExclusive: false
                checked: modelData.value === group.value
                focusPolicy: Qt.ClickFocus
                text: modelData.label
                Accessible.name: text
                Accessible.onPressAction: clicked()
                Keys.onPressed: (event) => group.keys(event, index)
                // The choice is the cell's: a click asks for it and leaves the check to it.
                onClicked: {
                    group.chosen(modelData.value)
                    checked = Qt.binding(() => radio.modelData.value === group.value)
                }
                background: Rectangle {
                    color: radio.hovered ? Theme.alpha(Theme.c.onSurface, 0.05) : "transparent"
                    FocusRing { shown: radio.visualFocus; radius_: 8; outset: -2 }
                }
                indicator: Rectangle {
                    x: radio.leftPadding
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    radius: 10
                    color: "transparent"
                    border.width: 2
                    border.color: radio.checked ? Theme.c.primary : Theme.c.onSurfaceVariant
                    Rectangle {
                        anchors.centerIn: parent
                        width: 10
                        height: 10
                        radius: 5
                        color: Theme.c.primary
                        visible: radio.checked
                    }
                }
                contentItem: Label {
                    leftPadding: 20 + 16
                    text: radio.text
                    font.pixelSize: Theme.type.bodyLarge
                    color: Theme.c.onSurface
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
