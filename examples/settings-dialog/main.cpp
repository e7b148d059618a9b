// The settings dialog of a Qt program, its buttons' captions written in markup.
//   settings-dialog [--screenshot FILE]
// With --screenshot, the dialog's picture is saved to FILE (PNG) and the program
// ends without waiting for the user.
#include "SettingsDialog.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPixmap>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption screenshot("screenshot", "Save the dialog's picture to FILE and exit.", "FILE");
    parser.addOption(screenshot);
    parser.process(app);

    SettingsDialog dialog;
    if (parser.isSet(screenshot)) {
        dialog.show();
        QApplication::processEvents();
        return dialog.grab().save(parser.value(screenshot), "PNG") ? 0 : 1;
    }
    return dialog.exec() == QDialog::Accepted ? 0 : 1;
}
