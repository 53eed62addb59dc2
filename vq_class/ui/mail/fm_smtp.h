#pragma once
// fm_smtp, "Nastavení poštovního serveru": the installation's SMTP server (SMTP.CFG of the
// settings folder) for the mail that the program sends itself. The stored password is never
// shown: its box stays empty, and an empty box keeps it. Plain SMTP is allowed only by its own
// box, marked as unsafe, with a warning shown while it is ticked.

#include "forms/ui/frmmodal.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace dufo {

struct AppState;

class fm_smtp : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fm_smtp(AppState& app, QWidget* parent = nullptr);

    // Writes the settings; false (with the message shown) when they cannot be written.
    bool uloz();

private:
    AppState& app_;
    QLineEdit* server_;
    QSpinBox* port_;
    QComboBox* tls_;
    QLineEdit* user_;
    QLineEdit* password_;
    QLineEdit* from_;
    QCheckBox* plain_;
    QLabel* plainWarning_;
    bool hasPassword_ = false;
};

}  // namespace dufo
