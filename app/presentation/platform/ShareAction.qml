import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Emberloom

// One action of the share sheet: an icon and a label on a full-width row, drawn with plain
// shapes. Enter, Return and Space activate it.
AbstractButton {
    id: action

    property string iconName: ""

    implicitHeight: 48
    leftPadding: 16
    rightPadding: 16
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    // Qt 6.4's buttons do nothing for a screen reader's press action by themselves.
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: 12
        color: Theme.alpha(Theme.c.onSurface, action.pressed ? 0.12 : action.hovered ? 0.08 : 0)
        FocusRing { shown: action.visualFocus; radius_: 12 }
    }
    contentItem: Row {
        spacing: 16
        IconImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            source: Pictures.assetUrl("assets/icons/" + action.iconName + ".svg")
            sourceSize.width: 48
            sourceSize.height: 48
            color: Theme.c.onSurfaceVariant
            fillMode: Image.PreserveAspectFit
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            width: action.availableWidth - 40
            text: action.text
            font.pixelSize: Theme.type.bodyLarge
            // In a narrow window a long action ("Enregistrer en fichier texte…") takes a
            // smaller type before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            color: Theme.c.onSurface
            elide: Text.ElideRight
        }
    }
}
