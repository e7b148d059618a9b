#include "ControlAccessible.h"

#include "Control.h"
#include "ControlWidget.h"

#include "platform/QtText.h"

#include <QAccessibleWidget>

namespace htmlbtns {

namespace {

QAccessible::Role QtRole(TAccessibleRole role)
{
    switch (role) {
    case arCheckBox:
        return QAccessible::CheckBox;
    case arRadioButton:
        return QAccessible::RadioButton;
    default:
        return QAccessible::Client;
    }
}

// A control that names its role: its name and check state come from the control
// each time they are asked.
class TControlAccessible : public QAccessibleWidget {
public:
    TControlAccessible(TControlWidget* widget, TAccessibleRole role)
        : QAccessibleWidget(widget, QtRole(role)), widget_(widget)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        TControl* control = widget_->Control();
        if (t == QAccessible::Name && control)
            return AnsiToQString(control->AccessibleName());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const TControl* control = widget_->Control();
        if (!control)
            return s;
        s.checkable = true;
        const TCheckBoxState check = control->AccessibleCheckState();
        s.checked = check == cbChecked;
        s.checkStateMixed = check == cbGrayed;
        return s;
    }

private:
    TControlWidget* widget_;
};

QAccessibleInterface* ControlFactory(const QString&, QObject* object)
{
    auto* widget = dynamic_cast<TControlWidget*>(object);
    if (!widget || !widget->Control() || widget->Control()->AccessibleRole() == arDefault)
        return nullptr;
    return new TControlAccessible(widget, widget->Control()->AccessibleRole());
}

} // namespace

void InstallControlAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(ControlFactory);
        return true;
    }();
    (void)installed;
}

} // namespace htmlbtns
