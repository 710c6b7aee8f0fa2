import QtQuick
import QtTest

// Recipe pictures and emoji as the cards load them: decoded at the size asked for, a damaged
// or out-of-folder file fails cleanly (the card then shows its placeholder).
TestCase {
    id: base
    name: "Pictures"
    when: windowShown

    Component {
        id: picture
        Image { asynchronous: true }
    }

    function load(props) {
        const image = createTemporaryObject(picture, base, props)
        verify(image !== null)
        tryVerify(() => image.status === Image.Ready || image.status === Image.Error, 5000)
        return image
    }

    function test_sizes_data() {
        return [
            { tag: "square picture into a wide card", w: 240, h: 150 },
            { tag: "into a tall card", w: 120, h: 200 },
            { tag: "larger than the file", w: 700, h: 640 },
        ]
    }

    function test_sizes(data) {
        const image = load({ source: "image://picture/assets/images/easy-peel-hard-cooked-eggs.webp",
                             sourceSize: Qt.size(data.w, data.h) })
        compare(image.status, Image.Ready)
        compare(image.implicitWidth, data.w)
        compare(image.implicitHeight, data.h)
    }

    function test_bad_files_fail_data() {
        return [
            { tag: "damaged file", path: "tests/qml/fixtures/damaged.webp" },
            { tag: "missing file", path: "assets/images/not-there.webp" },
            { tag: "outside the data folder", path: "../assets/images/easy-peel-hard-cooked-eggs.webp" },
            { tag: "absolute path", path: "/etc/passwd" },
        ]
    }

    function test_bad_files_fail(data) {
        ignoreWarning(new RegExp("Failed to get image from provider"))
        const image = load({ source: "image://picture/" + data.path, sourceSize: Qt.size(100, 100) })
        compare(image.status, Image.Error)
    }

    function test_emoji_is_drawn_at_the_size_asked() {
        const image = load({ source: "image://emoji/1f373", sourceSize: Qt.size(26, 26) })
        compare(image.status, Image.Ready)
        compare(image.implicitWidth, 26)
        compare(image.implicitHeight, 26)
        // The glyph fills much of its square in colour; a corner stays clear.
        const drawn = TestHarness.emojiInk("🍳", 26)
        verify(drawn.inked > 0.3, "inked share " + drawn.inked)
        verify(drawn.coloured, "drawn in colour")
        compare(drawn.cornerAlpha, 0)
    }

    function test_decodes_ahead_only_what_the_cache_keeps() {
        const paths = ["assets/images/spinach-and-feta-egg-bites.webp",
                       "assets/images/garden-vegetable-frittata.webp",
                       "assets/images/not-there.webp",
                       "assets/images/cinnamon-french-toast-sticks.webp"]
        compare(TestHarness.warmPictures(paths, 161, 97), [true, true, false, true])
        // At 2,000 × 2,000 one picture is 16 MB: in a cache with room for 20 MB only the first
        // is decoded ahead.
        TestHarness.setPictureCapacity(20000000)
        compare(TestHarness.warmPictures(paths, 2000, 2000), [true, false, false, false])
    }

    function test_decoding_ahead_waits_while_the_user_is_busy() {
        const result = TestHarness.warmWhileHeld(["assets/images/garden-vegetable-frittata.webp",
                                                  "assets/images/lemon-pepper-chicken-wings.webp"], 400)
        verify(!result.anyDuringHold, "nothing was decoded while held")
        verify(result.allAfter, "everything was decoded after the hold")
    }
}
