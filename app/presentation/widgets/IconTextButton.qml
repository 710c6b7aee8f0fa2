import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Emberloom

// A button with an icon before its label, filled or outlined in colours the caller gives
// (a page of its own colours, such as cook mode, or a dialog). Drawn with plain shapes, so
// it looks the same with every renderer; Enter and Return press it as Space does.
AbstractButton {
    id: button

    property string iconName: ""
    // Transparent for an outlined button.
    property color fillColor: "transparent"
    property color borderColor: "transparent"
    property color labelColor: Theme.c.onSurface
    property color ringOuterColor: Theme.c.onSurface
    property color ringInnerColor: Theme.page
    property real labelSize: Theme.sizes.buttonLabelSize

    implicitHeight: Math.max(Theme.sizes.buttonHeight, label.implicitHeight + 16)
    readonly property real iconSpace: iconName !== "" ? 26 : 0

    // The label's natural width; a button narrower than it needs takes smaller margins first.
    readonly property real naturalWidth: 36 + iconSpace + label.implicitWidth
    implicitWidth: naturalWidth
    leftPadding: width >= naturalWidth ? 16 : 8
    rightPadding: width >= naturalWidth ? 20 : 8
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    // Qt 6.4's buttons do nothing for a screen reader's press action by themselves.
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: height / 2
        // Disabled, a filled button turns grey; an outlined one keeps no fill.
        color: button.enabled || button.fillColor.a === 0 ? button.fillColor : Theme.alpha(button.labelColor, 0.12)
        border.width: button.borderColor.a > 0 ? 1 : 0
        border.color: button.enabled ? button.borderColor : Theme.alpha(button.labelColor, 0.12)
        FocusRing {
            shown: button.visualFocus
            radius_: parent.radius
            outerColor: button.ringOuterColor
            innerColor: button.ringInnerColor
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: button.labelColor
            opacity: button.pressed ? 0.16 : button.hovered ? 0.08 : 0
        }
    }
    contentItem: Item {
        implicitHeight: label.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            IconImage {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                visible: button.iconName !== ""
                width: 18
                height: 18
                source: button.iconName === "" ? "" : Pictures.assetUrl("assets/icons/" + button.iconName + ".svg")
                sourceSize.width: 36
                sourceSize.height: 36
                color: label.color
            }
            Label {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, button.availableWidth - button.iconSpace)
                text: button.text
                font.pixelSize: button.labelSize
                font.weight: Theme.sizes.buttonLabelWeight
                color: button.enabled ? button.labelColor : Theme.alpha(button.labelColor, 0.38)
                elide: Text.ElideRight
                // Buttons that share a narrow window's width (German "Abgehakte entfernen" at
                // 360 px) give a long label a smaller type before they cut it.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.min(button.labelSize, 11)
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
