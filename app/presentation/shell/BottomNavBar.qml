import QtQuick
import QtQuick.Layouts
import Emberloom

// The bottom navigation bar for narrow windows.
Rectangle {
    id: bar

    implicitHeight: 72
    color: Theme.c.surface
    Behavior on color { ColorAnimation { duration: 200 } }

    Rectangle { anchors.top: parent.top; width: parent.width; height: 1; color: Theme.c.outlineVariant }

    RowLayout {
        anchors.fill: parent
        spacing: 0
        Repeater {
            model: NavDestinations {}
            delegate: NavDestination {
                required property int index
                required property string iconKey
                objectName: "navDestination" + index
                Layout.fillWidth: true
                Layout.fillHeight: true
                tabIndex: index
                iconName: iconKey
                layoutMode: "bar"
            }
        }
    }
}
