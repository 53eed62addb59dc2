#pragma once
// The wage-sheet editor's working list: one employee's stored ROKDATA rows of one period, the
// few sums it recomputes with the period's rates (the payroll engine's insurance and tax of a
// base), and the save that writes the rows back into their place in ROKDATA (one transaction;
// the file's order kept).

#include "payroll/compute/rates.h"
#include "platform/value/decimal.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace dufo {

struct AppState;
class Table;

namespace wagesheet {

struct SheetRow {
    int dslm = 0;
    QString slozka;   // name shown
    QDate datod, datdo;
    int dnakl = 0, dstr = 0;
    QString typ;      // entry kind of the component (LTYP of SLM)
    Decimal dhod, ddnu, dproc, dcena, dcastka;
    bool spoc_ano = false;
    bool ulozit = false;
    QByteArray stored;  // the ROKDATA row it was loaded from; empty for a row added here

    bool toStore() const { return dslm != 0 && (!dcastka.isZero() || ulozit); }
};

struct ComponentInfo {
    QString name;
    QString kind;
};
// The wage components of SLM by number.
using Components = QHash<int, ComponentInfo>;
Components readComponents(Table& slm);

// The components the editor computes, in the order "přepočítat" computes them.
const QList<int>& computedComponents();
// Whether "smazat položku" refuses the component.
bool isProtected(int dslm);

class WageSheet {
public:
    // `prumMzda`: the period's average wage, for the higher tax band.
    WageSheet(qint64 cislo, int obdobi, Decimal prumMzda, Components components = {});

    qint64 lncislo() const { return cislo_; }
    int lnobdobi() const { return obdobi_; }
    int pocet_pol() const { return pocet_; }
    bool dpp_ano = false;

    // Reads the employee's rows of the period (deleted rows not seen), in component order, and
    // adds the rows every sheet shows. False when the table cannot be read.
    bool load(Table& rokdata);

    QList<SheetRow>& rows() { return rows_; }
    const QList<SheetRow>& rows() const { return rows_; }
    // Index of the first row of the component; -1 when missing.
    int find(int dslm) const;
    // Adds a row of the component when there is none (in component order); returns its index.
    int pridej_slm(int dslm, bool tick);
    void setComponents(Components components) { components_ = std::move(components); }
    // Renews every row's name and kind from the components.
    void aktualizuj();

    // Recomputes the row at `index`; false for a component the editor does not compute.
    bool spocti(int index);
    // Recomputes the component's row, added first when missing.
    bool spoctiSlozku(int dslm);
    void prepocitej();
    void nastav();
    // Zeroes days, hours, percent, rate and amount; untick also clears ULOZIT.
    void nuluj(int index, bool untick);
    // False for a protected or statistic row (nothing removed).
    bool smaz(int index);

    // The save: asks, then writes the rows to store over the employee's slots of the period in
    // ROKDATA (rokdata opened exclusively), making room by rewriting the table in a transaction
    // when the sheet grew. Shows its messages; false when nothing was saved.
    bool uloz(AppState& app, Table& rokdata);

private:
    std::optional<Decimal> amountOf(int dslm) const;
    Decimal sum(int from, int to) const;
    std::optional<Decimal> compute(int dslm) const;
    void name(SheetRow& row) const;
    bool write(AppState& app, Table& rokdata, QString* error);

    qint64 cislo_;
    int obdobi_;
    const rates::Rates& rates_;  // of the period
    Decimal prumMzda_;
    Components components_;
    QList<SheetRow> rows_;
    int pocet_ = 0;
};

}  // namespace wagesheet
}  // namespace dufo
