import QtQuick
import QtQuick.Controls
import Htmlbtns

// Qt Quick Controls' Button with its caption written in the markup, centred.
// Its text is the caption's plain text, for screen readers; a click on an
// anchor emits linkActivated and does not click the button.
Button {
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
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: control.caption
        font: control.font
        // As the Basic style's button colours its text.
        color: control.checked || control.highlighted ? control.palette.brightText
             : control.flat && !control.down ? (control.visualFocus ? control.palette.highlight : control.palette.windowText)
             : control.palette.buttonText
        linkColor: control.palette.link
        onLinkActivated: link => control.linkActivated(link)
        onLinkHovered: link => control.linkHovered(link)
    }
}
