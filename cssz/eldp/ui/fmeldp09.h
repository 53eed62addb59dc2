#pragma once
// fmeldp09 "Evidenční list důchodového pojištění (verze roku 2009)": the modal editor of one
// record sheet from 2009 on. It joins its caller's data session, shows the employee of the
// caller's current PRAC and PRAC_CSSZ rows and the company of DOD, and edits the caller's sheet
// object in place; "Uložit" checks the sheet (k_org, k_prac) and sets okX when it is to be saved,
// after "Chyba. Uložit ?" when the checks found something. "Storno", Esc and the close box leave
// okX false. The caller alone writes ELDP (oprav_09, cssz/eldp/print/sheet_rows.h):
//
//     app.shared_datasession = list.dataSession();
//     fmeldp09 dialog(app, sheet);
//     dialog.run();
//     if (dialog.okX) sheet.uloz();

#include "forms/ui/fields/record_controls.h"
#include "forms/ui/frmmodal.h"

#include <memory>

class QPushButton;

namespace dufo::cssz {

class eldp09;
class SheetRows;

class fmeldp09 : public forms::frmmodal {
    Q_OBJECT
public:
    fmeldp09(AppState& app, eldp09& sheet, QWidget* parent = nullptr);
    ~fmeldp09() override;

    // The caller's flag: true when the sheet is to be saved.
    bool okX = false;
    // The company name: DNA1 and DNA2 of DOD, each trimmed, joined by a blank.
    QString naz;

    SheetRows& rows() { return *rows_; }
    QPushButton* ulozitButton() const { return ulozit_; }
    QWidget* control(const char* field) const;

    // "Uložit": the checks, okX, and the dialog closed unless the user goes back to it.
    void ulozit();

protected:
    bool Init(const QList<Value>& params) override;

private:
    eldp09& sheet_;
    RecordControls c_;
    std::unique_ptr<SheetRows> rows_;
    QPushButton* ulozit_ = nullptr;
};

}  // namespace dufo::cssz
