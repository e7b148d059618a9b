/*
 * Builds the fixed benchmark captions and generates growth captions of a requested byte size. Each
 * caption pairs our markup with the nearest Qt HTML and a drawing rectangle. Small builders stamp
 * out the repeated demonstration shapes, MakeCaptions assembles the list, and BenchCaptions builds
 * it once so every caller shares one vector.
 */
#include "BenchCaptions.h"

#include <string>

namespace htmlbtns::bench {

namespace {

// Our default caption font is 11 pixels; <FONT size="10"> is 13 pixels.
const std::string kP = "<p style=\"margin:0\">";
// Zero-margin paragraph openers keep Qt's paragraphs flush. kCentred is the HTML form of the
// markup's <p align="center">.
const std::string kCentred = "<p align=\"center\" style=\"margin:0\">";

// Builds captions such as "<B>Flat</B> style <FONT color="clBlue">radiobutton</FONT>". The markup
// takes the colour by name (markupColor) and the HTML by hex (htmlColor), so both sides show one
// colour. Demo is always true.
BenchCaption Styled(std::string name, std::string word, std::string markupColor, std::string htmlColor,
    std::string kind, int width, int height)
{
    return {name, "<B>" + word + "</B> style <FONT color=\"" + markupColor + "\">" + kind + "</FONT>",
        "<b>" + word + "</b> style <font color=\"" + htmlColor + "\">" + kind + "</font>", width, height, true};
}

// Every button caption is 113 x 49. It holds a picture, a line of text, then a centred red bold
// "bell" whose size-10 font becomes 13px in the HTML.
BenchCaption Button(std::string name, const std::string& picture)
{
    return {name,
        "<IMG src=\"" + picture
            + "\">Warning : this is a<BR><p align=\"center\"><FONT color=\"clred\" "
              "size=\"10\"><B>bell</B></FONT></P>",
        // Pictures are not drawn yet, so the HTML has none either.
        kP + "Warning : this is a</p>" + kCentred
            + "<span style=\"color:#ff0000;font-size:13px\"><b>bell</b></span></p>",
        113, 49, true};
}

// Every group caption is 349 x 39. The HTML keeps the space after the <IMG> tag but not the
// picture, and after carries its own leading space. For example, "Change", "network" and "
// configuration" give " Change <b>network</b> configuration".
BenchCaption GroupItem(std::string name, const std::string& picture, const std::string& before, const std::string& bold,
    const std::string& after)
{
    return {name, "<IMG src=\"" + picture + "\" align=\"middle\"> " + before + " <b>" + bold + "</b>" + after,
        " " + before + " <b>" + bold + "</b>" + after, 349, 39, true};
}

// The eighteen demonstration captions come first, in window order: five radio, five check, three
// buttons and five group items. The longer captions with Demo false are appended after them.
std::vector<BenchCaption> MakeCaptions()
{
    std::vector<BenchCaption> c = {
        Styled("radio standard", "Standard", "clRed", "#ff0000", "radiobutton", 159, 20),
        Styled("radio flat", "Flat", "clBlue", "#0000ff", "radiobutton", 159, 20),
        Styled("radio borland", "Borland", "clLime", "#00ff00", "radiobutton", 159, 20),
        Styled("radio orlix", "Orlix", "clWhite", "#ffffff", "radiobutton", 162, 20),
        {"radio multiline", "Multiline<BR>radiobutton", "Multiline<br>radiobutton", 159, 43, true},
        Styled("check standard", "Standard", "clRed", "#ff0000", "checkbox", 137, 22),
        Styled("check flat", "Flat", "clBlue", "#0000ff", "checkbox", 137, 22),
        Styled("check borland", "Borland", "clLime", "#00ff00", "checkbox", 137, 21),
        Styled("check orlix", "Orlix", "clWhite", "#ffffff", "checkbox", 144, 21),
        {"check multiline", "Multiline<BR>checkbox", "Multiline<br>checkbox", 137, 36, true},
        Button("button native", "DISCONN"),
        Button("button flat", "CONN"),
        Button("button colours", "IMAGE"),
        GroupItem("group cpu", "CPU", "Upgrade", "CPU", ""),
        GroupItem("group network", "NETWORK", "Change", "network", " configuration"),
        GroupItem("group printer", "PRINTER", "Install new", "printer", " cartridge"),
        GroupItem("group screen", "SCREEN", "Replace", "monitor", ""),
        GroupItem("group cd", "CD", "Send upgrade", "CD", ""),
    };

    // Each markup <BR><P> break becomes a closed <p> and a newly opened one in the HTML. The clRed
    // and clBlue names become hex values, and the Courier New face becomes DejaVu Sans Mono.
    c.push_back({"paragraph",
        "Read the <B>release notes</B> before you <A href=\"http://example.org/upgrade\">upgrade</A>: the "
        "<I>new</I> driver needs <FONT color=\"clRed\">at least 2 GB</FONT> of memory and a <U>restart</U>. "
        "Questions go to <A href=\"mailto:help@example.org\">the help desk</A>, answers to "
        "<A href=\"http://example.org/faq\">the list of questions</A>.<BR><P align=\"center\"><FONT size=\"10\" "
        "color=\"clBlue\"><B>Thank you</B></FONT></P>Formulas: x<SUB>2</SUB> and e<SUP>x</SUP>, "
        "<S>old</S> <FONT face=\"Courier New\">code</FONT>.",
        kP
            + "Read the <b>release notes</b> before you <a href=\"http://example.org/upgrade\">upgrade</a>: the "
              "<i>new</i> driver needs <font color=\"#ff0000\">at least 2 GB</font> of memory and a <u>restart</u>. "
              "Questions go to <a href=\"mailto:help@example.org\">the help desk</a>, answers to "
              "<a href=\"http://example.org/faq\">the list of questions</a>.</p>"
            + kCentred + "<span style=\"color:#0000ff;font-size:13px\"><b>Thank you</b></span></p>" + kP
            + "Formulas: x<sub>2</sub> and e<sup>x</sup>, <s>old</s> <span style=\"font-family:'DejaVu Sans "
              "Mono'\">code</span>.</p>",
        300, 120, false});

    // No &lt; or &gt;: in captions they stand for the "<" and ">" of tags.
    const std::string entityLine =
        "Price: 10 &euro; &amp; tax, 20 &euro; &copy; 2026 &reg; &trade; &sect;4 &para;2 3&permil; "
        "&quot;net&quot;&nbsp;only ";
    // The entity line serves as HTML unchanged, and three copies lengthen the caption.
    const std::string entityHtml = entityLine;
    c.push_back(
        {"entities", entityLine + entityLine + entityLine, entityHtml + entityHtml + entityHtml, 300, 120, false});

    // Two anchors on one short line, so the hit points must land on an anchor and beside it.
    c.push_back({"two anchors", "Click <A href=\"one\">here</A> or <A href=\"two\">there</A>",
        "Click <a href=\"one\">here</a> or <a href=\"two\">there</a>", 137, 22, false});
    return c;
}

} // namespace

// The vector is initialised once, on the first call, even if several threads make that first call,
// and it lasts for the whole process.
const std::vector<BenchCaption>& BenchCaptions()
{
    static const std::vector<BenchCaption> captions = MakeCaptions();
    return captions;
}

// Appends whole units until the size reaches bytes, so the result overshoots by less than one
// unit. Zero bytes gives an empty string.
std::string GrowthMarkup(GrowthKind kind, std::size_t bytes)
{
    if (kind == GrowthKind::Plain) {
        std::string text;
        text.reserve(bytes + 16);
        // Numbered words never repeat, and words 12, 25, 38 and so on are followed by a comma.
        for (int word = 0; text.size() < bytes; ++word)
            text += "word" + std::to_string(word) + (word % 13 == 12 ? ", " : " ");
        return text;
    }
    // Any kind other than Plain and Ordinary gets the entity block.
    const std::string block = kind == GrowthKind::Ordinary
        ? "The <B>quick</B> brown <FONT color=\"clRed\">fox</FONT> jumps over the <I>lazy</I> dog and "
          "<A href=\"http://example.org\">runs away</A> again.<BR>"
        : "&amp; &euro;5 &copy; &reg; &trade; &sect; &para; &permil; &quot;q&quot; &nbsp;x &AMP;&Euro;<BR>";
    std::string markup;
    // The final append starts below bytes, so the result ends below bytes + block.size() and fits
    // the reserve.
    markup.reserve(bytes + block.size());
    while (markup.size() < bytes)
        markup += block;
    return markup;
}

} // namespace htmlbtns::bench
