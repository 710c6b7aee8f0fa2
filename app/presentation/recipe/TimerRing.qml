import QtQuick
import QtQuick.Shapes
import Emberloom

// A ring that empties clockwise from the top as `value` falls from 1 to 0: the track all
// round, the arc over the share that is left.
Item {
    id: ring

    property real value: 0
    property real stroke: 10
    property color trackColor: Theme.c.surfaceContainerHighest
    property color arcColor: Theme.primary

    implicitWidth: 160
    implicitHeight: 160

    Shape {
        anchors.fill: parent
        antialiasing: true

        ShapePath {
            strokeColor: ring.trackColor
            strokeWidth: ring.stroke
            fillColor: "transparent"
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: (ring.width - ring.stroke) / 2
                radiusY: radiusX
                startAngle: 0
                sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: ring.arcColor
            strokeWidth: ring.stroke
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: (ring.width - ring.stroke) / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * Math.max(0, Math.min(1, ring.value))
            }
        }
    }
}
