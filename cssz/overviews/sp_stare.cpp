/*
 * Computes the social-insurance overview (spocitejStary) and the per-employee list
 * (vytvorStarySouhrn) by rules that depend on the year, with breaks after 2008, 2012 and 2015.
 * Both read PRAC0 through nactiLidi, then add up the VYPLATY rows by component number, and the
 * publish methods hand their results to report variables. The list goes into the cursor POM;
 * vytvorPomm builds POMM from it and vytvorPpom copies POMM into PPOM, so the three have to run in
 * that order. snizenyZaklad and ulozSnizeni read and keep the period's row in SLEVY_SP.
 */
#include "cssz/overviews/sp_stare.h"

#include "cssz/overviews/sp_clen.h"

#include "platform/expr/context.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "routines/calendar.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

#include <array>
#include <map>

namespace dufo::cssz {

namespace {

// rate(248, 3) is 0.248. Built from integers, it is exact; a binary fraction a little too high
// could push a whole product over to the next unit in up().
Decimal rate(int mantissa, int scale) { return Decimal::fromMantissa(mantissa, scale); }
Decimal up(const Decimal& d) { return d.ceil(0); }

bool staraNemocenska(int slm)
{
    return slm == 610 || slm == 611 || slm == 620 || slm == 621 || slm == 630 || slm == 794 || slm == 894;
}

// What the overview reads of an employee as of the period.
struct Osoba {
    int cpom = 0;
    bool duch_spor = false, cvyr = false;
    QString jmeno, rc;
    QString mvz_ano;
};

// A later row with the same CCIS replaces the earlier one. When the scan fails, ok is false and
// the result may hold only part of the people, so callers have to test ok before relying on it.
QHash<qint64, Osoba> nactiLidi(WorkArea& prac0, bool& ok)
{
    QHash<qint64, Osoba> lide;
    Table& t = prac0.table();
    const FieldSet f(t, {"CCIS", "CPOM", "DUCH_SPOR", "CPRI", "CJME", "CRODC", "MVZ_ANO", "CVYR"});
    lide.reserve(int(t.recordCount()));
    ok = scanRows(t, [&](std::uint32_t, const RecordView& row) {
        Osoba o;
        o.cpom = int(row.integer(f[1]));
        o.duch_spor = row.logical(f[2]);
        // The cuts to 30 and 11 characters match the widths of JMENO, JME and RC in the cursors
        // filled from here.
        o.jmeno = (row.text(f[3]).trimmed() + u' ' + row.text(f[4]).trimmed()).left(30);
        o.rc = row.text(f[5]).trimmed().left(11);
        o.mvz_ano = row.text(f[6]).trimmed();
        o.cvyr = row.logical(f[7]);
        lide.insert(row.integer(f[0]), o);
    });
    return lide;
}

// Returns true when something is missing, with the session's error set; on false both pointers are
// usable. If both areas are missing, the message names VYPLATY.
bool chybi(DataSession& session, WorkArea*& vyplaty, WorkArea*& prac0)
{
    vyplaty = session.area(QStringLiteral("VYPLATY"));
    prac0 = session.area(QStringLiteral("PRAC0"));
    if (vyplaty && prac0)
        return false;
    session.setError(QStringLiteral("Není otevřen %1").arg(vyplaty ? QStringLiteral("PRAC0") : QStringLiteral("VYPLATY")));
    return true;
}

}  // namespace

// The period is year times 100 plus month, so the rate changes after June 2019: a base of 100001
// gives 25001 (25000.25 rounded up) for 201906 and 24801 for 201907.
Decimal pojistneZamestnavatele16(const Decimal& base, int obdobi)
{
    return up(base * (obdobi <= 201906 ? rate(25, 2) : rate(248, 3)));
}

// The zeros for the benefit names at the end are set only where v does not know the name yet, so a
// value put there before survives.
void SpStare::publish(expr::Variables& v) const
{
    const auto set = [&v](const char* name, const Decimal& d) { v.set(QString::fromLatin1(name), Value(d)); };
    set("s495", s495);
    set("s495d", s495d);
    set("s497", s497);
    set("s497d", s497d);
    set("s500", s500);
    set("s500d", s500d);
    set("s500s", s500s);
    set("s550", s550);
    set("s550d", s550d);
    set("s501", s501);
    set("s501_pocet", s501_pocet);
    set("s555", s555);
    set("s600", s600);
    set("s641", s641);
    set("s641_2", s641_2);
    set("sx94", sx94);
    set("suma_poj", suma_poj);
    set("suma_spno", suma_spno);
    set("suma_zakld", suma_zakld);
    set("suma_pojd", suma_pojd);
    set("suma_zaklb", suma_zaklb);
    set("suma_pojb", suma_pojb);
    set("sp09_celkpoc", sp09_celkpoc);
    set("sp09_pojcelk", sp09_pojcelk);
    set("sp09_kuhrade", sp09_kuhrade);
    set("sp09_poczam", sp09_poczam);
    set("sp09_sleva", sp09_sleva);
    set("sp09_rozdil", sp09_rozdil);
    set("sp09_msleva", sp09_msleva);
    v.set(QStringLiteral("sp09_datum"), Value(sp09_datum));
    v.set(QStringLiteral("sp_snizeni"), Value(sp_snizeni));
    set("sp_snizvz", sp_snizvz);
    set("sp_poc_iz", sp_poc_iz);
    set("sp_celk_iz", sp_celk_iz);
    set("pocprac", pocprac);
    // The old benefit totals of the forms before 2010, never filled by these rules.
    for (const char* name : {"s610", "s610d", "s611", "s611d", "s620", "s620p", "s621", "s621n", "s621p", "s630",
                             "s630p"})
        if (!v.find(QString::fromLatin1(name)))
            set(name, Decimal());
}

// Scans VYPLATY once into the raw sums, then leaves through the branch for the year, which rounds
// and derives the rest. Sums are gathered before the rates apply, so premiums are rounded on
// company totals. Null means an error set in the session.
std::optional<SpStaryPrehled> spocitejStary(DataSession& session, int obdobi, const SpFirma& firma, const QDate& dnes)
{
    WorkArea *vyplaty = nullptr, *prac0 = nullptr;
    if (chybi(session, vyplaty, prac0))
        return std::nullopt;
    const int rok = obdobi / 100;
    bool ok = true;
    const QHash<qint64, Osoba> lide = nactiLidi(*prac0, ok);
    if (!ok) {
        session.setError(prac0->table().lastError());
        return std::nullopt;
    }

    SpStaryPrehled out;
    SpStare& h = out.h;
    h.obdobi = obdobi;
    h.sp09_datum = dnes;
    QSet<qint64> pocPrac, pocIz;
    // korekce is 790 less 890 and s651 the sum of component 651; both are kept out of h until the
    // year's branch decides where they go.
    Decimal korekce, s651;
    const auto vedouci = [&](qint64 ccis) {
        const auto o = lide.constFind(ccis);
        return rok <= 2011 && o != lide.cend() && o->cpom == 8;
    };
    const auto sporitel = [&](qint64 ccis) {
        const auto o = lide.constFind(ccis);
        return o != lide.cend() && o->duch_spor;
    };
    {
        Table& t = vyplaty->table();
        const FieldSet f(t, {"DPRAC", "DSLM", "DCASTKA"});
        ok = scanRows(t, [&](std::uint32_t, const RecordView& row) {
            const qint64 ccis = row.integer(f[0]);
            const int slm = int(row.integer(f[1]));
            const Decimal castka = row.num(f[2]);
            // The years up to 2008 have their own components and end with a return, so none of the
            // counting for later years runs.
            if (rok <= 2008) {
                switch (slm) {
                case -10: {
                    const auto o = lide.constFind(ccis);
                    if (o != lide.cend() && (o->cpom == 0 || o->cpom == 1 || o->cpom == 2 || o->cpom == 9) && !o->cvyr)
                        h.pocprac += 1;
                    break;
                }
                case 495: h.s495 += castka; break;
                case 497: h.s497 += castka; break;
                case 790: korekce += castka; break;
                case 890: korekce -= castka; break;
                case 550: case 795: h.s550 += castka; break;
                case 895: h.s550 -= castka; break;
                case 794: h.sx94 -= castka; break;
                case 894: h.sx94 += castka; break;
                default: break;
                }
                return;
            }
            // Component 495 must be positive here, so a pure correction does not make someone
            // counted; the others count with any amount, even zero.
            if ((slm == 495 && castka.sign() > 0) || slm == 610 || slm == 611 || slm == 621
                || (slm >= 641 && slm <= 646))
                pocPrac.insert(ccis);
            if (rok >= 2016 && slm == 651 && castka.sign() > 0)
                pocIz.insert(ccis);
            // d and ds cannot both hold: vedouci ends with 2011 and ds starts with 2013. A row
            // therefore falls to one group only.
            const bool d = vedouci(ccis);
            const bool ds = rok >= 2013 && rok <= 2015 && sporitel(ccis);
            switch (slm) {
            case 497:
                if (d) {
                    h.s497d += castka;
                } else {
                    h.s497 += castka;
                    // In these years s497 keeps the whole base and the two sums split it: 30000 of
                    // a saver and 20000 of another give s497 50000, suma_zakld 30000 and
                    // suma_zaklb 20000.
                    if (rok >= 2013 && rok <= 2015)
                        (ds ? h.suma_zakld : h.suma_zaklb) += castka;
                }
                return;
            case 501:
                h.s501 += castka;
                if (castka.sign() > 0)
                    h.s501_pocet += 1;
                return;
            case 550: case 795: case 895: {
                // The sign is turned first, so 895 lowers whichever sum it falls into: 550 of 2000
                // and 895 of 150 leave 1850.
                const Decimal c = slm == 895 ? -castka : castka;
                (d || ds ? h.s550d : h.s550) += c;
                if (rok >= 2013 && rok <= 2015)
                    (ds ? h.suma_pojd : h.suma_pojb) += c;
                return;
            }
            case 790: korekce += castka; return;
            case 890: korekce -= castka; return;
            case 555:
                if (rok >= 2013)
                    h.s555 += castka;
                return;
            case 641: h.s641 += castka; return;
            case 651:
                if (rok >= 2016)
                    s651 += castka;
                return;
            default: break;
            }
            if (!staraNemocenska(slm))
                return;
            if (rok == 2009) {
                if (slm == 794)
                    h.sx94 -= castka;
                else if (slm == 894)
                    h.sx94 += castka;
                return;
            }
            out.stare_nemocenske.push_back(ccis);
        });
        if (!ok) {
            session.setError(t.lastError());
            return std::nullopt;
        }
    }

    if (rok <= 2008) {
        const Decimal suma_poj = up(h.s497 * rate(26, 2));
        h.suma_poj = suma_poj;
        // Each of the three is rounded up before they are added: korekce 100.40, s550 800.10 and a
        // base of 10001 give 101 + 801 + 2601 = 3503.
        h.s500 = up(korekce) + up(h.s550) + suma_poj;
        h.s600 = h.sx94;
        return out;
    }

    // Employed but without a counted row (maternity leave ...), tested against the company's
    // current period.
    {
        Table& t = prac0->table();
        const FieldSet f(t, {"CCIS", "CDATZ", "CDATK", "CPOM", "CPOM_SP"});
        ok = scanRows(t, [&](std::uint32_t, const RecordView& row) {
            const QDate od = row.date(f[1]), konec = row.date(f[2]);
            const int cpom = int(row.integer(f[3]));
            // dufo:: is needed because the parameter obdobi hides the function. Whole months are
            // compared, so someone who starts on the last day of the month dobdz or leaves on its
            // first still counts.
            if (!od.isNull() && dufo::obdobi(od) > firma.dobdz)
                return;
            if (!konec.isNull() && dufo::obdobi(konec) < firma.dobdz)
                return;
            // Kinds 3, 4 and 5 are left out for each year that gets here, kind 10 only from 2010,
            // so in 2009 it counts; kind 7 depends on CPOM_SP.
            if (cpom == 3 || cpom == 4 || cpom == 5 || (cpom == 10 && rok >= 2010))
                return;
            if (cpom == 7 && !row.logical(f[4]))
                return;
            pocPrac.insert(row.integer(f[0]));
        });
        if (!ok) {
            session.setError(t.lastError());
            return std::nullopt;
        }
    }
    h.sp09_celkpoc = Decimal(qint64(pocPrac.size()));
    h.sp09_poczam = h.s501_pocet;

    if (rok >= 2016) {
        h.suma_spno = korekce;
        h.suma_poj = h.s550;
        // The scan has added up component 641 by now; it is cleared because nothing is taken off
        // the premium for it in these years.
        h.s641 = h.s641_2 = Decimal();
        // For 202001 a base of 100001 gives 24801; korekce is added after the rounding, so 500.50
        // makes it 25301.50.
        h.s500 = pojistneZamestnavatele16(h.s497, obdobi) + h.suma_spno;
        h.sp09_pojcelk = h.suma_poj + h.s500;
        h.sp09_kuhrade = h.sp09_pojcelk;
        h.sp_poc_iz = Decimal(qint64(pocIz.size()));
        h.sp_celk_iz = s651;
        if (const auto snizvz = snizenyZaklad(session, obdobi)) {
            h.sp_snizeni = true;
            h.sp_snizvz = *snizvz;
        }
        return out;
    }
    if (rok >= 2013) {
        // The flag sp26_11 raises the rate from 25 to 26 percent and brings with it the deduction
        // of half of s641: 1001 gives 500.5, rounded up to 501. Without it s641 is cleared as
        // well, so the gathered sum is not reported.
        const bool vyssi = firma.sp26_11 && rok <= 2014;
        h.suma_spno = korekce;
        h.s500 = up(h.s497 * (vyssi ? rate(26, 2) : rate(25, 2))) + h.suma_spno;
        if (vyssi)
            h.s641_2 = up(h.s641.divide(Decimal(2), 6));
        else
            h.s641 = h.s641_2 = Decimal();
        h.sp09_pojcelk = h.suma_pojb + h.suma_pojd + h.s500;
        h.sp09_kuhrade = h.sp09_pojcelk - h.s641_2;
        return out;
    }
    // 2009 to 2012: the whole premium in one sum, each summand rounded up on its own.
    const bool vyssi = firma.sp26_11 && rok >= 2011;
    h.s500 = up(korekce) + up(h.s550) + up(h.s497 * (vyssi ? rate(26, 2) : rate(25, 2)));
    h.s500d = up(h.s550d) + up(h.s497d * rate(215, 3));
    // In 2009 and 2010 the half is worked out regardless of sp26_11; in 2011 and 2012 only with
    // the flag.
    if (rok <= 2010 || vyssi)
        h.s641_2 = up(h.s641.divide(Decimal(2), 6));
    else
        h.s641 = h.s641_2 = Decimal();
    h.s600 = rok == 2009 ? h.sx94 : Decimal();
    h.s500s = h.s500 + h.s500d - h.s641_2;
    h.sp09_pojcelk = h.s500 + h.s500d;
    h.sp09_sleva = h.s501;
    h.sp09_rozdil = Decimal();
    h.sp09_kuhrade = h.sp09_rozdil - h.s641_2;
    return out;
}

// Null stands for no table or no row of the period; a stored zero is a value and still makes
// callers set sp_snizeni. If the period occurs more than once, the first row read wins, as in
// ulozSnizeni.
std::optional<Decimal> snizenyZaklad(DataSession& session, int obdobi)
{
    WorkArea* slevy = session.area(QStringLiteral("SLEVY_SP"));
    if (!slevy)
        return std::nullopt;
    Table& t = slevy->table();
    const FieldSet f(t, {"OBDOBI", "SP_SNIZVZZ"});
    std::optional<Decimal> out;
    scanRows(t, [&](std::uint32_t, const RecordView& row) {
        if (!out && row.integer(f[0]) == obdobi)
            out = row.num(f[1]);
    });
    return out;
}

// Brings the period's row in line with snizeni: an existing row is updated or deleted, a missing
// one is appended or, with snizeni false, left missing. In that last case nothing is written and
// the flush alone decides the result.
bool ulozSnizeni(DataSession& session, int obdobi, bool snizeni, const Decimal& snizvz)
{
    WorkArea* slevy = session.area(QStringLiteral("SLEVY_SP"));
    if (!slevy) {
        session.setError(QStringLiteral("Není otevřena tabulka SLEVY_SP."));
        return false;
    }
    // The position is remembered because go() and append() below may move it; going back is tried
    // at the end whether or not the write worked.
    const qint64 at = slevy->recno();
    std::optional<qint64> radek;
    {
        Table& t = slevy->table();
        const FieldSet f(t, {"OBDOBI"});
        scanRows(t, [&](std::uint32_t recno, const RecordView& row) {
            if (!radek && row.integer(f[0]) == obdobi)
                radek = recno;
        });
    }
    bool done = true;
    if (radek) {
        // The order counts: move to the record, lock it, then write. A step that fails stops the
        // chain and the rest is not tried.
        done = slevy->go(*radek) && slevy->lockRecord()
               && (snizeni ? slevy->replace({{slevy->fieldIndex(u"SP_SNIZANO"), Value(true)},
                                             {slevy->fieldIndex(u"SP_SNIZVZZ"), Value(snizvz)}})
                           : slevy->deleteRecord());
        slevy->unlockRecord(std::uint32_t(*radek));
    } else if (snizeni) {
        // S and the milliseconds since 1970 in base 36 give nine characters at present, within the
        // cut to ten.
        const QString id = (QStringLiteral("S") + QString::number(QDateTime::currentMSecsSinceEpoch(), 36).toUpper()).left(10);
        done = slevy->append({{slevy->fieldIndex(u"ID"), Value(id)},
                              {slevy->fieldIndex(u"OBDOBI"), Value(Decimal(obdobi))},
                              {slevy->fieldIndex(u"SP_SNIZANO"), Value(true)},
                              {slevy->fieldIndex(u"SP_SNIZVZZ"), Value(snizvz)}});
    }
    if (done)
        done = slevy->table().flush();
    if (!done)
        session.setError(slevy->table().lastError());
    if (at > 0)
        slevy->go(at);
    return done;
}

// --- the per-employee lists

namespace {

// Same scheme as in sp_souhrn.cpp but other columns in another order, so the numbers must not be
// mixed: here Castka_sp is field 11 of POM and JMENO field 12.
enum Sloupec { Hruba, Zakls, Spm, Spn, Spmo, Spno, Nd, Nahr_dpn, Izolacka, Sleva_sp, Castka_sp, kSloupcu };
constexpr const char* kNazvy[kSloupcu] = {"HRUBA", "ZAKLS", "SPM", "SPN", "SPMO", "SPNO", "ND", "NAHR_DPN", "IZOLACKA",
                                      "SLEVA_SP", "CASTKA_SP"};
using Radek = std::array<Decimal, kSloupcu>;

std::optional<std::pair<Sloupec, int>> sloupec(int slm, int rok)
{
    switch (slm) {
    case 400: return std::pair{Hruba, 1};
    case 497: return std::pair{Zakls, 1};
    case 500: return std::pair{Spn, 1};
    case 501: return rok >= 2009 ? std::optional(std::pair{Sleva_sp, 1}) : std::nullopt;
    case 550: return std::pair{Spm, 1};
    case 555: return rok >= 2013 ? std::optional(std::pair{Castka_sp, 1}) : std::nullopt;
    case 790: return std::pair{Spno, 1};
    case 890: return std::pair{Spno, -1};
    case 795: return std::pair{Spmo, 1};
    case 895: return std::pair{Spmo, -1};
    case 610: case 611: case 620: case 621: case 630: case 894: return std::pair{Nd, 1};
    case 794: return std::pair{Nd, -1};
    case 641: return rok >= 2009 ? std::optional(std::pair{Nahr_dpn, 1}) : std::nullopt;
    case 651: return rok >= 2016 ? std::optional(std::pair{Izolacka, 1}) : std::nullopt;
    default: return std::nullopt;
    }
}

}  // namespace

void SpStaryList::publish(expr::Variables& v) const
{
    const auto set = [&v](const char* name, const Decimal& d) { v.set(QString::fromLatin1(name), Value(d)); };
    set("suma_zakl", suma_zakl);
    set("suma_zakl1", suma_zakl1);
    set("suma_zakl2", suma_zakl2);
    set("suma_spno", suma_spno);
    set("suma_poj", suma_poj);
    set("suma_zakld", suma_zakld);
    set("suma_pojd", suma_pojd);
    set("suma_zaklb", suma_zaklb);
    set("suma_pojb", suma_pojb);
    set("sp_snizvz", sp_snizvz);
    set("sum_snizpoj", sum_snizpoj);
    v.set(QStringLiteral("sp_snizeni"), Value(sp_snizeni));
}

// 201407 gives R2SOUHRN13, 201012 gives R2SOUHRN09 and 200806 gives R2SOUHRN.
QString souhrnLayout(int obdobi)
{
    const int rok = obdobi / 100;
    return rok >= 2013 ? QStringLiteral("R2SOUHRN13") : rok >= 2009 ? QStringLiteral("R2SOUHRN09") : QStringLiteral("R2SOUHRN");
}

// Works in three steps: rows from PRAC0 and VYPLATY, totals by year, then POM, left selected and
// on its first row. out is reset only after the scans worked; a failure while POM is written comes
// after out is filled, so only a non-null result makes both valid.
WorkArea* vytvorStarySouhrn(DataSession& session, int obdobi, bool a_tridit, const SpFirma& firma, SpStaryList& out)
{
    WorkArea *vyplaty = nullptr, *prac0 = nullptr;
    if (chybi(session, vyplaty, prac0))
        return nullptr;
    const int rok = obdobi / 100;
    bool ok = true;
    const QHash<qint64, Osoba> lide = nactiLidi(*prac0, ok);
    if (!ok) {
        session.setError(prac0->table().lastError());
        return nullptr;
    }
    std::map<qint64, Radek> radky;
    {
        const QDate od = datum1(obdobi), doo = period::lastDay(obdobi);
        Table& t = prac0->table();
        const FieldSet f(t, {"CCIS", "AGENTURA", "CPOM", "CVYR", "CDATZ", "CDATK"});
        ok = scanRows(t, [&](std::uint32_t, const RecordView& row) {
            const EmployeeDates dates{int(row.integer(f[2])), row.logical(f[3]), row.date(f[4]), row.date(f[5])};
            if (!row.logical(f[1]) && podminka(dates, od, doo))
                radky.try_emplace(row.integer(f[0]));
        });
    }
    if (ok) {
        Table& t = vyplaty->table();
        const FieldSet f(t, {"DPRAC", "DSLM", "DCASTKA"});
        ok = scanRows(t, [&](std::uint32_t, const RecordView& row) {
            const Decimal castka = row.num(f[2]);
            if (castka.isZero())
                return;
            if (const auto s = sloupec(int(row.integer(f[1])), rok))
                radky[row.integer(f[0])][s->first] += s->second > 0 ? castka : -castka;
        });
    }
    if (!ok) {
        session.setError(vyplaty->table().lastError());
        return nullptr;
    }

    out = SpStaryList{};
    const auto vedouci = [&](qint64 ccis) {
        const auto o = lide.constFind(ccis);
        return rok >= 2009 && rok <= 2011 && o != lide.cend() && o->cpom == 8;
    };
    const auto sporitel = [&](qint64 ccis) {
        const auto o = lide.constFind(ccis);
        return rok >= 2013 && rok <= 2015 && o != lide.cend() && o->duch_spor;
    };
    for (const auto& [ccis, rd] : radky) {
        out.suma_zakl += rd[Zakls];
        out.suma_spno += rd[Spno];
        (vedouci(ccis) ? out.suma_zakl2 : out.suma_zakl1) += rd[Zakls];
        if (sporitel(ccis)) {
            out.suma_zakld += rd[Zakls];
            out.suma_pojd += rd[Spm] + rd[Spmo];
        } else {
            out.suma_zaklb += rd[Zakls];
            out.suma_pojb += rd[Spm] + rd[Spmo];
        }
    }
    if (rok >= 2016) {
        out.suma_poj = pojistneZamestnavatele16(out.suma_zakl1, obdobi) + out.suma_spno;
        if (const auto snizvz = snizenyZaklad(session, obdobi)) {
            out.sp_snizeni = true;
            out.sp_snizvz = *snizvz;
            out.sum_snizpoj = up(*snizvz * rate(248, 3));
        }
    } else if (rok >= 2013) {
        out.suma_poj = up(out.suma_zakl1 * (firma.sp26_11 && rok <= 2014 ? rate(26, 2) : rate(25, 2))) + out.suma_spno;
    } else if (rok == 2012) {
        // Unlike from 2013 on, suma_spno is published but is not part of suma_poj.
        out.suma_poj = up(out.suma_zakl1 * (firma.sp26_11 ? rate(26, 2) : rate(25, 2)));
    } else if (rok >= 2009) {
        // Within these years the higher rate applies in 2011 only. Each part is rounded on its
        // own: suma_zakl1 100001 at 25 percent and suma_zakl2 10001 at 21.5 percent give 25001 +
        // 2151 = 27152.
        out.suma_poj = up(out.suma_zakl1 * (firma.sp26_11 && rok == 2011 ? rate(26, 2) : rate(25, 2)))
                       + up(out.suma_zakl2 * rate(215, 3));
    } else {
        out.suma_poj = up(out.suma_zakl * rate(26, 2));
    }
    if (rok <= 2012 || rok >= 2016) {
        // Only the lists of 2013 to 2015 split the bases by pension savings.
        out.suma_zakld = out.suma_pojd = out.suma_zaklb = out.suma_pojb = Decimal();
    }

    WorkArea* pom = detail::novyPom(session, kNazvy, {{QStringLiteral("DUCH_SPOR"), 'L', 1, 0}});
    if (!pom)
        return nullptr;
    Table& t = pom->table();
    RecordBuilder b(t);
    for (const auto& [ccis, rd] : radky) {
        b.start();
        b.setNumber(0, Decimal(ccis));
        for (int c = 0; c < kSloupcu; ++c)
            b.setNumber(c + 1, rd[std::size_t(c)]);
        const auto o = lide.constFind(ccis);
        // Up to 2008 the name is filled for the order by name alone.
        if (o != lide.cend() && (rok >= 2009 || a_tridit))
            b.set(kSloupcu + 1, Value(o->jmeno));
        // D is the only value DRUH gets here; as the key for these years starts with DRUH, those
        // rows stand together in one block.
        if (vedouci(ccis))
            b.set(kSloupcu + 2, Value(QStringLiteral("D")));
        b.set(kSloupcu + 3, Value(sporitel(ccis)));
        if (!b.append()) {
            session.setError(t.lastError());
            return nullptr;
        }
    }
    QString klic;
    if (rok <= 2008)
        klic = a_tridit ? QStringLiteral("JMENO") : QStringLiteral("STR(PRAC,10)");
    else
        klic = QStringLiteral("DRUH+") + (a_tridit ? QStringLiteral("JMENO") : QStringLiteral("STR(PRAC,10)"));
    // For 2014 by name the key becomes IIF(DUCH_SPOR,'A','N')+DRUH+JMENO, so savers come first, as
    // A sorts before N. STR pads the number to ten places so that 9 sorts before 10.
    if (rok >= 2013 && rok <= 2015)
        klic = QStringLiteral("IIF(DUCH_SPOR,'A','N')+") + klic;
    if (!t.flush() || !t.createTag({QStringLiteral("PORADI"), klic, QString(), false, false})
        || !pom->setOrder(QStringLiteral("PORADI"))) {
        session.setError(t.lastError());
        return nullptr;
    }
    pom->goTop();
    session.select(pom->slot());
    return pom;
}

// The question mark stands for a kind without a code; vytvorPomm drops such people, so it does not
// reach POMM. Kind 2 maps to 3, not to 2.
QString druhcin(int cpom)
{
    switch (cpom) {
    case 0: case 6: case 9: return QStringLiteral("0");
    case 1: return QStringLiteral("1");
    case 2: return QStringLiteral("3");
    default: return QStringLiteral("?");
    }
}

// Reads the employee number from field 0 of POM and replaces its column DRUH, so POM has to have
// the layout made by novyPom. People missing in PRAC0 are left out; an empty POMM is no error.
WorkArea* vytvorPomm(DataSession& session)
{
    WorkArea* pom = session.area(QStringLiteral("POM"));
    WorkArea* prac0 = session.area(QStringLiteral("PRAC0"));
    WorkArea* vyplaty = session.area(QStringLiteral("VYPLATY"));
    if (!pom || !prac0 || !vyplaty) {
        session.setError(QStringLiteral("Není otevřen POM, PRAC0 nebo VYPLATY"));
        return nullptr;
    }
    bool ok = true;
    QHash<qint64, std::pair<Osoba, QString>> lide;
    {
        const QHash<qint64, Osoba> o = nactiLidi(*prac0, ok);
        for (auto it = o.cbegin(); it != o.cend(); ++it)
            lide.insert(it.key(), {it.value(), druhcin(it->cpom)});
    }
    QHash<qint64, Decimal> dny;
    {
        Table& t = vyplaty->table();
        const FieldSet f(t, {"DPRAC", "DSLM", "DDNU"});
        ok = ok && scanRows(t, [&](std::uint32_t, const RecordView& row) {
                 const int slm = int(row.integer(f[1]));
                 if (slm == 610 || slm == 611 || slm == 620 || slm == 621 || slm == 630)
                     dny[row.integer(f[0])] += row.num(f[2]);
             });
    }
    if (!ok) {
        session.setError(vyplaty->table().lastError());
        return nullptr;
    }
    if (session.area(QStringLiteral("POMM")) && !session.close(QStringLiteral("POMM")))
        return nullptr;
    // The new columns go after those of POM, so the first base fields have the same index in both
    // and are copied by number.
    QList<FieldDef> fields = pom->fields();
    fields << FieldDef{QStringLiteral("RC"), 'C', 11, 0} << FieldDef{QStringLiteral("JME"), 'C', 30, 0}
           << FieldDef{QStringLiteral("MVZ_ANO"), 'C', 1, 0} << FieldDef{QStringLiteral("OMLUV"), 'N', 3, 0}
           << FieldDef{QStringLiteral("VYLOUC"), 'N', 3, 0};
    WorkArea* pomm = session.createCursor(QStringLiteral("POMM"), fields);
    if (!pomm)
        return nullptr;
    const int base = int(pom->fields().size());
    const int druh = pomm->fieldIndex(u"DRUH");
    Table& t = pomm->table();
    RecordBuilder b(t);
    const qint64 at = pom->recno();
    for (bool on = pom->goTop(); on && !pom->eof(); on = pom->skip()) {
        const qint64 ccis = pom->value(0).value_or(Value(Decimal())).number().toInt64();
        const auto o = lide.constFind(ccis);
        // Kinds without a code on the form are neither shown nor printed.
        if (o == lide.cend() || o->second == u"?")
            continue;
        b.start();
        for (int c = 0; c < base; ++c)
            b.set(c, pom->value(c).value_or(Value()));
        // Has to follow the copying, which has just put POM's own DRUH into this field.
        b.set(druh, Value(o->second));
        b.set(base, Value(o->first.rc));
        b.set(base + 1, Value(o->first.jmeno));
        b.set(base + 2, Value(o->first.mvz_ano));
        // value() gives zero for someone without such days. OMLUV and VYLOUC both receive the same
        // number.
        const Decimal d = dny.value(ccis);
        b.setNumber(base + 3, d);
        b.setNumber(base + 4, d);
        if (!b.append()) {
            session.setError(t.lastError());
            return nullptr;
        }
    }
    if (at > 0)
        pom->go(at);
    if (!t.flush()) {
        session.setError(t.lastError());
        return nullptr;
    }
    pomm->goTop();
    return pomm;
}

// PPOM has the structure and rows of POMM and its own order by name, so POMM needs no tag. It does
// not follow later changes in POMM; the call has to be repeated, and it closes the earlier PPOM
// first.
WorkArea* vytvorPpom(DataSession& session)
{
    WorkArea* pomm = session.area(QStringLiteral("POMM"));
    if (!pomm) {
        session.setError(QStringLiteral("Není otevřen POMM"));
        return nullptr;
    }
    if (session.area(QStringLiteral("PPOM")) && !session.close(QStringLiteral("PPOM")))
        return nullptr;
    WorkArea* ppom = session.createCursor(QStringLiteral("PPOM"), pomm->fields());
    if (!ppom)
        return nullptr;
    Table& t = ppom->table();
    RecordBuilder b(t);
    const int n = int(pomm->fields().size());
    for (bool on = pomm->goTop(); on && !pomm->eof(); on = pomm->skip()) {
        b.start();
        for (int c = 0; c < n; ++c)
            b.set(c, pomm->value(c).value_or(Value()));
        if (!b.append()) {
            session.setError(t.lastError());
            return nullptr;
        }
    }
    if (!t.flush() || !t.createTag({QStringLiteral("JME"), QStringLiteral("JME"), QString(), false, false})
        || !ppom->setOrder(QStringLiteral("JME"))) {
        session.setError(t.lastError());
        return nullptr;
    }
    ppom->goTop();
    return ppom;
}

namespace detail {

// The field numbers are a contract with the callers: PRAC is 0, sloupce follow from 1, then JMENO,
// DRUH and more. sp_souhrn.cpp passes 16 names, so its JMENO is field 17. An open POM is closed
// first, whatever its columns.
WorkArea* novyPom(DataSession& session, std::span<const char* const> sloupce, const QList<FieldDef>& more)
{
    if (session.area(QStringLiteral("POM")) && !session.close(QStringLiteral("POM")))
        return nullptr;
    QList<FieldDef> fields{{QStringLiteral("PRAC"), 'N', 10, 0}};
    for (const char* name : sloupce)
        fields.push_back({QString::fromLatin1(name), 'N', qstrcmp(name, "CASTKA_SP") == 0 ? 14 : 12, 2});
    fields.push_back({QStringLiteral("JMENO"), 'C', 30, 0});
    fields.push_back({QStringLiteral("DRUH"), 'C', 1, 0});
    fields += more;
    return session.createCursor(QStringLiteral("POM"), fields);
}

}  // namespace detail

}  // namespace dufo::cssz
