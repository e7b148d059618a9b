#pragma once

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QObject>

#include <functional>

namespace htmlbtns {

// What Designer shows and makes of one widget class.
struct MarkupWidgetEntry {
    QString ClassName; // with its namespace, as forms name it
    QString Header;
    QString ToolTip;
    // The properties a new widget starts with, as a form's <property> elements.
    QString Properties;
    std::function<QWidget*(QWidget*)> Create;
};

// One widget class in Designer's widget box, from its entry.
class MarkupWidgetInterface : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    MarkupWidgetInterface(MarkupWidgetEntry entry, QObject* parent);

    QString name() const override { return entry_.ClassName; }
    QString group() const override { return QStringLiteral("htmlbtns"); }
    QString toolTip() const override { return entry_.ToolTip; }
    QString whatsThis() const override { return entry_.ToolTip; }
    QString includeFile() const override { return entry_.Header; }
    // designer/icons/CLASS.png, and its double-density drawing.
    QIcon icon() const override;
    // The radio group makes its own children from its items.
    bool isContainer() const override { return false; }
    QWidget* createWidget(QWidget* parent) override { return entry_.Create(parent); }
    bool isInitialized() const override { return initialized_; }
    // Designer's double click edits the caption (CaptionEditing.h).
    void initialize(QDesignerFormEditorInterface* core) override;
    QString domXml() const override;

private:
    MarkupWidgetEntry entry_;
    bool initialized_ = false;
};

// The five widget classes of htmlbtns, as one Designer plugin.
class MarkupWidgetsPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit MarkupWidgetsPlugin(QObject* parent = nullptr);

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override { return widgets_; }

private:
    QList<QDesignerCustomWidgetInterface*> widgets_;
};

} // namespace htmlbtns
