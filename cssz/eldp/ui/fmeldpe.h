#pragma once
// fmeldpe "Evidenční list důchodového pojištění": the modal editor of one record sheet up to
// 2008. It joins its caller's data session and edits the caller's working values of the sheet
// (held in a sheet object: the type, the date of the corrected sheet, the three activity rows
// without the small-extent column, and the two further periods of military or civil service or
// maternity); it shows the employee of the caller's current PRAC, PRAC_CSSZ and PSC rows and the
// company of DOD. "Uložit" sets okX without any check; "Storno", Esc and the close box leave it
// false. The caller alone writes ELDP (oprav_08, cssz/eldp/print/sheet_rows.h).

#include "forms/ui/fields/record_controls.h"
#include "forms/ui/frmmodal.h"

#include <QDate>

#include <array>
#include <memory>

class QPushButton;

namespace dufo::cssz {

class eldp09;
class SheetRows;

class fmeldpe : public forms::frmmodal {
    Q_OBJECT
public:
    fmeldpe(AppState& app, eldp09& working, QWidget* parent = nullptr);
    ~fmeldpe() override;

    // The caller's flag: true when the values are to be saved.
    bool okX = false;
    QString naz;
    // The employee's start date when it lies before 1 January of the sheet's year.
    QDate vydc;
    // Today, when the dialog opened.
    QDate datum;

    SheetRows& rows() { return *rows_; }
    QPushButton* ulozitButton() const { return ulozit_; }
    QWidget* control(const char* field) const;

    // valdob: the dates of a further period (1 or 2) enabled only with its kind filled.
    void valdob(int period);

protected:
    bool Init(const QList<Value>& params) override;

private:
    eldp09& sheet_;
    RecordControls c_;
    std::unique_ptr<SheetRows> rows_;
    std::array<std::array<QWidget*, 2>, 2> periodDates_{};
    QPushButton* ulozit_ = nullptr;
};

}  // namespace dufo::cssz
