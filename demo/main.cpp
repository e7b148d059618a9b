#include "MainForm.h"

#include "platform/controls/Application.h"

// The demonstration program. It reads no command line, environment or file of
// its own: the window and everything on it come from the compiled-in description.
int main()
{
    htmlbtns::TApplication application;
    application.Initialize();
    application.CreateForm(htmlbtns::Form1);
    return application.Run();
}
