import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Emberloom

// The cook mode layout over its model: the top row, the progress bar, the step and its timer
// buttons, and Prev with Next or "Done!". Right, Space and PageDown go forward, Left and
// PageUp back, T starts the step's first timer; Escape leaves (the window's Back).
FocusScope {
    id: view

    required property CookModeModel model

    function forward() {
        view.model.next()
    }
    // Back to the first step disables Prev: the keyboard then moves to the forward button.
    function back() {
        const prevHadFocus = prevButton.activeFocus
        view.model.prev()
        if (prevHadFocus && !view.model.canGoBack)
            InputMode.focus(forwardButton)
    }
    // The step shown changes away from the keyboard's focus (on Next, Prev or the keys): a
    // screen reader hears its number and text.
    readonly property int stepIndex: view.model.index
    onStepIndexChanged: if (view.model.hasSteps) Announce.say(view.model.spokenStep)
    function openTimer(index) {
        const timer = view.model.timers[index]
        if (timer !== undefined)
            Timers.open(timer.minutes, timer.label)
    }

    Keys.onPressed: (event) => {
        switch (event.key) {
        case Qt.Key_Right:
        case Qt.Key_PageDown:
        case Qt.Key_Space:
            view.forward()
            break
        case Qt.Key_Left:
        case Qt.Key_PageUp:
            view.back()
            break
        case Qt.Key_T:
            view.openTimer(0)
            break
        default:
            return
        }
        event.accepted = true
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.sizes.appBarHeight
            Layout.leftMargin: 4
            Layout.rightMargin: 16
            spacing: 8
            IconButton {
                objectName: "backButton"
                iconName: "arrow_back"
                tip: Messages.tooltipBack
                tint: "white"
                onClicked: Nav.pop()
            }
            EmojiImage {
                visible: view.model.emoji !== ""
                emoji: view.model.emoji
                size: 20
            }
            Label {
                objectName: "cookModeTitle"
                Layout.fillWidth: true
                text: view.model.title
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: Theme.type.titleLarge
                font.weight: Font.DemiBold
                color: "white"
            }
            Label {
                objectName: "cookModeCounter"
                visible: text !== ""
                text: view.model.counter
                font.pixelSize: Theme.type.titleMedium
                color: view.model.softText
            }
        }

        Rectangle {
            objectName: "cookModeProgress"
            Layout.fillWidth: true
            Layout.preferredHeight: 4
            color: Qt.rgba(1, 1, 1, 0.24)
            Rectangle {
                width: parent.width * view.model.progress
                height: parent.height
                color: view.model.accent
            }
        }

        CookStep {
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: view.model
            onTimerClicked: (index) => view.openTimer(index)
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 12
            IconTextButton {
                id: prevButton
                objectName: "cookModePrev"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                iconName: "chevron_left"
                text: Messages.prev
                enabled: view.model.canGoBack
                labelColor: "white"
                borderColor: Qt.rgba(1, 1, 1, 0.38)
                ringOuterColor: "white"
                ringInnerColor: view.model.pageColor
                onClicked: view.back()
            }
            IconTextButton {
                id: forwardButton
                objectName: "cookModeForward"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                // The page opens with the keyboard here: Space goes forward at once.
                focus: true
                iconName: view.model.forwardIcon
                text: view.model.forwardText
                fillColor: view.model.accent
                labelColor: view.model.onAccent
                ringOuterColor: "white"
                ringInnerColor: view.model.pageColor
                onClicked: {
                    if (view.model.lastStep)
                        Nav.pop()
                    else
                        view.forward()
                }
            }
        }
    }
}
