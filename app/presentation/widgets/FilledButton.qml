import QtQuick
import QtQuick.Controls
import Emberloom

// A filled button in the primary colour with its label in the on-primary colour, with the
// theme's height, corner radius and label style. Drawn with plain rectangles, so it looks the
// same with every renderer.
AbstractButton {
    id: button

    implicitHeight: Theme.sizes.buttonHeight
    implicitWidth: Math.max(88, label.implicitWidth + 48)
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    // Qt 6.4's buttons do nothing for a screen reader's press action by themselves.
    Accessible.onPressAction: clicked()

    background: Rectangle {
        radius: Theme.sizes.buttonRadius
        color: button.enabled ? Theme.primary : Theme.alpha(Theme.c.onSurface, 0.12)
        border.width: button.visualFocus ? 2 : 0
        border.color: Theme.c.onSurface
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.c.onPrimary
            opacity: button.pressed ? 0.16 : button.hovered ? 0.08 : 0
        }
    }
    contentItem: Label {
        id: label
        text: button.text
        font.pixelSize: Theme.sizes.buttonLabelSize
        font.weight: Theme.sizes.buttonLabelWeight
        color: button.enabled ? Theme.c.onPrimary : Theme.alpha(Theme.c.onSurface, 0.38)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
