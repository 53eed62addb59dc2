#pragma once
// The signed-in user's access rights (security) and parameters (parametrs), each kept as a
// saved array in a memo field of the user's UZIVATEL row.

#include "platform/value/value.h"

#include <QList>
#include <QString>

namespace dufo {

struct AppState;

class security {
public:
    struct Pravo {
        Decimal level = 1;
        QString key;
        bool operator==(const Pravo&) const = default;
    };

    explicit security(int size = 500);

    int size = 500;
    QList<Pravo> aPrava;
    QString cApplication;  // the memo field ("Dufo": DUFO)
    qint64 user_id = 0;
    qint64 logged_user = 0;

    // Loads the rights of user_id from the memo: an empty memo gets the defaults; one that
    // cannot be read is reset to them with a message. Opens UZIVATEL when it is not open.
    void restore_from_memo(AppState& app);

    QList<Pravo> defaults() const;
    // The memo text of an array of rights.
    static QString memoText(const QList<Pravo>& rights);
};

class parametrs {
public:
    static constexpr int kRows = 100;

    parametrs();

    int size = kRows;
    QList<Value> aparametrs;  // kRows rows of two values, row by row; .F. until set
    QString cApplication;     // the memo field ("p_dufo": P_DUFO)
    qint64 logged_user = 0;

    // row and col from 1
    Value slot(int row, int col) const;
    void setSlot(int row, int col, const Value& v);

    // Slot 1: the last company's name (empty when it is not a text); slot 2: the last employee's
    // number (0 when it is not a number).
    QString aktiv_f() const;
    qint64 aktiv_p() const;

    // Both work on the open UZIVATEL.
    void restore_from_memo(AppState& app);
    bool save_to_mem(AppState& app);
};

}  // namespace dufo

namespace dufo {

// What start-up does with them after the sign-in: osecurity with 500 slots and the rights of
// uz_cislo; oparametrs restored from the user's memo (UZIVATEL open, as the sign-in leaves it).
void nacti_prava_a_parametry(AppState& app);
// At the end of the run: UZIVATEL opened again, slots 1 and 2 take the last company and employee,
// the parameters saved. False when that could not be done.
bool uloz_parametry(AppState& app, const QString& aktiv_f, qint64 aktiv_p);

}  // namespace dufo
