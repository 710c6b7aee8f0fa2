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
    // Enter acts as Space does (Qt's buttons take only Space).
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: Theme.sizes.buttonRadius
        color: button.enabled ? Theme.primary : Theme.alpha(Theme.c.onSurface, 0.12)
        FocusRing { shown: button.visualFocus; radius_: Theme.sizes.buttonRadius }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: label.color
            opacity: button.pressed ? 0.16 : button.hovered ? 0.08 : 0
        }
    }
    contentItem: Label {
        id: label
        text: button.text
        font.pixelSize: Theme.sizes.buttonLabelSize
        font.weight: Theme.sizes.buttonLabelWeight
        // The darkest tone of the brand's palette: on the brand orange it reads at 4.5:1 or
        // more in both themes, where the on-primary white reaches only 3.1:1.
        color: button.enabled ? Theme.c.onPrimaryFixed : Theme.alpha(Theme.c.onSurface, 0.38)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
