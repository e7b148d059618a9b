/*
 * Finds the text colour a style really uses for a button's label by drawing the label once on a
 * paint device that records instead of painting. The engine keeps the pen of each text item and
 * the device reports it. LabelPalette copies that colour into the option palette's text roles when
 * it differs from the widget's foreground colour.
 */
#include "LabelPalette.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionButton>
#include <QWidget>

#include <climits>
#include <optional>

namespace htmlbtns {

namespace {

// Draws nothing: it notes the pen of the last text drawn.
class TextPenEngine final : public QPaintEngine {
public:
    TextPenEngine() : QPaintEngine(QPaintEngine::AllFeatures) { }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& changed) override
    {
        // The painter reports pen changes here before drawing, so pen_ holds the pen the next text
        // item is drawn with.
        if (changed.state() & QPaintEngine::DirtyPen)
            pen_ = changed.pen();
    }
    // Each text item overwrites the colour, so the last one drawn wins; if none is drawn it stays
    // empty.
    void drawTextItem(const QPointF&, const QTextItem&) override { textColour = pen_.color(); }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    Type type() const override { return QPaintEngine::User; }

    std::optional<QColor> textColour;

private:
    QPen pen_;
};

class TextPenDevice final : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine_; }
    std::optional<QColor> TextColour() const { return engine_.textColour; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        // Width and height come here too: 1000 pixels is more than the 100 by 100 rectangle the
        // label is drawn in.
        default: return 1000; // sizes: room for the label
        }
    }

private:
    mutable TextPenEngine engine_;
};

} // namespace

QPalette LabelPalette(const QWidget& widget, const QStyleOptionButton& option, QStyle::ControlElement label)
{
    QPalette palette = option.palette;
    QStyleOptionButton text = option;
    // Any text will do; an icon would only take time.
    text.text = QStringLiteral("x");
    text.icon = QIcon();
    text.rect = QRect(0, 0, 100, 100);
    TextPenDevice device;
    {
        QPainter painter(&device);
        painter.setFont(widget.font());
        // The widget is passed so the style can apply rules that depend on it, such as a style
        // sheet's rules for its state.
        widget.style()->drawControl(label, &text, &painter, &widget);
    }
    const std::optional<QColor> colour = device.TextColour();
    // If no text was drawn, or it was drawn in the widget's foreground colour, the palette is
    // returned as the option had it.
    if (!colour || *colour == palette.color(widget.foregroundRole()))
        return palette;
    for (const QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
        palette.setColor(palette.currentColorGroup(), role, *colour);
    return palette;
}

} // namespace htmlbtns
