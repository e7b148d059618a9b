/*
 * Builds the export dialog: three markup radio buttons in a group box, made exclusive by one
 * button group, then a markup check box, then a button box with Cancel and a markup Save. One
 * vertical layout stacks the three parts in that order. The box's accepted and rejected signals
 * close the dialog through accept and reject.
 */
#include "SettingsDialog.h"

#include <htmlbtns/widgets/MarkupCheckBox.h>
#include <htmlbtns/widgets/MarkupPushButton.h>
#include <htmlbtns/widgets/MarkupRadioButton.h>

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QVBoxLayout>

SettingsDialog::SettingsDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Export settings");

    // Three formats, each with the desktop's icon for its file type ("SSYS:" + a file name).
    auto* formats = new QGroupBox("Save the report as", this);
    auto* formatLayout = new QVBoxLayout(formats);
    auto* formatGroup = new QButtonGroup(this);
    const char* captions[] = {
        R"(<IMG src="SSYS:report.pdf" align="middle"> <B>PDF</B> document, ready to print)",
        R"(<IMG src="SSYS:report.html" align="middle"> <B>Web page</B> with <FONT color="#0060C0">links</FONT>)",
        R"(<IMG src="SSYS:report.txt" align="middle"> <B>Plain text</B>, <I>no pictures</I>)",
    };
    for (const char* caption : captions) {
        auto* format = new htmlbtns::MarkupRadioButton(QString::fromUtf8(caption), formats);
        // The id is the number of buttons already in the group, so the ids run 0, 1, 2 in the
        // order of the captions.
        formatGroup->addButton(format, formatGroup->buttons().size());
        formatLayout->addWidget(format);
    }
    // Id 0 is the first caption, so PDF starts chosen.
    formatGroup->button(0)->setChecked(true);

    // The anchor in the caption shows the licence; a click elsewhere toggles the box.
    auto* accept = new htmlbtns::MarkupCheckBox(
        R"(I have read and accept the <A href="licence">licence</A> of the report's fonts)", this);
    // The href is ignored: any anchor in the caption shows the same message.
    connect(accept, &htmlbtns::MarkupCheckBox::anchorClicked, this, [this](const QString&) {
        QMessageBox::information(this, "Licence", "The fonts may be embedded in documents and printed freely.");
    });

    // The default button: Enter saves.
    auto* save = new htmlbtns::MarkupPushButton(R"(<P align="center"><B>&Save</B><BR>and close</P>)");
    // Save is made without a parent; addButton puts it in the box.
    save->setDefault(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // AcceptRole makes a click on Save emit accepted, which the next line turns into accept.
    buttons->addButton(save, QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(formats);
    layout->addWidget(accept);
    layout->addWidget(buttons);
}
