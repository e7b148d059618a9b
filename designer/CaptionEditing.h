#pragma once

// Designer's double click (and F2) on a widget of ours edits its caption in
// place, markup and all. Designer's own editors for buttons and group boxes
// edit Qt's text or title, which hold the caption without its tags: an edit
// there dropped them and left the form holding the text and the caption both.

#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionFactory>

#include <QLineEdit>
#include <QObject>
#include <QPointer>

class QAction;
class QDesignerFormEditorInterface;

namespace htmlbtns {

// The caption's task menu: "Change caption...", the preferred edit action.
class CaptionTaskMenu : public QObject, public QDesignerTaskMenuExtension {
    Q_OBJECT
    Q_INTERFACES(QDesignerTaskMenuExtension)

public:
    CaptionTaskMenu(QWidget* widget, QDesignerFormEditorInterface* core, QObject* parent);

    QAction* preferredEditAction() const override { return editCaption_; }
    QList<QAction*> taskActions() const override { return {editCaption_}; }

private:
    void editCaption();

    QWidget* widget_;
    QAction* editCaption_;
};

// Makes the caption task menu for the widgets of one class.
class CaptionTaskMenuFactory : public QExtensionFactory {
public:
    CaptionTaskMenuFactory(QString className, QDesignerFormEditorInterface* core);

protected:
    QObject* createExtension(QObject* object, const QString& iid, QObject* parent) const override;

private:
    QString className_;
    QDesignerFormEditorInterface* core_;
};

// The line of markup over the widget: Enter (or leaving it) sets the caption
// through the form, as one step to undo; Esc leaves it as it was.
class CaptionInPlaceEditor : public QLineEdit {
    Q_OBJECT

public:
    explicit CaptionInPlaceEditor(QWidget* widget);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void commit();

    QPointer<QWidget> widget_;
    bool done_ = false;
};

} // namespace htmlbtns
