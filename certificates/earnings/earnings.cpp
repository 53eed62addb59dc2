/*
 * Works out the figures of four certificates for the employee chosen in the hub and either prints
 * them or hands them to a dialog. The two range certificates share one start and one printing
 * step: a work area holds the rows, a set of named variables holds the single values, and both go
 * to the layout. The labour-office and garnishment confirmations stop at a filled structure. The
 * functions share the record positions of the session's areas and the one payroll object, which a
 * net-pay calculation reloads, so rows are sought again before they are relied on.
 */
#include "certificates/earnings/earnings.h"

#include "cssz/cssz.h"
#include "payroll/averages/averages_tables.h"
#include "payroll/tables/prac_tables.h"
#include "payroll/tables/table_rows.h"
#include "platform/expr/context.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/dates.h"
#include "routines/calendar.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <algorithm>
#include <map>
#include <vector>

namespace dufo::certificates {

namespace {

// These readers put a default in place of a field that yields no value, here 0, so callers need no
// check of their own.
Decimal num(WorkArea& a, QStringView field) { return a.value(field).value_or(Value(0)).number(); }
QDate date(WorkArea& a, QStringView field) { return a.value(field).value_or(Value()).date(); }
QString text(WorkArea& a, QStringView field) { return a.value(field).value_or(Value()).text(); }

// The employee's row of PRAC made current; false when the employee is not there.
WorkArea* seekEmployee(DataSession& session, qint64 employee)
{
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    if (!prac)
        return nullptr;
    // The seek below looks the number up in the current order, so PRAC must be ordered by CCIS.
    // The order is left that way afterwards.
    if (prac->order() != QStringLiteral("CCIS"))
        prac->setOrder(QStringLiteral("CCIS"));
    return prac->seek(Value(Decimal(employee))) ? prac : nullptr;
}

// Reads DOBDZ from the first row of DOD and leaves DOD there. Gives 0 when DOD is not open.
int currentPeriod(DataSession& session)
{
    WorkArea* dod = session.area(QStringLiteral("DOD"));
    if (!dod)
        return 0;
    dod->goTop();
    return int(num(*dod, u"DOBDZ").toInt64());
}

// Steps 1 and 2 of both range certificates: the wait window, the range, the employee and the
// hours per working day. False, the wait window cleared, when the employee is not there.
bool rozsahZacatek(HubState& hub, RozsahVydelku& r)
{
    // On success the wait window stays up through the calculation, and printOver takes it down
    // just before printing.
    hub.app.vq->wait(QStringLiteral("Připravuji data ..."));
    r.qood = hub.obd1;
    r.qodo = hub.obd2;
    r.qprac = hub.cprac;
    WorkArea* prac = seekEmployee(hub.session, hub.cprac);
    if (!prac) {
        hub.app.vq->stop(QStringLiteral("Nenalezen pracovník."), hub.app.msgcap);
        hub.app.vq->wait(QString());
        return false;
    }
    r.qhodd = num(*prac, u"CHODD");
    // Only a message: the function still returns true, and the value goes on into the monthly
    // gross.
    if (r.qhodd <= Decimal(0))
        hub.app.vq->stop(QStringLiteral("Nezadán počet hodin / den."), hub.app.msgcap);
    return true;
}

// The employee's row of PRAC and the area made current, then the layout printed.
bool printOver(HubState& hub, WorkArea& area, const QString& layout, std::shared_ptr<expr::Variables> vars)
{
    // The calculations before this may have moved PRAC, so the employee is sought again. The area
    // with the rows is selected after that, which leaves it as the current one for the layout.
    seekEmployee(hub.session, hub.cprac);
    area.goTop();
    hub.session.select(area.slot());
    hub.app.vq->wait(QString());
    return print::tiskw(hub.app, layout, {std::move(vars), nullptr});
}

}  // namespace

// 4348 with three decimals, that is 4.348.
Decimal prum_mes() { return Decimal::fromMantissa(4348, 3); }

// Replaces whatever employee the payroll object held. S600 is rounded before S596 is taken off, so
// 25432.60 and 1267 give 25433 - 1267 = 24166.
Decimal mesicni_cista(PracTables& prac, qint64 employee, const Decimal& hruba)
{
    prac.nacti(employee, QStringLiteral("PRAC"));
    prac.vypocetPotvrzeni(hruba);
    return prac.S600.round(0) - prac.S596;
}

// The prefix is joined as it stands and must bring its own trailing space. A range of one period
// shows that period on both sides of the dash.
QString rozsahObdobi(const QString& prefix, int od, int do_)
{
    const auto one = [](int p) { return pmonth(period::month(p)) + QLatin1Char(' ') + QString::number(period::year(p)); };
    return prefix + one(od) + QStringLiteral(" - ") + one(do_);
}

// --- the average monthly earnings

std::shared_ptr<expr::Variables> RozsahVydelku::variables() const
{
    // Each call builds a new set. The strings are the names under which a layout gets the values,
    // so a renamed member must keep its string here.
    auto v = std::make_shared<expr::Variables>();
    v->set(QStringLiteral("qood"), Value(qood));
    v->set(QStringLiteral("qodo"), Value(qodo));
    v->set(QStringLiteral("qprac"), Value(Decimal(qprac)));
    v->set(QStringLiteral("qhodd"), Value(qhodd));
    v->set(QStringLiteral("qobdobi"), Value(qobdobi));
    return v;
}

std::shared_ptr<expr::Variables> PrumernyVydelek::variables() const
{
    // Starts from the base's set and adds to it. The method is not virtual: called through a
    // RozsahVydelku it would leave out the four values below.
    std::shared_ptr<expr::Variables> v = RozsahVydelku::variables();
    v->set(QStringLiteral("lnPrumer"), Value(lnPrumer));
    v->set(QStringLiteral("prum_mes"), Value(prum_mes()));
    v->set(QStringLiteral("mes_hruba"), Value(mes_hruba));
    v->set(QStringLiteral("mes_cista"), Value(mes_cista));
    return v;
}

std::optional<PrumernyVydelek> prumernyVydelek(HubState& hub)
{
    PrumernyVydelek r;
    if (!rozsahZacatek(hub, r))
        return std::nullopt;
    // The order matters: the monthly gross is built from this hourly average and the hours per
    // day, and the net from that gross.
    r.lnPrumer = hodinovy_prumer(hub.prac, r.qprac, r.qood, r.qodo);
    r.mes_hruba = onz::mesicniHruba(r.lnPrumer, r.qhodd);
    r.mes_cista = mesicni_cista(hub.prac, r.qprac, r.mes_hruba);
    r.qobdobi = rozsahObdobi(QStringLiteral("Rozhodné období: "), r.qood, r.qodo);
    return r;
}

bool prumerny_vydelek(HubState& hub)
{
    // The area is looked up only after the calculation has succeeded; without a result or without
    // VYPOC_PRUM nothing is printed.
    const std::optional<PrumernyVydelek> r = prumernyVydelek(hub);
    WorkArea* months = r ? hub.session.area(QStringLiteral("VYPOC_PRUM")) : nullptr;
    if (!months)
        return false;
    return printOver(hub, *months, QStringLiteral("r2potvrz"), r->variables());
}

// --- the earnings of each period

WorkArea* curr_rd1(DataSession& session, qint64 employee, int od, int do_)
{
    struct Sums {
        Decimal hodiny, hruba, cista;
    };
    // The map holds each period once and in ascending order. Periods without stored rows do not
    // appear in the result.
    std::map<int, Sums> byPeriod;
    if (WorkArea* rokdata = session.area(QStringLiteral("ROKDATA"))) {
        Table& t = rokdata->table();
        const int fObd = rokdata->fieldIndex(u"DOBD"), fSlm = rokdata->fieldIndex(u"DSLM");
        const int fHod = rokdata->fieldIndex(u"DHOD"), fKc = rokdata->fieldIndex(u"DCASTKA");
        scanRowsOf(t, u"DPRAC", employee, [&](std::uint32_t, const RecordView& row) {
            const int p = int(row.integer(fObd));
            // Both ends of the range are included.
            if (p < od || p > do_)
                return;
            // The entry is made before the component is looked at, so a period that has only other
            // components still gets a row of zeros.
            Sums& s = byPeriod[p];
            // Hours come from component -5, the gross from 400 and the net from 600. Several rows
            // of one component in a period add up: two rows of 400 with 30000 and 5000 give a
            // gross of 35000.
            switch (row.integer(fSlm)) {
            case -5: s.hodiny += row.num(fHod); break;
            case 400: s.hruba += row.num(fKc); break;
            case 600: s.cista += row.num(fKc); break;
            default: break;
            }
        });
    }
    // The cursor is made even when ROKDATA is not open or has no matching row, so the result is
    // then an empty area; null means that the cursor could not be created.
    WorkArea* out = session.createCursor(QStringLiteral("CURR_RD1"), {{QStringLiteral("OBDOBI"), 'N', 6, 0},
                                                                      {QStringLiteral("HODINY"), 'N', 10, 2},
                                                                      {QStringLiteral("HRUBA"), 'N', 12, 2},
                                                                      {QStringLiteral("CISTA"), 'N', 12, 2}});
    if (!out)
        return nullptr;
    for (const auto& [p, s] : byPeriod)
        out->append({{0, Value(Decimal(p))}, {1, Value(s.hodiny)}, {2, Value(s.hruba)}, {3, Value(s.cista)}});
    out->table().createTag({QStringLiteral("OBDOBI"), QStringLiteral("OBDOBI"), {}, false, false});
    out->setOrder(QStringLiteral("OBDOBI"));
    out->goTop();
    return out;
}

std::optional<CistyVydelek> cistyVydelek(HubState& hub)
{
    CistyVydelek r;
    if (!rozsahZacatek(hub, r))
        return std::nullopt;
    // The returned area is only tested here; cisty_vydelek finds it again by its name CURR_RD1.
    if (!curr_rd1(hub.session, r.qprac, r.qood, r.qodo))
        return std::nullopt;
    hub.prac.nacti(r.qprac, QStringLiteral("PRAC"));
    r.qobdobi = rozsahObdobi(QStringLiteral("Za období: "), r.qood, r.qodo);
    return r;
}

bool cisty_vydelek(HubState& hub)
{
    const std::optional<CistyVydelek> r = cistyVydelek(hub);
    WorkArea* rows = r ? hub.session.area(QStringLiteral("CURR_RD1")) : nullptr;
    if (!rows)
        return false;
    return printOver(hub, *rows, QStringLiteral("r3potvrz"), r->variables());
}

// --- the labour-office confirmation

int obdobiKonce(const QDate& cdatk, int dobdz)
{
    if (!cdatk.isValid())
        return dobdz;
    // With the current period 202503, an end on 15 February 2025 gives 202502, while an end in
    // June 2025 is held at 202503.
    return std::min(obdobi(cdatk), dobdz);
}

QString ctvrtletniPrumer(int period)
{
    const int month = period % 100;
    // Period 202505 has month 5, and (5 - 1) / 3 + 1 = 2 gives CPRUH2. Month 13 and month 0, as in
    // a period of 0, fall to the first quarter.
    const int quarter = month >= 13 || month < 1 ? 1 : (month - 1) / 3 + 1;
    return QStringLiteral("CPRUH%1").arg(quarter);
}

std::shared_ptr<expr::Variables> UpValues::variables() const
{
    auto v = std::make_shared<expr::Variables>();
    // Three short helpers, for numbers, texts and dates; whole numbers are turned into Decimal
    // first so that they arrive as the same kind of value.
    const auto n = [&](const char* name, const Decimal& d) { v->set(QString::fromLatin1(name), Value(d)); };
    const auto t = [&](const char* name, const QString& s) { v->set(QString::fromLatin1(name), Value(s)); };
    const auto d = [&](const char* name, const QDate& x) { v->set(QString::fromLatin1(name), Value(x)); };
    n("qcislo", Decimal(qcislo));
    d("pdatod", pdatod);
    d("pdatdo", pdatdo);
    n("up_verze", Decimal(up_verze));
    n("lnPomer", lnPomer);
    n("lnOdstupne", lnOdstupne);
    n("lnBylo", lnBylo);
    n("lnUkonc", lnUkonc);
    t("lcDuvod", lcDuvod);
    t("lcExekuce1", lcExekuce1);
    t("lcExekuce2", lcExekuce2);
    n("lnVyplaceno", lnVyplaceno);
    n("lnNasobek", lnNasobek);
    d("ldD1_od", ldD1_od);
    d("ldD1_do", ldD1_do);
    d("ldD2_od", ldD2_od);
    d("ldD2_do", ldD2_do);
    d("ldD3_od", ldD3_od);
    d("ldD3_do", ldD3_do);
    d("ldD4_od", ldD4_od);
    d("ldD4_do", ldD4_do);
    n("hprum", hprum);
    // Calls the free function, as the structure has no member of that name.
    n("prum_mes", prum_mes());
    n("mes_hruba", mes_hruba);
    n("mes_cista", mes_cista);
    n("lnObdK", Decimal(lnObdK));
    n("qhodd", qhodd);
    d("ppdatum", ppdatum);
    return v;
}

std::optional<UpValues> upHodnoty(HubState& hub, int verze)
{
    if (hub.cprac == 0) {
        // The callback may be unset, and calling an empty std::function throws.
        if (hub.focusEmployee)
            hub.focusEmployee();
        hub.app.vq->stop(QStringLiteral("Nejprve vyberte pracovníka (např. dvojklikem myši)."), hub.app.msgcap);
        return std::nullopt;
    }
    WorkArea* prac = seekEmployee(hub.session, hub.cprac);
    if (!prac)
        return std::nullopt;
    UpValues u;
    u.qcislo = hub.cprac;
    u.up_verze = verze;
    u.pdatod = date(*prac, u"CDATZ");
    const QDate cdatk = date(*prac, u"CDATK");
    // The closing date is the end of employment if there is one, else the application's date, else
    // today.
    u.pdatdo = cdatk.isValid() ? cdatk : (hub.app.datum.isValid() ? hub.app.datum : QDate::currentDate());
    const qint64 cpom = num(*prac, u"CPOM").toInt64();
    // Values 2 and 3 of CPOM are kept and everything else becomes 1, so 0 gives 1.
    u.lnPomer = Decimal(cpom == 2 ? 2 : cpom == 3 ? 3 : 1);
    // Uses the end date itself and not pdatdo, so an employee without an end date gets the current
    // period whatever date was filled in above.
    u.lnObdK = obdobiKonce(cdatk, currentPeriod(hub.session));
    // The average is taken from the quarter of that period: 202502 reads CPRUH1.
    u.hprum = num(*prac, ctvrtletniPrumer(u.lnObdK));
    const Decimal chodd = num(*prac, u"CHODD");
    // Zero hours become 8 without a message, unlike in the range certificates, which show one and
    // go on with the zero.
    u.qhodd = chodd.isZero() ? Decimal(8) : chodd;
    u.mes_hruba = onz::mesicniHruba(u.hprum, u.qhodd);
    u.mes_cista = mesicni_cista(hub.prac, u.qcislo, u.mes_hruba);
    u.ppdatum = hub.app.ddatum;
    // Makes the chosen employee's row current again, wherever the payroll calculation left PRAC.
    seekEmployee(hub.session, hub.cprac);
    return u;
}

// --- the garnishment confirmation

Nezabavitelna nezabavitelna(const Decimal& ex_zm, const Decimal& ex_nnb, int dobdz, int poc_osob)
{
    const Decimal s = ex_zm + ex_nnb;
    Nezabavitelna n;
    // Periods 202007 to 202212 take three quarters of the sum and a third of that per dependant;
    // earlier and later ones take two thirds and a quarter. With a sum of 15003 and one dependant,
    // 202101 gives 11252.25 + 3750.75 = 15003, and 202503 gives 10002 + 2500.50 = 12502.50, raised
    // to 12503.
    if (dobdz >= 202007 && dobdz < 202301) {
        n.a = (s * Decimal(3)).divide(Decimal(4), 2);
        n.b = n.a.divide(Decimal(3), 2);
    } else {
        n.a = (s * Decimal(2)).divide(Decimal(3), 2);
        // B is taken from A already brought to two decimals, not from the sum.
        n.b = n.a.divide(Decimal(4), 2);
    }
    n.celkem = (n.a + Decimal(poc_osob) * n.b).ceil(0);
    return n;
}

// Subtracting 89 steps from January to the December before: 202501 - 89 = 202412. Other months
// only lose 1.
int predchoziObdobi(int period) { return period % 100 == 1 ? period - 89 : period - 1; }

std::shared_ptr<expr::Variables> CsszValues::variables() const
{
    auto v = std::make_shared<expr::Variables>();
    v->set(QStringLiteral("pom_obd_cssz"), Value(pom_obd_cssz));
    v->set(QStringLiteral("qcastka"), Value(qcastka));
    v->set(QStringLiteral("qnezabav"), Value(qnezabav));
    v->set(QStringLiteral("pom_mes"), Value(pom_mes));
    v->set(QStringLiteral("pom_rok"), Value(pom_rok));
    v->set(QStringLiteral("pom_upl"), Value(pom_upl));
    v->set(QStringLiteral("pom_zach"), Value(pom_zach));
    v->set(QStringLiteral("pom_popis"), Value(pom_popis));
    return v;
}

namespace {

QString typText(qint64 typ)
{
    // The longest of these texts has 20 characters, the full width of TYP_E in POTV_CSSZ. An
    // unknown code gives an empty text.
    switch (typ) {
    case 0: return QStringLiteral("Výživné-běžné");
    case 1: return QStringLiteral("Výživné-jen doplatek");
    case 2: return QStringLiteral("Přednostní");
    case 3: return QStringLiteral("Nepřednostní");
    default: return QString();
    }
}

// One valid deduction of TRVDATA as the confirmation lists it.
struct Deduction {
    // deductionsOf fills the members by position, so their order here and the order of its list
    // must change together. Rows marked neplat are collected too and are left out later by
    // potvCssz.
    QString trv_id;
    qint64 dprac = 0;
    bool neplat = false, exekuce = false;
    qint64 typ = 0;
    Decimal vyz_bezne, vyz_nedopl, pohl_pocr, pohl_zbyt, dcastka, vs;
    QDate dat_dor;
    QString vydal, cislo_j, dsru;
};

std::vector<Deduction> deductionsOf(DataSession& session, qint64 employee)
{
    std::vector<Deduction> out;
    WorkArea* trv = session.area(QStringLiteral("TRVDATA"));
    if (!trv)
        return out;
    const auto f = [trv](const char16_t* name) { return trv->fieldIndex(QStringView(name)); };
    const int id = f(u"TRV_ID"), dprac = f(u"DPRAC"), neplat = f(u"NEPLAT"), exe = f(u"EXEKUCE"), typ = f(u"TRV_TYP"),
              vb = f(u"VYZ_BEZNE"), vn = f(u"VYZ_NEDOPL"), pp = f(u"POHL_POCR"), pz = f(u"POHL_ZBYT"), kc = f(u"DCASTKA"),
              dor = f(u"DAT_DOR"), vyd = f(u"VYDAL"), cj = f(u"CISLO_J"), sru = f(u"DSRU"), srv = f(u"DSRV");
    scanRowsOf(trv->table(), u"DPRAC", employee, [&](std::uint32_t, const RecordView& r) {
        // The texts are trimmed because TRV_ID is later compared with a trimmed id from ROKDATA;
        // padding would prevent a match. The variable symbol column vs comes from DSRV.
        out.push_back({r.text(id).trimmed(), r.integer(dprac), r.logical(neplat), r.logical(exe), r.integer(typ), r.num(vb),
                       r.num(vn), r.num(pp), r.num(pz), r.num(kc), r.num(srv), r.date(dor), r.text(vyd).trimmed(),
                       r.text(cj).trimmed(), r.text(sru).trimmed()});
    });
    return out;
}

}  // namespace

std::optional<CsszValues> potvCssz(HubState& hub)
{
    // The rows are filled by column number below, so a column added or moved here shifts those
    // numbers.
    WorkArea* out = hub.session.createCursor(
        QStringLiteral("POTV_CSSZ"),
        {{QStringLiteral("TRV_ID"), 'C', 11, 0},  {QStringLiteral("OBDOBI"), 'C', 6, 0},   {QStringLiteral("TYP_E"), 'C', 20, 0},
         {QStringLiteral("OPRAV"), 'C', 30, 0},   {QStringLiteral("ZBYVA"), 'N', 14, 2},   {QStringLiteral("CISLO_J"), 'C', 30, 0},
         {QStringLiteral("SRAZENO"), 'N', 14, 2}, {QStringLiteral("DORUCENO"), 'D', 8, 0}, {QStringLiteral("MOC"), 'C', 10, 0},
         {QStringLiteral("CASTKA"), 'N', 14, 2},  {QStringLiteral("UCET"), 'C', 20, 0},    {QStringLiteral("VS"), 'N', 15, 0}});
    if (!out)
        return std::nullopt;
    CsszValues v;
    const int dobdz = currentPeriod(hub.session);
    // Two periods are in play: the deductions come from the previous one, while pom_mes, pom_rok
    // and the non-garnishable amount use the current one. For 202503 that is 202502 against "03"
    // and "2025".
    const int predchozi = predchoziObdobi(dobdz);
    v.pom_obd_cssz = Decimal(predchozi);
    v.pom_mes = QStringLiteral("%1").arg(dobdz % 100, 2, 10, QLatin1Char('0'));
    v.pom_rok = QStringLiteral("%1").arg(dobdz / 100, 4, 10, QLatin1Char('0'));

    // Stays 0 when the employee is not in PRAC; the confirmation is still made.
    int poc_osob = 0;
    if (WorkArea* prac = seekEmployee(hub.session, hub.cprac))
        poc_osob = int(num(*prac, u"POC_OSOB").toInt64());
    WorkArea* dod = hub.session.area(QStringLiteral("DOD"));
    if (dod) {
        dod->goTop();
        v.qnezabav = nezabavitelna(num(*dod, u"EX_ZM"), num(*dod, u"EX_NNB"), dobdz, poc_osob).celkem;
    }

    const std::vector<Deduction> deductions = deductionsOf(hub.session, hub.cprac);
    const auto append = [&](const Deduction& t, const QString& trvId, const QString& obdobi, const Decimal& castka) {
        const Decimal zbyva = t.vyz_bezne + t.vyz_nedopl + t.pohl_zbyt;
        // The maintenance parts cancel out, which leaves POHL_POCR less POHL_ZBYT. With 3000
        // current maintenance, a claim of 50000 and 42000 left, zbyva is 45000 and srazeno 53000 -
        // 45000 = 8000.
        const Decimal srazeno = t.vyz_bezne + t.vyz_nedopl + t.pohl_pocr - zbyva;
        // Column 8, MOC, is not set. DSRU is cut to the 20 characters that UCET holds.
        out->append({{0, Value(trvId)},
                     {1, Value(obdobi)},
                     {2, Value(typText(t.typ))},
                     {3, Value(t.vydal)},
                     {4, Value(zbyva)},
                     {5, Value(t.cislo_j)},
                     {6, Value(srazeno)},
                     {7, Value(t.dat_dor)},
                     {9, Value(castka)},
                     {10, Value(t.dsru.left(20))},
                     {11, Value(t.vs)}});
    };
    // the deductions made in the period before the current one, in the order of their rows
    std::vector<QString> listed;
    if (WorkArea* rokdata = hub.session.area(QStringLiteral("ROKDATA"))) {
        const int fObd = rokdata->fieldIndex(u"DOBD"), fId = rokdata->fieldIndex(u"TRV_ID"), fKc = rokdata->fieldIndex(u"DCASTKA");
        const QString obdobi = QString::number(predchozi);
        scanRowsOf(rokdata->table(), u"DPRAC", hub.cprac, [&](std::uint32_t, const RecordView& r) {
            const QString id = r.text(fId).trimmed();
            // Rows without a TRV_ID belong to no deduction of TRVDATA and are passed over.
            if (int(r.integer(fObd)) != predchozi || id.isEmpty())
                return;
            for (const Deduction& t : deductions) {
                // A deduction with no claim and no maintenance at all is not listed, even if a row
                // was stored for it.
                if (t.trv_id != id || t.neplat || (t.pohl_pocr.isZero() && t.vyz_bezne.isZero() && t.vyz_nedopl.isZero()))
                    continue;
                append(t, id, obdobi, r.num(fKc));
                // The total counts only amounts stored for that period; the rows added by the
                // second pass stay out of it. Two stored rows with one id make two lines and both
                // count.
                v.qcastka += r.num(fKc);
                listed.push_back(id);
            }
        });
    }
    // the further garnishments with a claim, not deducted in that period
    for (const Deduction& t : deductions) {
        // This pass needs a claim in POHL_POCR, so a garnishment with maintenance amounts alone is
        // not added here.
        if (!t.exekuce || t.neplat || t.pohl_pocr.isZero())
            continue;
        // Keeps a garnishment already listed from the stored rows from appearing twice.
        if (std::find(listed.begin(), listed.end(), t.trv_id) != listed.end())
            continue;
        // The id and the period stay empty, as nothing was stored for it in that period; the
        // amount is the one set in TRVDATA.
        append(t, QString(), QString(), t.dcastka);
    }
    out->goTop();
    return v;
}

}  // namespace dufo::certificates
