#pragma once

#include <QColor>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QMouseEvent;
class QPainter;
class QWidget;

namespace htmlbtns {

Q_NAMESPACE

// The glyph styles of the check box and radio button glyphs.
enum class GlyphStyle { Classic, Borland, Flat, Orlix };
Q_ENUM_NS(GlyphStyle)
// Which side of the widget holds the glyph.
enum class GlyphSide { Left, Right };
Q_ENUM_NS(GlyphSide)
// Where the glyph stands from top to bottom.
enum class GlyphPlace { Top, Center, Bottom };
Q_ENUM_NS(GlyphPlace)

// A markup caption on a Qt widget: measured, drawn and hit-tested by the markup
// engine in the widget's font and palette, with the anchor input every widget
// class shares (press and release on one anchor clicks it, hovering reports it).
class MarkupCaption {
public:
    explicit MarkupCaption(QWidget& owner);

    const QString& Caption() const { return caption_; }
    // Returns false when nothing changed.
    bool SetCaption(const QString& caption);
    // The caption without its tags, as a screen reader reads it ("&" kept).
    QString PlainText() const { return plainText_; }

    bool Ellipsis = false;
    QColor AnchorColor = Qt::blue;
    QColor ShadowColor = Qt::gray;
    // Web and mail anchors are opened on the desktop (safely) when clicked.
    bool OpenWebAddresses = true;

    std::function<void(const QString&)> AnchorClicked;
    std::function<void(const QString&)> AnchorHovered;

    // The caption's extent when laid out in width pixels (0: as wide as it wants).
    QSize Measure(int width) const;
    // About the widest word of the plain text: the least width that wraps the
    // caption without cutting a word (words are measured in the base font).
    int WidestWord() const;
    void Paint(QPainter& painter, const QRect& area) const;
    QString AnchorAt(const QRect& area, const QPoint& point) const;

    // Mouse input on the caption in area; true when an anchor took the event.
    bool MousePress(QMouseEvent* event, const QRect& area);
    bool MouseRelease(QMouseEvent* event, const QRect& area);
    void MouseMove(QMouseEvent* event, const QRect& area);
    void Leave();

private:
    QWidget& owner_;
    QString caption_;
    QString plainText_;
    QString pressedAnchor_;
    QString hoveredAnchor_;
};

} // namespace htmlbtns
