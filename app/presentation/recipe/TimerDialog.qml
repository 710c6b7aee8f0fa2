import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Emberloom

// The timer dialog: a modal countdown of whole minutes under the step's duration as its
// title. Start counts down once a second; Reset stops and shows the full time; Close (or
// Escape, or a click beside it) ends it for good. The countdown itself is `TimerModel`'s.
// A Dialog (not a bare Popup) so that a screen reader meets it as a dialog named by its title;
// the title is drawn in the content, so the Dialog's own header and footer are left out.
Dialog {
    id: dialog
    objectName: "timerDialog"

    property alias minutes: countdown.minutes
    readonly property alias timer: countdown

    anchors.centerIn: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24
    topPadding: 24
    // Drawn with plain shapes: the software renderer has no elevation effect.
    Material.elevation: 0
    header: null
    footer: null

    // Nothing may sound once the dialog goes, not even during its closing animation.
    onAboutToHide: countdown.stop()
    // The keyboard starts on Start, or on Reset when there is nothing to start.
    onOpened: InputMode.focus(countdown.canStart ? startButton : resetButton)

    background: Rectangle {
        radius: 28
        color: Theme.c.surfaceContainerHigh
        border.width: 1
        border.color: Theme.c.outlineVariant
    }

    TimerModel {
        id: countdown
        windowActive: content.Window.active
        onSpoken: (text, urgent) => urgent ? Announce.alert(text) : Announce.say(text)
    }

    contentItem: ColumnLayout {
        id: content
        spacing: 16

        Label {
            objectName: "timerTitle"
            Layout.preferredWidth: 220
            text: dialog.title
            wrapMode: Text.Wrap
            font.pixelSize: Theme.type.headlineSmall
            color: Theme.c.onSurface
        }
        TimerRing {
            objectName: "timerRing"
            Layout.alignment: Qt.AlignHCenter
            value: countdown.progress
            trackColor: Theme.c.surfaceContainerHighest
            arcColor: countdown.finished ? Theme.success : Theme.primary
            Label {
                objectName: "timerDisplay"
                anchors.centerIn: parent
                text: countdown.display
                font.pixelSize: Theme.type.headlineSmall
                color: countdown.finished ? Theme.success : Theme.c.onSurface
                Accessible.role: Accessible.StaticText
                // The time left, readable whenever the reader asks; at the end the words.
                Accessible.name: countdown.finished ? Messages.timerDone : text
            }
        }
        Row {
            objectName: "timerDoneLine"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: buttons.width
            visible: countdown.finished
            spacing: 6
            EmojiImage {
                anchors.verticalCenter: parent.verticalCenter
                emoji: "\u23F0"
                size: 18
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, buttons.width - 24)
                text: Messages.timerDone
                wrapMode: Text.Wrap
                font.pixelSize: Theme.type.bodyLarge
                font.bold: true
                color: Theme.success
            }
        }
        // Side by side where both labels fit in the dialog's width, else one above the other.
        GridLayout {
            id: buttons
            readonly property bool sideBySide: startButton.implicitWidth + resetButton.implicitWidth + columnSpacing <= 220
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: sideBySide ? startButton.implicitWidth + resetButton.implicitWidth + columnSpacing
                                              : 220
            columns: sideBySide ? 2 : 1
            columnSpacing: 8
            rowSpacing: 8
            IconTextButton {
                id: startButton
                objectName: "timerStart"
                Layout.fillWidth: !buttons.sideBySide
                iconName: "play_arrow-fill"
                text: countdown.startText
                enabled: countdown.canStart
                fillColor: Theme.primary
                labelColor: Theme.c.onPrimaryFixed
                ringInnerColor: Theme.c.surfaceContainerHigh
                onClicked: countdown.start()
                // Running or finished, Start cannot be pressed: the keyboard moves to Reset.
                onEnabledChanged: if (!enabled) InputMode.focus(resetButton)
            }
            IconTextButton {
                id: resetButton
                objectName: "timerReset"
                Layout.fillWidth: !buttons.sideBySide
                iconName: "replay"
                text: Messages.timerReset
                borderColor: Theme.c.outline
                labelColor: Theme.primaryText
                ringInnerColor: Theme.c.surfaceContainerHigh
                onClicked: countdown.reset()
            }
        }
        IconTextButton {
            objectName: "timerClose"
            Layout.alignment: Qt.AlignRight
            text: Messages.timerClose
            labelColor: Theme.primaryText
            ringInnerColor: Theme.c.surfaceContainerHigh
            leftPadding: 12
            rightPadding: 12
            onClicked: dialog.close()
        }
    }
}
