import QtQuick
import QtQuick.Controls
import Emberloom

// The navigation rail for wide windows: compact with labels under the icons from 700,
// extended with labels beside them from 1100.
Rectangle {
    id: rail

    property bool extended: false

    implicitWidth: extended ? 200 : 88
    color: Theme.c.surface
    Behavior on color { ColorAnimation { duration: 200 } }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 4

        Item { width: 1; height: 12 }
        Image {
            anchors.horizontalCenter: rail.extended ? undefined : parent.horizontalCenter
            x: rail.extended ? 24 : 0
            width: 40
            height: 40
            source: Pictures.assetUrl("assets/branding/app_icon_master_512.png")
            // Decoded off the interface's thread, once, at the size the app bar uses too.
            asynchronous: true
            sourceSize.width: 80; sourceSize.height: 80
            smooth: true
        }
        Item { width: 1; height: 12 }
        Repeater {
            model: NavDestinations {}
            delegate: NavDestination {
                required property int index
                required property string iconKey
                objectName: "navDestination" + index
                width: rail.width
                tabIndex: index
                iconName: iconKey
                layoutMode: rail.extended ? "extended" : "rail"
            }
        }
    }
}
