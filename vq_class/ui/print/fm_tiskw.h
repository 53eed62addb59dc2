#pragma once
// fm_tiskw: the print dialog. It shows the state of fm_tiskw_logic (printers with the export
// entry, the variants, copies and pages) and calls its actions. Preview and the designer run
// with the dialog put away: the dialog ends its modal loop with kPreview or kEdit, and the
// runner does the work and shows the dialog again.

#include "forms/ui/frmmodal.h"
#include "vq_class/print/tiskw.h"

class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;

namespace dufo {
class vq_combobox;
}

namespace dufo::print {

class fm_tiskw : public forms::frmmodal {
    Q_OBJECT
public:
    enum Result { kClosed = 0, kPreview = 10, kEdit = 11 };

    fm_tiskw(AppState& app, fm_tiskw_logic& logic, QWidget* parent = nullptr);

    fm_tiskw_logic& logic() { return logic_; }

    QFrame* frmTiskarna;
    QLabel* lblTiskarna;
    vq_combobox* cboTiskarna;
    QFrame* frmSestava;
    QLabel* lblSestava;
    vq_combobox* cboSestava;
    QPushButton* cmdEdit;
    QFrame* frmKopie;
    QLabel* lblKopie;
    QSpinBox* spnKopie;
    QFrame* frmStranky;
    QLabel* lblStranky;
    QSpinBox* spnOd;
    QSpinBox* spnDo;
    QPushButton* cmdTisk;
    QPushButton* cmdNahled;
    QPushButton* cmdKonec;

    // The save dialog of an export: the chosen file, empty when cancelled.
    QString chooseExportFile();

private:
    void tisk();
    void refresh();
    void setOnTop(bool on);

    fm_tiskw_logic& logic_;
};

// Runs fm_tiskw through ui::runModal in the service object's data session, with the main
// toolbar disabled while it is open.
class QtPrintDialogRunner : public PrintDialogRunner {
public:
    explicit QtPrintDialogRunner(AppState& app, QWidget* parent = nullptr) : app_(app), parent_(parent) {}
    void run(fm_tiskw_logic& dialog) override;

private:
    AppState& app_;
    QWidget* parent_;
};

}  // namespace dufo::print
