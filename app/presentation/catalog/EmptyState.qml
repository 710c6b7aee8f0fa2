import QtQuick
import QtQuick.Controls
import Emberloom

// A large emoji above a message, for an empty list.
Item {
    id: empty

    property string emoji: ""
    property string message: ""

    implicitHeight: column.implicitHeight + 96

    Column {
        id: column
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 420)
        spacing: 12
        EmojiImage {
            objectName: "emptyEmoji"
            anchors.horizontalCenter: parent.horizontalCenter
            emoji: empty.emoji
            size: 64
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            objectName: "emptyMessage"
            text: empty.message
            font.pixelSize: Theme.type.bodyLarge
            color: Theme.c.onSurfaceVariant
        }
    }
}
