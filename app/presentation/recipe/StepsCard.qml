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
                Flow {
                    width: parent.width
                    spacing: 8
                    visible: step.modelData.timers.length > 0
                    Repeater {
                        model: step.modelData.timers
                        delegate: AbstractButton {
                            id: chip
                            required property var modelData
                            objectName: "timerChip"
                            implicitHeight: 32
                            implicitWidth: chipRow.implicitWidth + 24
                            focusPolicy: Qt.StrongFocus
                            text: modelData.label
                            Accessible.role: Accessible.Button
                            // Read as cook mode's timer buttons read: what it is, then the time.
                            Accessible.name: Messages.timerTitle + ": " + text
                            Accessible.onPressAction: clicked()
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
