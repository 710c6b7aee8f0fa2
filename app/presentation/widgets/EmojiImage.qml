import QtQuick
import QtQuick.Window
import Emberloom

// One emoji as a picture drawn once per size: drawing it from the colour emoji font on
// every repaint would decode the font's bitmap each time.
Image {
    id: emojiImage

    property string emoji: ""
    property int size: 16

    width: size
    height: size
    source: Pictures.emoji(emoji)
    sourceSize.width: Math.ceil(size * Screen.devicePixelRatio)
    sourceSize.height: Math.ceil(size * Screen.devicePixelRatio)
    fillMode: Image.PreserveAspectFit
    smooth: true
    Accessible.ignored: true
}
