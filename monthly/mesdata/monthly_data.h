#pragma once
// The logic of the monthly data window fmmesdata: one employee's rows of the open period in
// MESDATAP, every change written to MESDATA at once and the month recomputed (napln_vp,
// nacti_fiktz, the PRAC month fields), the month information and its checks, moving, deleting,
// the rows into the standing components. Runs without a display; the user is reached through vq.

#include "monthly/info/checks.h"
#include "monthly/info/month_info.h"
#include "monthly/mesdata/mesdatap.h"

#include <QDate>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace dufo {
struct AppState;
class DataSession;
class PracTables;
class WorkArea;
}

namespace dufo::mesdata {

class MonthlyData {
public:
    MonthlyData(AppState& app, DataSession& session);
    ~MonthlyData();

    // The tables of the window, opened shared in its session: DOD, PRAC, TRVDATA, NEMDATA,
    // MESDATA, ZALDATA, SLM. False at the first that fails (the service object's message).
    bool usefiles();

    // Loads the employee: his working row, his bases, his rows into MESDATAP, computed, the
    // information and the checks.
    bool nacti_prac(qint64 ccis);
    // Recomputes the employee from the stored rows and writes K_VYPLATE.
    void vypocet();
    // Writes MESDATAP into MESDATA (rows written elsewhere since the load are kept), recomputes,
    // writes the month fields of PRAC and runs the checks. False when the write failed.
    bool uloz();
    // The month information (and PRAC.CNEMOC).
    void texty();
    void kontr_zar();

    // Whether the employee's stored rows differ from those loaded or written last.
    bool changedElsewhere();
    // Activation: reloads when the rows were changed elsewhere, else refreshes the information.
    void activate();

    // The date-of-entry refusal of a new or edited row: shows the message, true when refused.
    bool entryRefused();
    // A row saved by the row dialog: a new one goes last; then saved.
    bool afterEdit(bool isNew);
    // Deletes the current row after the question; true when it did.
    bool smazat();
    // Moves the current row up (1) or down (2) and saves; false when nothing moved.
    bool presun(int action);
    // The rows in component order, saved so.
    bool sortByComponent();
    // " doplnit": fills the basic-wage row and saves.
    bool doplnit();
    // "Do st.složek": the employee's rows into his standing components.
    bool doStSlozek();

    WorkArea* rows();
    qint64 pracX() const { return pracX_; }
    PracTables& prac() { return *prac_; }
    const info::MonthInfo& month() const { return month_; }
    QString nameText();  // surname and first name, two blanks between
    QString dnaz();      // the portal's text of the employee
    Decimal dacastka_zar() const { return dacastka_zar_; }
    Decimal hod_nahradyxxx() const { return hod_nahradyxxx_; }
    Decimal m_zarmzdavyp() const { return m_zarmzdavyp_; }
    bool semafor = false;
    QDate dat1, dat2;
    // PRAC on the employee (the row dialogs read it); false when he is not there.
    bool seekEmployee();

private:
    bool fillRows();
    void rememberStored();
    void mergeForeign();
    rec::PRAC employee();
    // The settings row, read once per load or activation.
    const CompanySettings& settings();

    AppState& app_;
    DataSession& session_;
    std::unique_ptr<PracTables> prac_;
    qint64 pracX_ = 0;
    info::MonthInfo month_;
    Decimal dacastka_zar_, hod_nahradyxxx_, m_zarmzdavyp_;
    // The employee's stored rows as loaded or written last, and the MESDATAP row each came from.
    std::vector<StoredRow> stored_;
    std::map<qint64, std::size_t> origin_;
    std::optional<CompanySettings> settings_;
};

}  // namespace dufo::mesdata
