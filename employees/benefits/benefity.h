#pragma once
// Employee benefits: the kind record (BENEFITY), the remaining yearly limit and the account
// text that layouts print. Tables are read in the given data session: BENEFITY, BEN_PRAC and
// BENLIM_PR under their own aliases.

#include "platform/value/decimal.h"
#include "platform/value/value.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

#include <map>
#include <optional>

namespace dufo {

struct AppState;
class DataSession;
class WorkArea;

namespace employees::benefits {

// The record class of a benefit kind: one property per field of BENEFITY.
class Benefity {
public:
    // Needs BENEFITY open in `session`; otherwise shows "Není otevřena tabulka BENEFITY.DBF !!!"
    // and gives nothing. With an identifier the row is loaded.
    static std::optional<Benefity> create(AppState& app, DataSession& session,
                                          const QString& id = QString());

    bool nacti(const QString& id);
    bool ulozeni();
    Decimal nactiZbyvajiciLimit(qint64 employee, int year) const;
    QString vratTypPopis(int code) const;

    Value property(const QString& field) const;
    void setProperty(const QString& field, const Value& value);
    const QList<QPair<QString, int>>& laTypy() const { return laTypy_; }

private:
    Benefity(AppState& app, DataSession& session);
    void defaults();
    void naplnTypy();
    bool tableOpen() const;

    AppState* app_;
    DataSession* session_;
    std::map<QString, Value> props_;
    QList<QPair<QString, int>> laTypy_;
};

// What remains of the employee's limit for the year: the year's BENLIM_PR limit (0 without a
// row) less the year's drawings. A drawing named by `exceptId` (the one under edit) is left out
// of the drawn sum, so that saving it again with its own amount is measured fairly. The selected
// area and the rows current in both tables are kept.
Decimal remainingLimit(DataSession& session, qint64 employee, int year,
                       const QString& exceptId = QString());

// "Konto benefitů: vyčerpáno -  1500,00 z částky: 5000,00 Kč"
QString accountText(const Decimal& drawn, const Decimal& limit);

// sum_benf: drawings from 1 January to the end of the period's month (month 13 and above: the
// whole year) against the year's limits. Opens BEN_PRAC and BENLIM_PR shared when not open.
QString sum_benf(AppState& app, qint64 employee, int period);

// Year and the closing day of a YYYYMM period as sum_benf spans it.
QDate periodEnd(int period);

}  // namespace employees::benefits
}  // namespace dufo
