/*
 * Holds the application object, which owns the program's windows and wraps Qt's application object
 * and event loop. The constructor records itself as Instance. Initialize creates Qt's object,
 * CreateForm adds windows, and Run shows the main one and enters Qt's loop. The main window
 * pointer is cleared when that window leaves the application.
 */
#include "Application.h"

#include "Form.h"

#include "platform/streaming/ClassBuilder.h"

#include <QApplication>

namespace htmlbtns {

namespace {
TApplication* instance = nullptr;
}

const TClassInfo& TApplication::StaticClass()
{
    static const TClassInfo info = TClassBuilder<TApplication, TComponent>("TApplication").Build();
    return info;
}

TApplication::TApplication() : TComponent(nullptr) { instance = this; }

TApplication::~TApplication()
{
    // The windows go while Qt's application object still exists.
    DestroyComponents();
    qtApplication_.reset();
    // A later TApplication may have taken the slot; then this one leaves it alone.
    if (instance == this)
        instance = nullptr;
}

TApplication* TApplication::Instance() { return instance; }

void TApplication::Initialize()
{
    if (QCoreApplication::instance())
        return;
    // Qt keeps argc and argv for its application object's lifetime, so both are members; argv_[1]
    // stays null.
    argv_[0] = programName_.data();
    qtApplication_ = std::make_unique<QApplication>(argc_, argv_);
}

int TApplication::Run()
{
    if (mainForm_ && !terminated_)
        mainForm_->Show();
    // Returns 0 without entering the loop when Terminate came first or no window was created.
    if (terminated_ || !mainForm_)
        return 0;
    return QApplication::exec();
}

void TApplication::Terminate()
{
    terminated_ = true;
    QCoreApplication::quit();
}

void TApplication::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == mainForm_)
        mainForm_ = nullptr;
}

} // namespace htmlbtns
