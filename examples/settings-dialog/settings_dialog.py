#!/usr/bin/env python3
"""The settings dialog of a PyQt6 program, its buttons' captions written in markup.

    settings_dialog.py [--screenshot FILE]

With --screenshot, the dialog's picture is saved to FILE (PNG) and the program
ends without waiting for the user. The Python twin of main.cpp and
SettingsDialog.cpp; scripts/python.sh builds the htmlbtns module it imports.
"""

import sys

from PyQt6.QtCore import QCommandLineOption, QCommandLineParser
from PyQt6.QtWidgets import (QApplication, QButtonGroup, QDialog, QDialogButtonBox,
                             QGroupBox, QMessageBox, QVBoxLayout)

from htmlbtns import MarkupCheckBox, MarkupPushButton, MarkupRadioButton

# Three formats, each with the desktop's icon for its file type ("SSYS:" + a file name).
FORMATS = [
    '<IMG src="SSYS:report.pdf" align="middle"> <B>PDF</B> document, ready to print',
    '<IMG src="SSYS:report.html" align="middle"> <B>Web page</B> with <FONT color="#0060C0">links</FONT>',
    '<IMG src="SSYS:report.txt" align="middle"> <B>Plain text</B>, <I>no pictures</I>',
]


class SettingsDialog(QDialog):
    """A format chosen from three, a licence to accept, and a default button that saves."""

    def __init__(self, parent=None):
        super().__init__(parent)
        self.setWindowTitle("Export settings")

        formats = QGroupBox("Save the report as", self)
        format_layout = QVBoxLayout(formats)
        self.format_group = QButtonGroup(self)
        for number, caption in enumerate(FORMATS):
            button = MarkupRadioButton(caption, formats)
            self.format_group.addButton(button, number)
            format_layout.addWidget(button)
        self.format_group.button(0).setChecked(True)

        # The anchor in the caption shows the licence; a click elsewhere toggles the box.
        accept = MarkupCheckBox(
            "I have read and accept the <A href=\"licence\">licence</A> of the report's fonts", self)
        accept.anchorClicked.connect(self.show_licence)

        # The default button: Enter saves.
        save = MarkupPushButton('<P align="center"><B>&Save</B><BR>and close</P>')
        save.setDefault(True)
        buttons = QDialogButtonBox(QDialogButtonBox.StandardButton.Cancel, self)
        buttons.addButton(save, QDialogButtonBox.ButtonRole.AcceptRole)
        buttons.accepted.connect(self.accept)
        buttons.rejected.connect(self.reject)

        layout = QVBoxLayout(self)
        layout.addWidget(formats)
        layout.addWidget(accept)
        layout.addWidget(buttons)

    def show_licence(self, _target):
        QMessageBox.information(self, "Licence",
                                "The fonts may be embedded in documents and printed freely.")


def main():
    app = QApplication(sys.argv)
    parser = QCommandLineParser()
    parser.addHelpOption()
    screenshot = QCommandLineOption("screenshot", "Save the dialog's picture to FILE and exit.", "FILE")
    parser.addOption(screenshot)
    parser.process(app)

    dialog = SettingsDialog()
    if parser.isSet(screenshot):
        dialog.show()
        QApplication.processEvents()
        return 0 if dialog.grab().save(parser.value(screenshot), "PNG") else 1
    return 0 if dialog.exec() == QDialog.DialogCode.Accepted else 1


if __name__ == "__main__":
    sys.exit(main())
