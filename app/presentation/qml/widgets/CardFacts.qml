import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Emberloom

// The card's one line: time, temperature and, when rated, the user's stars.
RowLayout {
    id: facts

    property string timeLabel: ""
    property string tempText: ""
    property int rating: -1

    spacing: 4

    component Glyph: IconImage {
        Layout.preferredWidth: 15
        Layout.preferredHeight: 15
        sourceSize: Qt.size(30, 30)
        color: Theme.c.onSurfaceVariant
    }
    component Fact: Text {
        Layout.maximumWidth: Math.max(24, (facts.width - 60) / (facts.rating >= 0 ? 2.4 : 2))
        elide: Text.ElideRight
        font.pixelSize: 12
        color: Theme.c.onSurfaceVariant
    }

    Glyph { source: App.assetUrl("assets/icons/schedule.svg") }
    Fact { text: facts.timeLabel }
    Item { Layout.preferredWidth: 4 }
    Glyph { source: App.assetUrl("assets/icons/device_thermostat.svg") }
    Fact { text: facts.tempText }
    Item { Layout.preferredWidth: 4; visible: facts.rating >= 0 }
    Glyph {
        visible: facts.rating >= 0
        source: App.assetUrl("assets/icons/star-fill.svg")
        color: Theme.c.tertiary
    }
    Fact { visible: facts.rating >= 0; text: facts.rating }
    Item { Layout.fillWidth: true }
}
