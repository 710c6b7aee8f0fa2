import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Emberloom

// One destination of the rail or the bar: the icon in a pill that shows the selection, and
// the label under it (or beside it on the extended rail). A tab button, so that screen
// readers hear it as a tab and the current one as checked.
TabButton {
    id: destination

    property int tabIndex: 0
    property string iconName: ""
    readonly property string label: [Messages.navHome, Messages.navSearch, Messages.navPlanner, Messages.navSaved][tabIndex]
    property string layoutMode: "bar"  // "bar", "rail" or "extended"
    readonly property bool selected: Nav.currentTab === tabIndex
    readonly property bool extended: layoutMode === "extended"

    implicitHeight: extended ? 56 : 72
    leftPadding: extended ? 0 : 2
    rightPadding: extended ? 0 : 2
    focusPolicy: Qt.StrongFocus
    text: label
    Accessible.name: label
    // Qt 6.4's buttons do nothing for a screen reader's press action by themselves.
    Accessible.onPressAction: clicked()
    checkable: true
    autoExclusive: false
    checked: selected
    // A click must not leave the check in the control's hands: Nav says which tab is current.
    onClicked: {
        checked = Qt.binding(() => destination.selected)
        Nav.selectTab(tabIndex)
    }

    background: Item {}

    contentItem: Item {
        Rectangle {
            id: pill
            x: destination.extended ? 12 : (parent.width - width) / 2
            y: destination.extended ? (parent.height - height) / 2 : 10
            width: destination.extended ? parent.width - 24 : 56
            height: 32
            radius: 16
            color: destination.selected ? Theme.c.primaryContainer
                 : destination.hovered ? Theme.alpha(Theme.c.onSurface, 0.08) : "transparent"
            FocusRing { shown: destination.visualFocus; radius_: 16 }

            IconImage {
                id: glyph
                x: destination.extended ? 16 : (parent.width - width) / 2
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                source: Pictures.assetUrl("assets/icons/" + destination.iconName + (destination.selected ? "-fill" : "") + ".svg")
                sourceSize.width: 48; sourceSize.height: 48
                color: destination.selected ? (destination.layoutMode === "bar" ? Theme.c.onPrimaryContainer : Theme.primary)
                                            : Theme.c.onSurfaceVariant
            }
            Label {
                objectName: "sideLabel"
                visible: destination.extended
                anchors.left: glyph.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: destination.label
                elide: Text.ElideRight
                font.pixelSize: Theme.type.bodyMedium
                font.weight: destination.selected ? Font.DemiBold : Font.Normal
                color: Theme.c.onSurface
            }
        }
        Label {
            objectName: "underLabel"
            visible: !destination.extended
            anchors.top: pill.bottom
            anchors.topMargin: 4
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: destination.label
            elide: Text.ElideRight
            // Four labels share a narrow window: a long one ("Gespeichert") gets a smaller type
            // before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            font.pixelSize: Theme.type.labelMedium
            font.weight: destination.selected ? Font.DemiBold : Font.Normal
            color: destination.selected ? Theme.c.onSurface : Theme.c.onSurfaceVariant
        }
    }
}
