import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Emberloom

// A row of the settings list: an icon, a title with an optional subtitle, and room for a
// control at its end. The row is a button; rows with a control of their own are not.
AbstractButton {
    id: row

    property string iconName: ""
    property string subtitle: ""
    property bool interactive: true
    default property alias trailing: end.data

    implicitHeight: Math.max(56, texts.implicitHeight + 16)
    leftPadding: 16
    rightPadding: 16
    focusPolicy: interactive ? Qt.StrongFocus : Qt.NoFocus
    hoverEnabled: interactive
    Accessible.role: interactive ? Accessible.Button : Accessible.StaticText
    Accessible.name: text
    Accessible.description: subtitle
    // Qt 6.4's buttons do nothing for a screen reader's press action by themselves.
    Accessible.onPressAction: if (interactive) clicked()
    Keys.onReturnPressed: if (interactive) clicked()
    Keys.onEnterPressed: if (interactive) clicked()

    background: Rectangle {
        color: row.interactive && (row.pressed || row.hovered) ? Theme.alpha(Theme.c.onSurface, row.pressed ? 0.10 : 0.05) : "transparent"
        FocusRing { shown: row.visualFocus; radius_: 8; outset: -2 }
    }
    contentItem: RowLayout {
        spacing: 16
        IconImage {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            source: Pictures.assetUrl("assets/icons/" + row.iconName + ".svg")
            sourceSize.width: 48
            sourceSize.height: 48
            color: Theme.c.onSurfaceVariant
        }
        ColumnLayout {
            id: texts
            Layout.fillWidth: true
            spacing: 0
            Label {
                Layout.fillWidth: true
                text: row.text
                font.pixelSize: Theme.type.bodyLarge
                color: Theme.c.onSurface
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "rowSubtitle"
                Layout.fillWidth: true
                visible: row.subtitle !== ""
                text: row.subtitle
                font.pixelSize: Theme.type.bodyMedium
                color: Theme.c.onSurfaceVariant
                wrapMode: Text.Wrap
            }
        }
        Item {
            id: end
            Layout.preferredWidth: childrenRect.width
            Layout.preferredHeight: childrenRect.height
            visible: children.length > 0
        }
    }
}
