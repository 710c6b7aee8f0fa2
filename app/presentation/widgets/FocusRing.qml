import QtQuick
import Emberloom

// The keyboard focus ring every focusable control shows: two rings, the outer in the
// theme's on-surface colour and the inner in the page colour, so the ring stands out at
// 3:1 or more against the page, a card, a coloured chip or a picture alike. Place it as a
// child of the control (it fills its parent, a little outside) and bind `shown`.
Rectangle {
    id: ring
    objectName: "focusRing"

    property bool shown: false
    property real radius_: 12
    // How far the ring lies outside its control; 0 inside a list that clips at the control's
    // edges.
    property real outset: 3
    // On a page of its own colours (cook mode) the rings take that page's light and dark.
    property color outerColor: Theme.c.onSurface
    property color innerColor: Theme.page

    anchors.fill: parent
    anchors.margins: -outset
    radius: radius_ + outset
    color: "transparent"
    border.width: 2
    border.color: ring.outerColor
    visible: shown
    z: 100

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: Math.max(0, ring.radius - 2)
        color: "transparent"
        border.width: 1
        border.color: ring.innerColor
    }
}
