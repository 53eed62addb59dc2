#pragma once
// fmvypoj: the choice of the insurer for the health-insurance overview, a modal dialog in the
// print panel's data session (POM, POJ and DOD open there). Overview mode "Výběr pojišťovny -
// tisk přehledu odvodů": the insurer's totals on its form, or its file; list mode "Výběr
// zdrav.pojišťovny - tisk sestavy": the per-employee list. Its choices start afresh each time.

#include "cssz/health/zp_overview.h"
#include "forms/ui/frmmodal.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace dufo {
class vq_combobox;
class vq_datum;
class vq_optiongroup;
}

namespace dufo::cssz {

class fmvypoj : public forms::frmmodal {
    Q_OBJECT
public:
    // The list flag and the period.
    fmvypoj(AppState& app, bool sestava, int obdobi, QWidget* parent = nullptr);

    vq_combobox* pojistovna() const { return poj_; }
    vq_optiongroup* tiskopisy() const { return forms_; }
    vq_optiongroup* trideni() const { return sort_; }
    QCheckBox* opravny() const { return opravny_; }
    QCheckBox* partlinkBox() const { return partlink_; }
    vq_datum* splatnost() const { return splatnost_; }
    vq_datum* oprava() const { return oprava_; }
    QPushButton* tisk() const { return tisk_; }
    QPushButton* exportButton() const { return export_; }

    // The window's choices as a print or a file takes them.
    ZpVolby volby() const;
    void chooseInsurer(int index);
    void print();
    void exportFile();

protected:
    bool Init(const QList<Value>& params) override;

private:
    bool sestava_;
    int obdobi_;
    vq_combobox* poj_ = nullptr;
    QGroupBox *formsBox_ = nullptr, *sortBox_ = nullptr;
    vq_optiongroup *forms_ = nullptr, *sort_ = nullptr;
    QCheckBox *opravny_ = nullptr, *partlink_ = nullptr;
    vq_datum *splatnost_ = nullptr, *oprava_ = nullptr;
    QPushButton *tisk_ = nullptr, *export_ = nullptr;
};

// The window, modal in the panel's data session `session`.
void runFmvypoj(AppState& app, int session, bool sestava, int obdobi);

}  // namespace dufo::cssz
