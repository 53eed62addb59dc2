/*
 * Sums one period's VYPLATY rows into one row of amounts per employee, writes the rows to the
 * cursor POM and keeps the company totals apart in SpSouhrn. vytvorSouhrn seeds the rows from
 * PRAC0, adds the components, derives the totals and then fills POM. tiskSouhrnu calls it for the
 * panel, publishes the totals as report variables and passes POM to detail::tiskSeznamu, which
 * prints and closes it. The work area name POM is also what sum_s480 reads, but there it expects
 * the columns DPRAC, DSLM and DCASTKA.
 */
#include "cssz/overviews/sp_souhrn.h"

#include "cssz/overviews/sp_clen.h"
#include "cssz/overviews/sp_stare.h"

#include "outputs/panel/tiskv.h"
#include "payroll/compute/rates.h"
#include "platform/expr/context.h"
#include "platform/report/context.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "routines/calendar.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <QHash>

#include <array>
#include <map>

namespace dufo::cssz {

namespace {

// The amount columns of POM, in their order.
enum Sloupec {
    // The value is the index into a Radek and, plus one, the field number in POM, where field 0 is
    // PRAC: Hruba is field 1, Castka_sp field 16. kSloupcu is the count and has to stay last;
    // kNazvy is matched by position alone.
    Hruba, Zakls, Zakls_z, Zaklsp_sp, Zakls_iv, Zakl_65_sp, Spn, Spm, Spno, Spmo, Nd, Nahr_dpn, Izolacka, Sleva_sp,
    Slv_65_sp, Castka_sp, kSloupcu
};
const char* const kNazvy[kSloupcu] = {"HRUBA", "ZAKLS", "ZAKLS_Z", "ZAKLSP_SP", "ZAKLS_IV", "ZAKL_65_SP",
                                      "SPN",   "SPM",   "SPNO",    "SPMO",      "ND",       "NAHR_DPN",
                                      "IZOLACKA", "SLEVA_SP", "SLV_65_SP", "CASTKA_SP"};

using Radek = std::array<Decimal, kSloupcu>;

struct Osoba {
    QString jmeno;
    bool zachranar = false, iv = false, sleva_zam = false, sleva_duch = false;
};

// Component -> column and sign; the base (497) apart.
std::optional<std::pair<Sloupec, int>> sloupec(int slm, bool y2025)
{
    // Some components are booked with a minus: 790 of 300 and 890 of 100 leave 200 in Spno. The
    // pair 794 and 894 works the other way round, 894 adding to Nd and 794 taking away.
    switch (slm) {
    case 400: return std::pair{Hruba, 1};
    case 500: return std::pair{Spn, 1};
    case 501: return std::pair{Sleva_sp, 1};
    case 550: return std::pair{Spm, 1};
    case 551: return y2025 ? std::optional(std::pair{Slv_65_sp, 1}) : std::nullopt;
    case 555: return std::pair{Castka_sp, 1};
    case 790: return std::pair{Spno, 1};
    case 890: return std::pair{Spno, -1};
    case 795: return std::pair{Spmo, 1};
    case 895: return std::pair{Spmo, -1};
    case 610: case 611: case 620: case 621: case 630: case 894: return std::pair{Nd, 1};
    case 794: return std::pair{Nd, -1};
    case 641: return std::pair{Nahr_dpn, 1};
    case 651: return std::pair{Izolacka, 1};
    default: return std::nullopt;
    }
}

}  // namespace

void SpSouhrn::publish(expr::Variables& v, int rok) const
{
    const auto set = [&v](const char* name, const Decimal& d) { v.set(QString::fromLatin1(name), Value(d)); };
    set("suma_zakl", suma_zakl);
    set("suma_zakl1", suma_zakl);
    set("suma_zakl_z", suma_zakl_z);
    set("suma_spno", suma_spno);
    set("suma_poj", suma_poj);
    set("suma_poj_z", suma_poj_z);
    set("suma_sl", suma_sl);
    set("sum_snizpoj", sum_snizpoj);
    v.set(QStringLiteral("sp_snizeni"), Value(sp_snizeni));
    // 0 without a row of SLEVY_SP, so that a layout may always name it.
    set("sp_snizvz", sp_snizvz);
    if (rok >= 2025) {
        set("suma_zakl_iv", suma_zakl_iv);
        set("suma_poj_iv", suma_poj_iv);
        set("sum_65_sl", sum_65_sl);
        set("sum_65_z", sum_65_z);
    }
}

WorkArea* vytvorSouhrn(DataSession& session, int obdobi, bool a_tridit, SpSouhrn& out)
{
    WorkArea* vyplaty = session.area(QStringLiteral("VYPLATY"));
    WorkArea* prac0 = session.area(QStringLiteral("PRAC0"));
    if (!vyplaty || !prac0) {
        session.setError(QStringLiteral("Není otevřen %1").arg(vyplaty ? QStringLiteral("PRAC0") : QStringLiteral("VYPLATY")));
        return nullptr;
    }
    const bool y2025 = obdobi / 100 >= 2025;
    const rates::Rates& r = rates::at(obdobi);
    const QDate od = datum1(obdobi), doo = period::lastDay(obdobi);

    QHash<qint64, Osoba> lide;
    std::map<qint64, Radek> radky;
    {
        Table& t = prac0->table();
        const FieldSet f(t, {"CCIS", "CPRI", "CJME", "CPZACHSP", "CPSP_IV", "CPZAMSLSP", "CPDUCHSLSP", "AGENTURA",
                             "CPOM", "CVYR", "CDATZ", "CDATK"});
        lide.reserve(int(t.recordCount()));
        const bool read = scanRows(t, [&](std::uint32_t, const RecordView& row) {
            const qint64 ccis = row.integer(f[0]);
            Osoba o;
            o.jmeno = row.text(f[1]).trimmed() + u' ' + row.text(f[2]).trimmed();
            o.zachranar = row.logical(f[3]);
            o.iv = row.logical(f[4]);
            o.sleva_zam = row.logical(f[5]);
            o.sleva_duch = row.logical(f[6]);
            lide.insert(ccis, o);
            const EmployeeDates dates{int(row.integer(f[8])), row.logical(f[9]), row.date(f[10]), row.date(f[11])};
            // Someone employed between od and doo gets a zero row even without a payment. A row
            // flagged AGENTURA gets none here, but still gets one below once it has a non-zero
            // amount.
            if (!row.logical(f[7]) && podminka(dates, od, doo))
                radky.try_emplace(ccis);
        });
        if (!read) {
            session.setError(t.lastError());
            return nullptr;
        }
    }
    {
        Table& t = vyplaty->table();
        const FieldSet f(t, {"DPRAC", "DSLM", "DCASTKA"});
        const bool read = scanRows(t, [&](std::uint32_t, const RecordView& row) {
            const Decimal castka = row.num(f[2]);
            // Leaves before radky[ccis] is touched, because operator[] inserts: a zero amount must
            // not put a person on the list.
            if (castka.isZero())
                return;
            const int slm = int(row.integer(f[1]));
            const qint64 ccis = row.integer(f[0]);
            if (slm == 497) {
                Radek& rd = radky[ccis];
                rd[Zakls] += castka;
                const auto o = lide.constFind(ccis);
                // Without a PRAC0 row the flags are unknown; the amount stays in Zakls alone and
                // so bears the basic rate in the totals.
                if (o == lide.cend())
                    return;
                if (y2025) {
                    // Zakls already holds the amount, so these columns are parts of it, not
                    // additions. The switch picks one category, so that the subtraction in
                    // suma_poj takes each base off once at most.
                    switch (rates::employerSocialRate(o->zachranar, o->iv, r)) {
                    case rates::EmployerSocialRate::Rescuer: rd[Zakls_z] += castka; break;
                    case rates::EmployerSocialRate::RiskyWork: rd[Zakls_iv] += castka; break;
                    case rates::EmployerSocialRate::Basic: break;
                    }
                    if (o->sleva_duch)
                        rd[Zakl_65_sp] += castka;
                } else if (o->zachranar) {
                    rd[Zakls_z] += castka;
                }
                if (o->sleva_zam)
                    rd[Zaklsp_sp] += castka;
                return;
            }
            if (const auto s = sloupec(slm, y2025))
                radky[ccis][s->first] += s->second > 0 ? castka : -castka;
        });
        if (!read) {
            session.setError(t.lastError());
            return nullptr;
        }
    }

    // Reset only after both scans succeeded; an earlier failure leaves the caller's totals as they
    // were.
    out = SpSouhrn{};
    Decimal zaklSleva;
    for (const auto& [_, rd] : radky) {
        out.suma_zakl += rd[Zakls];
        out.suma_zakl_z += rd[Zakls_z];
        out.suma_zakl_iv += rd[Zakls_iv];
        out.suma_spno += rd[Spno];
        zaklSleva += rd[Zaklsp_sp];
        out.sum_65_sl += rd[Slv_65_sp];
        out.sum_65_z += rd[Zakl_65_sp];
    }
    // Rounding up happens once on the company's sum, not per employee. With bases of 100000, of
    // which 20000 in Zakls_z and 10000 in Zakls_iv, the basic rate applies to 70000. suma_spno is
    // added after the rounding and keeps its own decimals.
    out.suma_poj = ((out.suma_zakl - out.suma_zakl_z - out.suma_zakl_iv) * r.socialEmployer).ceil(0) + out.suma_spno;
    out.suma_poj_z = (out.suma_zakl_z * r.rescuerRate()).ceil(0);
    out.suma_poj_iv = (out.suma_zakl_iv * r.riskyWorkRate()).ceil(0);
    out.suma_sl = (zaklSleva * r.socialEmployerDiscount).ceil(0);
    // A row with a base of zero still counts as a value and sets sp_snizeni; a missing table or
    // row leaves it false.
    if (const std::optional<Decimal> snizvz = snizenyZaklad(session, obdobi)) {
        out.sp_snizeni = true;
        out.sp_snizvz = *snizvz;
        out.sum_snizpoj = (out.sp_snizvz * r.socialEmployer).ceil(0);
    }

    WorkArea* pom = detail::novyPom(session, kNazvy, {});
    if (!pom)
        return nullptr;
    Table& t = pom->table();
    RecordBuilder b(t);
    for (const auto& [ccis, rd] : radky) {
        b.start();
        b.setNumber(0, Decimal(ccis));
        for (int c = 0; c < kSloupcu; ++c)
            b.setNumber(c + 1, rd[std::size_t(c)]);
        // The cut to 30 characters matches the width of JMENO in novyPom. An employee not in PRAC0
        // is listed without a name.
        if (const auto o = lide.constFind(ccis); o != lide.cend())
            b.set(kSloupcu + 1, Value(o->jmeno.left(30)));
        if (!b.append()) {
            session.setError(t.lastError());
            return nullptr;
        }
    }
    // DRUH is not filled here, so the second part decides the order. STR pads the number to ten
    // places, which puts 9 before 10 although the key is text.
    const QString klic = a_tridit ? QStringLiteral("DRUH+JMENO") : QStringLiteral("DRUH+STR(PRAC,10)");
    if (!t.flush() || !t.createTag({QStringLiteral("PORADI"), klic, QString(), false, false})
        || !pom->setOrder(QStringLiteral("PORADI"))) {
        session.setError(t.lastError());
        return nullptr;
    }
    pom->goTop();
    session.select(pom->slot());
    return pom;
}

bool tiskSouhrnu(outputs::tiskv& panel, int rok)
{
    AppState& app = panel.app;
    registerSumS480(*app.vq);
    const std::optional<CompanySettings> dod =
        panel.session.area(QStringLiteral("DOD")) ? std::optional(CompanySettings::read(*panel.session.area(QStringLiteral("DOD"))))
                                                   : std::nullopt;
    SpSouhrn s;
    WorkArea* pom = vytvorSouhrn(panel.session, panel.obdobi, dod && dod->a_tridit, s);
    if (!pom) {
        app.vq->chyba(0, panel.session.lastError(), QStringLiteral("TISKV"));
        return false;
    }
    auto vars = panel.variables();
    s.publish(*vars, rok);
    // The year's last two digits pick the layout: 2024 gives R2SOUHRN24.
    return detail::tiskSeznamu(panel, *pom, QStringLiteral("R2SOUHRN%1").arg(rok % 100), vars);
}

namespace detail {

bool tiskSeznamu(outputs::tiskv& panel, WorkArea& pom, const QString& layout, const std::shared_ptr<expr::Variables>& vars)
{
    AppState& app = panel.app;
    WorkArea* prac0 = panel.session.area(QStringLiteral("PRAC0"));
    // PRAC0 has to be ordered by CCIS before the relation is set, as the value of PRAC is looked
    // up through that order. If the order cannot be set, the list prints without the relation.
    if (prac0 && prac0->setOrder(QStringLiteral("CCIS")))
        pom.setRelation(QStringLiteral("PRAC"), *prac0);
    bool printed = false;
    {
        outputs::tiskv::InSession in(panel);
        panel.session.select(pom.slot());
        printed = print::tiskw(app, layout, {vars, nullptr});
    }
    pom.clearRelations();
    // closeReported stands first in the condition, so POM is closed even when printing failed; the
    // result is true only if both worked.
    return app.vq->closeReported(panel.session, QStringLiteral("POM"), QStringLiteral("TISKV")) && printed;
}

}  // namespace detail

Decimal sum_s480(DataSession& session, qint64 ccis)
{
    WorkArea* pom = session.area(QStringLiteral("POM"));
    if (!pom)
        return 0;
    WorkArea* selected = session.current();
    const int before = selected ? selected->slot() : 0;
    Table& t = pom->table();
    const FieldSet f(t, {"DPRAC", "DSLM", "DCASTKA"});
    struct Row {
        qint64 slm;
        Decimal castka;
    };
    // The matching rows are held in memory, so the sum below does not depend on whether the copy
    // POM_S480 could be created.
    std::vector<Row> rows;
    scanRows(t, [&](std::uint32_t, const RecordView& row) {
        if (row.integer(f[0]) == ccis)
            rows.push_back({row.integer(f[1]), row.num(f[2])});
    });
    if (session.area(QStringLiteral("POM_S480")))
        static_cast<void>(session.close(QStringLiteral("POM_S480")));
    Decimal sum;
    if (WorkArea* copy = session.createCursor(QStringLiteral("POM_S480"), {{QStringLiteral("DPRAC"), 'N', 10, 0},
                                                                           {QStringLiteral("DSLM"), 'N', 3, 0},
                                                                           {QStringLiteral("DCASTKA"), 'N', 12, 2}})) {
        RecordBuilder b(copy->table());
        for (const Row& r : rows) {
            b.start();
            b.setNumber(0, Decimal(ccis));
            b.setNumber(1, Decimal(r.slm));
            b.setNumber(2, r.castka);
            b.append();
        }
        static_cast<void>(copy->table().flush());
    }
    // Components 400 of 30000, 500 of 7440 and 510 of 2700 give 40140; other rows are copied but
    // not summed.
    for (const Row& r : rows)
        if (r.slm == 400 || r.slm == 500 || r.slm == 510)
            sum += r.castka;
    if (before > 0)
        session.select(before);
    return sum;
}

void registerSumS480(vq_proc& vq)
{
    static vq_proc* registered = nullptr;
    static bool done = false;
    // Renewed on each call while the function itself is registered once: the lambda captures
    // nothing and reads this static, so it follows the last vq passed in. That object is not owned
    // here and has to live as long as the function can be called.
    registered = &vq;
    if (done)
        return;
    done = true;
    report::registerReportFunction(QStringLiteral("SUM_S480"), 1, 1,
                                   [](std::span<const Value> args, expr::Context&, QString&) -> Value {
                                       if (!registered || !args[0].isNumeric())
                                           return Value(Decimal(0));
                                       return Value(sum_s480(registered->session(), args[0].number().toInt64()));
                                   });
}

}  // namespace dufo::cssz
