// Ledger posting of a period's computed rows.
#include "payroll/posting/posting.h"

#include "payroll/compute/employer_share.h"
#include "payroll/compute/rates.h"

#include <algorithm>
#include <array>
#include <vector>

namespace dufo {

namespace {

// One range of component numbers, both ends included, with its note for each of the three forms.
struct Note {
    int from, to;
    const char* text[3];
};

// The ranges do not overlap, so their order does not affect the result. Numbers in the gaps, such
// as 405 or 455, get no note. An empty text is a note deliberately blank in that form: 461 has
// none in form 0.
const Note kNotes[] = {
    {-999999, 399, {"0  Hrubá mzda", "0  Hr.Mzda", "0  Hr.Mzda"}},
    {410, 411, {"1  Doplatky 410,411", "1  Doplatky", "1  Doplatky"}},
    {420, 450, {"1  Doplatky 420-450", "1  Doplatky", "1  Doplatky"}},
    {460, 460, {"2  Penz.připoj.", "2  Penz.přip.", "2  Penz.přip."}},
    {461, 469, {"", "2  Penz.přip.", "2  Penz.přip."}},
    {470, 474, {"2  Živ.pojištění", "2  Život.poj.", "2  Život.poj."}},
    {475, 479, {"3  Osvob.příjmy", "3  Osv.příjmy", "3  Osv.příjmy"}},
    {500, 509, {"P1 SP z nákladů", "P1 SP-Náklady", "P1 Soc.poj."}},
    {510, 519, {"P2 ZP z nákladů", "P2 ZP-Náklady", "P2 Zdrav.poj."}},
    {550, 559, {"P3 SP zaměstnanci", "P3 SP-Zaměstnanci", "P1 Soc.poj."}},
    {560, 569, {"P4 ZP zaměstnanci", "P4 ZP-Zaměstnanci", "P2 Zdrav.poj."}},
    {590, 599, {"D0 DP", "D0 DP", "D0 DP"}},
    {610, 639, {"PD Nemoc.dávky", "PD Nem.dávky", "P1 Soc.poj."}},
    {640, 649, {"PD Náhrady", "PD Náhrady", "P1 Náhrady"}},
    {650, 650, {"PD Náhrady", "", ""}},
    {651, 651, {"PI Kompenzace", "PD Náhrady - IZOLAČKA", "P1 Náhrady - IZOLAČKA"}},
    {700, 799, {"Z1 Srážky", "Z1 Srážky", "Z1 Srážky"}},
    {800, 899, {"Z2 Příplatky", "Z2 Příplatky", "Z2 Příplatky"}},
};

// The components whose lines carry the employee's health insurer.
bool carriesInsurer(int n)
{
    return n == 510 || n == 560 || n == 791 || n == 796 || n == 891 || n == 896;
}

// Accounts 5xx to 9xx take the cost centre: those whose first digit is 5 to 9.
bool takesCentre(qint64 account)
{
    // Dividing by ten leaves the first digit whatever the account's length: 518100 ends at 5 and
    // takes the centre, 331000 ends at 3 and does not. Zero and negative numbers never do.
    if (account <= 0)
        return false;
    while (account >= 10)
        account /= 10;
    return account >= 5;
}

// The notes of kNotes as texts, made once.
const std::vector<std::array<QString, 3>>& noteTexts()
{
    // Built on the first call and kept. Entry i belongs to kNotes[i], and poznamky relies on this
    // when it uses one index for both.
    static const std::vector<std::array<QString, 3>> texts = [] {
        std::vector<std::array<QString, 3>> out;
        for (const Note& n : kNotes)
            out.push_back({QString::fromUtf8(n.text[0]), QString::fromUtf8(n.text[1]), QString::fromUtf8(n.text[2])});
        return out;
    }();
    return texts;
}

}  // namespace

QString uctovani::poznamky(int form, int component)
{
    // A form outside 0 to 2 takes the nearest valid one, so the text index stays in range.
    const auto f = static_cast<std::size_t>(std::clamp(form, 0, 2));
    for (std::size_t i = 0; i < std::size(kNotes); ++i)
        if (component >= kNotes[i].from && component <= kNotes[i].to)
            return noteTexts()[i][f];
    return QString();
}

// Makes a debit and a credit line for each row that is posted, and gathers on the way the sums for
// the company-wide pairs, which follow once all rows are read. The inputs are taken by value
// because the rows are sorted in place.
std::vector<PostingLine> uctovani::uctovat(int form, PostingInputs in) const
{
    std::vector<PostingLine> lines;
    lines.reserve(2 * in.rows.size() + 6);  // two lines a row at most, and the three company-wide pairs
    // Lines come out by centre, employee and component; rows equal in all three keep their input
    // order.
    std::stable_sort(in.rows.begin(), in.rows.end(), [](const PostedRow& a, const PostedRow& b) {
        if (a.dstr != b.dstr)
            return a.dstr < b.dstr;
        if (a.dprac != b.dprac)
            return a.dprac < b.dprac;
        return a.dslm < b.dslm;
    });
    // the period's rates; one employer's rate up to 201906
    const int period = std::max(in.rows.empty() ? 0 : in.rows.front().dobd, rates::kOneEmployerRateFrom);

    EmployerSocialBases bases;  // every base among the others: the posting keeps no executives' base
    Decimal employer, pensioner;
    for (const PostedRow& r : in.rows) {
        const auto c = in.components.constFind(r.dslm);
        const auto e = in.employees.constFind(r.dprac);
        // A row whose component or employee is unknown is neither posted nor counted in the sums.
        if (c == in.components.constEnd() || e == in.employees.constEnd())
            continue;
        // Component 497 supplies the employer's base. There is no continue, so the row is still
        // posted if its component has both accounts.
        if (r.dslm == 497) {
            addEmployerBase(bases, r.dobd, r.dcastka, false, e->cpzamslsp, e->cpzachsp, e->cpsp_iv);
        }
        // Summed before the account test, so the rounding difference counts every 500 row, even
        // one without accounts.
        if (r.dslm == 500)
            employer += r.dcastka;
        // A line pair needs both accounts; with either at 0 the row is left out.
        if (c->lumda == 0 || c->ludal == 0)
            continue;
        // Collected for one company-wide pair below instead of being posted per employee.
        if (r.dslm == 551) {
            pensioner += r.dcastka;
            continue;
        }
        // Component 501 is left out only from 202302; the discount pair below is computed from the
        // bases. Its rows of earlier periods are posted like others.
        if (r.dslm == 400 || r.dslm == 401 || (r.dslm == 501 && r.dobd >= 202302) || r.dslm == 600 || r.dslm == 900)
            continue;

        // Components 500 and 550 of employees with CPOM 8 go to the second debit account if there
        // is one; the credit account stays the same.
        const qint64 debit = (r.dslm == 500 || r.dslm == 550) && e->cpom == 8 && c->lumda2 != 0 ? c->lumda2 : c->lumda;
        const int poj = carriesInsurer(r.dslm) ? e->cpoj : 0;
        QString note = poznamky(form, r.dslm);
        // Form 2 adds the insurer's text to the note; an insurer not in the list leaves the note
        // unchanged.
        if (form == 2 && poj != 0)
            if (const auto ins = in.insurers.constFind(poj); ins != in.insurers.constEnd())
                note = note.trimmed() + *ins;
        // Both lines carry the same amount, so the pair balances. The centre is decided for each
        // account separately, and the 1 or 0 tells the debit line from the credit line.
        lines.push_back({debit, takesCentre(debit) ? e->cnakl : 0, r.dcastka, Decimal(0), note, 1, poj});
        lines.push_back({c->ludal, takesCentre(c->ludal) ? e->cnakl : 0, Decimal(0), r.dcastka, note, 0, poj});
    }

    // The rounding difference of the employer's social insurance.
    if (const auto c = in.components.constFind(500); c != in.components.constEnd()) {
        // The share is computed from the summed bases, while the rows hold amounts per employee.
        // If 24800 is due and the rows add up to 24797, a pair over 3 is added; if they add up to
        // 24802, the pair carries -2.
        const Decimal due = employerSocialShare(period, bases);
        const Decimal difference = due - employer;
        if (!difference.isZero()) {
            const QString note = form == 2 ? QStringLiteral("P1 Soc.poj.") : QStringLiteral("P1 SP-Náklady");
            lines.push_back({c->lumda, 0, difference, Decimal(0), note, 1, 0});
            lines.push_back({c->ludal, 0, Decimal(0), difference, note, 0, 0});
        }
    }
    // The employer's discount.
    if (const auto c = in.components.constFind(501); c != in.components.constEnd()) {
        const Decimal amount = employerSocialDiscount(period, bases);
        if (!amount.isZero()) {
            const QString note = QStringLiteral("P1 SP-Náklady sleva");
            lines.push_back({c->ludal, 0, Decimal(0), amount, note, 0, 0});
            lines.push_back({c->lumda, 0, amount, Decimal(0), note, 1, 0});
        }
    }
    // The working pensioner's discount.
    if (const auto c = in.components.constFind(551); c != in.components.constEnd() && !pensioner.isZero()) {
        const QString note = form == 0   ? QStringLiteral("P3 SP zaměstnanci 6.5% sleva")
                             : form == 1 ? QStringLiteral("P3 SP-Zaměstnanci-slv. 6.5% ze mzdy")
                                         : QStringLiteral("P1 SP-Zaměstnanci-slv. 6.5% ze mzdy");
        lines.push_back({c->ludal, 0, Decimal(0), pensioner, note, 0, 0});
        lines.push_back({c->lumda, 0, pensioner, Decimal(0), note, 1, 0});
    }
    return lines;
}

}  // namespace dufo
