#pragma once

#include <htmlbtns/platform_export.h>

#include "Brush.h"
#include "Font.h"
#include "Geometry.h"
#include "Pen.h"
#include "TextEncoding.h"
#include "TextFormat.h"

#include <memory>
#include <optional>
#include <string_view>

class QPainter;

namespace htmlbtns {

class GlyphBatch;
class ResolvedFont;
class TGraphic;

// A drawing surface with a font, a brush and a pen, over a QPainter that paints
// on an image or a widget. It keeps the drawing rules that the controls rely on:
//  - a line paints its start pixel but not its end pixel, and leaves the pen at the end;
//  - Rectangle fills Left..Right-1 x Top..Bottom-1 with the brush (unless clear)
//    and outlines that area with the pen; a pen of width w straddles the outline;
//  - text is single-line, with "&" prefixes, in Windows-1252 bytes unless the
//    canvas is told that it draws UTF-8.
class HTMLBTNS_PLATFORM_EXPORT TCanvas {
public:
    explicit TCanvas(QPainter& painter);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font) { font_ = font; }
    TBrush& Brush() { return brush_; }
    const TBrush& Brush() const { return brush_; }
    TPen& Pen() { return pen_; }
    const TPen& Pen() const { return pen_; }

    // Lines and shapes.
    TPoint PenPos() const { return penPos_; }
    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    void LineTo(int x, int y);
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void FillRect(const TRect& r);
    void SetPixel(int x, int y, TColor color);
    // A dotted rectangle drawn by inverting every other pixel of its outline;
    // drawing the same rectangle twice restores the pixels.
    void DrawFocusRect(const TRect& r);

    // Pictures: Draw puts a graphic that is not Empty at its own size with its
    // top-left at (x, y); StretchDraw draws any graphic into r.
    void Draw(int x, int y, TGraphic& graphic);
    void StretchDraw(const TRect& r, TGraphic& graphic);

    // Text. Widths and heights are in pixels of the current font.
    int TextWidth(std::string_view text);
    int TextHeight(std::string_view text);
    // Shapes a run of text in the current font at once, so that measuring and
    // drawing its words (each up to and with a space) one by one costs less.
    void ShapeWords(std::string_view run);
    // Draws (or with DT_CALCRECT only measures) one line of text in r. With
    // DT_CALCRECT, r.Right and r.Bottom are set to the text's extent. Returns the
    // height of the text.
    int DrawTextEx(std::string_view text, TRect& r, TTextFormat format);
    // Draws text with no format: top-left of r, "&" prefixes, clipped to r.
    int DrawText(std::string_view text, TRect& r) { return DrawTextEx(text, r, 0); }
    void TextOut(int x, int y, std::string_view text);
    // While transparent (the default is opaque), text is drawn without filling
    // the box behind it with the brush colour.
    void SetBackgroundTransparent(bool transparent) { transparentText_ = transparent; }
    bool BackgroundTransparent() const { return transparentText_; }

    // How the bytes of the text passed in are read (Windows-1252 by default).
    void SetTextEncoding(TTextEncoding encoding) { encoding_ = encoding; }
    TTextEncoding TextEncoding() const { return encoding_; }

    // Escapement of the font selected for drawing, in tenths of a degree,
    // counter-clockwise. It is held apart from Font: rotated text is measured as
    // if it were not rotated.
    int FontEscapement() const { return escapement_; }
    void SelectFontEscapement(int tenthsOfDegree) { escapement_ = tenthsOfDegree; }

    // Clipping: drawing is limited to r until the clip is removed.
    void SetClipRect(const TRect& r);
    void RemoveClip();
    bool HasClip() const { return hasClip_; }
    TRect ClipRect() const { return clip_; }

    // Device pixels to a pixel of the canvas (2 on a screen of twice the density).
    double PixelRatio() const;

    // The painter, for drawing that the canvas does not do itself: text held
    // back by the canvas is drawn first.
    QPainter& Painter();
    // While a hold lives, text is held back to be drawn together with the
    // text after it in the same font and colour (one glyph run, not one per
    // word); anything the canvas draws, the hold's end and the canvas's end
    // draw it first. Outside a hold every text is drawn at once, so a caller
    // may mix the canvas's drawing with its painter's.
    class TextHold {
    public:
        explicit TextHold(TCanvas& canvas) : canvas_(canvas), outer_(canvas.holdText_) { canvas.holdText_ = true; }
        ~TextHold()
        {
            canvas_.holdText_ = outer_;
            if (!outer_)
                canvas_.FlushText();
        }
        TextHold(const TextHold&) = delete;
        TextHold& operator=(const TextHold&) = delete;

    private:
        TCanvas& canvas_;
        bool outer_;
    };
    // Draws held text now, for reading the device.
    void FlushText();

    // Canvases share the fonts they resolve and the widths they measure with
    // the other canvases of their thread; this forgets them all, for when the
    // fonts on the system change.
    static void ClearTextCaches();
    // Changes each time they are forgotten.
    static unsigned TextCacheGeneration();
    // How many bytes the shaped text of each thread's fonts may hold in all.
    static std::size_t TextCacheLimit();
    static void SetTextCacheLimit(std::size_t bytes);
    // The bytes this thread's shaped text holds now.
    static std::size_t TextCacheBytes();
    // Lets go of text too long to keep that was held for the next pass over
    // it, at the end of a caption.
    static void ReleaseLongTexts();

private:
    const ResolvedFont& Resolved();
    void UseFont(const ResolvedFont& fc);
    // Keeps what the painter had before the canvas's first text, for the end.
    void KeepPainterText();
    // VisibleBounds of the painter, for the canvas's text.
    std::optional<TRect> TextBounds();
    GlyphBatch& HeldText();
    // A clear pen, or one of colour clNone, draws nothing.
    bool PenVisible() const { return pen_.Style() != psClear && pen_.Color() != clNone; }

    QPainter& painter_;
    TFont font_;
    TBrush brush_;
    TPen pen_;
    TPoint penPos_;
    bool transparentText_ = false;
    int escapement_ = 0;
    TTextEncoding encoding_ = TTextEncoding::Windows1252;
    bool hasClip_ = false;
    TRect clip_;
    std::shared_ptr<const ResolvedFont> resolved_;
    // The font this canvas last set on the painter, and what the painter had.
    std::shared_ptr<const ResolvedFont> fontOnPainter_;
    struct PainterText;
    std::unique_ptr<PainterText> painterText_;
    std::unique_ptr<GlyphBatch> heldText_;
    bool holdText_ = false;
};

// The height of a line of text in font, as a canvas in that font gives it,
// for a control that measures no more than that outside its paint.
int TextHeightIn(const TFont& font);

} // namespace htmlbtns
