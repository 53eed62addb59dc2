#pragma once
// One registration notice (a CSSZP row being built): one value per field of CSSZP, filled from
// the employee's PRAC and PRAC_CSSZ rows and checked before it is stored.

#include "platform/value/value.h"

#include <QDate>
#include <QString>

#include <map>

namespace dufo {

class DataSession;
class Table;

namespace employees {

struct Notice {
    std::map<QString, Value> values;  // by upper-case CSSZP field name
    QString chyba;                    // the failed checks, one per line

    // A blank notice: empty texts, zero numbers, `uzDatum` in date fields, false logicals.
    static Notice blank(const Table& csszp, const QDate& uzDatum);
    Value get(const QString& field) const;
    void set(const QString& field, const Value& v);
};

// Filling and checking a notice. The registrations subsystem provides the full rules; the card
// works with any implementation.
class NoticeRules {
public:
    virtual ~NoticeRules() = default;
    // Fills the notice from the employee's current rows of PRAC and PRAC_CSSZ in `session`
    // (the card's, with its pending edits). The outcome is not consulted.
    virtual void napln(Notice& notice, DataSession& session, qint64 prac) = 0;
    // True when the notice passes its checks; otherwise the messages are in notice.chyba.
    virtual bool kontrola(Notice& notice) = 0;
};

// The rules over what the card holds: the employee's names, birth data and addresses, the
// marital status as sex and status, the fields of PRAC_CSSZ of the same names; the checks of the
// job kind, the validity date, and for a start the sex, the place of work and a foreign address.
class CardNoticeRules : public NoticeRules {
public:
    void napln(Notice& notice, DataSession& session, qint64 prac) override;
    bool kontrola(Notice& notice) override;
};

// The sex ("M", "Ž") and the marital status (1, 2, 4, 5) of a status text; blank and 0 for
// anything else.
std::pair<QString, int> sexAndStatus(const QString& cstav);

}  // namespace employees
}  // namespace dufo
