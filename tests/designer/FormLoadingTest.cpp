// A form holding the five widget classes loads through QUiLoader with the
// Designer plugin of the build folder: each widget has its class and the
// properties the form sets. The widgets are known here only by their meta
// objects, as Designer knows them.

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

#include <QAbstractButton>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPluginLoader>
#include <QUiLoader>
#include <QWidget>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The loader looks for plugins in the build's plugin folder, so availableWidgets lists the
// plugin's classes beside Qt's own.
TEST(DesignerPlugin, OffersTheFiveWidgetClasses)
{
    QUiLoader loader;
    loader.addPluginPath(QStringLiteral(HTMLBTNS_DESIGNER_PLUGIN_DIR));
    const QStringList available = loader.availableWidgets();
    // Each name carries the namespace, as the meta object's className gives it. EXPECT_TRUE does
    // not stop the loop, so every missing class is reported by name.
    for (const char* name : {"htmlbtns::MarkupCheckBox", "htmlbtns::MarkupRadioButton", "htmlbtns::MarkupPushButton",
             "htmlbtns::MarkupRadioGroup", "htmlbtns::MarkupLabel"})
        EXPECT_TRUE(available.contains(QString::fromUtf8(name))) << name;
}

// What Designer's widget box shows: the group, each class's own icon, and a
// new widget's form fragment (well-formed, naming the class, with a caption
// to start from).
TEST(DesignerPlugin, EachWidgetComesWithAFormFragmentForDesigner)
{
    const QDir folder(QStringLiteral(HTMLBTNS_DESIGNER_PLUGIN_DIR));
    // Exactly one shared library must be in the folder, so that files[0] is the plugin; none, or a
    // second one, stops the test here.
    const QStringList files = folder.entryList({QStringLiteral("*.so")});
    ASSERT_EQ(files.size(), 1);
    QPluginLoader plugin(folder.filePath(files[0]));
    // qobject_cast yields null when the library fails to load or its root object is not a
    // collection; errorString then says why.
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(plugin.instance());
    ASSERT_NE(collection, nullptr) << plugin.errorString().toStdString();
    ASSERT_EQ(collection->customWidgets().size(), 5);
    QList<QImage> icons;
    for (QDesignerCustomWidgetInterface* widget : collection->customWidgets()) {
        SCOPED_TRACE(widget->name().toStdString());
        EXPECT_EQ(widget->group(), QStringLiteral("htmlbtns"));
        const QIcon icon = widget->icon();
        // The icon must offer exactly these two sizes, in this order, since comparing two QLists
        // is ordered.
        EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(22, 22), QSize(44, 44)}));
        // Each class's 22-pixel picture is kept: a class whose pixels equal an earlier class's
        // picture fails here.
        const QImage picture = icon.pixmap(QSize(22, 22)).toImage();
        EXPECT_FALSE(icons.contains(picture)) << "the same icon as another class";
        icons.push_back(picture);
        EXPECT_TRUE(widget->includeFile().startsWith(QStringLiteral("htmlbtns/widgets/")));
        // The fragment is read element by element. The first widget element gives the class name,
        // and a property named caption at any depth counts.
        QXmlStreamReader xml(widget->domXml());
        QString className;
        bool hasCaption = false;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QStringLiteral("widget") && className.isEmpty())
                className = xml.attributes().value(QStringLiteral("class")).toString();
            if (xml.name() == QStringLiteral("property")
                && xml.attributes().value(QStringLiteral("name")) == QStringLiteral("caption"))
                hasCaption = true;
        }
        // hasError catches a fragment that is not well-formed, on which the loop above stops
        // early.
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_EQ(className, widget->name());
        EXPECT_TRUE(hasCaption);
        // The widget is made with no parent and owned by unique_ptr, so each one is deleted at the
        // end of its turn of the loop.
        std::unique_ptr<QWidget> made(widget->createWidget(nullptr));
        ASSERT_TRUE(made);
        EXPECT_EQ(QString::fromUtf8(made->metaObject()->className()), widget->name());
    }
}

TEST(DesignerPlugin, AFormWithTheFiveWidgetsLoadsWithTheirCaptions)
{
    QUiLoader loader;
    loader.addPluginPath(QStringLiteral(HTMLBTNS_DESIGNER_PLUGIN_DIR));
    QFile file(QStringLiteral(HTMLBTNS_FORM));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::unique_ptr<QWidget> form(loader.load(&file));
    ASSERT_TRUE(form) << loader.errorString().toStdString();

    struct Expected {
        const char* Name;
        const char* ClassName;
        QString Caption;
    };
    // Captions come back from the property as the form stores them: markup, entities such as &amp;
    // and non-ASCII letters are unchanged.
    for (const Expected& e : {
             Expected{"checkBox", "htmlbtns::MarkupCheckBox",
                 QStringLiteral("I accept the <A href=\"licence\">licence</A>")},
             Expected{"radioButton", "htmlbtns::MarkupRadioButton", QStringLiteral("<b>Gr\u00FC\u00DFe</b> \u2713")},
             Expected{"pushButton", "htmlbtns::MarkupPushButton", QStringLiteral("<b>&amp;Save</b><BR>to disk")},
             Expected{"radioGroup", "htmlbtns::MarkupRadioGroup", QStringLiteral("Size")},
             Expected{"label", "htmlbtns::MarkupLabel", QStringLiteral("Read <A href=\"more\">more</A>")},
         }) {
        auto* widget = form->findChild<QWidget*>(QString::fromUtf8(e.Name));
        ASSERT_NE(widget, nullptr) << e.Name;
        EXPECT_STREQ(widget->metaObject()->className(), e.ClassName);
        EXPECT_EQ(widget->property("caption").toString(), e.Caption) << e.Name;
    }

    QObject* box = form->findChild<QWidget*>(QStringLiteral("checkBox"));
    EXPECT_TRUE(box->property("checked").toBool());
    EXPECT_EQ(box->property("shadowOffset").toInt(), 2);
    // text holds the caption with its tags removed: the anchor's word stays, the A element goes.
    EXPECT_EQ(box->property("text").toString(), QStringLiteral("I accept the licence"));
    QObject* group = form->findChild<QWidget*>(QStringLiteral("radioGroup"));
    EXPECT_EQ(group->property("items").toStringList().size(), 3);
    EXPECT_EQ(group->property("columns").toInt(), 2);
    EXPECT_EQ(group->property("currentIndex").toInt(), 1);
    // The group's item buttons are its own, not the form's.
    EXPECT_EQ(group->findChildren<QAbstractButton*>().size(), 3);

    // Resizing to the size hint lays the form out before grab. The picture is saved next to the
    // plugin folder for a person to look at; nothing compares it.
    form->resize(form->sizeHint());
    form->grab().save(QStringLiteral(HTMLBTNS_DESIGNER_PLUGIN_DIR "/../designer-form.png"));
}

} // namespace

namespace {

// A hand-edited form may give an enumeration's property a number that names
// none of its keys: the widget keeps its value, and shows its glyph and caption.
TEST(DesignerPlugin, AFormsNumberOutsideAnEnumerationsKeysChangesNothing)
{
    // glyphPlace arrives as a number element and glyphStyle as an enum element, so both of the
    // loader's paths get 7, which this test treats as naming no key.
    QByteArray form = R"(<ui version="4.0"><class>Form</class>
        <widget class="QWidget" name="Form"><layout class="QVBoxLayout" name="layout"><item>
        <widget class="htmlbtns::MarkupCheckBox" name="checkBox">
          <property name="caption"><string>Edited by hand</string></property>
          <property name="glyphPlace"><number>7</number></property>
          <property name="glyphStyle"><enum>7</enum></property>
        </widget></item></layout></widget></ui>)";
    QBuffer buffer(&form);
    QUiLoader loader;
    loader.addPluginPath(QStringLiteral(HTMLBTNS_DESIGNER_PLUGIN_DIR));
    std::unique_ptr<QWidget> loaded(loader.load(&buffer));
    ASSERT_TRUE(loaded) << loader.errorString().toStdString();
    QObject* box = loaded->findChild<QWidget*>(QStringLiteral("checkBox"));
    ASSERT_NE(box, nullptr);
    // The expected values are those the widget held before the form's 7 reached it.
    EXPECT_EQ(box->property("glyphPlace").toInt(), 1) << "Center, as it was";
    EXPECT_EQ(box->property("glyphStyle").toInt(), 0) << "Classic, as it was";
    EXPECT_EQ(box->property("caption").toString(), QStringLiteral("Edited by hand"));
}

} // namespace
