// The company settings window's presets and recomputations.
#include "settings/company_window/company_values.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/dates.h"
#include "records/prac.h"
#include "routines/tables/routines_tables.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo {

using PracF = rec::PRAC::F;

bool ensureOneRow(WorkArea& area)
{
    if (area.recordCount() > 0) {
        // A table that has rows can still stand before the first or past the last one, so the
        // pointer goes to the top; an area already on a row keeps its place.
        if (area.eof() || area.bof())
            area.goTop();
        return true;
    }
    if (!area.appendBlank())
        return false;
    // In a buffered area the new row so far exists only in the buffer, so it is written here
    // instead of waiting for the window to be saved.
    if (area.buffering() != Buffering::None && !area.write(true, false))
        return false;
    return area.goTop();
}

bool guaranteedPay2025(WorkArea& dod)
{
    static const int monthly[4] = {20800, 24960, 29120, 33280};
    // Amounts in hundredths: the mantissa 12440 with two decimals is 124.40.
    static const Decimal::Mantissa hourly[4] = {12440, 14930, 17420, 19910};
    FieldValues values;
    for (int g = 0; g < 4; ++g) {
        const int m = dod.fieldIndex(QStringLiteral("DMZAR%1").arg(g + 1));
        const int h = dod.fieldIndex(QStringLiteral("DMZARH%1").arg(g + 1));
        // A field the table lacks is left out; with none of the eight present nothing is written
        // and the result is still true.
        if (m >= 0)
            values.emplace_back(m, Value(monthly[g]));
        if (h >= 0)
            values.emplace_back(h, Value(Decimal::fromMantissa(hourly[g], 2)));
    }
    return values.empty() || dod.replace(values);
}

bool nastavChildCredits(vq_proc& vq, int dobdz)
{
    const ui::MessageBox question{
        QStringLiteral("Přepočítat podle zadaných částek\ndaňového zvýhodnění částky DZV u všech pracovníků?"),
        vq.app().msgcap, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes};
    if (vq.zprava(question) != ui::Answer::Yes)
        return false;
    WorkArea* prac = vq.session().area(QStringLiteral("PRAC"));
    if (!prac) {
        vq.chyba(13, QStringLiteral("Alias PRAC nebyl nalezen."), QStringLiteral("NASTAVIT"));
        return true;
    }
    // The slot selected on entry is selected again after the loop, whatever the calls in it
    // select.
    const int selected = vq.session().currentSlot();
    const int cdatk = prac->fieldIndex(PracF::cdatk);
    const int credit = prac->fieldIndex(PracF::cdan_zv);
    for (prac->goTop(); !prac->eof();) {
        // Without the field, or with an empty date, `end` is invalid and the employee gets the
        // credit. A date inside `dobdz` itself is not before it, so the credit is still stored for
        // that period.
        const QDate end = cdatk >= 0 ? prac->value(cdatk).value_or(Value()).date() : QDate();
        if (end.isValid() && period::fromDate(end) < dobdz) {
            if (credit >= 0 && !prac->value(credit).value_or(Value()).number().isZero()
                && !prac->replace(credit, Value(Decimal())))
                vq.chyba(109, prac->lastError(), QStringLiteral("NASTAVIT"));
        } else {
            storeChildCredit(vq, dobdz);  // reports its own failures
        }
        // Leaving when skip fails keeps the loop from working on the same row without end.
        if (!prac->skip(1))
            break;
    }
    vq.session().select(selected);
    return true;
}

}  // namespace dufo
