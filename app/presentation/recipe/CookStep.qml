import QtQuick
import QtQuick.Controls
import Emberloom

// The current step of cook mode, centred and at most 620 wide, scrolling when it is long:
// its number in a circle of the accent colour, the text in large white type, and a button
// for each timer the step mentions.
Flickable {
    id: step
    objectName: "cookStep"

    required property CookModeModel model

    signal timerClicked(int index)

    clip: true
    contentWidth: width
    contentHeight: Math.max(height, column.implicitHeight + 48)
    boundsBehavior: Flickable.StopAtBounds
    // Named for a screen reader by what it scrolls; the keys of the page scroll it, not Tab.
    ScrollBar.vertical: ScrollBar { focusPolicy: Qt.NoFocus; Accessible.name: step.model.title }

    // Each step starts at its top.
    readonly property int shownIndex: model.index
    onShownIndexChanged: contentY = 0

    Column {
        id: column
        width: Math.min(620, step.width - 48)
        x: (step.width - width) / 2
        y: Math.max(24, (step.height - implicitHeight) / 2)
        spacing: 24

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: step.model.hasSteps
            width: 60
            height: 60
            radius: 30
            color: step.model.accent
            Label {
                objectName: "cookStepNumber"
                anchors.centerIn: parent
                text: step.model.stepNumber
                font.pixelSize: Theme.type.headlineSmall
                font.weight: Font.ExtraBold
                color: step.model.onAccent
            }
        }
        Label {
            objectName: "cookStepText"
            width: parent.width
            text: step.model.stepText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.type.readingLarge
            lineHeight: 1.5
            color: "white"
            Accessible.role: Accessible.StaticText
            Accessible.name: step.model.counter === "" ? text : step.model.counter + ": " + text
        }
        Flow {
            id: timerRow
            objectName: "cookStepTimers"
            anchors.horizontalCenter: parent.horizontalCenter
            // As wide as its buttons on one line, so that one line sits centred.
            width: Math.min(parent.width, implicitRowWidth)
            visible: step.model.timers.length > 0
            spacing: 12
            readonly property real implicitRowWidth: {
                let sum = 0
                for (let i = 0; i < timerButtons.count; ++i) {
                    const b = timerButtons.itemAt(i)
                    if (b) sum += b.implicitWidth + (i > 0 ? timerRow.spacing : 0)
                }
                return sum
            }
            Repeater {
                id: timerButtons
                model: step.model.timers
                delegate: IconTextButton {
                    required property var modelData
                    required property int index
                    objectName: "cookTimer" + index
                    width: Math.min(implicitWidth, column.width)
                    iconName: "timer"
                    text: modelData.text
                    labelColor: "white"
                    borderColor: step.model.accent
                    ringOuterColor: "white"
                    ringInnerColor: step.model.pageColor
                    onClicked: step.timerClicked(index)
                }
            }
        }
    }
}
