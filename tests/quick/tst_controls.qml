import QtQuick
import QtQuick.Controls
import QtTest
import Htmlbtns

Item {
    id: root
    width: 640
    height: 480

    Column {
        MarkupCheckBox {
            id: checkBox
            caption: "<A href=\"more\">more</A> about <B>this</B>"
        }
        MarkupRadioButton {
            id: radioButton
            caption: "<A href=\"more\">more</A> about <B>this</B>"
        }
        MarkupButton {
            id: button
            caption: "<A href=\"more\">more</A> about <B>this</B>"
        }
        MarkupLabel {
            id: label
            caption: "<A href=\"more\">more</A> about <B>this</B>"
        }
    }

    SignalSpy {
        id: activated
        signalName: "linkActivated"
    }

    SignalSpy {
        id: clicked
        signalName: "clicked"
    }

    TestCase {
        name: "MarkupControls"
        when: windowShown

        function controls_data() {
            return [
                {tag: "check box", control: checkBox},
                {tag: "radio button", control: radioButton},
                {tag: "button", control: button},
                {tag: "label", control: label},
            ]
        }

        // The columns of the caption's anchor, as its hit test finds them.
        function anchorColumns(control) {
            const caption = control.contentItem
            let first = -1
            let last = -1
            for (let x = 0; x < caption.width; ++x) {
                if (caption.linkAt(x, caption.height / 2) === "more") {
                    if (first < 0)
                        first = x
                    last = x
                }
            }
            verify(first >= 0, "an anchor in the caption")
            return {first: first, last: last, y: caption.height / 2}
        }

        function init() {
            activated.clear()
            clicked.clear()
        }

        function test_text_is_the_plain_text_of_the_caption_data() { return controls_data() }
        function test_text_is_the_plain_text_of_the_caption(data) {
            compare(data.control.text, "more about this")
            data.control.caption = "<I>other</I> words"
            compare(data.control.text, "other words")
            data.control.caption = "<A href=\"more\">more</A> about <B>this</B>"
        }

        function test_a_click_on_an_anchor_activates_it_and_nothing_else_data() { return controls_data() }
        function test_a_click_on_an_anchor_activates_it_and_nothing_else(data) {
            const control = data.control
            activated.target = control
            clicked.target = control === label ? null : control
            const anchor = anchorColumns(control)
            mouseClick(control.contentItem, (anchor.first + anchor.last) / 2, anchor.y)
            compare(activated.count, 1)
            compare(activated.signalArguments[0][0], "more")
            compare(clicked.count, 0)
            if (control.checkable !== undefined)
                compare(control.checked, false)
        }

        function test_a_click_on_the_caption_off_an_anchor_clicks_the_control_data() {
            return controls_data().slice(0, 3)
        }
        function test_a_click_on_the_caption_off_an_anchor_clicks_the_control(data) {
            const control = data.control
            clicked.target = control
            const anchor = anchorColumns(control)
            // Past the anchor, on "about".
            mouseClick(control.contentItem, anchor.last + 15, anchor.y)
            compare(clicked.count, 1)
            compare(activated.count, 0)
            if (control !== button)
                compare(control.checked, true)
            control.checked = false
        }
    }
}
