import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Emberloom

// A button of the recipe page with an icon before its label: filled in the primary colour,
// tonal, or outlined. Plain shapes, so it looks the same with every renderer.
AbstractButton {
    id: button

    property string iconName: ""
    property bool iconFilled: false
    // "filled", "tonal" or "outlined"
    property string look: "outlined"
    readonly property color ink: look === "filled" ? Theme.c.onPrimaryFixed
                                : look === "tonal" ? Theme.c.onSecondaryContainer : Theme.c.primary

    implicitHeight: Theme.sizes.buttonHeight
    implicitWidth: row.implicitWidth + 40
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    // Qt 6.4's buttons do nothing for a screen reader's press action by themselves.
    Accessible.onPressAction: clicked()
    // Enter acts as Space does (Qt's buttons take only Space).
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: Theme.sizes.buttonRadius
        color: button.look === "filled" ? Theme.primary : button.look === "tonal" ? Theme.c.secondaryContainer : "transparent"
        border.width: button.look === "outlined" ? 1 : 0
        border.color: Theme.c.outline
        FocusRing { shown: button.visualFocus; radius_: Theme.sizes.buttonRadius }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: button.ink
            opacity: button.pressed ? 0.14 : button.hovered ? 0.08 : 0
        }
    }
    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            IconImage {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.iconName !== ""
                width: 18
                height: 18
                sourceSize.width: 36
                sourceSize.height: 36
                source: button.iconName === "" ? "" : Pictures.assetUrl("assets/icons/" + button.iconName + (button.iconFilled ? "-fill" : "") + ".svg")
                color: button.ink
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                font.pixelSize: Theme.sizes.buttonLabelSize
                font.weight: Theme.sizes.buttonLabelWeight
                color: button.ink
            }
        }
    }
}
