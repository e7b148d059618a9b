/*
 * Gives Designer the five widget classes of htmlbtns. Entries() describes each class once, and the
 * plugin's constructor moves each entry into a MarkupWidgetInterface owned by the plugin. Designer
 * reads from that interface the class's name, header, icon and the domXml for a new widget. domXml
 * joins the entry's starting properties with a specification that makes the caption a translatable
 * text of several lines. On its first call with a core, initialize registers a
 * CaptionTaskMenuFactory for the class, so the caption can also be edited in place.
 */
#include "MarkupWidgetsPlugin.h"

#include "CaptionEditing.h"

#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QExtensionManager>

#include <QIcon>

#include <utility>

#include <htmlbtns/widgets/MarkupCheckBox.h>
#include <htmlbtns/widgets/MarkupLabel.h>
#include <htmlbtns/widgets/MarkupPushButton.h>
#include <htmlbtns/widgets/MarkupRadioButton.h>
#include <htmlbtns/widgets/MarkupRadioGroup.h>

namespace htmlbtns {

namespace {

// A caption property, its markup escaped for the form's XML.
QString CaptionProperty(const QString& markup)
{
    // toHtmlEscaped turns the caption's tags into entities, so "<b>Markup</b>" is stored as
    // "&lt;b&gt;Markup&lt;/b&gt;". The form reads the tags back as the string's text rather than
    // as XML elements.
    return QStringLiteral("<property name=\"caption\"><string>%1</string></property>").arg(markup.toHtmlEscaped());
}

// The lambda captures nothing, so each entry's Create only builds its class under the parent
// Designer passes.
template <class Widget>
std::function<QWidget*(QWidget*)> Maker()
{
    return [](QWidget* parent) { return new Widget(parent); };
}

QList<MarkupWidgetEntry> Entries()
{
    // Only the radio group is given a starting geometry (200 by 120, room for its two items); the
    // other entries start with the caption alone.
    const QString sizeProperty = QStringLiteral(
        "<property name=\"geometry\"><rect><x>0</x><y>0</y><width>%1</width><height>%2</height></rect></property>");
    // The order here is the order of customWidgets(), since the plugin's constructor keeps it.
    return {
        {QStringLiteral("htmlbtns::MarkupCheckBox"), QStringLiteral("htmlbtns/widgets/MarkupCheckBox.h"),
            QStringLiteral("A check box with a markup caption"),
            CaptionProperty(QStringLiteral("<b>Markup</b> check box")), Maker<MarkupCheckBox>()},
        {QStringLiteral("htmlbtns::MarkupRadioButton"), QStringLiteral("htmlbtns/widgets/MarkupRadioButton.h"),
            QStringLiteral("A radio button with a markup caption"),
            CaptionProperty(QStringLiteral("<b>Markup</b> radio button")), Maker<MarkupRadioButton>()},
        {QStringLiteral("htmlbtns::MarkupPushButton"), QStringLiteral("htmlbtns/widgets/MarkupPushButton.h"),
            QStringLiteral("A push button with a markup caption"),
            CaptionProperty(QStringLiteral("<b>Markup</b> button")), Maker<MarkupPushButton>()},
        {QStringLiteral("htmlbtns::MarkupRadioGroup"), QStringLiteral("htmlbtns/widgets/MarkupRadioGroup.h"),
            QStringLiteral("A group of radio buttons with markup captions"),
            sizeProperty.arg(200).arg(120) + CaptionProperty(QStringLiteral("Radio group"))
                + QStringLiteral("<property name=\"items\"><stringlist><string>%1</string><string>%2</string>"
                                 "</stringlist></property>")
                      .arg(QStringLiteral("<b>First</b> item").toHtmlEscaped(),
                          QStringLiteral("<i>Second</i> item").toHtmlEscaped()),
            Maker<MarkupRadioGroup>()},
        {QStringLiteral("htmlbtns::MarkupLabel"), QStringLiteral("htmlbtns/widgets/MarkupLabel.h"),
            QStringLiteral("A markup caption with anchors"),
            CaptionProperty(QStringLiteral("A <a href=\"https://example.org\">markup</a> label")),
            Maker<MarkupLabel>()},
    };
}

// The object name Designer gives a new widget: the class name without its
// namespace, first letter lower-cased.
QString ObjectName(const QString& className)
{
    // section(-1) keeps what follows the last "::": "htmlbtns::MarkupRadioGroup" gives
    // "MarkupRadioGroup", and the next line makes it "markupRadioGroup".
    QString name = className.section(QStringLiteral("::"), -1);
    name[0] = name[0].toLower();
    return name;
}

} // namespace

MarkupWidgetInterface::MarkupWidgetInterface(MarkupWidgetEntry entry, QObject* parent)
    : QObject(parent), entry_(std::move(entry))
{
}

// The caption is edited in Designer's dialog of several lines (its "..."
// button) and translated; Designer's rich text dialog would write Qt's HTML.
QString MarkupWidgetInterface::domXml() const
{
    // Both %1 take the class name, once for the widget and once for its customwidget; %2 takes
    // ObjectName(ClassName) and %3 takes the entry's Properties.
    return QStringLiteral("<ui language=\"c++\"><widget class=\"%1\" name=\"%2\">%3</widget>"
                          "<customwidgets><customwidget><class>%1</class><propertyspecifications>"
                          "<stringpropertyspecification name=\"caption\" notr=\"false\" type=\"multiline\"/>"
                          "</propertyspecifications></customwidget></customwidgets></ui>")
        .arg(entry_.ClassName, ObjectName(entry_.ClassName), entry_.Properties);
}

void MarkupWidgetInterface::initialize(QDesignerFormEditorInterface* core)
{
    // std::exchange marks the interface initialized before core is checked, so only the first call
    // can register, and a first call with a null core registers nothing.
    if (std::exchange(initialized_, true) || !core)
        return;
    // Each interface registers its own factory, and createExtension compares the class name, so
    // each of the five factories answers for one class only.
    core->extensionManager()->registerExtensions(
        new CaptionTaskMenuFactory(entry_.ClassName, core), Q_TYPEID(QDesignerTaskMenuExtension));
}

MarkupWidgetsPlugin::MarkupWidgetsPlugin(QObject* parent) : QObject(parent)
{
    // The list from Entries() lives through the loop, so its entries can be moved out; parenting
    // to the plugin deletes the interfaces with it.
    for (MarkupWidgetEntry& entry : Entries())
        widgets_.push_back(new MarkupWidgetInterface(std::move(entry), this));
}

QIcon MarkupWidgetInterface::icon() const
{
    // "htmlbtns::MarkupLabel" gives ":/htmlbtns/designer/MarkupLabel", then ".png" at 22 by 22 and
    // "@2x.png" at 44 by 44, from which QIcon picks by the size asked for.
    const QString file =
        QStringLiteral(":/htmlbtns/designer/%1").arg(entry_.ClassName.section(QStringLiteral("::"), -1));
    QIcon icon;
    icon.addFile(file + QStringLiteral(".png"), QSize(22, 22));
    icon.addFile(file + QStringLiteral("@2x.png"), QSize(44, 44));
    return icon;
}

} // namespace htmlbtns
