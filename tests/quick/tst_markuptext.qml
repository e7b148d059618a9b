import QtQuick
import QtTest
import Htmlbtns

// The items under test stand in the window's top-left quarter: at twice our
// pixels, TestCase.grabImage crops the window's grab with our coordinates,
// so a grab of the whole window holds that quarter, pixel for pixel.
Item {
    id: root
    width: 640
    height: 480

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    MarkupText {
        id: caption
        x: 10
        y: 10
        font.pixelSize: 14
        color: "black"
        text: "Plain words and <A href=\"go\">a link</A>"
    }

    // Qt's own measure of the same words in the same font.
    Text {
        id: reference
        x: 10
        y: 40
        font: caption.font
        text: "Plain words and a link"
    }

    MarkupText {
        id: wrapping
        x: 10
        y: 70
        font.pixelSize: 14
        text: "A caption long enough to wrap on a few lines of a narrow item"
    }

    Item {
        id: mirroredRow
        x: 0
        y: 150
        width: 300
        height: 30
        LayoutMirroring.childrenInherit: true

        MarkupText {
            id: aligned
            width: parent.width
            font.pixelSize: 14
            color: "black"
            text: "<B>Short</B>"
        }
    }

    SignalSpy {
        id: activated
        target: caption
        signalName: "linkActivated"
    }

    SignalSpy {
        id: hovered
        target: caption
        signalName: "linkHovered"
    }

    TestCase {
        name: "MarkupText"
        when: windowShown

        // The columns of the window's grab (which renders it) that hold ink in
        // the item's rectangle, in our pixels from the item's left.
        function inkColumns(item) {
            const ratio = Screen.devicePixelRatio
            const image = grabImage(root)
            const r = item.mapToItem(root, 0, 0, item.width, item.height)
            let first = -1
            let last = -1
            for (let x = Math.floor(r.x * ratio); x < Math.ceil((r.x + r.width) * ratio); ++x) {
                for (let y = Math.floor(r.y * ratio); y < Math.ceil((r.y + r.height) * ratio); ++y) {
                    const c = image.pixel(x, y)
                    if (c.r < 0.6 || c.g < 0.6 || c.b < 0.6) {
                        if (first < 0)
                            first = x
                        last = x
                        break
                    }
                }
            }
            return {first: first / ratio - r.x, last: (last + 1) / ratio - r.x}
        }

        function cleanup() {
            mirroredRow.LayoutMirroring.enabled = false
            wrapping.wrapMode = Text.NoWrap
            wrapping.width = wrapping.implicitWidth
            activated.clear()
            hovered.clear()
        }

        function test_implicit_size_is_the_captions() {
            fuzzyCompare(caption.implicitWidth, reference.implicitWidth, 4)
            verify(caption.implicitHeight >= reference.implicitHeight - 1)
            compare(caption.width, caption.implicitWidth)
        }

        function test_an_empty_caption_takes_no_room() {
            const empty = Qt.createQmlObject("import Htmlbtns; MarkupText {}", root)
            compare(empty.implicitWidth, 0)
            compare(empty.implicitHeight, 0)
            empty.destroy()
        }

        function test_word_wrap_gives_the_height_for_the_width() {
            const line = wrapping.implicitHeight
            const wide = wrapping.implicitWidth
            wrapping.width = wide / 3
            compare(wrapping.implicitHeight, line, "no wrap: one line whatever the width")
            wrapping.wrapMode = Text.WordWrap
            verify(wrapping.implicitHeight >= 3 * line - 2, "three lines at the least: " + wrapping.implicitHeight)
            compare(wrapping.implicitWidth, wide, "the implicit width stays the caption's on one line")
            wrapping.width = wide
            compare(wrapping.implicitHeight, line)
        }

        function test_plain_text_data() {
            return [
                {tag: "tags", markup: "Plain <B>bold</B> and <A href=\"x\">link</A>", plain: "Plain bold and link"},
                {tag: "entities", markup: "Fish &amp; chips", plain: "Fish & chips"},
                {tag: "line breaks", markup: "one<BR>two", plain: "one two"},
                {tag: "empty", markup: "", plain: ""},
            ]
        }

        function test_plain_text(data) {
            const item = Qt.createQmlObject("import Htmlbtns; MarkupText {}", root)
            item.text = data.markup
            compare(item.plainText, data.plain)
            item.destroy()
        }

        function test_link_at_and_a_click_on_it() {
            const onLink = caption.implicitWidth - 8
            const middle = caption.implicitHeight / 2
            compare(caption.linkAt(onLink, middle), "go")
            compare(caption.linkAt(4, middle), "")
            mouseClick(caption, 4, middle)
            compare(activated.count, 0)
            mouseClick(caption, onLink, middle)
            compare(activated.count, 1)
            compare(activated.signalArguments[0][0], "go")
        }

        function test_a_press_on_a_link_released_off_it_activates_nothing() {
            const middle = caption.implicitHeight / 2
            mousePress(caption, caption.implicitWidth - 8, middle)
            mouseRelease(caption, 4, middle)
            compare(activated.count, 0)
        }

        function test_hovered_link() {
            const middle = caption.implicitHeight / 2
            mouseMove(caption, caption.implicitWidth - 8, middle)
            tryCompare(caption, "hoveredLink", "go")
            mouseMove(caption, 4, middle)
            tryCompare(caption, "hoveredLink", "")
            compare(hovered.count, 2)
        }

        // At twice our pixels as at ours: the ink reaches as far as Qt's own
        // text of the same words.
        function test_ink_reaches_the_end_of_the_caption() {
            const ink = inkColumns(caption)
            const qtInk = inkColumns(reference)
            verify(ink.first >= 0 && ink.first < 4, "ink starts at the left: " + ink.first)
            fuzzyCompare(ink.last, qtInk.last, 3)
            verify(ink.last <= caption.implicitWidth + 1, ink.last + " within " + caption.implicitWidth)
        }

        function test_mirrored_layout_puts_the_caption_at_the_right() {
            const left = inkColumns(aligned)
            verify(left.first >= 0 && left.first < 4, "at the left: " + left.first)
            mirroredRow.LayoutMirroring.enabled = true
            const right = inkColumns(aligned)
            verify(right.last > aligned.width - 5 && right.last <= aligned.width, "at the right: " + right.last)
            fuzzyCompare(right.last - right.first, left.last - left.first, 1)
        }
    }
}
