import QtQuick
import QtQuick.Controls
import Emberloom

// A text button (a dialog's actions): the label in the primary colour over a tint that shows
// on hover and press, drawn with plain shapes, with the focus ring on itself.
AbstractButton {
    id: button

    // The label's colour: the primary colour, or the inverse primary on an inverse surface.
    property color textColor: Theme.c.primary

    implicitHeight: Theme.sizes.buttonHeight
    implicitWidth: Math.max(64, label.implicitWidth + 24)
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    // Qt 6.4's buttons do nothing for a screen reader's press action by themselves.
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: Theme.sizes.buttonRadius
        color: button.pressed ? Theme.alpha(button.textColor, 0.16) : button.hovered ? Theme.alpha(button.textColor, 0.08) : "transparent"
        FocusRing { shown: button.visualFocus; radius_: Theme.sizes.buttonRadius }
    }
    contentItem: Label {
        id: label
        text: button.text
        font.pixelSize: Theme.sizes.buttonLabelSize
        font.weight: Theme.sizes.buttonLabelWeight
        color: button.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
