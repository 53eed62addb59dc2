#pragma once
// The lists that the company settings keep as text: component numbers separated by commas
// (DNAHO, DPRES, DPOPRAV, DPONEPRAV) and the cash denominations of DODM. The holiday list DSVAT
// is read by Holidays::fromSettings (routines/calendar.h). Texts are parsed, never evaluated.

#include "platform/value/decimal.h"

#include <QList>
#include <QString>

#include <array>

namespace dufo {

class WorkArea;

// A set of wage-component numbers kept as "310, 320,330".
class ComponentList {
public:
    ComponentList() = default;
    // Splits the text at commas and trims each item; an item that is not a whole number of at
    // most nine digits (an empty one, "3 1", "12a", "+5", "1.5") names nothing and is left out.
    static ComponentList parse(const QString& text);

    bool contains(int component) const { return numbers_.contains(component); }
    bool isEmpty() const { return numbers_.isEmpty(); }
    const QList<int>& numbers() const { return numbers_; }

private:
    QList<int> numbers_;
};

// The cash denominations of DODM: DMINC01..DMINC15 (N 8,2), largest first, 0 an empty slot.
struct Denominations {
    static constexpr int kSlots = 15;
    std::array<Decimal, kSlots> slot{};
    // Whether the values come from a row of the table (a row of zeros is a row).
    bool hasRow = false;

    // The current row of a DODM work area; a missing field or no row reads as 0.
    static Denominations read(WorkArea& dodm);
    // 5000, 2000, 1000, 500, 200, 100, 50, 20, 10, 5, 2, 1, 0, 0, 0.
    static Denominations defaults();

    bool isEmpty() const;
    // What the yearly program leaves: the defaults when there is no row, otherwise every slot
    // that is not a whole number cleared to 0.
    Denominations yearlyCleanup() const;

    struct Taken {
        Decimal value;
        qint64 count = 0;
    };
    // The cash breakdown of an amount: the slots from 01 to 15, a 0 or negative slot skipped,
    // each denomination taken as many times as it fits into what is left. Only denominations
    // taken at least once are listed; `rest` (when given) gets what no denomination covers.
    // A negative amount breaks down to nothing.
    QList<Taken> breakdown(const Decimal& amount, Decimal* rest = nullptr) const;
    // The same breakdown slot by slot: the count of each of the 15 slots (0 for a slot not taken).
    std::array<qint64, kSlots> counts(const Decimal& amount, Decimal* rest = nullptr) const;
    // The column heading of a slot (0-based) in five characters: empty for an empty slot, two
    // decimals below 1 (" 0,50"), else the whole number ("  500").
    QString heading(int index) const;
};

}  // namespace dufo
