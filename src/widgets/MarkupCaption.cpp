/*
 * Backs the markup caption properties shared by the widget classes. The owner keeps a
 * WidgetCaption, and each setter changes the caption's text or look. A change runs in a fixed
 * order: the caption forgets, the owner is re-measured and repainted as needed, and then the
 * owner's own notify signal is emitted by property name. Getters of the text first take up any
 * text set through QAbstractButton::setText.
 */
#include "htmlbtns/widgets/MarkupCaption.h"

#include "CaptionCanvas.h"
#include "WidgetAccessible.h"
#include "WidgetCaption.h"

#include <utility>

#include <QAbstractButton>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QVariant>
#include <QWidget>

namespace htmlbtns {

// owner must not be null; it is dereferenced and the caption is built on it.
MarkupCaptionProperties::MarkupCaptionProperties(QWidget* owner)
    : owner_(*owner), markup_(std::make_unique<WidgetCaption>(*owner))
{
    InstallWidgetAccessibility();
}

MarkupCaptionProperties::~MarkupCaptionProperties() = default;

QString MarkupCaptionProperties::caption() const
{
    followButtonText();
    return markup_->Caption();
}

void MarkupCaptionProperties::followButtonText() const
{
    const auto* button = qobject_cast<const QAbstractButton*>(&owner_);
    // Owners that are not buttons, or whose text already matches the caption's prefixed text, need
    // nothing.
    if (!button || button->text() == markup_->PrefixedText())
        return;
    // Qt has asked for the new size and a repaint already; captionSet
    // hands the button its prefixed text, which ends the difference.
    markup_->SetCaption(button->text());
    // The getters are const, but taking up the button's text changes the caption and calls the
    // owner's hook.
    const_cast<MarkupCaptionProperties*>(this)->captionSet();
    WidgetLinksChanged(owner_);
    emitChanged("caption");
}

void MarkupCaptionProperties::setCaption(const QString& caption)
{
    // When SetCaption reports no change, nothing is redrawn or signalled.
    if (!markup_->SetCaption(caption))
        return;
    captionSet();
    WidgetLinksChanged(owner_);
    lookChanged(true);
    emitChanged("caption");
}

QString MarkupCaptionProperties::plainText() const
{
    followButtonText();
    return markup_->PlainText();
}

bool MarkupCaptionProperties::ellipsis() const { return markup_->Look.Ellipsis; }

void MarkupCaptionProperties::setEllipsis(bool ellipsis)
{
    // std::exchange stores the new value and yields the old one, so an unchanged value returns
    // before any signal.
    if (std::exchange(markup_->Look.Ellipsis, ellipsis) == ellipsis)
        return;
    WidgetLinksChanged(owner_); // anchors past the ellipsis are not shown
    lookChanged(true);
    emitChanged("ellipsis");
}

QColor MarkupCaptionProperties::anchorColor() const { return ToQColor(markup_->Look.AnchorColor); }

void MarkupCaptionProperties::setAnchorColor(const QColor& color)
{
    // The colour is compared in the engine's colour type, as it is stored. A colour changes no
    // size, so this only repaints.
    if (std::exchange(markup_->Look.AnchorColor, ToTColor(color)) == ToTColor(color))
        return;
    lookChanged(false);
    emitChanged("anchorColor");
}

QColor MarkupCaptionProperties::shadowColor() const { return ToQColor(markup_->Look.ShadowColor); }

void MarkupCaptionProperties::setShadowColor(const QColor& color)
{
    if (std::exchange(markup_->Look.ShadowColor, ToTColor(color)) == ToTColor(color))
        return;
    lookChanged(false);
    emitChanged("shadowColor");
}

int MarkupCaptionProperties::shadowOffset() const { return markup_->Look.ShadowOffset; }

void MarkupCaptionProperties::setShadowOffset(int offset)
{
    if (std::exchange(markup_->Look.ShadowOffset, offset) == offset)
        return;
    lookChanged(true); // shadowed text is as much wider and taller
    emitChanged("shadowOffset");
}

MarkupPictures* MarkupCaptionProperties::pictures() const { return markup_->Pictures(); }

void MarkupCaptionProperties::setPictures(MarkupPictures* pictures)
{
    // Compared by pointer: handing the same object again does nothing.
    if (pictures == markup_->Pictures())
        return;
    markup_->SetPictures(pictures);
    lookChanged(true);
    emitChanged("pictures");
}

namespace {

// The widgets' picture sources as the engine's; the image list is not theirs.
constexpr std::pair<MarkupPictureSource::Source, TPictureSource> kPictureSources[] = {
    {MarkupPictureSource::NamedPictures, psContainer},
    {MarkupPictureSource::DesktopIcons, psDesktopIcons},
    {MarkupPictureSource::ProgramResources, psResources},
    {MarkupPictureSource::PictureFiles, psFiles},
};

} // namespace

MarkupPictureSource::Sources MarkupCaptionProperties::pictureSources() const
{
    MarkupPictureSource::Sources sources;
    // Engine flags outside the table are not reported.
    for (const auto& [source, engine] : kPictureSources)
        if (markup_->Look.PictureSources & engine)
            sources |= source;
    return sources;
}

void MarkupCaptionProperties::setPictureSources(MarkupPictureSource::Sources sources)
{
    // The mask is built only from the table, so NamedPictures | PictureFiles gives psContainer |
    // psFiles, and any other engine flag stored before is dropped.
    unsigned engine = 0;
    for (const auto& [source, flag] : kPictureSources)
        if (sources & source)
            engine |= flag;
    if (std::exchange(markup_->Look.PictureSources, engine) == engine)
        return;
    lookChanged(true);
    emitChanged("pictureSources");
}

bool MarkupCaptionProperties::openExternalLinks() const { return markup_->OpenExternalLinks; }

void MarkupCaptionProperties::setOpenExternalLinks(bool open)
{
    // Not drawn, but a radio group hands it on to its items with the look.
    if (std::exchange(markup_->OpenExternalLinks, open) == open)
        return;
    lookChanged(false);
    // Both properties read the same value, so both notify signals fire.
    emitChanged("openExternalLinks");
    emitChanged("openWebAddresses");
}

bool MarkupCaptionProperties::openWebAddresses() const { return openExternalLinks(); }

void MarkupCaptionProperties::setOpenWebAddresses(bool open) { setOpenExternalLinks(open); }

Qt::TextInteractionFlags MarkupCaptionProperties::textInteractionFlags() const { return markup_->Interaction; }

void MarkupCaptionProperties::setTextInteractionFlags(Qt::TextInteractionFlags flags)
{
    if (std::exchange(markup_->Interaction, flags) == flags)
        return;
    markup_->InteractionChanged();
    textInteractionChanged();
    lookChanged(false); // and a radio group hands them on to its items
    emitChanged("textInteractionFlags");
}

void MarkupCaptionProperties::emitChanged(const char* property) const
{
    // The setters are shared by every widget class, the signals are each
    // class's own: the owner's meta-object finds the signal of the property.
    const QMetaObject& meta = *owner_.metaObject();
    // The owner's class must declare the property with a notify signal; the assert checks this
    // only in debug builds.
    const QMetaProperty changed = meta.property(meta.indexOfProperty(property));
    const QMetaMethod signal = changed.notifySignal();
    Q_ASSERT(signal.isValid());
    // The value is read back through the property, so the signal carries what the getter now
    // returns.
    const QVariant value = changed.read(&owner_);
    const QByteArray type = signal.parameterTypes().value(0);
    // With a direct connection, connected slots run before the setter returns.
    signal.invoke(&owner_, Qt::DirectConnection, QGenericArgument(type.constData(), value.constData()));
}

void MarkupCaptionProperties::lookChanged(bool resized)
{
    markup_->Forget();
    // Only changes that can alter the size ask the layout again; the rest only repaint.
    if (resized)
        owner_.updateGeometry();
    owner_.update();
}

} // namespace htmlbtns
