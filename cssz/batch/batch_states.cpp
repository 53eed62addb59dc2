/*
 * Moves a batch row of CSSZ from one state to the next and decides which moves are offered.
 * potvrdit and vymazat both write through mark, which sets the state, its text and one date
 * together. Confirming then carries the result over to the employees' rows in PRAC_CSSZ.
 */
#include "cssz/batch/batch_states.h"

#include "cssz/batch/onz_batch.h"
#include "platform/table/engine/workarea.h"

namespace dufo::cssz {

namespace {

int intOf(WorkArea& a, const char* field)
{
    return a.value(QString::fromLatin1(field)).value_or(Value(0)).number().toInt();
}

// The state and its text go in one replace, so STAV and CSTAV cannot drift apart.
bool mark(WorkArea& cssz, int stav, const char* dateField, const QDate& date)
{
    // the row's lock only for the write
    if (!cssz.lockRecord())
        return false;
    const bool ok = cssz.replace({{cssz.fieldIndex(u"STAV"), Value(Decimal(stav))},
                                  {cssz.fieldIndex(u"CSTAV"), Value(stavText(stav))},
                                  {cssz.fieldIndex(QString::fromLatin1(dateField)), Value(date)}});
    cssz.unlockRecord(std::uint32_t(cssz.recno()));
    return ok;
}

}  // namespace

Offered offeredFor(bool hasBatch, int stav)
{
    if (!hasBatch)
        return {};
    switch (stav) {
    case Zalozeno:
        return {false, true};
    case Odeslano:
        return {true, true};
    // A confirmed or deleted batch can be confirmed again but not deleted.
    default:
        return {true, false};
    }
}

bool potvrdit(WorkArea& cssz, WorkArea& csszp, WorkArea& pracCssz, const QDate& date)
{
    const int davka = intOf(cssz, "DAVKA");
    if (!mark(cssz, Potvrzeno, "DAT_POTVRZ", date))
        return false;
    const qint64 at = cssz.recno();
    const QString order = pracCssz.order();
    pracCssz.setOrder(QStringLiteral("CCIS"));
    bool ok = true;
    for (csszp.goTop(); !csszp.eof(); csszp.skip(1)) {
        if (csszp.isDeleted().value_or(true) || intOf(csszp, "DAVKA") != davka || intOf(csszp, "ACT") != 1)
            continue;
        if (!pracCssz.seek(Value(csszp.value(u"PRAC")->number())))
            continue;
        // An employee already marked keeps the date of the earlier notice.
        if (pracCssz.value(u"ONZ_ANO").value_or(Value(false)).logical())
            continue;
        // A locked row does not stop the loop: the others are still marked and the result becomes
        // false.
        if (!pracCssz.lockRecord()) {
            ok = false;
            continue;
        }
        // The write stands before ok in the condition, so it is tried even after an earlier
        // failure.
        ok = pracCssz.replace({{pracCssz.fieldIndex(u"ONZ_ANO"), Value(true)},
                               {pracCssz.fieldIndex(u"ONZ_DAT"), csszp.value(u"DAT").value_or(Value(QDate()))}}) && ok;
        pracCssz.unlockRecord(std::uint32_t(pracCssz.recno()));
    }
    pracCssz.setOrder(order);
    cssz.go(at);
    return ok;
}

bool vymazat(WorkArea& cssz, const QDate& date)
{
    return mark(cssz, Vymazano, "DAT_VYMAZ", date);
}

}  // namespace dufo::cssz
