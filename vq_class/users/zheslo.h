#pragma once
// The password change of the signed-in user (zmenheslo, the dialog fm_zheslo).

#include <QString>

namespace dufo {
struct AppState;
}

namespace dufo::users {

// ulozeni_hesla's results.
inline constexpr int kHesloUlozeno = 1;
inline constexpr int kNeotevren = -1;
inline constexpr int kNenalezen = -2;
inline constexpr int kSpatnePuvodni = -3;
inline constexpr int kNeshoda = -4;
inline constexpr int kZapisSelhal = -5;  // the new record could not be written

struct HesloVysledek {
    int code = 0;
    QString text;  // the reason of a negative result
};

// Tests the open UZIVATEL row of uz_cislo / uz_jmeno, the old password and the repetition, in
// this order, and stores the new password.
HesloVysledek ulozeni_hesla(AppState& app, const QString& puvodni, const QString& nove, const QString& znovu);

// Shows the result as fm_zheslo does after "ULOŽIT".
void ukaz_vysledek_hesla(AppState& app, const HesloVysledek& result);

// What zmenheslo shows: the dialog returns true when "ULOŽIT" was pressed with its three texts.
class ZmenaHeslaWindow {
public:
    virtual ~ZmenaHeslaWindow() = default;
    virtual bool fm_zheslo(AppState& app, QString& puvodni, QString& nove, QString& znovu) = 0;
};

// zmenheslo: data session 1, UZIVATEL opened (closed afterwards when it was not open), the dialog,
// ulozeni_hesla and its message. False when the users table cannot be opened.
bool zmenheslo(AppState& app, ZmenaHeslaWindow& window);

}  // namespace dufo::users
