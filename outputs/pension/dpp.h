#pragma once
// fmdpp "Příspěvky na penzijní připojištění": the employer's contributions to the employees'
// supplementary pension insurance (stored component 460 of closed periods) of a range of periods
// and employees, for one pension insurer or all, row by row by period (R0dpp) or totalled per
// insurer and employee (R1dpp). The employee's name and insurer come from his snapshot of the
// row's period (OPRAC), the insurer's name from POJ.

#include <QString>

#include <optional>

namespace dufo {
struct AppState;
}

namespace dufo::outputs {

class fmdpp_logic {
public:
    explicit fmdpp_logic(AppState& app) : app_(app) {}

    // Opens POJ, DOD, ROKDATA and OPRAC in the service object's session; false at the first that
    // fails.
    bool usefiles();
    // Both periods the one before the current period (the current one in January); every
    // employee (ten-digit numbers); every insurer.
    void Init();

    int obd1 = 0;
    int obd2 = 0;
    qint64 prac1 = 1;
    qint64 prac2 = 9999999999LL;
    int poj = 0;  // 0 = every insurer

    // The name of a supplementary pension insurer (JDPP) of POJ; nullopt when there is none.
    std::optional<QString> pojistovna(int code);
    // The name box's text for a code: "Všechny pojišťovny" for 0.
    QString nazevPoj(int code);

    // "Po období" (false) and "Celkem" (true): the result set dpp printed.
    bool tisk(bool celkem);

private:
    AppState& app_;
};

}  // namespace dufo::outputs
