#pragma once
// fmpovruc "Výpočet zákonného pojištění": the base of the employer's statutory liability insurance
// from the social-insurance assessment bases (stored component 495) of closed periods, the
// executives' bases (kinds 8 and 10 in the row's period) counted as 0, printed by month (rd1,
// R0POVRUC) or by cost centre with the premium (RD2, R0POVRUCS); and the insurer, the account and
// the rate per mille kept in the company settings row DOD.

#include "platform/value/decimal.h"

#include <QString>

namespace dufo {
struct AppState;
}

namespace dufo::outputs {

// The premium of a base at a rate per mille, rounded to two decimals.
Decimal povrucPremium(const Decimal& base, const Decimal& promile);

class fmpovruc_logic {
public:
    explicit fmpovruc_logic(AppState& app) : app_(app) {}

    // Opens DOD, SLM, STR, ROKDATA and OPRAC in the service object's session, SLM by component;
    // false at the first that fails.
    bool usefiles();
    // Both periods the current one; the insurer, the account and the rate from DOD.
    void Init();

    int obd1 = 0;
    int obd2 = 0;
    QString povruc_po;  // C 30
    QString povruc_uc;  // C 23
    Decimal povruc_pr;  // per mille, up to 99.99

    // "Uložit": after Yes to the question the three values go into DOD at once.
    bool ulozit();
    // "Tisk" (kind 1, by month) and "Po střediscích" (kind 2). False when refused or not printed.
    bool tisk(int kind);

private:
    AppState& app_;
};

}  // namespace dufo::outputs
