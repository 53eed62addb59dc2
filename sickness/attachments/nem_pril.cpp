// The record object of one benefit-claim attachment.
#include "sickness/attachments/nem_pril.h"

#include "sickness/nemoc2009.h"
#include "sickness/session_tables.h"

#include "payroll/tables/table_rows.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/dates.h"
#include "platform/value/runtime.h"
#include "records/nemdata.h"
#include "records/prac_cssz.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QRegularExpression>
#include <algorithm>

namespace dufo::sickness {

namespace {

// vyp_prum fills its result up to this many rows; more months than that are kept, not cut.
constexpr int kDecisiveMonths = 12;
// Counted in days from the end of an earlier spell to the start of the claim, both in podp_doby.
constexpr int kSupportDaysBack = 380;
// The sickness items whose spells make the support period: from 2009 and before it.
constexpr int kSicknessBefore2009 = 610;

// Aliases of the two result sets that hold the claim's month rows and its earlier spells.
const QString kZakl = QStringLiteral("PRIL_ZAKL");
const QString kPodp = QStringLiteral("PRIL_PODP");
// Opens the message in vyp_prum and is compared with it afterwards to see whether anything was
// added.
const QString kUnpaidLeave = QStringLiteral("Nepl. volno:");

// The month is padded to two digits, so 202403 reads "2024/03".
QString periodText(int p) { return QStringLiteral("%1/%2").arg(period::year(p)).arg(period::month(p), 2, 10, QLatin1Char('0')); }

// An invalid date gives ten spaces, the width of a real one, so the columns after it in
// zaklady_text stay in place.
QString dateText(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(10, QLatin1Char(' ')); }

// Reads one fixed-width column; text that does not parse counts as zero.
Decimal numberAt(const QString& line, int from, int width)
{
    return Decimal::parse(line.mid(from, width).trimmed()).value_or(Decimal());
}

// Whether the tag ID (or, without it, a scan) finds the identifier among the rows.
bool idTaken(Table& t, const QString& id)
{
    if (std::optional<TableOrder> order = t.order(u"ID"))
        return order->seekExact(t.seekKey(u"ID", Value(id)));
    // Without the tag every record is compared by number, from 1 up to the record count.
    const int field = t.fieldIndex(rec::NEM_PRIL::F::id);
    for (std::uint32_t r = 1; r <= t.recordCount(); ++r)
        if (t.value(r, field).value_or(Value()).text().trimmed() == id)
            return true;
    return false;
}

// A new row holding only a new identifier, unique among the rows of every workstation: drawn and
// appended under the table's header lock, which every workstation's append takes. The record
// number, with `id` set; nullopt (id unchanged) when the lock or the append failed.
std::optional<std::uint32_t> appendNewId(Table& t, QString& id)
{
    constexpr int kAttempts = 50;
    // The lock is held from the uniqueness test to the append, so no other workstation can add the
    // same identifier in between.
    if (!t.lockHeader(t.lockOptions()))
        return std::nullopt;
    std::optional<std::uint32_t> recno;
    for (int i = 0; i < kAttempts; ++i) {
        const QString candidate = rt::uniqueName();
        if (idTaken(t, candidate))
            continue;
        recno = t.append({{t.fieldIndex(rec::NEM_PRIL::F::id), Value(candidate)}});
        if (recno)
            id = candidate;
        // Only a taken identifier leads to another draw; a failed append ends the loop at once.
        // After 50 taken draws the result is nullopt.
        break;
    }
    t.unlockHeader();
    return recno;
}

}  // namespace

nem_pril::nem_pril(AppState& app, DataSession& session) : app_(app), session_(session) {}

// Gives null when the attachment table or a result set cannot be opened; only the missing table is
// reported to the user. Result sets already in the session are reused with their rows, not
// emptied.
std::unique_ptr<nem_pril> nem_pril::create(AppState& app, DataSession& session)
{
    if (!openArea(session, "NEM_PRIL")) {
        app.vq->stop(QStringLiteral("Třída PRILOHA_NEM.NASTAV_PROP(): není otevřena tabulka NEM_PRIL.DBF."));
        return nullptr;
    }
    if (!session.area(kZakl) && !emptyResultSet<rec::PRIL_ZAKL>(session, kZakl))
        return nullptr;
    if (!session.area(kPodp) && !emptyResultSet<rec::PRIL_PODP>(session, kPodp))
        return nullptr;
    std::unique_ptr<nem_pril> out(new nem_pril(app, session));
    for (const FieldDef& f : session.area(QStringLiteral("NEM_PRIL"))->fields())
        out->pole_prop.append({f.name, f.type});
    return out;
}

WorkArea* nem_pril::area(const char* alias) const { return openArea(session_, alias); }
WorkArea* nem_pril::prilZakl() const { return session_.area(kZakl); }
WorkArea* nem_pril::prilPodp() const { return session_.area(kPodp); }

void nem_pril::nova()
{
    nuluj();
    jmeno.clear();
    rod_cislo.clear();
}

// Both result sets are emptied even if the record could not be read, so rows of the previous
// attachment never linger. nacti_zaklady fills them again from the stored text.
bool nem_pril::nacti()
{
    WorkArea* a = area("NEM_PRIL");
    const bool ok = a && Record::nacti(*a);
    emptyResultSet<rec::PRIL_ZAKL>(session_, kZakl);
    emptyResultSet<rec::PRIL_PODP>(session_, kPodp);
    return ok;
}

// An empty id means a new attachment: a row with only an identifier is appended, then filled like
// an existing one. The id stays set if the later write fails, so a second try looks for that row
// and does not append another.
bool nem_pril::uloz()
{
    WorkArea* a = area("NEM_PRIL");
    if (!a)
        return false;
    bool found = false;
    if (id.isEmpty()) {
        if (const std::optional<std::uint32_t> recno = appendNewId(a->table(), id))
            found = a->go(*recno) && !a->eof();
    } else {
        found = seekInTag(*a, QStringLiteral("ID"), Value(id));
    }
    if (!found || !rec::replace(*a, static_cast<const rec::NEM_PRIL&>(*this)) || !writeNow(*a)) {
        app_.vq->stop(QStringLiteral("Chyba při uložení přílohy do souboru."));
        return false;
    }
    return true;
}

// Copies the employee's data into the object. If the employee is not found, the copied members are
// cleared, so nothing of the previous person remains, and the result is false.
bool nem_pril::pracovnik()
{
    const std::optional<rec::PRAC> p = employeeOf(session_, ccis.toInt64());
    jmeno = p ? p->cjme.trimmed() : QString();
    prijmeni = p ? p->cpri.trimmed() : QString();
    rod_cislo = p ? p->crodc.trimmed() : QString();
    titul = p ? p->ctitl.trimmed() : QString();
    telefon = p ? p->ctel.trimmed() : QString();
    email = p ? p->email.trimmed() : QString();
    cdatz = p ? p->cdatz : QDate();
    cdatk = p ? p->cdatk : QDate();
    dat_nar = p ? p->cnar : QDate();
    // "0" stands unless the employee has a row in PRAC_CSSZ.
    dr_cinnosti = QStringLiteral("0");
    WorkArea* cssz = area("PRAC_CSSZ");
    if (p && cssz && seekInTag(*cssz, QStringLiteral("CCIS"), Value(ccis)))
        dr_cinnosti = rec::get(*cssz, rec::PRAC_CSSZ::F::jb_rel);
    return p.has_value();
}

// Gathers the months that decide the average. With `rucne` the range comes from robd_od and
// robd_do, otherwise from the year before datod; in both cases the two dates are then overwritten
// with the range actually found.
void nem_pril::vyp_prum(bool rucne)
{
    int from = 0, to = 0;
    if (rucne) {
        from = period::fromDate(robd_od);
        to = period::fromDate(robd_do);
    } else if (const int p = period::fromDate(datod); p > 0) {
        // Periods are year times 100 plus month, so subtracting 100 goes back one year. For datod
        // in March 2024, 202403 gives 202303 to 202402, twelve months without the month of the
        // claim.
        from = p - 100;
        to = period::previous(p);
    }
    vq_proc& vq = *app_.vq;
    vq.wait(QStringLiteral("Počítám průměr za období ") + periodText(from) + QStringLiteral(" - ") + periodText(to));
    emptyResultSet<rec::PRIL_ZAKL>(session_, kZakl);

    std::vector<rec::PRIL_ZAKL> months;
    std::vector<Decimal> excluded;
    QDate first, last;
    sdeleni = kUnpaidLeave;
    // With no usable start period nothing is read, and the result is made of empty rows only.
    const std::vector<StoredBase> rows = from > 0 ? storedBases(session_, ccis.toInt64(), from, to, true)
                                                  : std::vector<StoredBase>{};
    for (const StoredBase& r : rows) {
        const QDate m1 = period::firstDay(r.dobd), m2 = period::lastDay(r.dobd);
        if (!first.isValid() || m1 < first)
            first = m1;
        if (!last.isValid() || m2 > last)
            last = m2;
        // A new month starts when the period differs from the last one, so rows of one period must
        // arrive next to each other. `months` and `excluded` grow together and share their index.
        if (months.empty() || months.back().obdobi.toInt() != r.dobd) {
            rec::PRIL_ZAKL m;
            m.obdobi = r.dobd;
            months.push_back(m);
            excluded.push_back(0);
        }
        if (r.dslm == kDaysSickness || r.dslm == kDaysUnpaid)
            excluded.back() += r.ddnu;
        // Five unpaid days in 202403 add "     202403 - 5dnů," to the message.
        if (r.dslm == kDaysUnpaid && r.ddnu > 0)
            sdeleni += QLatin1Char(' ') + QString::number(r.dobd).rightJustified(10) + QStringLiteral(" - ")
                       + r.ddnu.round(0).toString(0) + QStringLiteral("dnů,");
        if (r.dslm == kBase)
            months.back().zaklad += r.dcastka;
    }
    if (sdeleni == kUnpaidLeave)
        sdeleni.clear();

    // The range is narrowed to the employment: with rows from January and a start on 15 January,
    // robd_od becomes the 15th. Without rows robd_od still takes the start date, while robd_do
    // stays invalid.
    if (const std::optional<rec::PRAC> p = employeeOf(session_, ccis.toInt64())) {
        if (p->cdatz.isValid() && (!first.isValid() || first < p->cdatz))
            first = p->cdatz;
        if (p->cdatk.isValid() && last.isValid() && last > p->cdatk)
            last = p->cdatk;
    }
    robd_od = first;
    robd_do = last;

    WorkArea* zakl = prilZakl();
    for (std::size_t i = 0; i < months.size(); ++i) {
        // Days are rounded once per month, after summing, so fractions of single rows are not
        // lost.
        months[i].vyl_doby = excluded[i].round(0);
        rec::append(*zakl, months[i]);
    }
    // Pads with empty rows: nine months found give three more. With twelve or more the loop does
    // not run.
    for (std::size_t i = months.size(); i < std::size_t(kDecisiveMonths); ++i)
        rec::append(*zakl, rec::PRIL_ZAKL{});
    zakl->goTop();
    vq.wait(QString());
}

// Lists the employee's earlier sickness spells: collects the stored rows, joins those of one
// spell, drops the old ones and counts the days of the rest.
void nem_pril::podp_doby()
{
    vq_proc& vq = *app_.vq;
    vq.wait(QStringLiteral("Počítám podpůrčí doby"));
    emptyResultSet<rec::PRIL_PODP>(session_, kPodp);

    struct Item {
        QDate datod, datdo;
        int dobd = 0;
        std::uint32_t recno = 0;
    };
    std::vector<Item> items;
    if (WorkArea* nem = area("NEMDATA")) {
        using N = rec::NEMDATA::F;
        Table& t = nem->table();
        const int fOd = t.fieldIndex(N::datod), fDo = t.fieldIndex(N::datdo), fObd = t.fieldIndex(N::dobd),
                  fSlm = t.fieldIndex(N::dslm);
        scanRowsOf(t, N::dprac, ccis.toInt64(), [&](std::uint32_t recno, const RecordView& row) {
            const int slm = int(row.integer(fSlm));
            const QDate start = row.date(fOd);
            // The start must lie strictly before datod, which leaves out the claim's own spell. An
            // invalid datod collects nothing.
            if ((slm == kNemoc || slm == kSicknessBefore2009) && start.isValid() && datod.isValid() && start < datod)
                items.push_back({start, row.date(fDo), int(row.integer(fObd)), recno});
        });
    }
    // Puts rows with the same start side by side, in order of period; the joining below relies on
    // both.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.datod != b.datod ? a.datod < b.datod : a.dobd < b.dobd;
    });

    std::vector<rec::PRIL_PODP> spells;
    for (const Item& i : items) {
        if (!spells.empty() && spells.back().datod == i.datod) {
            // A spell stored over several periods repeats its start, and the latest period's end
            // wins. Rows from 20.01. ending 31.01. and 10.02. become one spell from 20.01. to
            // 10.02.
            spells.back().datdo = i.datdo;
            continue;
        }
        rec::PRIL_PODP s;
        s.datod = i.datod;
        s.datdo = i.datdo;
        spells.push_back(s);
    }
    WorkArea* podp = prilPodp();
    int kept = 0;
    for (rec::PRIL_PODP& s : spells) {
        // A spell without an end is measured from its start. For datod 01.03.2024 an end on
        // 15.02.2023 is exactly 380 days back and stays; one on 14.02.2023 is dropped.
        const QDate end = s.datdo.isValid() ? s.datdo : s.datod;
        if (end.daysTo(datod) > kSupportDaysBack)
            continue;
        // Both end days count, so 20.01.2024 to 10.02.2024 is 21 + 1 = 22 days. A missing end, or
        // one before the start, gives 0.
        s.podp_doby = s.datdo.isValid() && s.datdo >= s.datod ? Decimal(s.datod.daysTo(s.datdo) + 1) : Decimal(0);
        rec::append(*podp, s);
        ++kept;
    }
    // The result set gets at least one row, an empty one if no spell was kept.
    if (kept == 0)
        rec::append(*podp, rec::PRIL_PODP{});
    podp->goTop();
    vq.wait(QString());
}

// Writes both result sets as fixed-width lines that nacti_zaklady reads back by position, so a
// width changed here must change there too. A Z line has its columns at 2, 8 and 22, a P line at
// 2, 13 and 23, counted from 0.
QString nem_pril::zaklady_text() const
{
    QString out;
    for (const rec::PRIL_ZAKL& z : zakladyRows())
        out += QStringLiteral("Z ") + QString::number(z.obdobi.toInt64()).rightJustified(6)
               + z.zaklad.format(2, false).rightJustified(14) + QString::number(z.vyl_doby.toInt64()).rightJustified(4)
               + QLatin1Char('\r');
    for (const rec::PRIL_PODP& p : podpRows())
        out += QStringLiteral("P ") + dateText(p.datod) + QLatin1Char(' ') + dateText(p.datdo)
               + QString::number(p.podp_doby.toInt64()).rightJustified(4) + QLatin1Char('\r');
    return out;
}

void nem_pril::nacti_zaklady()
{
    emptyResultSet<rec::PRIL_ZAKL>(session_, kZakl);
    emptyResultSet<rec::PRIL_PODP>(session_, kPodp);
    WorkArea* zakl = prilZakl();
    WorkArea* podp = prilPodp();
    // The pair "\r\n" is tried first so that it counts as one break. The text written by
    // zaklady_text uses "\r" alone.
    const QStringList lines = zaklady.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& line : lines) {
        if (line.size() <= 1)
            continue;
        if (line.startsWith(u'Z')) {
            rec::PRIL_ZAKL z;
            z.obdobi = numberAt(line, 2, 6);
            z.zaklad = numberAt(line, 8, 14);
            z.vyl_doby = numberAt(line, 22, 4);
            rec::append(*zakl, z);
        } else if (line.startsWith(u'P')) {
            rec::PRIL_PODP p;
            // The ten spaces written for a missing date do not parse and come back as an invalid
            // date, so empty rows survive the round trip.
            p.datod = QDate::fromString(line.mid(2, 10), QStringLiteral("dd.MM.yyyy"));
            p.datdo = QDate::fromString(line.mid(13, 10), QStringLiteral("dd.MM.yyyy"));
            p.podp_doby = numberAt(line, 23, 4);
            rec::append(*podp, p);
        }
    }
    zakl->goTop();
    podp->goTop();
}

std::vector<rec::PRIL_ZAKL> nem_pril::zakladyRows() const { return rowsOf<rec::PRIL_ZAKL>(prilZakl()); }
std::vector<rec::PRIL_PODP> nem_pril::podpRows() const { return rowsOf<rec::PRIL_PODP>(prilPodp()); }

// Offers the record's own fields together with the listed members outside it. The pairs are built
// on each call and so carry the current values.
Value nem_pril::property(QStringView name) const
{
    return propertyOf(static_cast<const rec::NEM_PRIL&>(*this), name,
                      {{u"ROK", Value(qint64(rok))}, {u"JMENO", Value(jmeno)}, {u"PRIJMENI", Value(prijmeni)},
                       {u"ROD_CISLO", Value(rod_cislo)}, {u"TITUL", Value(titul)}, {u"DR_CINNOSTI", Value(dr_cinnosti)},
                       {u"CISLO_PN", Value(cislo_pn)}, {u"CDATZ", Value(cdatz)}, {u"CDATK", Value(cdatk)},
                       {u"DATOD", Value(datod)}, {u"DATDO", Value(datdo)}, {u"DAT_NAR", Value(dat_nar)}});
}

}  // namespace dufo::sickness
