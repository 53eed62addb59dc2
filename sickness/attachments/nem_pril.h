#pragma once
// The record object of one benefit-claim attachment of a sick-pay item: one row of NEM_PRIL held
// in the properties of rec::NEM_PRIL, the employee's and the item's data beside them, and the two
// result sets the attachment windows show and edit in the caller's data session:
//   PRIL_ZAKL (rec::PRIL_ZAKL)  the bases of the decisive period, one row per month;
//   PRIL_PODP (rec::PRIL_PODP)  the employee's earlier sickness spells (the support period).
//
// The object works on NEM_PRIL, ROKDATA, NEMDATA, PRAC and PRAC_CSSZ open in that session.
// The memo ZAKLADY keeps both result sets as lines, each ended by a carriage return:
//   "Z " period(6) base(14, two decimals, decimal comma) excluded days(4)
//   "P " first day(DD.MM.YYYY) " " last day(DD.MM.YYYY, blank when open) days(4)
// zaklady_text() writes them from the result sets (Z lines, then P lines); nacti_zaklady() reads them
// back (lines split at CR, LF or both; a line of one character or less and any line not starting
// with "Z" or "P" skipped).

#include "records/nem_pril.h"
#include "records/pril_podp.h"
#include "records/pril_zakl.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

namespace dufo {
struct AppState;
class DataSession;
class WorkArea;
}  // namespace dufo

namespace dufo::sickness {

class nem_pril : public rec::Record<rec::NEM_PRIL> {
public:
    // The object over NEM_PRIL open in `session`, with PRIL_ZAKL and PRIL_PODP made there when
    // they are not open yet. Without NEM_PRIL the message "Třída PRILOHA_NEM.NASTAV_PROP(): není
    // otevřena tabulka NEM_PRIL.DBF." (stop sign) and null.
    static std::unique_ptr<nem_pril> create(AppState& app, DataSession& session);

    // --- further properties, not stored
    int rok = 0;             // year of the item's first day
    QString jmeno, prijmeni, rod_cislo, titul;
    QString dr_cinnosti;     // kind of gainful activity (JB_REL of PRAC_CSSZ)
    QString cislo_pn;        // number of the item's sick note or decision
    QDate cdatz, cdatk;      // start and end of the employment
    QDate datod, datdo;      // first and last day of the item
    QDate dat_nar;

    // Every NEM_PRIL property empty, then JMENO, ROD_CISLO, TELEFON and EMAIL.
    void nova();
    // The current row of NEM_PRIL into the properties; PRIL_ZAKL and PRIL_PODP emptied. False at
    // end of file.
    bool nacti();
    // Stores the object: an empty ID gets a new identifier and a new row; otherwise its row is
    // sought by ID, and when it is missing "Chyba při uložení přílohy do souboru." is shown and
    // nothing is stored. Every property but ID is written (texts cut to their fields). False when
    // nothing was stored.
    bool uloz();
    // The employee's data from PRAC by CCIS, DR_CINNOSTI from PRAC_CSSZ ("0" without a row);
    // false (the data cleared, DR_CINNOSTI "0") when the employee is not in PRAC.
    bool pracovnik();
    // PRIL_ZAKL filled with the decisive period: without `rucne` the twelve months before the
    // month of DATOD, with it the months of ROBD_OD to ROBD_DO; ROBD_OD and ROBD_DO set to the
    // days of the months found, clipped to the employment; SDELENI to the months of unpaid leave;
    // blank rows up to twelve.
    void vyp_prum(bool rucne = false);
    // PRIL_PODP filled with the employee's earlier sickness spells (641 and, before 2009, 610)
    // that began before DATOD and did not end more than 380 days before it; one blank row when
    // none.
    void podp_doby();

    // The memo text of PRIL_ZAKL and PRIL_PODP (as the windows' "Uložit" writes it into ZAKLADY).
    QString zaklady_text() const;
    // ZAKLADY written from the result sets.
    void uloz_zaklady() { zaklady = zaklady_text(); }
    // PRIL_ZAKL and PRIL_PODP emptied and filled from the memo ZAKLADY.
    void nacti_zaklady();

    // The rows of the result sets in their order.
    std::vector<rec::PRIL_ZAKL> zakladyRows() const;
    std::vector<rec::PRIL_PODP> podpRows() const;
    WorkArea* prilZakl() const;
    WorkArea* prilPodp() const;

    // A property by name, any case: a NEM_PRIL column or a further property; null when unknown.
    Value property(QStringView name) const;

private:
    nem_pril(AppState& app, DataSession& session);
    WorkArea* area(const char* alias) const;

    AppState& app_;
    DataSession& session_;
};

}  // namespace dufo::sickness
