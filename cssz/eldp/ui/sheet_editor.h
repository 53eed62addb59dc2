#pragma once
// What the two sheet editors (fmeldp09 from 2009, fmeldpe up to 2008) are laid out from: the
// numbered section headings, read-only boxes of the employee's and the company's data, and the
// three activity rows of a sheet bound to the sheet's properties, which recompute the counted
// days of a row when its dates or month ticks change.

#include "cssz/eldp/eldp09.h"
#include "records/prac.h"
#include "records/prac_cssz.h"
#include "settings/company_settings.h"

#include "forms/ui/fields/record_controls.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QDialog;
class QPushButton;
class QGridLayout;
class QLineEdit;
class QVBoxLayout;
class QWidget;

namespace dufo::cssz {

// A heading "1. Identifikace pojištěnce" in bold.
void sheetHeading(QVBoxLayout* box, QWidget* parent, const QString& text);
// A read-only box showing `text`, `width` pixels wide when not 0.
QLineEdit* shownBox(QWidget* parent, const QString& text, int width = 0);
// Caption and box into the grid at (row, column pair).
void captioned(QGridLayout* g, int row, int pair, const QString& caption, QWidget* box, int span = 1);
// `run` each time the user leaves `control`, whether or not he changed it.
void onFocusOut(QWidget* control, std::function<void()> run);

// Section 1 up to its sheet line: "Příjmení", "Jméno", "Titul"; "Ulice", "Číslo domu", "Obec",
// "PSČ", "Pošta"; "Datum narození", "Rodné číslo" (its digits), "Rodné příjmení", "Místo
// narození". Rows 0 to 2 of the grid returned; the caller adds its own below.
QGridLayout* identityGrid(QWidget* parent, const rec::PRAC& prac, const rec::PRAC_CSSZ& cssz, const QString& posta);

// The employee of the sheet (PRAC, PRAC_CSSZ; empty rows when missing) and the company (DOD) of
// the session, with the company name: DNA1 and DNA2, each trimmed, joined by a blank.
struct SheetPeople {
    rec::PRAC prac;
    rec::PRAC_CSSZ cssz;
    CompanySettings dod;
    QString naz;
};
SheetPeople sheetPeople(DataSession& session, const eldp09& sheet);

// identityGrid with the sheet line under it: "Rok", "Typ ELDP" and "Oprava ELDP ze dne" (row 3,
// pairs 0 to 2; the editor from 2009 adds "Stát:").
QGridLayout* sheetHead(QWidget* parent, RecordControls& c, eldp09& sheet, const SheetPeople& people, const QString& posta);
// Section 3 up to its company line: "Název"; "Ičo organizace", "Var. symbol" (rows 0 and 1).
QGridLayout* companyGrid(QWidget* parent, const SheetPeople& people);
// The buttons "Uložit" (runs `save` once the focused box handed its value over) and "Storno"
// (closes without saving) under the dialog's sections. Returns "Uložit".
QPushButton* saveButtons(QDialog& dialog, QVBoxLayout* root, std::function<void()> save);

// The three activity rows and, from 2009, the small-extent column and the sums under them.
class SheetRows {
public:
    struct Options {
        bool from2009 = true;  // the "MR" column, the sums, and valdat ending with prepocet
    };
    SheetRows(QWidget* parent, RecordControls& controls, eldp09& sheet, Options options);

    QGridLayout* layout() const { return grid_; }

    // valkod: a row whose code is blank has every control but its code disabled.
    void valkod(int row);
    // valdat of the sheet's row, its refused ticks named in the wait window; from 2009 then
    // prepocet; every box shown again.
    void valdat(int row);
    // prepocet: the sums of the rows whose code is not blank.
    void prepocet();
    // Init's part: valkod of rows 1 to 3, then prepocet.
    void init();

    QLineEdit* sum(int i) const { return sums_[size_t(i)]; }  // 0 excluded days, 1 bases, 2 deducted

private:
    struct Row {
        QList<QWidget*> controls;  // all but the code box
    };
    void dateBox(int row, QWidget* box, QDate rec::ELDP::*field);

    QGridLayout* grid_;
    RecordControls& c_;
    eldp09& sheet_;
    Options options_;
    std::array<Row, 3> rows_;
    std::array<QLineEdit*, 3> sums_{};
};

}  // namespace dufo::cssz
