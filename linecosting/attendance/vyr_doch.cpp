/*
 * Turns punches from xDOCH into day rows with shifts, breaks and holiday and weekend minutes, and
 * provides the HHMM arithmetic this needs. NactiDochazkuPoDnech copies the matching punches into
 * memory, sorts them by worker and start, groups them into shifts, splits them at midnight, places
 * the breaks and only then cuts the result to the requested days. That order matters, because
 * shifts and breaks depend on neighbouring punches. The record object's other methods load a
 * single punch into a property map and share the open xDOCH work area, whose order they put back.
 */
#include "linecosting/attendance/vyr_doch.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <atomic>

namespace dufo::linecosting {

namespace {

const QString kDoch = QStringLiteral("xDOCH");

Decimal dec(qint64 v) { return Decimal(v); }

// A time argument: a number as it is, a date-time as its HHMM; nullopt for anything else.
std::optional<Decimal> timeOf(const Value& v)
{
    if (v.isNumeric())
        return v.number();
    if (v.type() == Value::Type::DateTime)
        return dec(CAS::hhmm(v.dateTime()));
    return std::nullopt;
}

}  // namespace

namespace CAS {

// 14:35:50 gives 1435. An invalid date-time gives 0, which cannot be told from midnight, so
// callers that care must check validity first.
int hhmm(const QDateTime& t)
{
    return t.isValid() ? t.time().hour() * 100 + t.time().minute() : 0;
}

// Hours and minutes are capped separately, without carrying: 1275 becomes 1259, not 1315.
int KontrolaCasu(int lnCas)
{
    int h = lnCas / 100;
    int m = lnCas % 100;
    if (m > 59)
        m = 59;
    if (h > 23)
        h = 23;
    return h * 100 + m;
}

// Minutes since midnight: 730 gives 450. With llDes_misto a number is read as decimal hours
// instead, so 7.5 also gives 450; a date-time is read as HHMM either way. A value that is neither
// number nor date-time counts as 0.
int Minuty(const Value& lnCas, bool llDes_misto, bool llBez_omezeni)
{
    const auto t = timeOf(lnCas);
    if (!t)
        return 0;
    qint64 h = 0;
    qint64 m = 0;
    if (llDes_misto && lnCas.isNumeric()) {
        h = t->trunc(0).toInt64();
        // A started minute counts as whole: 7.26 hours are 15.6 minutes past seven and give 16.
        // The clamp below keeps a result of 60 at 59.
        m = ((*t - dec(h)) * dec(60)).ceil(0).toInt64();
    } else {
        const qint64 v = t->trunc(0).toInt64();
        h = v / 100;
        m = v % 100;
    }
    h = std::max<qint64>(h, 0);
    m = std::clamp<qint64>(m, 0, 59);
    // 24 hours are allowed so that 2400 can stand for the end of a day (1440). The second cap
    // catches 2430, which would otherwise give 1470. With llBez_omezeni both caps are off and 2600
    // gives 1560.
    if (!llBez_omezeni && h > 24)
        h = 24;
    qint64 r = h * 60 + m;
    if (!llBez_omezeni && r > 1440)
        r = 1440;
    return int(r);
}

// Minutes from the first time to the second, or the same span as HHMM with llHod_min. An end
// earlier than the start is taken as the next day: 2200 to 600 is 360 + (1440 - 1320) = 480, or
// 800 as HHMM. Equal times give 0, not a full day.
int Odecti_Casy(const Value& lnCas_Od, const Value& lnCas_Do, bool llHod_min, bool llBez_omezeni)
{
    const int od = Minuty(lnCas_Od, false, llBez_omezeni);
    const int dO = Minuty(lnCas_Do, false, llBez_omezeni);
    int r = dO < od ? dO + (1440 - od) : dO - od;
    // Reachable without the caps only: from 3100 (1860 minutes) to 600 (360) the sum is -60.
    if (r < 0)
        r = 0;
    return llHod_min ? Prevod_Minuty_Hodiny(dec(r)) : r;
}

// Adds minutes to an HHMM time and wraps past midnight unless llBez_omezeni is set: 2230 plus 105
// minutes becomes 23 hours and 75 minutes, then 2415, then 15.
int Secti_Casy(const Value& lnCas_Od, const Decimal& lnMinuty, bool llBez_omezeni)
{
    const qint64 t = timeOf(lnCas_Od).value_or(Decimal(0)).trunc(0).toInt64();
    qint64 h = t / 100;
    qint64 m = t % 100;
    // Rounding down lets negative minutes work too: for -30 the hours are -1 and the remaining
    // minutes 30, so 800 becomes 730.
    const Decimal hours = lnMinuty.divide(dec(60), 8).floor(0);
    h += hours.toInt64();
    m += (lnMinuty - hours * dec(60)).ceil(0).toInt64();
    if (m >= 60) {
        h += m / 60;
        m %= 60;
    }
    qint64 r = h * 100 + m;
    if (!llBez_omezeni && r >= 2400)
        r -= 2400;
    return int(r);
}

// Goes back over midnight when the minutes exceed the time: 100 less 90 minutes is 1440 - 90 + 60
// = 1410, thus 2330.
int OdectiMinuty(int lnCas, int lnMinuty)
{
    const int t = Minuty(Value(dec(lnCas)));
    int r = t > lnMinuty ? Prevod_Minuty_Hodiny(dec(t - lnMinuty)) : Prevod_Minuty_Hodiny(dec(1440 - lnMinuty + t));
    // When the minutes equal the time, the wrap yields a full 1440, so 2400 is turned into the
    // midnight of the same day.
    return r == 2400 ? 0 : r;
}

// 450 minutes give 730, and part of a minute counts as a whole one.
int Prevod_Minuty_Hodiny(const Decimal& lnMinuty)
{
    const Decimal q = lnMinuty.divide(dec(60), 4);
    const Decimal h = q.floor(0);
    // The quotient has only four decimals, so 100 minutes as 1.6667 hours leave 40.002 minutes.
    // Rounding to two places first removes that error; the ceiling alone would make it 41.
    const Decimal m = ((q - h) * dec(60)).round(2).ceil(0);
    return int(h.toInt64() * 100 + m.toInt64());
}

// Reads minutes when llMinuty is set, else HHMM: 450 and 730 both give "7:30". Hours are not
// padded.
QString Popis_Cas(int lnCas, bool llMinuty)
{
    const int h = llMinuty ? lnCas / 60 : lnCas / 100;
    const int m = llMinuty ? lnCas % 60 : lnCas % 100;
    return QStringLiteral("%1:%2").arg(h).arg(m, 2, 10, QLatin1Char('0'));
}

}  // namespace CAS

namespace {

// A new shift identifier: ten characters, unique within the program's run.
QString noveIdSmeny()
{
    // The clock in milliseconds is shifted by 12 bits to make room for the counter, so identifiers
    // drawn within the same millisecond still differ. Keeping nine base-36 digits means the clock
    // part repeats after roughly 287 days.
    static std::atomic<quint64> counter{0};
    const quint64 n = (quint64(QDateTime::currentMSecsSinceEpoch()) << 12) + (counter++ & 0xfff);
    QString s = QStringLiteral("_") + QString::number(n, 36).toUpper().right(9);
    return s.leftJustified(10, u'0');
}

// Holds one xDOCH row in memory, so sorting and grouping do not depend on the table's order or
// position.
struct Punch {
    QString id, linka, pozice;
    qint64 pracovnik = 0;
    QDateTime od, do_;
    qint64 minuty = 0;
};

// One calendar day of a punch. The pointer refers into the vector of punches, which must not grow
// or be reordered while day rows exist. obed1 and obed2 are break minutes, 0 or 30.
struct DayRow {
    const Punch* punch = nullptr;
    QString smena;
    QDate datum;
    int od = 0, do_ = 0;
    qint64 minuty = 0;
    QDateTime obed1Od, obed1Do, obed2Od, obed2Do;
    int obed1 = 0, obed2 = 0;

    DayRow(const Punch* p, QString s, QDate d, int from, int to, qint64 m)
        : punch(p), smena(std::move(s)), datum(d), od(from), do_(to), minuty(m)
    {
    }
};

QString textOf(WorkArea& a, const char* f)
{
    return a.value(QString::fromLatin1(f)).value_or(Value(QString())).text().trimmed();
}

// A plain date counts as its midnight. Anything else yields an invalid date-time, by which the
// reading loop recognises punches to leave out, such as those without an end.
QDateTime dateTimeOf(WorkArea& a, const char* f)
{
    const Value v = a.value(QString::fromLatin1(f)).value_or(Value());
    if (v.type() == Value::Type::DateTime)
        return v.dateTime();
    if (v.type() == Value::Type::Date && v.date().isValid())
        return QDateTime(v.date(), QTime(0, 0));
    return {};
}

qint64 numberOf(WorkArea& a, const char* f)
{
    const Value v = a.value(QString::fromLatin1(f)).value_or(Value());
    return v.isNumeric() ? v.number().round(0).toInt64() : 0;
}

// The order of the fields is binding: NactiDochazkuPoDnech fills them by position, for instance 11
// for ID_SMENA and 14 for OBED1_MIN. Inserting a field means renumbering there.
QList<FieldDef> dayRowFields()
{
    return {
        {QStringLiteral("ID"), 'C', 10},         {QStringLiteral("ID_LINKA"), 'C', 10},
        {QStringLiteral("ID_POZICE"), 'C', 10},  {QStringLiteral("CISLO_PR"), 'N', 10},
        {QStringLiteral("DATUM"), 'D', 8},       {QStringLiteral("CAS_OD"), 'N', 4},
        {QStringLiteral("CAS_DO"), 'N', 4},      {QStringLiteral("MINUTY"), 'N', 10},
        {QStringLiteral("NOCNI_MIN"), 'N', 10},  {QStringLiteral("SVATKY_MIN"), 'N', 10},
        {QStringLiteral("VIK_MIN"), 'N', 10},    {QStringLiteral("ID_SMENA"), 'C', 10},
        {QStringLiteral("OBED1_OD"), 'T', 8},    {QStringLiteral("OBED1_DO"), 'T', 8},
        {QStringLiteral("OBED1_MIN"), 'N', 10},  {QStringLiteral("OBED2_OD"), 'T', 8},
        {QStringLiteral("OBED2_DO"), 'T', 8},    {QStringLiteral("OBED2_MIN"), 'N', 10},
    };
}

// Reads the current row of DOD, a comma-separated list whose entries are later compared with days
// written as ddMM, so 24 December must stand there as 2412. Without DOD, or at its end, no day
// counts as a holiday.
QStringList svatky(DataSession& session)
{
    QStringList out;
    if (WorkArea* dod = session.area(QStringLiteral("DOD")); dod && !dod->eof())
        for (const QString& s : textOf(*dod, "DSVAT").split(u',', Qt::SkipEmptyParts))
            if (!s.trimmed().isEmpty())
                out << s.trimmed();
    return out;
}

}  // namespace

VYR_DOCH::VYR_DOCH(vq_proc& vq, DataSession& session) : vq_(vq), session_(session) {}

// The constructor is private, so an object comes into being only after xDOCH was found open. An
// identifier that is not found still returns an object, holding the empty values.
std::unique_ptr<VYR_DOCH> VYR_DOCH::create(vq_proc& vq, DataSession& session, const QString& id)
{
    if (!session.area(kDoch)) {
        vq.stop(QStringLiteral("Není otevřena tabulka xDOCH.DBF !!!"), QStringLiteral("Upozornění ... "));
        return nullptr;
    }
    std::unique_ptr<VYR_DOCH> o(new VYR_DOCH(vq, session));
    o->nuluj();
    if (!id.trimmed().isEmpty())
        o->Nacti(id);
    return o;
}

// Rebuilds the map from the table's fields with a default by type: zero, false, empty text, the
// application's date for D and the current time for T. If xDOCH is closed the map ends up empty.
void VYR_DOCH::nuluj()
{
    WorkArea* a = session_.area(kDoch);
    properties.clear();
    if (!a)
        return;
    for (const FieldDef& f : a->fields()) {
        Value v(QString{});
        switch (f.type) {
        case 'N': case 'F': case 'I': case 'Y': case 'B': v = Value(Decimal(0)); break;
        case 'D': v = Value(vq_.app().uz_datum); break;
        case 'T': v = Value(QDateTime::currentDateTime()); break;
        case 'L': v = Value(false); break;
        default: break;
        }
        properties.insert(f.name.toUpper(), v);
    }
}

// True means that the table could be searched, not that the punch exists. The previous order is
// restored, but the record position stays where the search ended.
bool VYR_DOCH::Nacti(const QString& lcId)
{
    WorkArea* a = session_.area(kDoch);
    if (!a) {
        vq_.stop(QStringLiteral("Není otevřena tabulka xDOCH.DBF !!!"), QStringLiteral("Upozornění ... "));
        return false;
    }
    const QString order = a->order();
    bool found = false;
    if (a->setOrder(QStringLiteral("ID"))) {
        found = a->seek(Value(lcId));
    } else {
        // A table without its index is searched row by row.
        a->setOrder(QString());
        for (a->goTop(); !a->eof() && !found; ) {
            found = a->value(u"ID").value_or(Value(QString())).text().trimmed() == lcId.trimmed();
            // The step is skipped on a match, because the fields are read from the current row
            // afterwards.
            if (!found)
                a->skip(1);
        }
    }
    // Resetting first keeps values of an earlier punch from surviving when the new one is not
    // found.
    nuluj();
    if (found)
        for (const FieldDef& f : a->fields())
            if (properties.contains(f.name.toUpper()))
                properties[f.name.toUpper()] = a->value(f.name).value_or(Value());
    a->setOrder(order);
    return true;
}

void VYR_DOCH::NactiDochazkuPoDnech(const QDate& ldDatum1, const QDate& ldDatum2, qint64 lnCisloPracovnik,
                                    const QString& lcAliasData)
{
    const int entry = session_.currentSlot();
    WorkArea* a = session_.area(kDoch);
    std::vector<Punch> punches;
    if (a) {
        // One more day is read on each side, so a shift that began the evening before keeps its
        // true start and running minutes. A punch must lie wholly within this wider span.
        const QDateTime from(ldDatum1.addDays(-1), QTime(0, 0));
        const QDateTime to(ldDatum2.addDays(1), QTime(23, 59, 59));
        const qint64 at = a->recno();
        const QString order = a->order();
        // The scan runs in natural order, without an index; the caller's order and record are put
        // back after it.
        a->setOrder(QString());
        for (a->goTop(); !a->eof(); a->skip(1)) {
            Punch p{textOf(*a, "ID"), textOf(*a, "ID_LINKA"), textOf(*a, "ID_POZICE"), numberOf(*a, "CISLO_PR"),
                    dateTimeOf(*a, "CAS_OD"), dateTimeOf(*a, "CAS_DO"), numberOf(*a, "MINUTY")};
            if (!p.od.isValid() || !p.do_.isValid() || p.od < from || p.do_ > to)
                continue;
            if (lnCisloPracovnik != 0 && p.pracovnik != lnCisloPracovnik)
                continue;
            punches.push_back(std::move(p));
        }
        a->setOrder(order);
        if (at > 0)
            a->go(at);
    }
    // Grouping compares each punch with the one before it, so a worker's punches must stand
    // together and in time order.
    std::stable_sort(punches.begin(), punches.end(), [](const Punch& x, const Punch& y) {
        return x.pracovnik != y.pracovnik ? x.pracovnik < y.pracovnik : x.od < y.od;
    });

    // Shifts and day rows.
    std::vector<DayRow> rows;
    QString smena;
    const Punch* previous = nullptr;
    for (const Punch& p : punches) {
        // A new shift starts with another worker or after a gap of more than 120 seconds. Punches
        // that overlap give a negative gap and stay in the same shift.
        if (!previous || previous->pracovnik != p.pracovnik || previous->do_.secsTo(p.od) > 120)
            smena = noveIdSmeny();
        previous = &p;
        const int od = CAS::hhmm(p.od);
        const int dO = CAS::hhmm(p.do_);
        // A punch within one day keeps its stored minutes; one past midnight gets them from the
        // clock times. From 22:00 to 6:00 makes 2200 to 2400 with 120 minutes and 0 to 600 with
        // 360.
        if (p.od.date() == p.do_.date()) {
            rows.emplace_back(&p, smena, p.od.date(), od, dO, p.minuty);
            continue;
        }
        // Past midnight: the first day up to 2400, the last day from 0 (a punch ending at 0:00
        // has no second row).
        rows.emplace_back(&p, smena, p.od.date(), od, 2400,
                          CAS::Odecti_Casy(Value(dec(od)), Value(dec(2400)), false, true));
        if (dO > 0)
            rows.emplace_back(&p, smena, p.do_.date(), 0, dO,
                              CAS::Odecti_Casy(Value(dec(0)), Value(dec(dO)), false, true));
    }

    // Breaks, shift by shift, from the shift's start.
    for (size_t i = 0; i < rows.size();) {
        // The rows of a shift are adjacent, since they were added punch by punch, so its end is
        // the first row with another identifier.
        size_t end = i;
        while (end < rows.size() && rows[end].smena == rows[i].smena)
            ++end;
        // Breaks are dated from the shift's first row, so for a start at 22:00 the first break
        // falls at 2:00 of the next day.
        const QDateTime start(rows[i].datum, QTime(rows[i].od / 100 % 24, rows[i].od % 100));
        qint64 sum = 0;
        bool first = false, second = false;
        for (size_t k = i; k < end; ++k) {
            sum += rows[k].minuty;
            // The break belongs to the row in which the shift's total first exceeds 240 minutes;
            // exactly 240 gives none. In the rows of 120 and 360 minutes above it is the second,
            // where the sum reaches 480. Breaks do not reduce this sum.
            if (!first && sum > 240) {
                first = true;
                rows[k].obed1Od = start.addSecs(4 * 3600);
                rows[k].obed1Do = start.addSecs(4 * 3600 + 1800);
                rows[k].obed1 = 30;
            }
            // The second break needs more than 600 minutes. A single row of 660 passes both limits
            // and carries both breaks.
            if (!second && sum > 600) {
                second = true;
                rows[k].obed2Od = start.addSecs(10 * 3600);
                rows[k].obed2Do = start.addSecs(10 * 3600 + 1800);
                rows[k].obed2 = 30;
            }
        }
        i = end;
    }

    const QStringList holidays = svatky(session_);
    WorkArea* out = session_.createCursor(lcAliasData, dayRowFields());
    if (out) {
        for (const DayRow& r : rows) {
            // Rows of the extra days are dropped only here, after they have served to set shifts
            // and breaks.
            if (r.datum < ldDatum1 || r.datum > ldDatum2)
                continue;
            // Net minutes: 480 with one break gives 450. Holiday and weekend minutes use this net
            // figure, and a holiday on a Saturday counts in both.
            const qint64 minuty = r.minuty - r.obed1 - r.obed2;
            const bool svatek = holidays.contains(r.datum.toString(QStringLiteral("ddMM")));
            const bool vikend = r.datum.dayOfWeek() >= 6;
            FieldValues v{
                {0, Value(r.punch->id)},
                {1, Value(r.punch->linka)},
                {2, Value(r.punch->pozice)},
                {3, Value(dec(r.punch->pracovnik))},
                {4, Value(r.datum)},
                {5, Value(dec(r.od))},
                {6, Value(dec(r.do_))},
                {7, Value(dec(minuty))},
                {8, Value(dec(0))},
                {9, Value(dec(svatek ? minuty : 0))},
                {10, Value(dec(vikend ? minuty : 0))},
                {11, Value(r.smena)},
                {14, Value(dec(r.obed1))},
                {17, Value(dec(r.obed2))},
            };
            // Break times are written only for rows that have the break; the break minutes above
            // are always written, as 0 if there is none.
            if (r.obed1) {
                v.push_back({12, Value(r.obed1Od)});
                v.push_back({13, Value(r.obed1Do)});
            }
            if (r.obed2) {
                v.push_back({15, Value(r.obed2Od)});
                v.push_back({16, Value(r.obed2Do)});
            }
            out->append(v);
        }
        out->goTop();
    }
    // Returns to the work area that was current on entry, so the caller does not notice the new
    // result set being created.
    session_.select(entry);
}

}  // namespace dufo::linecosting
