import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Emberloom

// The numbered steps as written, each with a chip per duration it mentions; a chip asks for
// the timer.
SectionCard {
    id: card
    objectName: "stepsCard"

    required property RecipePageModel model
    signal timerRequested(int minutes, string label)

    title: Messages.instructions
    accent: model.accentColor
    accentText: model.accentText

    Repeater {
        model: card.model.steps
        delegate: Row {
            id: step
            required property var modelData
            width: card.width - 36
            spacing: 12
            Rectangle {
                width: 26
                height: 26
                radius: 13
                color: Theme.alpha(card.model.accentColor, 0.15)
                Label {
                    anchors.centerIn: parent
                    text: step.modelData.number
                    color: card.model.accentText
                    font.pixelSize: Theme.type.labelMedium
                    font.weight: Font.Bold
                }
            }
            Column {
                width: parent.width - 38
                spacing: 8
                Label {
                    width: parent.width
                    text: step.modelData.text
                    wrapMode: Text.Wrap
                    lineHeight: 1.5
                    color: Theme.c.onSurface
                    font.pixelSize: Theme.type.bodyMedium
                }
                // A step's chips are one Tab stop; Left and Right move between them, so the
                // page stays quick to cross with Tab.
                RovingGroup {
                    id: chips
                    objectName: "timerChips"
                    width: parent.width
                    implicitHeight: chipFlow.implicitHeight
                    visible: step.modelData.timers.length > 0
                    activeFocusOnTab: visible
                    buttons: chipButtons
                    Flow {
                        id: chipFlow
                        width: parent.width
                        spacing: 8
                        Repeater {
                            id: chipButtons
                            model: step.modelData.timers
                            delegate: AbstractButton {
                                id: chip
                                required property var modelData
                                required property int index
                                objectName: "timerChip"
                                implicitHeight: 32
                                implicitWidth: chipRow.implicitWidth + 24
                                focusPolicy: Qt.ClickFocus
                                text: modelData.label
                                Accessible.role: Accessible.Button
                                // What it is, the time, then the step it belongs to.
                                Accessible.name: modelData.spoken
                                Accessible.onPressAction: clicked()
                                Keys.onPressed: (event) => chips.keys(event, index)
                                Keys.onReturnPressed: clicked()
                                Keys.onEnterPressed: clicked()
                                onClicked: card.timerRequested(modelData.minutes, modelData.label)
                                background: Rectangle {
                                    radius: 8
                                    color: chip.hovered ? Theme.alpha(Theme.c.onSurface, 0.06) : "transparent"
                                    border.width: 1
                                    border.color: Theme.c.outlineVariant
                                    FocusRing { shown: chip.visualFocus; radius_: 8 }
                                }
                                contentItem: Item {
                                    Row {
                                        id: chipRow
                                        anchors.centerIn: parent
                                        spacing: 6
                                        IconImage {
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: 16
                                            height: 16
                                            sourceSize.width: 32
                                            sourceSize.height: 32
                                            source: Pictures.assetUrl("assets/icons/timer.svg")
                                            color: card.model.accentText
                                        }
                                        Label {
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: chip.text
                                            color: Theme.c.onSurface
                                            font.pixelSize: Theme.type.bodySmall
                                            font.weight: Font.DemiBold
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
