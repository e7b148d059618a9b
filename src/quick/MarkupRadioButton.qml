import QtQuick
import QtQuick.Controls
import Htmlbtns

// Qt Quick Controls' RadioButton with its caption written in the markup. Its
// text is the caption's plain text, for screen readers; a click on an anchor
// emits linkActivated and leaves the button as it was, a click elsewhere checks it.
RadioButton {
    id: control

    // The caption's markup.
    property string caption
    property alias wrapMode: captionText.wrapMode
    property alias pictureSources: captionText.pictureSources
    readonly property alias hoveredLink: captionText.hoveredLink

    signal linkActivated(string link)
    signal linkHovered(string link)

    text: captionText.plainText

    contentItem: MarkupText {
        id: captionText
        leftPadding: control.indicator && !control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.indicator && control.mirrored ? control.indicator.width + control.spacing : 0
        verticalAlignment: Text.AlignVCenter
        text: control.caption
        font: control.font
        color: control.palette.windowText
        linkColor: control.palette.link
        onLinkActivated: link => control.linkActivated(link)
        onLinkHovered: link => control.linkHovered(link)
    }
}
