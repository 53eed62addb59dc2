#pragma once
// One wage component for every employee of the open period (the logic of fmzadejsl): the grid
// lines (ZADEJ_SL), each bound to at most one MESDATA row of the component, and every change of a
// line written to MESDATA at once. The fillers of the whole grid: a public holiday for the main
// employments, the union fee from the computed net pay, and amounts read from a worksheet.
//
// Works in the caller's data session, where MESDATA, PRAC, SLM and DOD are open (the hub's).
// Messages go through vq; nothing throws.

#include "monthly/allemployees/import_rows.h"
#include "platform/value/decimal.h"
#include "platform/value/period.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace dufo {

struct AppState;
class DataSession;
class WorkArea;

namespace allemployees {

// A grid line (a row of ZADEJ_SL) with what the fillers need of the employee's PRAC row.
struct Line {
    int cstr = 0;
    qint64 ccis = 0;
    QString cjme, cpri;
    Decimal chodd;
    QDate datod, datdo;
    Decimal ddnu, dhod, dproc, dcena, dcastka;
    qint64 zaznam = 0;   // the bound MESDATA record; 0 none

    int cpom = 0;          // kind of employment
    bool clen_oo = false;  // union member

    // Something to store: days, hours, percent or amount not 0 (a rate alone is nothing).
    bool hasValues() const { return !ddnu.isZero() || !dhod.isZero() || !dproc.isZero() || !dcastka.isZero(); }
};

// The value columns of a line, as prepocet names the one that was left.
enum class Column { Datod, Datdo, Ddnu, Dhod, Dcena, Dproc, Dcastka };

// The value columns that the component's kind opens (nastav).
struct OpenColumns {
    bool time = false;      // Dat.od, Dat.do, Dny, Hod.
    bool rate = false;      // Kč/čas
    bool percent = false;   // Proc.
    bool amount = false;    // Částka
    friend bool operator==(const OpenColumns&, const OpenColumns&) = default;
};
OpenColumns openColumns(const QString& kind, int baseKind);

// The amount of a line by its component's kind (vypoc of the grid): the entry rules, changing
// only the amount: kind S keeps the amount as typed, kind P with base kind 0 or 1 the amount it
// has; kind M ignores MES_VYPOC; the rate of kinds N and P with base kind 2 is the line's rate
// (the quarter average loaded with the grid).
void gridAmount(Line& line, const QString& kind, int baseKind, int component, int dnum);

// The union fee of a member: (net pay + sick pay) × percent ÷ 100, rounded up to whole crowns.
Decimal unionFeeAmount(const Decimal& s600, const Decimal& s641, const Decimal& percent);

// The message of a bound row that belongs to another employee or component.
inline QString wrongRecordText() { return QStringLiteral("Chyba v uložení položky - nesprávné číslo záznamu !"); }

class ZadejSl {
public:
    ZadejSl(AppState& app, DataSession& session);

    // Opening: no component, the period's first and last day, the lines of every employee not
    // retired, in employee-number order.
    bool open();

    // Whether the number is a component of SLM.
    bool inSlm(int component) const;
    // Takes the component (number, name, kind, base kind from SLM; none when it is not there)
    // and loads the grid (nacti_slm).
    bool chooseComponent(int component);

    int cslm() const { return cslm_; }
    const QString& nslm() const { return nslm_; }
    const QString& tslm() const { return tslm_; }
    int typ_p() const { return typ_p_; }
    Period obdobi() const { return obdobi_; }
    QDate dat1() const { return dat1_; }
    QDate dat2() const { return dat2_; }
    OpenColumns columns() const { return openColumns(tslm_, typ_p_); }

    // Buttons "Sv", "PO" and "Imp".
    bool holidayEnabled() const;
    bool unionFeeEnabled() const;
    bool importEnabled() const { return cslm_ != 0 && tslm_ == QStringLiteral("S"); }

    // The working cursor ZADEJ_SL: one row per line in the lines' order (row n is line n - 1),
    // ordered by CCIS (by CPRI when the company sorts by name), with the tags CSTR and CCIS and
    // the one it is ordered by; makeTag adds the tag of CJME or CPRI when an order by it is asked
    // for. Brought up to date with every load; each change of a line is put into its row.
    WorkArea* cursor() const;
    // The cursor's tag of one of its fields CSTR, CCIS, CJME and CPRI (named like the field),
    // made from its rows unless it is there. False for another field or when it cannot be made.
    bool makeTag(const QString& field);
    // The line of a cursor row.
    std::optional<std::size_t> lineOfRow(qint64 recno) const;
    // The line's values copied into its cursor row.
    bool putLine(std::size_t line);

    std::vector<Line>& lines() { return lines_; }
    const std::vector<Line>& lines() const { return lines_; }

    // A cell of the line was left: completes dates, days and hours, recomputes the amount and
    // writes the line. False when the write failed (its message shown).
    bool prepocet(std::size_t line, Column left);
    // Writes the line to MESDATA (insert, overwrite, delete, as the line holds values and is
    // bound). A bound row that was deleted meanwhile counts as gone. False after a message.
    bool writeLine(std::size_t line);

    // "Sv": days, hours, amount and dates into every line of a main employment, written.
    bool fillHoliday(const QDate& from, const QDate& to, const Decimal& days);
    // "PO": runs the payroll of the open period; stops (false, nothing written) when it fails;
    // else every line gets the union fee of its employee from net and sick pay.
    bool unionFee();
    // "Imp": the amount of the first pair of each line's employee, rounded to whole crowns,
    // then as if the amount cell was left. Lines without a pair are left alone.
    bool applyImport(const std::vector<ImportPair>& pairs);

private:
    bool loadLines();
    bool syncCursor();
    bool loadComponent(int component);
    void completeLine(Line& l, Column left);
    void recompute(Line& l);
    bool writeAmountOnly(Line& l);
    bool store(Line& l);
    enum class Bound { Gone, Ours, Foreign, Failed };
    Bound boundState(WorkArea& mesdata, const Line& l);

    AppState& app_;
    DataSession& s_;
    int cslm_ = 0;
    QString nslm_, tslm_;
    int typ_p_ = 0;
    Period obdobi_;
    QDate dat1_, dat2_;
    std::vector<Line> lines_;
};

}  // namespace allemployees
}  // namespace dufo
