#pragma once

#include <QDialog>

// The dialog a program shows for its export settings: a format chosen from
// three, a licence to accept, and a default button that saves.
class SettingsDialog : public QDialog {
public:
    explicit SettingsDialog(QWidget* parent = nullptr);
};
