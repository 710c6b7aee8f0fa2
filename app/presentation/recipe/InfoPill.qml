import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Emberloom

// The temperature pill: a small rounded button with an icon, its text and a swap icon after
// it, which switches °F and °C. (The other facts are `FactPill`s, plain text.)
AbstractButton {
    id: pill

    property string iconName: ""
    property bool tappable: false
    // Whether the temperature shows in °C: a press switches to the other units.
    property bool metric: false

    implicitHeight: 32
    implicitWidth: row.implicitWidth + 24
    enabled: tappable
    focusPolicy: tappable ? Qt.StrongFocus : Qt.NoFocus
    Accessible.role: tappable ? Accessible.Button : Accessible.StaticText
    // Pressed, it switches the units: its name says so after the temperature, with the units
    // it switches to.
    Accessible.name: tappable ? text + " \u00B7 " + Messages.sectionUnits + ": " + (metric ? Messages.unitsUs : Messages.unitsMetric) : text
    Accessible.onPressAction: clicked()
    // Enter acts as Space does (Qt's buttons take only Space).
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: height / 2
        color: Theme.c.surfaceContainerHighest
        FocusRing { shown: pill.visualFocus; radius_: height / 2 }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.c.onSurface
            opacity: pill.pressed ? 0.12 : pill.hovered ? 0.06 : 0
        }
    }
    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            IconImage {
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                sourceSize.width: 32
                sourceSize.height: 32
                source: Pictures.assetUrl("assets/icons/" + pill.iconName + ".svg")
                color: Theme.c.onSurfaceVariant
            }
            Label {
                objectName: "pillText"
                anchors.verticalCenter: parent.verticalCenter
                text: pill.text
                font.pixelSize: Theme.type.bodySmall
                font.weight: Font.DemiBold
                color: Theme.c.onSurface
            }
            IconImage {
                anchors.verticalCenter: parent.verticalCenter
                visible: pill.tappable
                width: 14
                height: 14
                sourceSize.width: 28
                sourceSize.height: 28
                source: Pictures.assetUrl("assets/icons/swap_horiz.svg")
                color: Theme.c.onSurfaceVariant
            }
        }
    }
}
