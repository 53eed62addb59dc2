/*
 * Sums one period's wage components by employee and turns them into an employer's health-insurance
 * overview, printed or saved as a file in the layout of the chosen insurer. buildZpPom collects
 * employees and pay rows into the cursors POM4 (single components) and POM (one row per employee);
 * t0souzp keeps both open while the window callback runs and then closes them. Printing and export
 * therefore need POM open in the session they are given, and take the insurer's code from POJ. The
 * zpSoubor functions compose bytes in memory, and zpExportPrehledu picks one of them by that code
 * and hands its result over for writing.
 */
#include "cssz/health/zp_overview.h"

#include "cssz/insurers/zp_notices.h"

#include "outputs/panel/tiskv.h"
#include "payroll/compute/rates.h"
#include "platform/codepage/codepage.h"
#include "platform/expr/context.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/index/collation.h"
#include "routines/calendar.h"
#include "vq_class/app_state.h"
#include "vq_class/export/authority/export_file.h"
#include "vq_class/export/authority/file_names.h"
#include "vq_class/export/authority/fixed_records.h"
#include "vq_class/export/authority/xml_document.h"
#include "vq_class/folders.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <QDir>

#include <algorithm>
#include <map>
#include <vector>

namespace dufo::cssz {

using namespace rates::cpom;

namespace {

// These readers turn a failed field read into a default Value, so callers get a blank or zero
// rather than an error.
QString text(WorkArea& a, QStringView field) { return a.value(field).value_or(Value()).text(); }
Decimal amount(WorkArea& a, QStringView field) { return a.value(field).value_or(Value()).number(); }
qint64 number(WorkArea& a, QStringView field) { return amount(a, field).toInt64(); }
bool logical(WorkArea& a, QStringView field) { return a.value(field).value_or(Value()).logical(); }
QDate date(WorkArea& a, QStringView field) { return a.value(field).value_or(Value()).date(); }

// The components of the overview: column of POM4 (1 hruba ... 7 zpno) and sign.
struct Slozka {
    // Compared with DSLM of a pay row; rows whose number is not in the table are left out.
    int dslm;
    int column;
    // Minus one turns the amount into a deduction from the same column.
    int sign;
};
// Pairs such as 791 and 891 share a column with opposite signs: 1000 under 791 and 200 under 891
// leave 800 in column 7. Each number stands here once, so a pay row yields at most one POM4 row.
constexpr Slozka kSlozky[] = {
    {400, 1, 1}, {498, 3, 1}, {510, 5, 1}, {560, 4, 1}, {791, 7, 1}, {891, 7, -1}, {796, 6, 1}, {896, 6, -1},
};

// The order is binding: kSlozky names these fields by position counted from 0, and buildZpPom
// writes them by that number.
const QList<FieldDef>& pom4Fields()
{
    static const QList<FieldDef> f = {
        {QStringLiteral("PRAC"), 'N', 10, 0}, {QStringLiteral("HRUBA"), 'N', 12, 2}, {QStringLiteral("CCISH"), 'N', 10, 0},
        {QStringLiteral("ZAKLZ"), 'N', 12, 2}, {QStringLiteral("ZPM"), 'N', 12, 2},  {QStringLiteral("ZPN"), 'N', 12, 2},
        {QStringLiteral("ZPMO"), 'N', 12, 2},  {QStringLiteral("ZPNO"), 'N', 12, 2},
    };
    return f;
}

// Positions matter here too, as buildZpPom fills the row by number. ZPN comes before ZPM and ZPNO
// before ZPMO, the reverse of POM4.
const QList<FieldDef>& pomFields()
{
    static const QList<FieldDef> f = {
        {QStringLiteral("PRAC"), 'N', 10, 0},  {QStringLiteral("CCISH"), 'N', 10, 0}, {QStringLiteral("JMENO"), 'C', 30, 0},
        {QStringLiteral("RODC"), 'C', 12, 0},  {QStringLiteral("POJ"), 'N', 2, 0},    {QStringLiteral("HRUBA"), 'N', 12, 2},
        {QStringLiteral("ZAKLZ"), 'N', 12, 2}, {QStringLiteral("ZPN"), 'N', 12, 2},   {QStringLiteral("ZPM"), 'N', 12, 2},
        {QStringLiteral("ZPNO"), 'N', 12, 2},  {QStringLiteral("ZPMO"), 'N', 12, 2},
    };
    return f;
}

// pomx: the rows of POM with the insurer's name and code.
QList<FieldDef> pomxFields()
{
    // The POM columns must stay first and in the same order, because zpTiskSestavy copies a row's
    // values by index and puts the name and code right behind them.
    QList<FieldDef> f = pomFields();
    f << FieldDef{QStringLiteral("JNAZ"), 'C', 30, 0} << FieldDef{QStringLiteral("JKOD"), 'N', 4, 0};
    return f;
}

// What is kept of an employee's row, so that the POM rows can be written later without going back
// to PRAC0.
struct Pracovnik {
    int cpom = 0;
    bool agentura = false, cpom_zp = false;
    qint64 ccish = 0, cpoj = 0;
    QString jmeno, rodc;
};

// The employer is read from the first row of DOD. If the area is not open or has no row, the
// fields keep their defaults and the overview is still composed.
ZpFirma firmaOf(DataSession& s)
{
    ZpFirma f;
    if (WorkArea* dod = s.area(QStringLiteral("DOD")); dod && dod->goTop() && !dod->eof()) {
        f.dico = text(*dod, u"DICO");
        f.dna1 = text(*dod, u"DNA1");
        f.duli = text(*dod, u"DULI");
        f.dulic = text(*dod, u"DULIC");
        f.dobe = text(*dod, u"DOBE");
        f.dtel = text(*dod, u"DTEL");
        f.dpsc = number(*dod, u"DPSC");
    }
    return f;
}

// While it lives, the service object's print works in `s` with `slot` selected.
class PrintIn {
public:
    // The old session id and slot are taken in the initialiser list, before the body changes
    // either, so the destructor has the true values to put back.
    PrintIn(AppState& app, DataSession& s, int slot) : vq_(*app.vq), s_(s), datses_(vq_.datses), was_(s.currentSlot())
    {
        vq_.datses = s.id();
        s.select(slot);
    }
    // Runs on every way out of the enclosing block. The callers close the printed cursor after
    // that block, when its slot is no longer the one selected for print.
    ~PrintIn()
    {
        s_.select(was_);
        vq_.datses = datses_;
    }
    PrintIn(const PrintIn&) = delete;
    PrintIn& operator=(const PrintIn&) = delete;

private:
    vq_proc& vq_;
    DataSession& s_;
    int datses_, was_;
};

// The period is year times 100 plus month, so 202503 % 100 is 3 and gives "03" here, " 3" in
// mesicMezera, and 202503 / 100 gives the year 2025.
QString mesic2(int obdobi) { return QStringLiteral("%1").arg(obdobi % 100, 2, 10, QLatin1Char('0')); }
QString mesicMezera(int obdobi) { return QStringLiteral("%1").arg(obdobi % 100, 2, 10, QLatin1Char(' ')); }
QString rok(int obdobi) { return QString::number(obdobi / 100); }
// Rounds to a whole number and writes it without decimals.
QString cele(const Decimal& d) { return d.round(0).toString(0); }
QString ico(const ZpFirma& f) { return f.dico.trimmed(); }
// The number comes from the user's data, so it is passed through safeFileName before it becomes
// part of a file name.
QString icoVNazvu(const ZpFirma& f) { return authority::safeFileName(ico(f)); }

// "ZP-202503-211-12345678" and the extension.
QString nazevZp(const ZpVolby& v, int jkod, const ZpFirma& f, const char* pripona)
{
    return QStringLiteral("ZP-%1-%2-").arg(v.obdobi).arg(jkod) + icoVNazvu(f) + QString::fromLatin1(pripona);
}

// A time set in the choices wins over the clock, which lets a caller fix the moment written into
// the file.
QDateTime tedOf(const ZpVolby& v) { return v.ted.isValid() ? v.ted : QDateTime::currentDateTime(); }

// Lines of an XML file, each ended by a carriage return.
struct Radky {
    QString out;
    // Takes the text as it is, so it is meant for markup; values go through leaf, which escapes
    // them.
    void line(const QString& s) { out += s + QLatin1Char('\r'); }
    // The value is first reduced by xmlSafe and then escaped; the name is written unchanged and
    // must already be a valid element name.
    void leaf(const QString& name, const QString& value)
    {
        line(QLatin1Char('<') + name + QLatin1Char('>') + authority::xmlEscape(authority::xmlSafe(value)) +
             QStringLiteral("</") + name + QLatin1Char('>'));
    }
};

// Positions count from 1, and the last argument of the field is the filler, a blank. A field at 1
// with width 8 is followed by one at 9.
authority::FixedField pole(const char* name, int position, int width, authority::Align align = authority::Align::Left)
{
    return {QString::fromLatin1(name), position, width, align, QLatin1Char(' ')};
}

// Makes a file of a single record. When the record is refused, the bytes stay empty and the error
// text is set, which zpExportPrehledu checks before it writes anything.
ZpSoubor zaznam(const QString& name, const QList<authority::FixedValue>& values)
{
    authority::FixedRecordFile file(CodePage::Windows1250, QByteArray());
    ZpSoubor out{name, {}, {}};
    if (file.record(values))
        out.bytes = file.bytes();
    else
        out.error = file.error();
    return out;
}

}  // namespace

// Decides who gets a row in the overview even without a single wage component in the period.
// buildZpPom adds such an employee with zero sums, so that they can still be counted.
bool zpPridan(int period, int cpom, bool agentura, bool cpom_zp)
{
    // Periods before January 2009 use a shorter list: short-term, executive and contractual
    // relations are not added.
    if (period < 200901)
        return !agentura && (cpom == kMain || cpom == kFurther || cpom == kWorkActivity || cpom == kOfficeHolder ||
                             cpom == kRegistered);
    if (agentura)
        return false;
    switch (cpom) {
    case kMain:
    case kFurther:
    case kWorkActivity:
    case kShortTerm:
    case kOfficeHolder:
    case kExecutive:
    case kRegistered:
        return true;
    // A contractual relation counts only when the employee's own flag says so.
    case kContractual:
        return cpom_zp;
    default:
        return false;
    }
}

// Decides whether the employee's POM row gets an insurer number. A row without one still stands in
// POM, but zpSoucty does not match it to any chosen insurer.
bool zpHlasen(int period, int cpom, bool agentura, bool cpom_zp, const Decimal& zaklz, bool pojistne)
{
    // In the older periods the relation alone decides; the agency flag, the base and the premium
    // are not looked at.
    if (period < 200901)
        return cpom == kMain || cpom == kFurther || cpom == kWorkActivity || cpom == kOfficeHolder ||
               cpom == kRegistered;
    // Tested before the premium, so an agency employee is left out even when a premium was
    // computed.
    if (agentura)
        return false;
    // A nonzero premium settles it for the remaining relations, so the limit below matters only
    // for rows without one.
    if (pojistne)
        return true;
    switch (cpom) {
    case kMain:
    case kFurther:
    case kOfficeHolder:
    case kExecutive:
    case kRegistered:
        return true;
    case kWorkActivity:
    case kShortTerm:
        // the small-extent limit of the period, as the payroll computes the premium
        return zaklz >= Decimal(rates::at(period).smallExtentLimit);
    // A base equal to the limit is already reported. An employee added by zpPridan with a base of
    // 0 falls below a positive limit, so the row is kept in POM without an insurer.
    case kContractual:
        return cpom_zp;
    default:
        return false;
    }
}

// On success POM stands on its first row and the caller's slot is selected again. POM and POM4
// stay open, also after a failure halfway, and it is for the caller to close them, as t0souzp
// does.
bool buildZpPom(outputs::tiskv& panel)
{
    if (!panel.vyplaty())
        return false;
    DataSession& s = panel.session;
    const int was = s.currentSlot();
    WorkArea* vyplaty = s.area(QStringLiteral("VYPLATY"));
    WorkArea* prac0 = s.area(QStringLiteral("PRAC0"));
    if (!vyplaty || !prac0) {
        panel.app.vq->stop(QStringLiteral("Nejsou načteny výplaty období."));
        return false;
    }
    const int period = panel.obdobi;
    const QDate first(period / 100, period % 100, 1);
    const QDate last = first.addMonths(1).addDays(-1);

    // the employees as of the period, the added ones in number order
    std::map<qint64, Pracovnik> lide;
    // Numbers of the employees who get a row regardless of their wage components.
    std::vector<qint64> pridani;
    // The lambda below reads by position in this list, 0 for CPOM up to 11 for CDATK, so a name
    // inserted in the middle would shift the reads after it.
    const FieldSet f(prac0->table(), {"CPOM", "AGENTURA", "CPOM_ZP", "CCISH", "CPOJ", "CPRI", "CJME", "CRODC", "CCIS",
                                      "CVYR", "CDATZ", "CDATK"});
    // Shared by both ways of reading PRAC0; the argument is a function that returns the value of
    // the field at a given position in the list above.
    const auto employee = [&](const auto& read) {
        Pracovnik p;
        p.cpom = int(read(0).number().toInt64());
        p.agentura = read(1).logical();
        p.cpom_zp = read(2).logical();
        p.ccish = read(3).number().toInt64();
        p.cpoj = read(4).number().toInt64();
        p.jmeno = read(5).text().trimmed() + QLatin1Char(' ') + read(6).text().trimmed();
        p.rodc = read(7).text();
        const qint64 ccis = read(8).number().toInt64();
        const EmployeeDates dates{p.cpom, read(9).logical(), read(10).date(), read(11).date()};
        // Both must hold: podminka accepts the employment dates for the month, and the relation
        // belongs on the overview.
        if (podminka(dates, first, last) && zpPridan(period, p.cpom, p.agentura, p.cpom_zp))
            pridani.push_back(ccis);
        // If a number occurs twice, emplace keeps the first row read. The record is moved away
        // here, so this has to stay the last use of it.
        lide.emplace(ccis, std::move(p));
    };
    if (prac0->hasChanges()) {
        // buffered edits count as the rows' values
        for (bool more = prac0->goTop(); more && !prac0->eof(); more = prac0->skip(1))
            if (!prac0->isDeleted().value_or(false))
                employee([&](int i) { return f[i] < 0 ? Value() : prac0->value(f[i]).value_or(Value()); });
    } else {
        // one scan in record order; the area's walk went by number
        const bool read = scanRows(prac0->table(), [&](std::uint32_t, const RecordView& r) {
            // Reads the stored records directly, which is enough because this branch runs only
            // when the area holds no unsaved edits.
            employee([&](int i) { return r.value(f[i]); });
        });
        if (!read) {
            panel.app.vq->chyba(0, prac0->table().lastError(), QStringLiteral("T0SOUZP"));
            s.select(was);
            return false;
        }
        // Brings the numbers into the order the area's walk gives. It affects the row order of
        // POM4; POM takes its order from the map of sums.
        std::stable_sort(pridani.begin(), pridani.end());
    }

    WorkArea* pom4 = s.createCursor(kPom4, pom4Fields());
    if (!pom4) {
        panel.app.vq->chyba(0, s.lastError(), QStringLiteral("T0SOUZP"));
        s.select(was);
        return false;
    }
    // the sums by employee as POM4 is summed into POM
    std::map<qint64, std::array<Decimal, 8>> soucty;
    {
        Table& t = vyplaty->table();
        const FieldSet v(t, {"DPRAC", "DSLM", "DCASTKA"});
        RecordBuilder b(pom4->table());
        bool ok = true;
        const bool read = scanRows(t, [&](std::uint32_t, const RecordView& r) {
            const int dslm = int(r.integer(v[1]));
            // Most pay rows may be of no interest, so the number is tested before the amount is
            // read.
            if (std::none_of(std::begin(kSlozky), std::end(kSlozky), [dslm](const Slozka& c) { return c.dslm == dslm; }))
                return;
            // Zero amounts leave no trace: an employee with nothing but zeros gets a row only
            // through the added ones below.
            const Decimal castka = r.num(v[2]);
            if (castka.isZero())
                return;
            for (const Slozka& c : kSlozky) {
                if (c.dslm != dslm)
                    continue;
                const qint64 prac = r.integer(v[0]);
                // The sign is applied before storing, so POM4 and the sums agree: 1000 under 791
                // and 200 under 891 become rows of 1000 and -200 and a sum of 800.
                const Decimal value = c.sign > 0 ? castka : -castka;
                b.start();
                b.setNumber(0, Decimal(prac));
                b.setNumber(c.column, value);
                // One failed append leaves ok false to the end; the error is reported after the
                // scan, since the callback has no way to stop it.
                ok = b.append() && ok;
                // The array is indexed by the POM4 column itself, which is why it has eight places
                // although 0 and 2 are not used.
                soucty[prac][std::size_t(c.column)] += value;
            }
        });
        for (const qint64 ccis : pridani) {
            b.start();
            b.setNumber(0, Decimal(ccis));
            ok = b.append() && ok;
            // The subscript alone creates the entry with zero sums. For an employee who already
            // has components it changes nothing.
            soucty[ccis];
        }
        // Three failures share one message; the scanned table's error is shown if the reading
        // failed, otherwise that of POM4.
        if (!read || !ok || !pom4->table().flush()) {
            panel.app.vq->chyba(0, read ? pom4->table().lastError() : t.lastError(), QStringLiteral("T0SOUZP"));
            s.select(was);
            return false;
        }
    }

    WorkArea* pom = s.createCursor(kPom, pomFields());
    if (!pom) {
        panel.app.vq->chyba(0, s.lastError(), QStringLiteral("T0SOUZP"));
        s.select(was);
        return false;
    }
    RecordBuilder b(pom->table());
    for (const auto& [prac, sum] : soucty) {
        const auto it = lide.find(prac);
        // Pay rows may belong to a number not found in PRAC0. Such a row keeps its amounts but
        // gets no name and no insurer.
        const Pracovnik* p = it == lide.end() ? nullptr : &it->second;
        const Decimal &hruba = sum[1], &zaklz = sum[3], &zpm = sum[4], &zpn = sum[5], &zpmo = sum[6], &zpno = sum[7];
        // Looks at the sums after the signs, so 100 under 791 cancelled by 100 under 891 does not
        // count as a premium.
        const bool pojistne = !zpm.isZero() || !zpn.isZero() || !zpmo.isZero() || !zpno.isZero();
        b.start();
        b.setNumber(0, Decimal(prac));
        if (p) {
            // A filled CCISH keeps the row out of the head count in zpSoucty, while its base and
            // premium are still added.
            if (p->cpom > 0 && p->ccish > 0)
                b.setNumber(1, Decimal(p->ccish));
            // JMENO is 30 characters wide, so a longer name is cut here.
            b.set(2, Value(p->jmeno.left(30)));
            b.set(3, Value(p->rodc));
            // Without this value the row's POJ reads as 0 and stays outside the totals of a chosen
            // insurer.
            if (zpHlasen(period, p->cpom, p->agentura, p->cpom_zp, zaklz, pojistne))
                b.setNumber(4, Decimal(p->cpoj));
        }
        b.setNumber(5, hruba);
        b.setNumber(6, zaklz);
        // From here the order follows pomFields: ZPN, ZPM, ZPNO, ZPMO.
        b.setNumber(7, zpn);
        b.setNumber(8, zpm);
        b.setNumber(9, zpno);
        b.setNumber(10, zpmo);
        if (!b.append()) {
            panel.app.vq->chyba(0, pom->table().lastError(), QStringLiteral("T0SOUZP"));
            s.select(was);
            return false;
        }
    }
    if (!pom->table().flush()) {
        panel.app.vq->chyba(0, pom->table().lastError(), QStringLiteral("T0SOUZP"));
        s.select(was);
        return false;
    }
    pom->goTop();
    s.select(was);
    return true;
}

// The window has to finish its work before the callback returns, because the cursors it reads are
// closed right after.
void t0souzp(outputs::tiskv& panel, bool sestava, const std::function<void(bool, int)>& window)
{
    if (buildZpPom(panel)) {
        // Set before the callback, whose arguments carry the list flag and the period but not the
        // session.
        panel.app.shared_datasession = panel.session.id();
        if (window)
            window(sestava, panel.obdobi);
    }
    // Both closes also run when the build failed, as it may have left one or both cursors open.
    // Their results are dropped on purpose.
    static_cast<void>(panel.session.close(kPom));
    static_cast<void>(panel.session.close(kPom4));
}

// Walks the whole cursor and then returns to the row where it stood, so it can be called between
// other reads of POM.
ZpSoucty zpSoucty(WorkArea& pom, int jcis)
{
    ZpSoucty t;
    Decimal zaklad, pojist;
    const qint64 at = pom.recno();
    for (bool more = pom.goTop(); more && !pom.eof(); more = pom.skip(1)) {
        if (number(pom, u"POJ") != jcis)
            continue;
        // Rows with a CCISH are summed but not counted: two matching rows, one with CCISH 0 and
        // one with 15, give a count of 1 and the base of both.
        if (number(pom, u"CCISH") == 0)
            ++t.pocet;
        zaklad += amount(pom, u"ZAKLZ");
        pojist += amount(pom, u"ZPM") + amount(pom, u"ZPN") + amount(pom, u"ZPMO") + amount(pom, u"ZPNO");
    }
    if (at > 0)
        pom.go(at);
    // Rounded once, after adding. Bases of 1000.40 and 1000.40 give 2000.80 and so 2001, where
    // rounding each row would give 2000.
    t.zaklad = zaklad.round(0);
    t.pojist = pojist.round(0);
    return t;
}

// The index in this list is what the choice of form holds, so the order is part of its meaning.
// The general form must stay last, since zpTiskopis falls back to it.
const QList<ZpTiskopis>& zpTiskopisy()
{
    static const QList<ZpTiskopis> t = {
        {111, QStringLiteral("Tiskopis VZP (111)"), QStringLiteral("R_VZP2011")},
        {201, QStringLiteral("Tiskopis VoZP (201)"), QStringLiteral("R_VOZP2010")},
        {205, QStringLiteral("Tiskopis ČPZP (205)"), QStringLiteral("R_CPZP2010")},
        {207, QStringLiteral("Tiskopis OZP (207)"), QStringLiteral("R_OZP2010")},
        {209, QStringLiteral("Tiskopis ZPŠ (209)"), QStringLiteral("R_ZPS2010")},
        {211, QStringLiteral("Tiskopis ZPMV (211)"), QStringLiteral("R_ZPMV2010")},
        {213, QStringLiteral("Tiskopis RBP (213)"), QStringLiteral("R_RBP2010")},
        {0, QStringLiteral("Obecný přehled"), kZpObecny},
    };
    return t;
}

int zpTiskopis(int jkod)
{
    const auto& t = zpTiskopisy();
    // Stops before the last entry, which is the answer when nothing matches: 205 gives index 2, an
    // unlisted code gives 7.
    for (int i = 0; i + 1 < t.size(); ++i)
        if (t[i].jkod == jkod)
            return i;
    return int(t.size()) - 1;
}

// Returns pairs of name and insurer number for the choice. Deleted rows and those flagged JDPP or
// DUCH_SP are left out, and POJ is put back on its row.
QList<std::pair<QString, int>> zpPojistovny(DataSession& s, bool sestava)
{
    QList<std::pair<QString, int>> out;
    if (WorkArea* poj = s.area(QStringLiteral("POJ"))) {
        std::vector<std::pair<qint64, QString>> rows;
        const qint64 at = poj->recno();
        for (bool more = poj->goTop(); more && !poj->eof(); more = poj->skip(1))
            if (!poj->isDeleted().value_or(false) && !logical(*poj, u"JDPP") && !logical(*poj, u"DUCH_SP"))
                rows.emplace_back(number(*poj, u"JCIS"), text(*poj, u"JNAZ").trimmed());
        if (at > 0)
            poj->go(at);
        // Besides giving number order, this brings a row numbered 0 to the front, where the test
        // below expects it.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [jcis, jnaz] : rows)
            out.append({jnaz, int(jcis)});
    }
    // Number 0 means every insurer in the list and no choice yet in the overview, so its label
    // depends on the mode.
    const QString prvni = sestava ? QStringLiteral("Všechny") : QStringLiteral("Zvolte pojišťovnu");
    // An insurer row that already has number 0 is relabelled instead of adding a second entry with
    // the same number.
    if (!out.isEmpty() && out.front().second == 0)
        out.front().first = prvni;
    else
        out.prepend({prvni, 0});
    return out;
}

// --- the files

ZpSoubor zpSouborVzpXml(const ZpFirma& f, const ZpSoucty& t, const ZpVolby& v, int jkod, qint64 jvar)
{
    // Read once, so that the message id and the date of submission come from the same moment.
    const QDateTime ted = tedOf(v);
    Radky r;
    r.line(QStringLiteral("<prehledPlatbyZamestnavateleB2BPozadavek"));
    // Completes the start tag opened on the line before, so the two lines belong together.
    r.line(QStringLiteral("xmlns=\"%1\">").arg(kPrehledB2bNamespace));
    // Day, month, year and hour: 14 March 2025 at nine in the morning gives 1403202509.
    r.leaf(QStringLiteral("idZpravy"), ted.toString(QStringLiteral("ddMMyyyyHH")));
    r.leaf(QStringLiteral("idSubjektu"), QString::number(jvar));
    r.leaf(QStringLiteral("typSubjektu"), QStringLiteral("zam"));
    r.line(QStringLiteral("<prehledPlatbyZamestnavatele>"));
    r.line(QStringLiteral("<prehled>"));
    // A month below 10 has a leading blank in this file, as in " 3", not a zero.
    r.leaf(QStringLiteral("mesic"), mesicMezera(v.obdobi));
    r.leaf(QStringLiteral("rok"), rok(v.obdobi));
    r.leaf(QStringLiteral("pocetZamestnancu"), QString::number(t.pocet));
    r.leaf(QStringLiteral("soucetZakladu"), cele(t.zaklad));
    r.leaf(QStringLiteral("soucetPojistneho"), cele(t.pojist));
    r.leaf(QStringLiteral("datumSplatnosti"), v.splatnost.toString(Qt::ISODate));
    r.leaf(QStringLiteral("datumPredani"), ted.date().toString(Qt::ISODate));
    r.line(QStringLiteral("</prehled>"));
    r.line(QStringLiteral("</prehledPlatbyZamestnavatele>"));
    r.line(QStringLiteral("</prehledPlatbyZamestnavateleB2BPozadavek>"));
    return {nazevZp(v, jkod, f, ".xml"), authority::xmlBytes(r.out, CodePage::Windows1250), {}};
}

ZpSoubor zpSouborVzp(const ZpFirma& f, const ZpSoucty& t, const ZpVolby& v)
{
    using authority::Align;
    // Each position is the previous one plus its width, up to 50 characters: the base starts at 27
    // and takes 12, so the premium starts at 39. Changing a width moves all the fields behind it.
    static const auto dico = pole("ICO", 1, 8), jednotka = pole("cislo jednotky", 9, 2), mes = pole("mesic", 11, 2),
                      r = pole("rok", 13, 4), pocet = pole("pocet zamestnancu", 17, 10, Align::Right),
                      zaklad = pole("soucet zakladu", 27, 12, Align::Right),
                      pojist = pole("soucet pojistneho", 39, 12, Align::Right);
    // The name consists of the company number and a fixed extension, with no period in it.
    return zaznam(icoVNazvu(f) + QStringLiteral(".00p"),
                  {{dico, f.dico.left(8)},
                   {jednotka, QStringLiteral("00")},
                   {mes, mesic2(v.obdobi)},
                   {r, rok(v.obdobi)},
                   {pocet, QString::number(t.pocet)},
                   {zaklad, cele(t.zaklad)},
                   {pojist, cele(t.pojist)}});
}

ZpSoubor zpSouborZpmv(const ZpFirma& f, const ZpSoucty& t, const ZpVolby& v, int jkod)
{
    using authority::Align;
    // The record has 51 characters. Each amount is split in two fields, nine places for the whole
    // part and three for the decimals.
    static const auto typ = pole("typ prehledu", 1, 5), ic = pole("ICO", 6, 11), mes = pole("mesic", 17, 2, Align::Right),
                      r = pole("rok", 19, 4), pocet = pole("pocet zamestnancu", 23, 5, Align::Right),
                      zaklad = pole("soucet zakladu", 28, 9, Align::Right), zakladHal = pole("soucet zakladu", 37, 3),
                      pojist = pole("soucet pojistneho", 40, 9, Align::Right), pojistHal = pole("soucet pojistneho", 49, 3);
    // The totals are already rounded, so the decimals can be a constant: 25000 is right-aligned in
    // its nine places and followed by ".00". The corrective and the regular overview differ in the
    // last letter of the type.
    return zaznam(nazevZp(v, jkod, f, ".txt"),
                  {{typ, v.opravny ? QStringLiteral("%H76O") : QStringLiteral("%H76R")},
                   {ic, ico(f)},
                   {mes, QString::number(v.obdobi % 100)},
                   {r, rok(v.obdobi)},
                   {pocet, QString::number(t.pocet)},
                   {zaklad, cele(t.zaklad)},
                   {zakladHal, QStringLiteral(".00")},
                   {pojist, cele(t.pojist)},
                   {pojistHal, QStringLiteral(".00")}});
}

// Used for several insurers that share one record of 61 characters; the insurer's code is written
// in the record itself.
ZpSoubor zpSouborPortal(const ZpFirma& f, const ZpSoucty& t, const ZpVolby& v, int jkod)
{
    using authority::Align;
    static const auto dico = pole("ICO", 1, 8), jednotka = pole("cislo jednotky", 9, 2), kod = pole("kod pojistovny", 11, 3),
                      r = pole("rok", 14, 4), mes = pole("mesic", 18, 2), pocet = pole("pocet zamestnancu", 20, 5, Align::Right),
                      zaklad = pole("soucet zakladu", 25, 10, Align::Right),
                      pojist = pole("soucet pojistneho", 35, 10, Align::Right), splatnost = pole("datum splatnosti", 45, 8),
                      oprava = pole("opravny prehled", 53, 9);
    QString prefix;
    // The flag changes the file name and not the record: for 207 the name starts with
    // "(OZP)-{PPPZ}-". The last abbreviation is for 213, the one remaining code that
    // zpExportPrehledu sends here.
    if (v.partlink) {
        const char* zkratka = jkod == 201 ? "VOZP" : jkod == 205 ? "CPZP" : jkod == 207 ? "OZP" : jkod == 209 ? "ZPS" : "RBP";
        prefix = QStringLiteral("(%1)-{PPPZ}-").arg(QString::fromLatin1(zkratka));
    }
    // The last field holds the letter O and the eight-digit date of the correction, which fills
    // its nine places. For a regular overview it is empty and the filler takes its place.
    return zaznam(prefix + icoVNazvu(f) + QStringLiteral(".H00"),
                  {{dico, f.dico.left(8)},
                   {jednotka, QStringLiteral("00")},
                   {kod, QString::number(jkod)},
                   {r, rok(v.obdobi)},
                   {mes, mesic2(v.obdobi)},
                   {pocet, QString::number(t.pocet)},
                   {zaklad, cele(t.zaklad)},
                   {pojist, cele(t.pojist)},
                   {splatnost, v.splatnost.toString(QStringLiteral("ddMMyyyy"))},
                   {oprava, v.opravny ? QStringLiteral("O") + v.oprava.toString(QStringLiteral("ddMMyyyy")) : QString()}});
}

ZpSoubor zpSouborCpzp(const ZpFirma& f, const ZpSoucty& t, const ZpVolby& v, int jkod)
{
    Radky r;
    r.line(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"));
    r.line(QStringLiteral("<?xfa generator=\"XFA2_4\" APIVersion=\"2.6.7120.0\"?>"));
    r.line(QStringLiteral("<xdp:xdp xmlns:xdp=\"http://ns.adobe.com/xdp/\">"));
    r.line(QStringLiteral("<xfa:datasets xmlns:xfa=\"http://www.xfa.org/schema/xfa-data/1.0/\">"));
    r.line(QStringLiteral("<xfa:data>"));
    r.line(QStringLiteral("<PPZ>"));
    r.line(QStringLiteral("<Formular>"));
    // 2 marks a corrective overview, 1 a regular one; the same flag selects the date in DatVyp
    // below.
    r.leaf(QStringLiteral("Typ"), v.opravny ? QStringLiteral("2") : QStringLiteral("1"));
    r.leaf(QStringLiteral("ZamNaz"), f.dna1.trimmed());
    r.leaf(QStringLiteral("ZamUli"), f.duli.trimmed());
    r.leaf(QStringLiteral("ZamCpCo"), f.dulic.trimmed());
    r.leaf(QStringLiteral("ZamIC"), ico(f));
    r.leaf(QStringLiteral("ZamPSC"), QString::number(f.dpsc));
    r.leaf(QStringLiteral("ZamObe"), f.dobe.trimmed());
    // Works on a copy, as remove changes the string in place and the employer's data are constant
    // here.
    r.leaf(QStringLiteral("ZamTel"), QString(f.dtel).remove(QLatin1Char('/')).trimmed());
    r.leaf(QStringLiteral("ObdHla"), mesic2(v.obdobi) + QLatin1Char('/') + rok(v.obdobi));
    r.leaf(QStringLiteral("PocZam"), QString::number(t.pocet));
    r.leaf(QStringLiteral("VymZak"), cele(t.zaklad));
    r.leaf(QStringLiteral("SumPoj"), cele(t.pojist));
    // One element serves two dates: the date of the correction when the overview is corrective,
    // otherwise the due date.
    r.leaf(QStringLiteral("DatVyp"), (v.opravny ? v.oprava : v.splatnost).toString(QStringLiteral("dd.MM.yyyy")));
    r.line(QStringLiteral("</Formular>"));
    r.line(QStringLiteral("</PPZ>"));
    r.line(QStringLiteral("</xfa:data>"));
    r.line(QStringLiteral("</xfa:datasets>"));
    r.line(QStringLiteral("<pdf href=\"PPZ_2011_v30_CPZP_web.pdf\" xmlns=\"http://ns.adobe.com/xdp/pdf/\"/>"));
    r.line(QStringLiteral("</xdp:xdp>"));
    return {nazevZp(v, jkod, f, ".xml"), authority::xmlBytes(r.out, CodePage::Windows1250), {}};
}

// --- print and export

bool zpTiskSestavy(AppState& app, DataSession& s, const ZpVolby& v)
{
    // Prints from the POM that buildZpPom left open; without it there is nothing to list and the
    // result is false with no message.
    WorkArea* pom = s.area(kPom);
    WorkArea* poj = s.area(QStringLiteral("POJ"));
    if (!pom)
        return false;
    const int was = s.currentSlot();
    // the insurers' names and codes
    std::map<qint64, std::pair<QString, qint64>> pojistovny;
    // POJ is optional here. Without it the rows are printed with the insurer's name and code left
    // blank.
    if (poj) {
        const qint64 at = poj->recno();
        for (bool more = poj->goTop(); more && !poj->eof(); more = poj->skip(1))
            pojistovny.emplace(number(*poj, u"JCIS"), std::make_pair(text(*poj, u"JNAZ"), number(*poj, u"JKOD")));
        if (at > 0)
            poj->go(at);
    }
    // The rows are copied out of POM so that they can be sorted in memory; the key is compared
    // byte by byte.
    struct Row {
        qint64 poj;
        QByteArray key;
        std::vector<Value> values;
    };
    std::vector<Row> rows;
    Collation& czech = Collation::czech();
    for (bool more = pom->goTop(); more && !pom->eof(); more = pom->skip(1)) {
        const qint64 p = number(*pom, u"POJ");
        // With 0 all rows pass, including those without an insurer, whose number reads as 0.
        if (v.jcis != 0 && p != v.jcis)
            continue;
        Row r{p, {}, pom->values().value_or(std::vector<Value>())};
        // The zeros make byte order equal to number order: 7 becomes 0000000007 and comes before
        // 0000000012, whereas the plain text "12" would come before "7".
        if (v.trideni == 2)
            r.key = QString::number(number(*pom, u"PRAC")).rightJustified(10, QLatin1Char('0')).toLatin1();
        else if (v.trideni == 3)
            r.key = text(*pom, u"RODC").toUtf8();
        else
            r.key = czech.sortKey(text(*pom, u"JMENO"));
        rows.push_back(std::move(r));
    }
    // The insurer goes first so that its rows stay together. Rows with equal keys keep the order
    // of POM, which is by employee number.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.poj != b.poj ? a.poj < b.poj : a.key < b.key; });
    WorkArea* pomx = s.createCursor(kPomx, pomxFields());
    if (!pomx) {
        app.vq->chyba(0, s.lastError(), QStringLiteral("FMVYPOJ"));
        s.select(was);
        return false;
    }
    for (const Row& r : rows) {
        FieldValues values;
        for (int i = 0; i < int(r.values.size()); ++i)
            values.push_back({i, r.values[std::size_t(i)]});
        const auto it = pojistovny.find(r.poj);
        if (it != pojistovny.end()) {
            // POM has 11 columns, numbered 0 to 10, so the name goes to 11 and the code to 12, as
            // pomxFields appends them.
            values.push_back({int(r.values.size()), Value(it->second.first)});
            values.push_back({int(r.values.size()) + 1, Value(Decimal(it->second.second))});
        }
        pomx->append(values);
    }
    pomx->goTop();
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("obdobiX"), Value(Decimal(v.obdobi)));
    bool printed = false;
    {
        // The inner block ends the print state before the cursor is closed below.
        PrintIn in(app, s, pomx->slot());
        printed = print::tiskw(app, kZpSouhrn, {vars, nullptr});
    }
    static_cast<void>(s.close(kPomx));
    s.select(was);
    return printed;
}

bool zpTiskPrehledu(AppState& app, DataSession& s, const ZpVolby& v)
{
    // An overview belongs to one insurer, so 0, which the list accepts as all, is refused here.
    if (v.jcis == 0) {
        app.vq->stop(QStringLiteral("Zvolte pojišťovnu pro tisk přehledu."), app.msgcap);
        return false;
    }
    WorkArea* pom = s.area(kPom);
    if (!pom)
        return false;
    const ZpSoucty t = zpSoucty(*pom, v.jcis);
    const int was = s.currentSlot();
    // The printed figures travel as variables; this cursor with its single blank row just gives
    // the print one record to run on.
    WorkArea* xtisk = s.createCursor(kXtisk, {{QStringLiteral("ZAZNAM"), 'C', 2, 0}});
    if (!xtisk) {
        app.vq->chyba(0, s.lastError(), QStringLiteral("FMVYPOJ"));
        s.select(was);
        return false;
    }
    xtisk->appendBlank();
    xtisk->goTop();
    // Also positions POJ on the insurer's row, from which the code is then read. If the insurer is
    // not found, the code stays 0 and leads to the general form.
    const bool found = seekInsurer(s, v.jcis);
    int jkod = 0;
    if (found)
        jkod = int(number(*s.area(QStringLiteral("POJ")), u"JKOD"));
    const auto& forms = zpTiskopisy();
    // A chosen form is used if its index is in the list; otherwise, for example with -1, the form
    // follows from the insurer's code.
    const int index = v.tiskopis >= 0 && v.tiskopis < forms.size() ? v.tiskopis : zpTiskopis(jkod);
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("obdobiX"), Value(Decimal(v.obdobi)));
    vars->set(QStringLiteral("pocet"), Value(Decimal(t.pocet)));
    vars->set(QStringLiteral("zaklad"), Value(t.zaklad));
    vars->set(QStringLiteral("pojist"), Value(t.pojist));
    // The variable has the opposite sense of the choice: true for a regular overview.
    vars->set(QStringLiteral("lbRadny"), Value(!v.opravny));
    bool printed = false;
    {
        PrintIn in(app, s, xtisk->slot());
        printed = print::tiskw(app, forms[index].layout, {vars, nullptr});
    }
    static_cast<void>(s.close(kXtisk));
    s.select(was);
    return printed;
}

bool zpExportPrehledu(AppState& app, DataSession& s, const ZpVolby& v, QString* written)
{
    vq_proc& vq = *app.vq;
    if (v.jcis == 0) {
        vq.info(QStringLiteral("Vyberte zdravotní pojišťovnu."), app.msgcap);
        return false;
    }
    WorkArea* pom = s.area(kPom);
    if (!pom)
        return false;
    // Must succeed before POJ is read below, since it both proves that the row exists and moves
    // the area to it.
    if (!seekInsurer(s, v.jcis)) {
        vq.info(QStringLiteral("Pro zadanou pojišťovnu není export možný.\nOvěřte číslo ZP v nastavení pojišťoven."),
                app.msgcap);
        return false;
    }
    WorkArea& poj = *s.area(QStringLiteral("POJ"));
    const int jkod = int(number(poj, u"JKOD"));
    const qint64 jvar = number(poj, u"JVAR");
    const QString exsoub = text(poj, u"EXSOUB").trimmed();
    const ZpFirma f = firmaOf(s);
    const ZpSoucty t = zpSoucty(*pom, v.jcis);
    ZpVolby volby = v;
    // Fixes the time for the whole export, so the composing functions do not each ask the clock.
    volby.ted = tedOf(v);

    ZpSoubor file;
    bool vlastniSlozka = false;  // the VZP text record: without a folder of the insurer, the start folder
    // For 111 and 205 the flag switches between two formats: XML with it and a text record without
    // it for 111, the other way round for 205. The other listed codes have one format each.
    switch (jkod) {
    case 111:
        if (v.partlink) {
            file = zpSouborVzpXml(f, t, volby, jkod, jvar);
        } else {
            file = zpSouborVzp(f, t, volby);
            vlastniSlozka = true;
        }
        break;
    case 211:
        file = zpSouborZpmv(f, t, volby, jkod);
        break;
    case 205:
        file = v.partlink ? zpSouborPortal(f, t, volby, jkod) : zpSouborCpzp(f, t, volby, jkod);
        break;
    case 201:
    case 207:
    case 209:
    case 213:
        file = zpSouborPortal(f, t, volby, jkod);
        break;
    default:
        vq.info(QStringLiteral("Pro zadanou pojišťovnu není export možný.\nOvěřte číslo ZP v nastavení pojišťoven."),
                app.msgcap);
        return false;
    }
    // Tested before the folder is chosen, so a refused record does not lead to a written file.
    if (!file.error.isEmpty()) {
        vq.stop(QStringLiteral("Soubor nebyl vytvořen: ") + file.error, app.msgcap);
        return false;
    }
    // The insurer's own folder comes first. Without it the text record for 111 goes to the start
    // folder, or to the company folder if none is set, and the other files go to the export
    // folder.
    QString folder;
    if (!exsoub.isEmpty())
        folder = folderOnDisk(app, exsoub);
    else if (vlastniSlozka)
        folder = app.startFolder.isEmpty() ? companyFolder(app) : app.startFolder;
    else
        folder = exportFolder(app);
    const QString target = QDir(folder).filePath(file.name);
    // the message only after the file was written and checked
    if (!authority::writeExportFile(app, target, file.bytes))
        return false;
    // The path is passed back only after a successful write; the caller may give null if it has no
    // use for it.
    if (written)
        *written = target;
    vq.info(QStringLiteral("Hlášení bylo uloženo do souboru \n") + QDir::toNativeSeparators(target), app.msgcap);
    return true;
}

}  // namespace dufo::cssz
