import QtQuick
import QtQuick.Window

// One emoji as a picture drawn once per size: drawing it from the colour emoji font on
// every repaint would decode the font's bitmap each time.
Image {
    id: emojiImage

    property string emoji: ""
    property int size: 16

    width: size
    height: size
    source: emoji === "" ? "" : "image://emoji/" + Array.from(emoji).map(c => c.codePointAt(0).toString(16)).join("-")
    sourceSize: Qt.size(Math.ceil(size * Screen.devicePixelRatio), Math.ceil(size * Screen.devicePixelRatio))
    fillMode: Image.PreserveAspectFit
    smooth: true
    Accessible.ignored: true
}
