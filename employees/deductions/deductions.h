#pragma once
// An employee's permanent deductions (TRVDATA): the list's result set TRVDATAP, the editor's
// rules (component choice, saving, the non-seizable amount), marking a row invalid and the
// history of a row in closed periods (opis_trv).

#include "platform/value/decimal.h"
#include "records/trvdata.h"

#include <QString>
#include <optional>

namespace dufo {
class DataSession;
class WorkArea;
struct CompanySettings;
}  // namespace dufo

namespace dufo::deductions {

inline const QString kList = QStringLiteral("TRVDATAP");
inline const QString kHistory = QStringLiteral("opis_trv");
// The picker's condition: the components a permanent row may take.
inline const QString kComponentCondition = QStringLiteral("inlist_range(470,474) or inlist_range(701,899)");

// 470-474, 701-899.
bool isAllowedComponent(int n);

// The list window's header: the name and the note on the rule of four.
QString headerText(const QString& cpri, const QString& cjme, bool ctyriN);

// The non-seizable amount shown by the editor, in whole crowns, by the payroll's rule.
Decimal vypoc_castku(const CompanySettings& dod, int obdobi, int pocOsob, bool zaklnezNe);

// "T" followed by a unique name.
QString newTrvId();

// The editor's component after a choice: the number typed, the number chosen before (0 for a
// new row), and the component that stands chosen (nullopt: the picker was closed).
struct Component {
    int lcis = 0;
    QString lnaz;
    QString ltyp;
    Decimal lcas;
};
struct ChoiceResult {
    int dslm = 0;
    QString name;   // "???" when the component is missing
    QString kind;   // "S" when missing
    bool percent = false;  // percent enabled, amount disabled
};
// Applies a choice to the row's DPROC and DCASTKA. `chosen` is what SLM stands on after the
// picker or the direct take; nullopt when nothing was chosen. `typed` is the typed number,
// `previous` the component the row had, `previousFound` its component in SLM (if any).
ChoiceResult applyChoice(rec::TRVDATA& row, int typed, int previous,
                         const std::optional<Component>& chosen,
                         const std::optional<Component>& previousComponent);

// The component `n` of SLM in the session, nullopt when SLM lacks it.
std::optional<Component> findComponent(DataSession& session, int n);

// The fields a save fixes for a computed row (the rest stays as typed).
void prepareForSave(rec::TRVDATA& row);

// TRVDATAP: the employee's rows (deleted left out, invalid kept) with DSLN and DTYP, in table
// order, indexed on TRV_ID. Null when a table is missing (error set).
WorkArea* naplnTrvdatap(DataSession& session, qint64 ccis, QString* error = nullptr);

// The editor's save into TRVDATA: a new row appended, an identifier given when empty, DPRAC
// set; the row then also in TRVDATAP. False with the engine's reason when a write failed.
bool ulozRadek(DataSession& session, rec::TRVDATA& row, bool isNew, qint64 ccis,
               QString* error = nullptr);

// Finds the TRVDATA row of the identifier, leaving TRVDATA on it.
bool najdiRadek(DataSession& session, const QString& trvId);

// Marks the row invalid in TRVDATA and in TRVDATAP; never deletes it.
bool zneplatni(DataSession& session, const QString& trvId);

// opis_trv: the ROKDATA rows of the identifier ordered by period.
WorkArea* naplnOpisTrv(DataSession& session, const QString& trvId, QString* error = nullptr);

}  // namespace dufo::deductions
