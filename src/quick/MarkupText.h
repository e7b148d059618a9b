#pragma once

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace htmlbtns {

class ItemCaption;
class MarkupTextPrivate;

/// One caption written in the markup, as a Qt Quick item: the markup engine
/// measures, draws and hit-tests it, as QML's Text does rich text. Its implicit
/// size is the caption's, on lines as long as it wants; with wrapMode
/// Text.WordWrap and a width set, its implicit height is the caption's in that width.
/// Under LayoutMirroring, or in a right-to-left locale, lines without a
/// direction of their own read right to left and the alignment is mirrored.
class MarkupText : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// The caption's markup.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    /// The text's colour; the application palette's window text at first.
    Q_PROPERTY(QColor color READ color WRITE setColor RESET resetColor NOTIFY colorChanged)
    /// The anchors' colour; the application palette's link colour at first.
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor RESET resetLinkColor NOTIFY linkColorChanged)
    /// Text.NoWrap or Text.WordWrap.
    Q_PROPERTY(WrapMode wrapMode READ wrapMode WRITE setWrapMode NOTIFY wrapModeChanged)
    /// Text.AlignLeft, Text.AlignRight or Text.AlignHCenter: where the caption's
    /// lines stand as one block (mirrored under LayoutMirroring).
    Q_PROPERTY(HAlignment horizontalAlignment READ horizontalAlignment WRITE setHorizontalAlignment NOTIFY
            horizontalAlignmentChanged)
    /// Text.AlignTop, Text.AlignVCenter or Text.AlignBottom.
    Q_PROPERTY(
        VAlignment verticalAlignment READ verticalAlignment WRITE setVerticalAlignment NOTIFY verticalAlignmentChanged)
    /// Room between the item's edges and the caption, as Text's.
    Q_PROPERTY(qreal leftPadding READ leftPadding WRITE setLeftPadding NOTIFY paddingChanged)
    Q_PROPERTY(qreal rightPadding READ rightPadding WRITE setRightPadding NOTIFY paddingChanged)
    Q_PROPERTY(qreal topPadding READ topPadding WRITE setTopPadding NOTIFY paddingChanged)
    Q_PROPERTY(qreal bottomPadding READ bottomPadding WRITE setBottomPadding NOTIFY paddingChanged)
    /// Where the caption's pictures may come from: its named pictures, the
    /// desktop's icons and the program's resources at first, never a file
    /// unless the program allows it.
    Q_PROPERTY(PictureSources pictureSources READ pictureSources WRITE setPictureSources NOTIFY pictureSourcesChanged)
    /// The caption as a screen reader reads it.
    Q_PROPERTY(QString plainText READ plainText NOTIFY plainTextChanged)
    /// The anchor under the mouse, or "".
    Q_PROPERTY(QString hoveredLink READ hoveredLink NOTIFY linkHovered)

public:
    /// Text's values.
    enum WrapMode { NoWrap = 0, WordWrap = 1 };
    Q_ENUM(WrapMode)
    enum HAlignment { AlignLeft = Qt::AlignLeft, AlignRight = Qt::AlignRight, AlignHCenter = Qt::AlignHCenter };
    Q_ENUM(HAlignment)
    enum VAlignment { AlignTop = Qt::AlignTop, AlignBottom = Qt::AlignBottom, AlignVCenter = Qt::AlignVCenter };
    Q_ENUM(VAlignment)
    enum PictureSource {
        NamedPictures = 0x1, ///< `<IMG src="name">` from named pictures
        DesktopIcons = 0x2, ///< "SSYS:" and "LSYS:"
        ProgramResources = 0x4, ///< "res://"
        PictureFiles = 0x8, ///< "file://"
    };
    Q_DECLARE_FLAGS(PictureSources, PictureSource)
    Q_FLAG(PictureSources)

    explicit MarkupText(QQuickItem* parent = nullptr);
    ~MarkupText() override;

    QString text() const;
    void setText(const QString& text);
    QFont font() const;
    void setFont(const QFont& font);
    QColor color() const;
    void setColor(const QColor& color);
    void resetColor() { setColor(QColor()); }
    QColor linkColor() const;
    void setLinkColor(const QColor& color);
    void resetLinkColor() { setLinkColor(QColor()); }
    WrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(WrapMode mode);
    HAlignment horizontalAlignment() const { return alignment_; }
    void setHorizontalAlignment(HAlignment alignment);
    VAlignment verticalAlignment() const { return verticalAlignment_; }
    void setVerticalAlignment(VAlignment alignment);
    qreal leftPadding() const { return padding_.Left; }
    void setLeftPadding(qreal padding);
    qreal rightPadding() const { return padding_.Right; }
    void setRightPadding(qreal padding);
    qreal topPadding() const { return padding_.Top; }
    void setTopPadding(qreal padding);
    qreal bottomPadding() const { return padding_.Bottom; }
    void setBottomPadding(qreal padding);
    PictureSources pictureSources() const;
    void setPictureSources(PictureSources sources);
    QString plainText() const;
    QString hoveredLink() const { return hoveredLink_; }

    /// The anchor at (x, y) in the item, or "".
    Q_INVOKABLE QString linkAt(qreal x, qreal y) const;

    void paint(QPainter* painter) override;

signals:
    void textChanged();
    void fontChanged();
    void colorChanged();
    void linkColorChanged();
    void wrapModeChanged();
    void horizontalAlignmentChanged();
    void verticalAlignmentChanged();
    void paddingChanged();
    void pictureSourcesChanged();
    void plainTextChanged();
    /// A press and a release on one anchor.
    void linkActivated(const QString& link);
    void linkHovered(const QString& link);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    friend class MarkupTextPrivate;
    // After the mirroring, the locale's direction or the caption's look changed.
    void captionChanged();
    void updateImplicitSize();
    bool mirrored() const;
    // Where the caption's lines are laid out in the item.
    QRect captionBounds() const;
    void setHoveredLink(const QString& link);
    struct Padding {
        qreal Left = 0;
        qreal Right = 0;
        qreal Top = 0;
        qreal Bottom = 0;
    };
    void setPadding(qreal Padding::*side, qreal padding);
    // The width the caption is laid out in: the item's within its padding when it wraps.
    int layoutWidth() const;

    std::unique_ptr<ItemCaption> caption_;
    WrapMode wrapMode_ = NoWrap;
    HAlignment alignment_ = AlignLeft;
    VAlignment verticalAlignment_ = AlignTop;
    Padding padding_;
    QString pressedLink_;
    QString hoveredLink_;
};

} // namespace htmlbtns

Q_DECLARE_OPERATORS_FOR_FLAGS(htmlbtns::MarkupText::PictureSources)
