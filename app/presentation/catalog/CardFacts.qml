import QtQuick
import QtQuick.Controls.impl
import Emberloom

// The card's one line: time, temperature and, when rated, the user's stars. A plain row
// (no layout engine), since every card on screen updates it at each typed letter.
Item {
    id: facts

    property string timeLabel: ""
    property string tempText: ""
    property int rating: -1
    // The widest a fact may be before it is cut short.
    readonly property real factWidth: Math.max(24, (width - 60) / (rating >= 0 ? 2.4 : 2))

    implicitHeight: 16

    component Glyph: IconImage {
        width: 15
        height: 15
        sourceSize.width: 30; sourceSize.height: 30
        color: Theme.c.onSurfaceVariant
    }
    component Fact: Text {
        width: Math.min(implicitWidth, facts.factWidth)
        height: 15
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.pixelSize: Theme.type.labelMedium
        color: Theme.c.onSurfaceVariant
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Glyph { source: Pictures.assetUrl("assets/icons/schedule.svg") }
        Fact { text: facts.timeLabel }
        Item { width: 4; height: 1 }
        Glyph { source: Pictures.assetUrl("assets/icons/device_thermostat.svg") }
        Fact { text: facts.tempText }
        Item { width: 4; height: 1; visible: facts.rating >= 0 }
        Glyph {
            visible: facts.rating >= 0
            source: Pictures.assetUrl("assets/icons/star-fill.svg")
            color: Theme.c.tertiary
        }
        Fact { visible: facts.rating >= 0; text: facts.rating }
    }
}
