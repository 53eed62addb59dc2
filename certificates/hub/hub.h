#pragma once
// The certificate hub fmpotvrz "Potvrzení" (FMPOTVRZ): the chosen employee, the year and the
// period range of its certificates, the payroll object they share, and the outputs it prints
// itself: the net income for social-support benefits as totals (r1potvrz) or per period
// (r4potvrz over PRAC_DAVKY), the pension-savings confirmation (Potvrz_ds), the blank
// declaration and request forms (Prohlas26, Prohlas27, Zadost4) for the employee or for every
// active employee, and the notice of the social-insurance discount (rsleva_oz). The certificates
// of a year go through the hub's table (dispatch.h). It reads ROKDATA, PRAC and DOD; it writes no
// table.

#include "certificates/hub/dispatch.h"
#include "platform/value/decimal.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace dufo {
struct AppState;
class DataSession;
class PracTables;
namespace expr {
class Variables;
}
}  // namespace dufo

namespace dufo::certificates {

// The sums of the social-support confirmation.
struct SocialSums {
    Decimal d400;  // net income
    Decimal d600;  // components 601 to 630
    Decimal d640;  // components 640 to 646
    // One stored row counted by its component, the first matching rule winning.
    void add(int dslm, const Decimal& amount);
};

// The declaration form of a year: "Prohlas26" 2018 to 2023, "Prohlas27" 2024 and 2025, else
// empty. The request form: "Zadost4" from 2018, else empty.
QString prohlaseniLayout(int year);
QString zadostLayout(int year);

// The flagged months 1 to 12 as "1-3,6,9"; empty without a flag.
QString tx_mesice(const std::array<bool, 13>& flags);

class fmpotvrz_logic {
public:
    explicit fmpotvrz_logic(AppState& app);
    ~fmpotvrz_logic();

    // STR (SCIS), SLM (LCIS), DETI, DETI_R, DOD, POJ, ROKDATA, OPRAC, NEMDATA, TRVDATA, PRAC (CCIS), in
    // this order, in the service object's session; false at the first that fails.
    bool usefiles();
    // The start values and the payroll object loaded from the current row of PRAC.
    void Init();

    qint64 cprac = 0;
    int obd1 = 0;
    int obd2 = 0;
    int rok = 0;  // starts at the year before the current period's
    bool automat = false;
    std::array<bool, 13> lnPole{};
    PracTables& prac() { return *prac_; }
    AppState& app() { return app_; }
    DataSession& session();

    // The name shown beside the number ("Příjmení Jméno"); nullopt when PRAC has no such
    // employee. A found employee's row becomes the current row of PRAC.
    std::optional<QString> najdi(qint64 ccis);
    // The chosen employee's row made current again.
    void naEmployee();
    // False, with "Nejprve vyberte pracovníka (např. dvojklikem myši).", when none is chosen.
    bool vybran();

    // A certificate of `kind` by the table: the year's entry runs; a year without one is refused.
    bool certifikat(const std::vector<HubEntry>& table, Kind kind, QWidget* parent);

    // "Tisk celkem": r1potvrz over obd1..obd2.
    bool socialniCelkem();
    // "Tisk po měs.": r4potvrz over PRAC_DAVKY.
    bool socialniPoMesicich();
    // The sums of the employee over a range, and the rows per period.
    SocialSums soucty(qint64 ccis, int od, int doo);
    // Pension savings of `rok`: Potvrz_ds.
    bool duchodoveSporeni();
    // The declaration and the request forms: for the employee, or with automat for every active
    // employee after a question, by the same year rules.
    bool prohlaseni();
    bool zadost();
    // The notice of the social-insurance discount: rsleva_oz.
    bool slevaSp();

    // tx_mesice over lnPole.
    QString tx_mesice() const { return certificates::tx_mesice(lnPole); }

private:
    bool formular(const QString& layout, const QString& refused, const QString& what, const QString& waitText);
    // `layout` printed with DOD the current table, DOD on its first row afterwards.
    bool tiskNadDod(const QString& layout, std::shared_ptr<expr::Variables> vars);

    AppState& app_;
    std::unique_ptr<PracTables> prac_;
};

}  // namespace dufo::certificates
