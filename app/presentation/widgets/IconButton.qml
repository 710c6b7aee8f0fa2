import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Emberloom

// A round icon button with its tooltip, which is also its accessible name. Drawn with plain
// shapes (no Material ripple), with the focus ring on itself.
AbstractButton {
    id: button

    property string iconName: ""
    property bool filled: false
    property string tip: ""
    property color tint: Theme.c.onSurfaceVariant

    implicitWidth: 44
    implicitHeight: 44
    padding: 10
    text: tip
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: tip
    // Qt 6.4's buttons do nothing for a screen reader's press action by themselves.
    Accessible.onPressAction: clicked()
    // Enter acts as Space does (Qt's buttons take only Space).
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    // Below the button, so that it never covers its neighbours in a bar.
    ToolTip {
        y: button.height + 4
        visible: button.tip !== "" && (button.hovered || button.visualFocus)
        delay: 500
        text: button.tip
    }

    background: Rectangle {
        radius: width / 2
        color: Theme.alpha(Theme.c.onSurface, button.pressed ? 0.12 : button.hovered ? 0.08 : 0)
        FocusRing { shown: button.visualFocus; radius_: width / 2 }
    }
    contentItem: IconImage {
        source: Pictures.assetUrl("assets/icons/" + button.iconName + (button.filled ? "-fill" : "") + ".svg")
        sourceSize.width: 48
        sourceSize.height: 48
        color: button.tint
        fillMode: Image.PreserveAspectFit
    }
}
