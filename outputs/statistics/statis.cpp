/*
 * Holds the state and shared steps of the statistics window: its tables, the chosen periods and
 * filters, and the way to print or export. open must succeed before the data methods are used, and
 * Init then derives the default periods from the company's current one. A statistic passes zacni,
 * collects its rows, and ends in tiskni or exportuj. PRAC0, the employee table for a given period,
 * is built on demand by prac0 and reused while the period stays the same. Okno12 supplies the
 * arithmetic and labels for twelve-month tables.
 */
#include "outputs/statistics/statis.h"

#include "routines/calendar.h"
#include "settings/company_settings.h"

#include "platform/expr/context.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/query/query.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/export/copytoxls.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"


namespace dufo::outputs {

namespace {

const QString kPrac0 = QStringLiteral("PRAC0");
const QString kWhere = QStringLiteral("FMSTATIS");

// A field that cannot be read becomes an empty Value, so callers need no check of their own.
Value fieldValue(WorkArea& a, QStringView name) { return a.value(name).value_or(Value()); }

const QStringList& statisTables()
{
    static const QStringList tables = {
        QStringLiteral("STR"),     QStringLiteral("SLM"),       QStringLiteral("DOD"),   QStringLiteral("ROKDATA"),
        QStringLiteral("ELDP"),    QStringLiteral("PRAC"),      QStringLiteral("OPRAC"), QStringLiteral("NAST_SEST"),
        QStringLiteral("LINKY"),   QStringLiteral("MESDATA"),   QStringLiteral("NEMDATA"), QStringLiteral("TRVDATA"),
        QStringLiteral("RIZIKA")};
    return tables;
}

// DOD of the session on its row (the first when it stands on none); null without DOD.
WorkArea* dodRow(DataSession& session)
{
    WorkArea* dod = session.area(QStringLiteral("DOD"));
    if (dod && (dod->recno() <= 0 || dod->eof()))
        dod->goTop();
    return dod;
}

// Periods are YYYYMM numbers, so the year has to be carried: 202412 is followed by 202501. Month
// 13 also leads to the next January.
int nextPeriod(int p) { return p % 100 >= 12 ? (p / 100 + 1) * 100 + 1 : p + 1; }

}  // namespace

// --- twelve-month window

Okno12 Okno12::od(int obd3)
{
    Okno12 o;
    o.F = obd3;
    // A window from January ends in the same year, 202401 + 11 = 202412. Any other start crosses
    // into the next year, 202405 + 99 = 202504.
    o.L = obd3 % 100 == 1 ? obd3 + 11 : obd3 + 99;
    return o;
}

int Okno12::index(int P) const
{
    if (P < F || P > L)
        return 0;
    // The numeric gap between December and January is 89 instead of 1, so 88 is taken off in the
    // second year. For a window from 202405, 202502 gives 98 and then 10, its tenth month. Periods
    // outside the window give 0.
    int i = P - F + 1;
    if (i > 12)
        i -= 88;
    return i >= 1 && i <= 12 ? i : 0;
}

QList<int> Okno12::obdobi() const
{
    QList<int> out;
    int p = F;
    for (int i = 0; i < 12; ++i, p = nextPeriod(p))
        out << p;
    return out;
}

QString Okno12::tx_obdobi() const
{
    // A window starting in January is a calendar year and is named by the year alone; others show
    // both ends.
    if (F % 100 == 1)
        return QStringLiteral("za rok %1").arg(F / 100, 4, 10, QLatin1Char('0'));
    return QStringLiteral("za období %1 - %2").arg(Period(F).format(), Period(L).format());
}

QStringList Okno12::popisky(bool forExport) const
{
    QStringList out;
    for (int p : obdobi())
        out << vrat_mesic(p, forExport);
    return out;
}

// Sets tx_m01 to tx_m12 in window order, so tx_m01 is the first month of the window and not
// necessarily January.
void Okno12::tiskPopisky(expr::Variables& vars) const
{
    const QStringList labels = popisky(false);
    for (int i = 0; i < labels.size(); ++i)
        vars.set(QStringLiteral("tx_m%1").arg(i + 1, 2, 10, QLatin1Char('0')), Value(labels[i]));
}

// Export labels serve as column names in exp_xls, hence no accents or blanks: 202403 gives
// "BRE_2024" there and "Bře 2024" in print. A month outside 1 to 12 does not fail but gives a
// label such as "M13_2024".
QString vrat_mesic(int period, bool forExport)
{
    static const QStringList exportNames = {
        QStringLiteral("LED"), QStringLiteral("UNO"), QStringLiteral("BRE"), QStringLiteral("DUB"),
        QStringLiteral("KVE"), QStringLiteral("CEN"), QStringLiteral("CEC"), QStringLiteral("SRP"),
        QStringLiteral("ZAR"), QStringLiteral("RIJ"), QStringLiteral("LIS"), QStringLiteral("PRO")};
    static const QStringList printNames = {
        QStringLiteral("Led"), QStringLiteral("Úno"), QStringLiteral("Bře"), QStringLiteral("Dub"),
        QStringLiteral("Kvě"), QStringLiteral("Čen"), QStringLiteral("Čec"), QStringLiteral("Srp"),
        QStringLiteral("Zář"), QStringLiteral("Říj"), QStringLiteral("Lis"), QStringLiteral("Pro")};
    const int month = period % 100;
    const QString year = QStringLiteral("%1").arg(period / 100, 4, 10, QLatin1Char('0'));
    const QString name = month >= 1 && month <= 12 ? (forExport ? exportNames : printNames)[month - 1]
                                                   : QStringLiteral("M%1").arg(month, 2, 10, QLatin1Char('0'));
    return name + (forExport ? QStringLiteral("_") : QStringLiteral(" ")) + year;
}

QString jmeno(const QString& cpri, const QString& cjme, int width)
{
    return (cpri.trimmed() + QLatin1Char(' ') + cjme.trimmed()).left(width);
}

QString Pracovnik::jmeno(int width) const { return outputs::jmeno(cpri, cjme, width); }

namespace {

// Reads an employee table row by row and gives each one to visit as a temporary it may move from.
// Gives false when the alias is not open.
template <typename Visit>
bool scanEmployees(DataSession& session, const QString& alias, Visit visit)
{
    WorkArea* a = session.area(alias);
    if (!a)
        return false;
    Table& t = a->table();
    // The positions in this list are the indexes used below.
    const FieldSet f(t, {"CCIS", "CPRI", "CJME", "CRODC", "CSTR", "CNAKL", "CPOM", "DRUH_ZPS", "CVYR", "CDATZ",
                         "CDATK", "CHODD", "CDOVOL", "CDOVOLV", "CDOVOLZ", "COBDZ", "CDOVOLVS"});
    return scanRows(t, [&](std::uint32_t, const RecordView& r) {
        Pracovnik p;
        p.ccis = r.integer(f[0]);
        p.cpri = r.text(f[1]);
        p.cjme = r.text(f[2]);
        p.crodc = r.text(f[3]).trimmed();
        p.cstr = int(r.integer(f[4]));
        p.cnakl = int(r.integer(f[5]));
        p.cpom = int(r.integer(f[6]));
        p.druh_zps = int(r.integer(f[7]));
        p.cvyr = r.logical(f[8]);
        p.cdatz = r.date(f[9]);
        p.cdatk = r.date(f[10]);
        p.chodd = r.num(f[11]);
        p.cdovol = r.num(f[12]);
        p.cdovolv = r.num(f[13]);
        p.cdovolz = r.num(f[14]);
        p.cobdz = int(r.integer(f[15]));
        p.cdovolvs = r.num(f[16]);
        visit(std::move(p));
    });
}

}  // namespace

// Employees in ascending order of number; the first row of a number wins. The map is empty when
// the alias is not open.
QMap<qint64, Pracovnik> pracovnici(DataSession& session, const QString& alias)
{
    QMap<qint64, Pracovnik> out;
    scanEmployees(session, alias, [&](Pracovnik&& p) {
        if (!out.contains(p.ccis))
            out.insert(p.ccis, std::move(p));
    });
    return out;
}

// Reads PRAC0, so prac0 must have built it beforehand. An employee has to pass both the window's
// selection and the status test, the latter measured from the first month of the window.
QMap<qint64, Pracovnik> vybraniPracovnici(statis& st, const Okno12& okno)
{
    QMap<qint64, Pracovnik> out;
    for (const Pracovnik& p : pracovnici(st.session, QStringLiteral("PRAC0")))
        if (st.vybran(p.ccis, p.cstr, p.cnakl) && st.stav(p.cvyr, p.cdatk, okno.F))
            out.insert(p.ccis, p);
    return out;
}

// Snapshots keyed by period and employee together. insert replaces an existing entry, so the last
// row of a key remains.
QHash<qint64, Pracovnik> snimky(DataSession& session, int from, int to)
{
    QHash<qint64, Pracovnik> out;
    scanEmployees(session, QStringLiteral("OPRAC"), [&](Pracovnik&& p) {
        if (p.cobdz >= from && p.cobdz <= to)
            out.insert(snimekKey(p.cobdz, p.ccis), std::move(p));
    });
    return out;
}

int pracovniDny(const QDate& first, const QDate& last) { return pdnu(first, last, kWorkingDay); }

// --- statis

statis::statis(AppState& a, DataSession& s) : app(a), session(s) {}

statis::~statis() = default;

bool statis::open()
{
    InSession in(*this);
    for (const QString& t : statisTables()) {
        // Tables already open are left out of opened_, so close will not take them away from
        // whoever opened them. If one fails to open, those opened here so far are closed again.
        if (session.area(t))
            continue;
        if (!openTable(app, t)) {
            close();
            return false;
        }
        opened_ << t;
    }
    // The orders are set once all tables are open. The one on PRAC is what lets exp_xls find an
    // employee by number.
    session.area(QStringLiteral("STR"))->setOrder(QStringLiteral("SCIS"));
    session.area(QStringLiteral("SLM"))->setOrder(QStringLiteral("LCIS"));
    session.area(QStringLiteral("PRAC"))->setOrder(QStringLiteral("CCIS"));
    return true;
}

// Clearing the list makes a second call close nothing twice.
void statis::close()
{
    app.vq->closeReported(session, kPrac0, kWhere);
    for (const QString& o : opened_)
        app.vq->closeReported(session, o, kWhere);
    opened_.clear();
}

// The current period comes from DOD, and from the application state when DOD is not open.
int statis::obdobi() const
{
    if (WorkArea* dod = dodRow(session))
        return fieldValue(*dod, u"DOBDZ").integer();
    return app.obdobi.toInt();
}

void statis::Init()
{
    const int cur = obdobi();
    // The month before the current one; in a January the current period itself; after the
    // December close (YYYY13) December.
    obd1 = cur % 100 > 1 ? Period(cur).previous().toInt() : cur;
    obd2 = obd1;
    // With a current period of 202407 this gives obd1 and obd2 202406, rok 2024 and obd3 202401.
    // obd3 takes its year from obd1, so it is January of the year being reported.
    rok = cur / 100;
    obd3 = obd1 / 100 * 100 + 1;
    prac1 = 1;
    prac2 = 9999999999LL;
    vypls = 0;
    nakls = 0;
    cslm1 = 0;
    cslm3 = 0;
    stav_prehl1 = 1;
    stav_prehl3 = 1;
    stav_prac = 1;
    chk_excel = false;
    chk_akt = false;
    soubor.clear();
    obdobi_o = obd2;
    sestavy = nastaveneSestavy(session);
    id_sestava = 0;
}

bool statis::prac0(int period)
{
    // Reuse needs both the same period and PRAC0 still open; after zavri_prac0 the next call
    // builds it again.
    if (period == obdobi_o && session.area(kPrac0))
        return true;
    KeepSelection keep(session);
    InSession in(*this);
    const int cur = obdobi();
    const int used = buildPrac0(app, session, period, period == cur, cur, kWhere);
    if (used == 0)
        return false;
    // The period actually used is remembered, which need not be the one asked for. On failure
    // obdobi_o keeps its old value.
    obdobi_o = used;
    return true;
}

void statis::zavri_prac0() { app.vq->closeReported(session, kPrac0, kWhere); }

// Fills soubor for a later exportuj; zacni takes an empty name as giving up. XLSX is offered only
// with chk_excel, and without a chooseFile callback an empty function is passed on.
void statis::vyb_soubor()
{
    const QString types = chk_excel ? QStringLiteral("XLSX;XLS") : QStringLiteral("XLS");
    soubor = exportFileQuestion(
        app,
        chooseFile ? std::function<QString()>([&] {
            return chooseFile(QStringLiteral("Export do souboru XLS"), QStringLiteral("EXPORT"), types);
        })
                   : std::function<QString()>(),
        ui::Icon::Exclamation);
}

bool statis::exportuj(const QString& alias)
{
    InSession in(*this);
    // The writers below are not given the alias, so its area has to be the selected one.
    if (!session.select(alias) || !session.area(alias))
        return false;
    session.area(alias)->goTop();
    // With or without the check box the workbook is written by the program's own writer; the
    // result is read back before success is shown, and a failure names the file.
    const CopyToXlsResult saved = chk_excel ? copytoxls(app, soubor.trimmed()) : plainCopy(app, soubor.trimmed());
    return oznamulozeni(app, saved);
}

bool statis::tiskni(const QString& layout, std::shared_ptr<expr::Variables> vars)
{
    InSession in(*this);
    // A caller without variables of its own gets the standard set.
    return print::tiskw(app, layout, {vars ? std::move(vars) : variables(), nullptr});
}

bool statis::uzavreno()
{
    const Period cur(obdobi());
    // Both ends must lie before the current period: with 202405 current, 202404 passes and 202405
    // is refused.
    if (Period(obd1) >= cur || Period(obd2) >= cur) {
        app.vq->zprava({QStringLiteral("Lze vytisknout pouze za uzavřené období."), app.msgcap, ui::Icon::Information,
                        ui::Buttons::Ok, ui::Answer::Ok});
        return false;
    }
    return true;
}

bool statis::stav(bool cvyr, const QDate& cdatk, int F) const
{
    // An employee without a valid leaving date gets 0, which lies before any window.
    const int konec = cdatk.isValid() ? dufo::obdobi(cdatk) : 0;
    switch (stav_prac) {
    case 2:
        return !cvyr;
    case 3:
        return cvyr && konec >= F;
    default:
        // Those marked cvyr stay in if they left in the window's first month or later. With F =
        // 202401, leaving in March 2024 (202403) keeps them and leaving in December 2023 (202312)
        // drops them. Choice 3 applies the same limit but takes only the marked ones.
        return !cvyr || konec >= F;
    }
}

QString statis::tx_stav() const
{
    return stav_prac == 2 ? QStringLiteral("Aktivní") : stav_prac == 3 ? QStringLiteral("Vyřazení") : QStringLiteral("VŠE");
}

// Without DOD the output is left unsorted.
bool statis::tridit() const
{
    WorkArea* dod = dodRow(session);
    if (!dod)
        return false;
    return CompanySettings::read(*dod).a_tridit;
}

// An empty list when DOD is not open, so callers can test components against it directly.
ComponentList statis::seznam(const QString& field) const
{
    WorkArea* dod = dodRow(session);
    if (!dod)
        return {};
    return ComponentList::parse(fieldValue(*dod, field).text());
}

int statis::dod(const QString& field) const
{
    WorkArea* dod = dodRow(session);
    if (!dod)
        return 0;
    return static_cast<int>(fieldValue(*dod, field).integer());
}

// Puts up the wait text, which stays until hotovo replaces it with an empty one. Code that returns
// early after this call must see to that.
void statis::cekej() { app.vq->wait(QStringLiteral("Připravuji data ...")); }

void statis::hotovo() { app.vq->wait(QString()); }

// A new set is made on each call, so a statistic can add its own values without affecting others.
std::shared_ptr<expr::Variables> statis::variables() const
{
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("obdobiX"), Value(Decimal(obdobi())));
    vars->set(QStringLiteral("prac1"), Value(Decimal(prac1)));
    vars->set(QStringLiteral("prac2"), Value(Decimal(prac2)));
    vars->set(QStringLiteral("pstr"), Value(Decimal(vypls)));
    vars->set(QStringLiteral("pnakl"), Value(Decimal(nakls)));
    return vars;
}

// Copies the named columns of a result set into the cursor EXP_XLS, with month columns renamed and
// names filled in. Null when the source is not open or the cursor cannot be made. The source's
// record pointer is moved by the copying.
WorkArea* statis::exp_xls(const QString& from, const QStringList& columns, const Okno12& okno)
{
    WorkArea* src = session.area(from);
    if (!src)
        return nullptr;
    const QStringList labels = okno.popisky(true);
    QList<FieldDef> defs;
    QList<int> srcIndex;
    for (const QString& c : columns) {
        const int i = src->fieldIndex(c);
        // Columns the source lacks are skipped, so defs and srcIndex grow together and position k
        // means the same column in both.
        if (i < 0)
            continue;
        FieldDef f = src->fields()[static_cast<size_t>(i)];
        // Names of the form mNN are positions in the window, not calendar months: for a window
        // from 202405, m05 becomes "ZAR_2024".
        if (c.size() == 3 && c[0].toLower() == QLatin1Char('m') && c[1].isDigit() && c[2].isDigit()) {
            const int m = c.mid(1).toInt();
            if (m >= 1 && m <= 12)
                f.name = labels[m - 1];
        }
        defs << f;
        srcIndex << i;
    }
    KeepSelection keep(session);
    app.vq->closeReported(session, QStringLiteral("EXP_XLS"), kWhere);
    WorkArea* out = session.createCursor(QStringLiteral("EXP_XLS"), defs);
    if (!out) {
        app.vq->chyba(1, session.lastError(), kWhere);
        return nullptr;
    }
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    const int fPrac = src->fieldIndex(u"prac");
    for (bool more = src->goTop(); more && !src->eof(); more = src->skip(1)) {
        FieldValues row;
        for (int k = 0; k < srcIndex.size(); ++k) {
            Value v = src->value(srcIndex[k]).value_or(Value());
            // If the source has a prac column, the name is taken from PRAC and cut to the column's
            // width. A number not found there leaves it empty, whatever the source held.
            if (defs[k].name.compare(QLatin1String("jmeno"), Qt::CaseInsensitive) == 0 && fPrac >= 0) {
                QString name;
                if (prac && prac->seek(src->value(fPrac).value_or(Value())))
                    name = jmeno(fieldValue(*prac, u"CPRI").text(), fieldValue(*prac, u"CJME").text(),
                                 defs[k].width);
                v = Value(name);
            }
            row.push_back({k, v});
        }
        out->append(row);
    }
    out->goTop();
    return out;
}

// The period check comes before the file question, so no file is asked for when the statistic is
// refused anyway. A print needs no file and may go on at once.
bool zacni(statis& st, bool exportXls, bool guard)
{
    if (guard && !st.uzavreno())
        return false;
    if (!exportXls)
        return true;
    st.vyb_soubor();
    return !st.soubor.isEmpty();
}

bool snimekObdobi(statis& st, int period)
{
    if (st.prac0(period))
        return true;
    // Callers return straight away on false, so the wait text they put up is cleared here.
    st.hotovo();
    return false;
}

}  // namespace dufo::outputs
