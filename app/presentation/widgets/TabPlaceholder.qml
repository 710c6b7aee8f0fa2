import QtQuick
import QtQuick.Controls
import Emberloom

// A tab whose screen is still to come: its name, centred.
Item {
    property alias text: label.text
    Label {
        id: label
        anchors.centerIn: parent
        font.pixelSize: Theme.type.headlineSmall
        color: Theme.c.onSurfaceVariant
    }
}
