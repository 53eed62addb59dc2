#pragma once
// The account text of a payment, prefix-number/bank code ("19-2000145399/0800", "2000145399/0800"),
// split into its three numbers, and checked before it goes to a bank.

#include <QString>

#include <optional>

namespace dufo::bank {

struct Account {
    qint64 predcisli = 0;  // prefix, up to 6 digits
    qint64 cislo = 0;      // number, up to 10 digits
    int kodBanky = 0;      // bank code, 4 digits
    friend bool operator==(const Account&, const Account&) = default;
};

// The splitter: the text trimmed; shorter than 9 characters, or without "/" as its fifth character
// from the end, gives zeros. The bank code is the last four characters. Before the slash, the text
// up to the first dash is the prefix and the digits after it the number (further dashes within the
// number are left out); without a dash, a text longer than 10 digits carries its prefix before the
// last ten digits.
Account splitAccount(const QString& text);

// Whether the text is an account a bank accepts: only digits, dashes and the slash, a bank code of
// four digits, a number of up to ten digits that is not 0, a prefix of up to six digits, and both
// prefix and number passing the modulo-11 check. Nullopt when it is; else the fault in Czech.
std::optional<QString> accountFault(const QString& text);

// The modulo-11 check of a prefix (6 digits) or a number (10 digits).
bool checkDigitsOk(qint64 value, bool prefix);

}  // namespace dufo::bank
