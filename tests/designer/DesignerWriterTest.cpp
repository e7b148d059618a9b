// Designer itself (its form editor, as the Designer program makes it, with the
// plugin of the build folder) writes every-property.ui: each designable
// property of each widget class set as its property editor sets it, then saved.
// Designer also reads the form back as it wrote it. On a difference, what
// Designer wrote is left in the build folder to compare or to take over.

#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QVariant>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The five widget classes in a layout, each as Designer makes it.
const char kNewForm[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>EveryPropertyForm</class>
 <widget class="QWidget" name="EveryPropertyForm">
  <layout class="QVBoxLayout" name="layout">
   <item><widget class="htmlbtns::MarkupCheckBox" name="checkBox"/></item>
   <item><widget class="htmlbtns::MarkupRadioButton" name="radioButton"/></item>
   <item><widget class="htmlbtns::MarkupPushButton" name="pushButton"/></item>
   <item><widget class="htmlbtns::MarkupRadioGroup" name="radioGroup"/></item>
   <item><widget class="htmlbtns::MarkupLabel" name="label"/></item>
  </layout>
 </widget>
</ui>
)";

struct Setting {
    const char* Widget;
    const char* Property;
    QVariant Value;
};

// Every designable property of ours away from its default (enumerations as
// the property editor hands them: numbers), with a few of Qt's.
std::vector<Setting> Settings()
{
    const QVariant keyboardLinks = int(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    const QVariant noLinks = int(Qt::NoTextInteraction);
    std::vector<Setting> settings{
        {"EveryPropertyForm", "geometry", QRect(0, 0, 420, 380)},
        {"checkBox", "caption",
            QStringLiteral("I accept the <A href=\"https://example.org/licence\">licence</A> &amp; "
                           "<B>Gr\u00FC\u00DFe</B> <SH>\u2713</SH>")},
        {"checkBox", "checked", true},
        {"checkBox", "glyphStyle", 1},
        {"checkBox", "glyphSide", 1},
        {"checkBox", "glyphPlace", 0},
        {"checkBox", "textInteractionFlags", keyboardLinks},
        {"radioButton", "caption", QStringLiteral("<I>Radio</I> with a <A href=\"more\">link</A> and <SH>shadow</SH>")},
        {"radioButton", "checked", true},
        {"radioButton", "glyphStyle", 2},
        {"radioButton", "glyphSide", 1},
        {"radioButton", "glyphPlace", 2},
        {"radioButton", "textInteractionFlags", noLinks},
        {"pushButton", "caption", QStringLiteral("<B>&amp;Save</B> <SH>now</SH><BR>to <A href=\"disk\">disk</A>")},
        {"pushButton", "textInteractionFlags", keyboardLinks},
        {"radioGroup", "caption", QStringLiteral("&Size")},
        {"radioGroup", "items",
            QStringList{QStringLiteral("<B>Small</B>"), QStringLiteral("Medium <A href=\"m\">why</A>"),
                QStringLiteral("<SH>Large</SH>")}},
        {"radioGroup", "currentIndex", 1},
        {"radioGroup", "columns", 2},
        {"radioGroup", "glyphStyle", 3},
        {"radioGroup", "glyphSide", 1},
        {"radioGroup", "glyphPlace", 0},
        {"radioGroup", "textInteractionFlags", keyboardLinks},
        {"label", "caption", QStringLiteral("Read <A href=\"https://example.org/more\">more</A> <SH>here</SH>")},
        {"label", "textInteractionFlags", keyboardLinks},
        {"label", "alignment", int(Qt::AlignRight | Qt::AlignTop)},
        {"label", "wordWrap", false},
    };
    // The look that every class has.
    for (const char* widget : {"checkBox", "radioButton", "pushButton", "radioGroup", "label"}) {
        settings.push_back({widget, "ellipsis", true});
        settings.push_back({widget, "anchorColor", QColor(0xC0, 0x30, 0x80)});
        settings.push_back({widget, "shadowColor", QColor(0x20, 0x90, 0x40)});
        settings.push_back({widget, "shadowOffset", 2});
        settings.push_back({widget, "openExternalLinks", true});
    }
    return settings;
}

// Designer's core, made once: it outlives every form of the tests.
QDesignerFormEditorInterface* Designer()
{
    static QDesignerFormEditorInterface* core = [] {
        // Designer keeps its settings in the user's folder: a folder of its own here.
        static QTemporaryDir settings;
        qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
        QCoreApplication::addLibraryPath(QStringLiteral(HTMLBTNS_DESIGNER_PLUGIN_DIR "/.."));
        QDesignerComponents::initializeResources();
        QDesignerFormEditorInterface* c = QDesignerComponents::createFormEditor(nullptr);
        c->setWidgetBox(QDesignerComponents::createWidgetBox(c, nullptr));
        QDesignerComponents::initializePlugins(c);
        c->setPropertyEditor(QDesignerComponents::createPropertyEditor(c, nullptr));
        c->setIntegration(new QDesignerIntegration(c, nullptr));
        return c;
    }();
    return core;
}

QDesignerFormWindowInterface* FormWindow(const QByteArray& contents)
{
    QDesignerFormWindowInterface* form = Designer()->formWindowManager()->createFormWindow(nullptr);
    QByteArray bytes = contents;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QString error;
    EXPECT_TRUE(form->setContents(&buffer, &error)) << error.toStdString();
    return form;
}

QByteArray CheckedInForm()
{
    QFile file(QStringLiteral(HTMLBTNS_EVERY_PROPERTY_FORM));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void ExpectForm(const QString& written, const char* leftAs)
{
    const QByteArray form = CheckedInForm();
    if (written.toUtf8() != form) {
        QFile out(QDir(QStringLiteral(HTMLBTNS_BUILD_DIR)).filePath(QString::fromUtf8(leftAs)));
        if (out.open(QIODevice::WriteOnly))
            out.write(written.toUtf8());
    }
    EXPECT_EQ(written.toStdString(), form.toStdString()) << "Designer wrote " << leftAs << " in the build folder";
}

TEST(DesignerWriter, WritesEveryPropertyAsTheCheckedInForm)
{
    QDesignerFormWindowInterface* form = FormWindow(kNewForm);
    QWidget* root = form->mainContainer();
    ASSERT_NE(root, nullptr);
    for (const Setting& s : Settings()) {
        QWidget* widget = root->objectName() == QLatin1String(s.Widget)
            ? root
            : root->findChild<QWidget*>(QString::fromUtf8(s.Widget));
        ASSERT_NE(widget, nullptr) << s.Widget;
        form->cursor()->setWidgetProperty(widget, QString::fromUtf8(s.Property), s.Value);
    }
    ExpectForm(form->contents(), "every-property-written.ui");
    delete form;
}

TEST(DesignerWriter, ReadsTheFormBackAsItWroteIt)
{
    QDesignerFormWindowInterface* form = FormWindow(CheckedInForm());
    ExpectForm(form->contents(), "every-property-read-back.ui");
    delete form;
}

// Designer's double click edits the caption in place, markup and
// all: Enter sets what was typed as the caption, which the form then holds
// once, with no Qt text or title beside it.
TEST(DesignerWriter, EditingInPlaceSetsTheCaptionWithItsMarkup)
{
    QDesignerFormWindowInterface* form = FormWindow(kNewForm);
    QWidget* root = form->mainContainer();
    ASSERT_NE(root, nullptr);
    const char* widgets[] = {"checkBox", "radioButton", "pushButton", "radioGroup", "label"};
    const auto markupOf = [](const char* widget) {
        return QStringLiteral("<B>Bold</B> &amp;%1 <A href=\"https://example.org\">link</A>")
            .arg(QLatin1String(widget));
    };
    for (const char* name : widgets) {
        SCOPED_TRACE(name);
        QWidget* widget = root->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(widget, nullptr);
        widget->setProperty("caption", QStringLiteral("<I>before</I>"));
        form->clearSelection(false);
        form->selectWidget(widget, true);
        emit form->activated(widget); // as a double click on it does
        QCoreApplication::processEvents();
        auto* editor = widget->window()->findChild<QLineEdit*>(QStringLiteral("__qt__passive_htmlbtnsCaptionEditor"));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), QStringLiteral("<I>before</I>"));
        editor->setText(markupOf(name));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(editor, &enter);
        EXPECT_EQ(widget->property("caption").toString(), markupOf(name));
        delete editor;
    }

    const QString written = form->contents();
    for (const char* name : widgets) {
        SCOPED_TRACE(name);
        EXPECT_EQ(written.count(markupOf(name).toHtmlEscaped()), 1) << written.toStdString();
    }
    EXPECT_FALSE(written.contains(QLatin1String("name=\"text\""))) << written.toStdString();
    EXPECT_FALSE(written.contains(QLatin1String("name=\"title\""))) << written.toStdString();

    // Each edit is a step of the form's history.
    form->commandHistory()->undo();
    EXPECT_EQ(root->findChild<QWidget*>(QStringLiteral("label"))->property("caption").toString(),
        QStringLiteral("<I>before</I>"));
    delete form;
}

} // namespace
