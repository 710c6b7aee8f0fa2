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
    // The facts share what the glyphs and gaps leave of the line: each keeps its whole text
    // when they all fit; otherwise a short one keeps its text within an equal share and the
    // others split the rest, so only what must be cut short is.
    readonly property bool rated: rating >= 0
    readonly property real room: width - (rated ? 81 : 50)
    readonly property var factWidths: shares(rated ? [timeFact.implicitWidth, tempFact.implicitWidth, ratingFact.implicitWidth]
                                                   : [timeFact.implicitWidth, tempFact.implicitWidth], room)

    function shares(natural, total) {
        const widths = natural.slice()
        const order = natural.map((w, i) => i).sort((a, b) => natural[a] - natural[b])
        let left = Math.max(0, total)
        for (let k = 0; k < order.length; ++k) {
            const i = order[k]
            widths[i] = Math.min(natural[i], left / (order.length - k))
            left -= widths[i]
        }
        return widths
    }

    implicitHeight: 16

    component Glyph: IconImage {
        width: 15
        height: 15
        sourceSize.width: 30; sourceSize.height: 30
        color: Theme.c.onSurfaceVariant
    }
    component Fact: Text {
        property int slot: 0
        width: Math.max(0, facts.factWidths[slot] ?? 0)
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
        Fact { id: timeFact; objectName: "timeFact"; slot: 0; text: facts.timeLabel }
        Item { width: 4; height: 1 }
        Glyph { source: Pictures.assetUrl("assets/icons/device_thermostat.svg") }
        Fact { id: tempFact; objectName: "tempFact"; slot: 1; text: facts.tempText }
        Item { width: 4; height: 1; visible: facts.rated }
        Glyph {
            visible: facts.rated
            source: Pictures.assetUrl("assets/icons/star-fill.svg")
            color: Theme.c.tertiary
        }
        Fact { id: ratingFact; objectName: "ratingFact"; slot: 2; visible: facts.rated; text: facts.rating }
    }
}
