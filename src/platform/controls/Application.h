#pragma once

#include <htmlbtns/platform_export.h>

#include "platform/components/Component.h"

#include <memory>
#include <string>

class QApplication;

namespace htmlbtns {

class TForm;

// The application object: it owns the program's windows and runs the message
// loop until the main window (the first one created) closes.
//
//   TApplication application;
//   application.Initialize();
//   application.CreateForm(Form1);
//   return application.Run();
class HTMLBTNS_PLATFORM_EXPORT TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    static const TClassInfo& StaticClass();
    const TClassInfo& ClassType() const override { return StaticClass(); }

    // The one application object, or null.
    static TApplication* Instance();

    // Creates Qt's application object unless there is one already (tests make
    // their own). The program's command line is not handed to Qt.
    void Initialize();

    // Creates a window owned by the application; the first becomes the main one.
    template <class T>
    void CreateForm(T*& reference)
    {
        reference = new T(this);
        if (!mainForm_)
            mainForm_ = reference;
    }
    TForm* MainForm() const { return mainForm_; }

    // Shows the main window and processes events until it closes. Returns the
    // exit code.
    int Run();
    // Ends the message loop.
    void Terminate();
    bool Terminated() const { return terminated_; }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    std::string programName_ = "htmlbtns";
    int argc_ = 1;
    char* argv_[2] = {};
    std::unique_ptr<QApplication> qtApplication_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
};

} // namespace htmlbtns
