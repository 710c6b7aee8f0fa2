import QtQuick
import QtQuick.Controls
import Emberloom

// A round icon button with its tooltip, which is also its accessible name.
ToolButton {
    id: button

    property string iconName: ""
    property bool filled: false
    property string tip: ""
    property color tint: Theme.c.onSurfaceVariant

    implicitWidth: 44
    implicitHeight: 44
    display: AbstractButton.IconOnly
    text: tip
    Accessible.name: tip
    focusPolicy: Qt.StrongFocus
    ToolTip.visible: tip !== "" && (hovered || visualFocus)
    ToolTip.delay: 500
    ToolTip.text: tip
    icon.source: Pictures.assetUrl("assets/icons/" + button.iconName + (button.filled ? "-fill" : "") + ".svg")
    icon.width: 24
    icon.height: 24
    icon.color: tint
}
