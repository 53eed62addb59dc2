/*
 * Keeps a wage component's fields consistent with its number and type, and carries a changed
 * hourly rate into the month's rows. nastav derives which fields apply, and uprav clears the rest;
 * loading and saving both pass through uprav, so the row shown and the row written follow the same
 * rules. After a successful save, ulozSlozku may ask and then hand the old and new rate to
 * prepocitej, which works on MESDATA through a separate work area.
 */
#include "settings/codelists/slozky.h"

#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "records/mesdata.h"
#include "records/record.h"
#include "records/slm.h"
#include "routines/texts.h"
#include "settings/codelists/codelist.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::codelists {

using SlmF = rec::SLM::F;
using MesF = rec::MESDATA::F;

namespace {

// A letter's position is its option less one, in both directions of the conversion: H at index 2
// is option 3.
const QString kLetters = QStringLiteral("SPHDMNF");

bool between(int n, int from, int to) { return n >= from && n <= to; }
bool secondAccounts(int n) { return n == 500 || n == 550 || n == 641; }

}  // namespace

int typOption(const QString& ltyp)
{
    const QString t = ltyp.trimmed().toUpper();
    const int i = t.size() == 1 ? int(kLetters.indexOf(t.at(0))) : -1;
    // Index 0 (S) and -1 (blank, unknown or longer text) both give option 1.
    return i > 0 ? i + 1 : 1;
}

QString typLetter(int option)
{
    return option >= 1 && option <= 7 ? QString(kLetters.at(option - 1)) : QStringLiteral("S");
}

SlozkaStav nastav(int lcis, int option)
{
    SlozkaStav s;
    s.jednotka = pslmp(Value(Decimal(option)), lcis);
    s.procenta = option == 2 && between(lcis, 200, 399);
    s.otazka = option == 3;
    s.ucty2 = secondAccounts(lcis);
    s.ucty2Label = lcis == 641 ? QStringLiteral("1/2 odeč.náhrady") : s.ucty2 ? QStringLiteral("Jen důch.poj.") : QString();
    s.priznaky = between(lcis, 402, 429);
    s.odmena = between(lcis, 200, 399);
    return s;
}

void uprav(rec::SLM& r)
{
    const int n = r.lcis.toInt();
    const SlozkaStav s = nastav(n, typOption(r.ltyp));
    // A blank or unknown LTYP becomes S here and a lower-case h becomes H, which the comparison in
    // ulozSlozku relies on.
    r.ltyp = typLetter(typOption(r.ltyp));
    if (!s.procenta)
        r.lsku = Decimal(0);
    if (!s.ucty2)
        r.lumda2 = r.ludal2 = Decimal(0);
    if (!s.priznaky)
        r.sl_natp = r.sl_dp = r.sl_sp = r.sl_zp = false;
    if (!s.odmena)
        r.odmena_obd = Decimal(0);
}

rec::SLM nactiSlozku(WorkArea& slm)
{
    rec::SLM r;
    rec::read(r, slm);
    uprav(r);
    return r;
}

bool ulozSlozku(vq_proc& vq, WorkArea& slm, WorkArea* mesdata, rec::SLM shown)
{
    if (slm.eof())
        return false;
    // Read before the replace below overwrites LCAS; prepocitej needs the old rate to recognise
    // the rows that follow it.
    const Decimal oldRate = slm.value(SlmF::lcas).value_or(Value(Decimal(0))).number();
    uprav(shown);
    if (!rec::replace(slm, shown) || !zapis(slm))
        return false;
    if (!shown.sl_otazka || shown.ltyp != QStringLiteral("H") || !mesdata)
        return true;
    ui::MessageBox box;
    box.text = QStringLiteral("Přepočítat složku mzdy v aktuálním měsíci?");
    box.caption = vq.app().msgcap;
    box.icon = ui::Icon::Question;
    box.buttons = ui::Buttons::YesNo;
    box.defaultAnswer = ui::Answer::Yes;
    if (vq.zprava(box) == ui::Answer::Yes)
        prepocitej(*mesdata, shown.lcis.toInt(), oldRate, shown.lcas);
    return true;
}

int prepocitej(WorkArea& mesdata, int lcis, const Decimal& oldRate, const Decimal& newRate)
{
    Table& t = mesdata.table();
    const int fSlm = t.fieldIndex(MesF::dslm), fHod = t.fieldIndex(MesF::dhod);
    if (fSlm < 0 || fHod < 0)
        return -1;
    // Record numbers are gathered first, so that the writes start only after the scan has ended.
    std::vector<std::uint32_t> rows;
    t.scan(1, 0, [&](std::uint32_t recno, QByteArrayView record) {
        if (DbfFile::isDeleted(record))
            return true;
        const auto slm = t.value(record, fSlm), hod = t.value(record, fHod);
        if (slm && hod && slm->number() == Decimal(lcis) && !hod->number().isZero())
            rows.push_back(recno);
        return true;
    });
    const qint64 at = mesdata.recno();
    int changed = 0;
    for (std::uint32_t recno : rows) {
        if (!mesdata.go(recno))
            return -1;
        const Decimal hours = mesdata.value(MesF::dhod)->number();
        Decimal rate = mesdata.value(MesF::dcena)->number();
        // Equality with the old rate is the only sign that a row follows the component. With the
        // rate going from 150 to 165, 160 hours at 150 become 160 x 165 = 26400, while 7.5 hours
        // at 150.50 keep their rate and get 1128.75, rounded to 1129.
        if (rate == oldRate)
            rate = newRate;
        const Decimal amount = (hours * rate).round(0);
        if (!mesdata.replace(MesF::dcena, Value(rate)) || !mesdata.replace(MesF::dcastka, Value(amount))
            || !zapis(mesdata))
            return -1;
        ++changed;
    }
    mesdata.go(at);
    return changed;
}

}  // namespace dufo::codelists
