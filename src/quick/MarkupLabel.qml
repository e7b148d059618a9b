import QtQuick
import QtQuick.Controls
import Htmlbtns

// A label with its caption written in the markup, wrapped in its width, in the
// control's font and palette. Its text is the caption's plain text, for screen readers.
Control {
    id: control

    // The caption's markup.
    property string caption
    readonly property string text: captionText.plainText
    property alias wrapMode: captionText.wrapMode
    property alias horizontalAlignment: captionText.horizontalAlignment
    property alias pictureSources: captionText.pictureSources
    readonly property alias hoveredLink: captionText.hoveredLink

    signal linkActivated(string link)
    signal linkHovered(string link)

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    contentItem: MarkupText {
        id: captionText
        wrapMode: Text.WordWrap
        text: control.caption
        font: control.font
        color: control.palette.windowText
        linkColor: control.palette.link
        onLinkActivated: link => control.linkActivated(link)
        onLinkHovered: link => control.linkHovered(link)
    }
}
