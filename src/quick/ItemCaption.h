#pragma once

// One caption of a Qt Quick item as the engine measures, draws and hit-tests
// it: the markup in UTF-8, the item's font and colours, its own cache of "://"
// pictures, and its last measures. For the Qt Quick items' sources only.

#include "controls/MarkupCaption.h"
#include "pictures/HTMLPictureCache.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class QPainter;

namespace htmlbtns {

class ItemCaption {
public:
    ItemCaption();

    // Returns false when nothing changed.
    bool SetMarkup(const QString& markup);
    const QString& Markup() const { return markup_; }
    // The caption as a screen reader reads it.
    const QString& PlainText() const { return plainText_; }

    // Each returns false when nothing changed; what was measured is forgotten otherwise.
    bool SetFont(const QFont& font);
    bool SetRightToLeft(bool rightToLeft);
    bool SetPictureSources(unsigned sources);
    const QFont& Font() const { return font_; }
    bool RightToLeft() const { return look_.RightToLeft; }
    unsigned PictureSources() const { return look_.PictureSources; }

    // The colours of the text and of anchors (invalid: the palette's link colour).
    QColor Color;
    QColor LinkColor;

    // The caption's extent laid out in width pixels (0: on lines as long as it
    // wants); the last few widths asked are kept, as layouts ask again.
    QSize Measure(int width) const;
    // Lines are laid out in bounds.Width() and start at its left, or at its
    // right when right to left.
    void Paint(QPainter& painter, const QRect& bounds) const;
    QString AnchorAt(const QRect& bounds, const QPoint& point) const;

private:
    TMarkupCaption CurrentLook() const;
    void Forget();
    void DropOldPictures() const;

    QString markup_;
    std::string utf8_;
    QString plainText_;
    QFont font_;
    TMarkupCaption look_;
    TFont measuringFont_;

    // "://" pictures, loaded when a caption is first measured or drawn; after
    // the markup changed, those only older captions showed are let go once
    // the new one is laid out.
    mutable THTMLPictureCache cache_;
    mutable std::optional<std::uint64_t> oldPicturesMark_;

    struct KeptMeasure {
        int Width = 0;
        QSize Size;
    };
    mutable std::array<KeptMeasure, 4> measured_;
    mutable std::size_t measuredCount_ = 0;
    mutable std::size_t nextMeasured_ = 0;
};

} // namespace htmlbtns
