#include "CaptionEditing.h"

#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QExtensionManager>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>

#include <algorithm>
#include <utility>

namespace htmlbtns {

namespace {

// Designer's form passes the events of widgets named so to them, as it does
// for its own in-place editors.
const char kPassiveEditorName[] = "__qt__passive_htmlbtnsCaptionEditor";

// Designer's own in-place edit of a button's text or a group box's title
// (its internal task menu's preferred action) would drop the caption's tags:
// ours takes its place. A label's internal preferred action names the object
// and stays.
void HideQtTextEditing(QWidget* widget, QDesignerFormEditorInterface* core)
{
    if (!qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QGroupBox*>(widget))
        return;
    QObject* internal =
        core->extensionManager()->extension(widget, QStringLiteral("QDesignerInternalTaskMenuExtension"));
    if (auto* menu = qobject_cast<QDesignerTaskMenuExtension*>(internal))
        if (QAction* editText = menu->preferredEditAction())
            editText->setVisible(false);
}

} // namespace

CaptionTaskMenu::CaptionTaskMenu(QWidget* widget, QDesignerFormEditorInterface* core, QObject* parent)
    : QObject(parent), widget_(widget), editCaption_(new QAction(tr("Change caption..."), this))
{
    connect(editCaption_, &QAction::triggered, this, &CaptionTaskMenu::editCaption);
    HideQtTextEditing(widget, core);
}

void CaptionTaskMenu::editCaption()
{
    if (QDesignerFormWindowInterface::findFormWindow(widget_))
        new CaptionInPlaceEditor(widget_);
}

CaptionTaskMenuFactory::CaptionTaskMenuFactory(QString className, QDesignerFormEditorInterface* core)
    : QExtensionFactory(core->extensionManager()), className_(std::move(className)), core_(core)
{
}

QObject* CaptionTaskMenuFactory::createExtension(QObject* object, const QString& iid, QObject* parent) const
{
    if (iid != QLatin1String(Q_TYPEID(QDesignerTaskMenuExtension)) || !object->isWidgetType()
        || QLatin1String(object->metaObject()->className()) != className_)
        return nullptr;
    return new CaptionTaskMenu(static_cast<QWidget*>(object), core_, parent);
}

CaptionInPlaceEditor::CaptionInPlaceEditor(QWidget* widget) : QLineEdit(widget->window()), widget_(widget)
{
    setObjectName(QLatin1String(kPassiveEditorName));
    setAttribute(Qt::WA_DeleteOnClose);
    setText(widget->property("caption").toString());
    selectAll();
    // As wide as the widget, one line high: at the title of a group box,
    // across the middle of any other widget.
    const int height = sizeHint().height();
    const int top = qobject_cast<QGroupBox*>(widget) ? 0 : std::max(0, (widget->height() - height) / 2);
    setGeometry(QRect(widget->mapTo(widget->window(), QPoint(0, top)), QSize(widget->width(), height)));
    connect(this, &QLineEdit::editingFinished, this, &CaptionInPlaceEditor::commit);
    // Another widget chosen on the form ends the edit.
    if (QDesignerFormWindowInterface* form = QDesignerFormWindowInterface::findFormWindow(widget))
        connect(form, &QDesignerFormWindowInterface::selectionChanged, this, [this, form] {
            if (!widget_ || !form->cursor()->isWidgetSelected(widget_))
                commit();
        });
    show();
    setFocus();
}

void CaptionInPlaceEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        done_ = true;
        close();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CaptionInPlaceEditor::commit()
{
    if (std::exchange(done_, true))
        return;
    QDesignerFormWindowInterface* form = widget_ ? QDesignerFormWindowInterface::findFormWindow(widget_) : nullptr;
    if (form && text() != widget_->property("caption").toString())
        form->cursor()->setWidgetProperty(widget_, QStringLiteral("caption"), text());
    close();
}

} // namespace htmlbtns
