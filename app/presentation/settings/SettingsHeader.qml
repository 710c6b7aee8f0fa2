import QtQuick
import QtQuick.Controls
import Emberloom

// A section header of the settings list: its title in capitals (the model gives it so), in
// the primary colour, spaced apart.
Label {
    topPadding: 20
    bottomPadding: 6
    leftPadding: 16
    rightPadding: 16
    font.pixelSize: Theme.type.labelMedium
    font.weight: Font.Bold
    font.letterSpacing: 1.2
    color: Theme.c.primary
    wrapMode: Text.Wrap
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
