#pragma once

#include <htmlbtns/widgets_export.h>

#include "htmlbtns/widgets/MarkupPictures.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace htmlbtns {

/// The settings of the check box's, radio button's and radio group's glyph,
/// declared as Qt declares a family's enumerations (QAbstractItemView's for its
/// views): unscoped, in a class, with Q_ENUM. The three widget classes inherit
/// the names (MarkupCheckBox::Borland); Designer writes a value as
/// "htmlbtns::MarkupGlyph::Borland", which uic's code compiles and Designer
/// reads back, and a short "Borland" becomes uic's "htmlbtns::MarkupCheckBox::Borland".
/// Each holds any int, so that a number Qt writes that names none of the
/// keys (a style sheet's, a hand-edited form's) reaches the setter, which keeps
/// the value it had.
class HTMLBTNS_WIDGETS_EXPORT MarkupGlyph {
    Q_GADGET

public:
    /// The glyph styles of the check box and radio button glyphs.
    enum GlyphStyle : int { Classic, Borland, Flat, Orlix };
    Q_ENUM(GlyphStyle)
    /// Which side of the widget holds the glyph.
    enum GlyphSide : int { Left, Right };
    Q_ENUM(GlyphSide)
    /// Where the glyph stands from top to bottom.
    enum GlyphPlace : int { Top, Center, Bottom };
    Q_ENUM(GlyphPlace)
};

/// The enumerations' names in the namespace, as earlier versions declared
/// them: GlyphStyle::Borland still compiles.
using GlyphStyle = MarkupGlyph::GlyphStyle;
using GlyphSide = MarkupGlyph::GlyphSide;
using GlyphPlace = MarkupGlyph::GlyphPlace;

/// Where the pictures of a widget's caption may come from. A caption may come
/// from outside the program (a translation, a server, a document): by default
/// it shows the widget's named pictures, the desktop's icons and the program's
/// resources, and reads no file ("file://" pictures) unless the program allows it.
class HTMLBTNS_WIDGETS_EXPORT MarkupPictureSource {
    Q_GADGET

public:
    /// One source of pictures.
    enum Source {
        NamedPictures = 0x1, ///< `<IMG src="name">` from the widget's MarkupPictures
        DesktopIcons = 0x2, ///< "SSYS:" and "LSYS:"
        ProgramResources = 0x4, ///< "res://"
        PictureFiles = 0x8, ///< "file://"
    };
    Q_DECLARE_FLAGS(Sources, Source)
    Q_FLAG(Sources)
};
Q_DECLARE_OPERATORS_FOR_FLAGS(MarkupPictureSource::Sources)

class WidgetCaption;

/// The markup caption of a widget class and the settings of its look, which
/// every widget class publishes as Qt properties: the caption is measured,
/// drawn and hit-tested by the markup engine in the widget's font and palette
/// (the disabled text colour while the widget is disabled, as Qt's widgets).
class HTMLBTNS_WIDGETS_EXPORT MarkupCaptionProperties {
public:
    MarkupCaptionProperties(const MarkupCaptionProperties&) = delete;
    MarkupCaptionProperties& operator=(const MarkupCaptionProperties&) = delete;

    /// @name caption
    ///@{

    /// The caption: markup measured, drawn and hit-tested by the engine.
    QString caption() const;
    void setCaption(const QString& caption);
    ///@}
    /// The caption without tags or accelerator marks, as a screen reader reads it.
    QString plainText() const;
    /// @name ellipsis
    ///@{

    /// Lines end in an ellipsis instead of wrapping.
    bool ellipsis() const;
    void setEllipsis(bool ellipsis);
    ///@}
    /// @name anchorColor
    ///@{

    /// The colour of anchors; invalid (as it starts) takes the palette's link colour.
    QColor anchorColor() const;
    void setAnchorColor(const QColor& color);
    ///@}
    /// @name shadowColor, shadowOffset
    ///@{

    /// The colour and offset (pixels right and down) of `<SHADOW>` text's shadow.
    QColor shadowColor() const;
    void setShadowColor(const QColor& color);
    int shadowOffset() const;
    void setShadowOffset(int offset);
    ///@}
    /// @name pictures
    ///@{

    /// The named pictures of `<IMG src="name">`; not owned, forgotten when destroyed.
    /// Pictures from "file://" and "res://" sources need none.
    MarkupPictures* pictures() const;
    void setPictures(MarkupPictures* pictures);
    ///@}
    /// @name pictureSources
    ///@{

    /// Where the caption's pictures may come from; others take no room.
    MarkupPictureSource::Sources pictureSources() const;
    void setPictureSources(MarkupPictureSource::Sources sources);
    ///@}
    /// @name openExternalLinks
    ///@{

    /// As QLabel's, off by default: a clicked anchor whose target is a web
    /// (http, https, ftp) or mail address is handed to the desktop
    /// (QDesktopServices::openUrl, as one address, never through a shell)
    /// instead of being reported by linkActivated. Other targets are the
    /// program's own and always go to linkActivated; anchorClicked reports
    /// every click either way.
    bool openExternalLinks() const;
    void setOpenExternalLinks(bool open);
    ///@}
    /// @name openWebAddresses
    ///@{

    /// \deprecated The former name of openExternalLinks (which was on by
    /// default): the same setting.
    bool openWebAddresses() const;
    void setOpenWebAddresses(bool open);
    ///@}
    /// @name textInteractionFlags
    ///@{

    /// As QLabel's: Qt::LinksAccessibleByMouse (on by default) follows anchors
    /// with the mouse; Qt::LinksAccessibleByKeyboard lets Tab and Shift+Tab
    /// walk them before leaving the widget, and Enter or Return open the focused
    /// one. Other flags are kept but do nothing: a caption has no selectable text.
    Qt::TextInteractionFlags textInteractionFlags() const;
    void setTextInteractionFlags(Qt::TextInteractionFlags flags);
    ///@}

protected:
    /// The caption of owner, which the widget class derives from both.
    explicit MarkupCaptionProperties(QWidget* owner);
    virtual ~MarkupCaptionProperties();

    /// The engine's caption of the widget (internal).
    WidgetCaption& markup() const { return *markup_; }
    /// QAbstractButton::setText is not virtual: a button's text that the
    /// caption did not set (a program's or a form's setText) becomes the
    /// caption where the button is next measured, painted or asked for it.
    void followButtonText() const;
    /// After the caption changed, before its change signal.
    virtual void captionSet() { }
    /// After a setting of the look changed; resized: the caption's extent may
    /// have changed too. Repaints, and measures again when resized.
    virtual void lookChanged(bool resized);
    /// After the text interaction flags changed.
    virtual void textInteractionChanged() { }
    /// Emits the owner's change signal of the named property (its NOTIFY
    /// signal) with the property's new value.
    void emitChanged(const char* property) const;

private:
    QWidget& owner_;
    std::unique_ptr<WidgetCaption> markup_;
};

} // namespace htmlbtns
