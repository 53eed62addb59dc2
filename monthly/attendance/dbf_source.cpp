/*
 * Turns an attendance table in dBase format into working rows in two passes: every live record is
 * first read and checked, then the checked records are mapped to wage components. importDbfFile
 * drives both passes and turns each failure into a message for the user. The field rules and the
 * mapping meet through field names, and the optional doctor field is named after a component
 * number in the company settings, so the same number must reach both passes. A file with one bad
 * value gives no rows at all, because the records read so far are dropped.
 */
#include "monthly/attendance/dbf_source.h"

#include "monthly/attendance/import_data.h"
#include "monthly/attendance/row_builder.h"
#include "monthly/attendance/time_units.h"
#include "platform/table/file/dbf.h"
#include "platform/table/file/paths.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QFileInfo>

namespace dufo::attendance {

namespace {

const QString kCcis = QStringLiteral("CCIS");

// Component 205 gives PRE_205. The rule list and the mapping both build the name here, so a change
// reaches the two together.
QString doctorField(int component) { return QStringLiteral("PRE_") + QString::number(component); }

// The value of a field as a number: numeric types as they are (blank is 0), text read as a number.
std::optional<Decimal> numberOf(const FieldDef& def, const Value& v)
{
    // A field of any other type, such as a date or a logical one, gives nullopt, which
    // readDbfSource turns into a refusal.
    switch (def.type) {
    case 'N': case 'F': case 'I': case 'Y': case 'B':
        return v.isNull() ? Decimal(0) : v.number();
    case 'C':
        return Decimal::parse(v.text().trimmed());
    default:
        return std::nullopt;
    }
}

}  // namespace

QList<FieldRule> dbfFieldRules(int doctorComponent)
{
    QList<FieldRule> r = {
        {kCcis, Unit::Employee},
        {QStringLiteral("PLACENO"), Unit::Minutes},
        {QStringLiteral("D_ODPRAC"), Unit::Days},
        {QStringLiteral("H_DOVOL"), Unit::Hours, false},
        {QStringLiteral("D_DOVOL"), Unit::Days},
        {QStringLiteral("D_SVATEK"), Unit::Days},
        {QStringLiteral("HM_SVATEK2"), Unit::Hhmm},
        {QStringLiteral("P_ODPOL"), Unit::Hhmm},
        {QStringLiteral("P_NOCNI"), Unit::Hhmm},
        {QStringLiteral("P_SOBOTA"), Unit::Hhmm},
        {QStringLiteral("P_NEDELE"), Unit::Hhmm},
        {QStringLiteral("P_SVATEK"), Unit::Hhmm},
        {QStringLiteral("HM_PPRESC"), Unit::Hhmm},
        {QStringLiteral("HM_JNAHR"), Unit::Hhmm},
        {QStringLiteral("STRAV_POC"), Unit::Count},
        {QStringLiteral("STRAV_ZAM"), Unit::Money},
        {QStringLiteral("STRAV_FIR"), Unit::Money},
        {QStringLiteral("STRAV_POC1"), Unit::Count},
        {QStringLiteral("STRAV_ZAM1"), Unit::Money},
        {QStringLiteral("STRAV_FIR1"), Unit::Money},
        {QStringLiteral("OBED_KC"), Unit::Money},
    };
    // With no doctor component set (0) there is no column to look for, so no rule is added.
    if (doctorComponent > 0)
        r.push_back({doctorField(doctorComponent), Unit::Hours, false});
    return r;
}

DbfRead readDbfSource(const QString& path, int doctorComponent)
{
    DbfRead out;
    const auto resolved = paths::resolveExisting(path, QString());
    // The isFile test sends a folder of that name down the not-found path before anything tries to
    // open it.
    if (!resolved || !QFileInfo(*resolved).isFile()) {
        out.status = DbfReadStatus::NotFound;
        return out;
    }
    OpenMode mode;
    mode.readOnly = true;
    auto file = DbfFile::open(*resolved, mode);
    if (!file) {
        out.status = DbfReadStatus::CannotOpen;
        return out;
    }
    const QList<FieldRule> rules = dbfFieldRules(doctorComponent);
    QList<int> index;
    // Positions are looked up once and kept parallel to rules, so index[i] belongs to rules[i]; a
    // negative one marks an absent column.
    for (const FieldRule& rule : rules)
        index << file->fieldIndex(rule.name);
    // Clearing the records keeps a caller from mapping a half-read file.
    const auto refuse = [&](int record, const QString& field, const QString& reason) {
        out.status = DbfReadStatus::Refused;
        out.error = {record, field, reason};
        out.records.clear();
        return out;
    };
    int number = 0;
    QByteArray raw;
    for (std::uint32_t recno = 1; recno <= file->recordCount(); ++recno) {
        if (!file->readRecord(recno, raw)) {
            out.status = DbfReadStatus::CannotOpen;
            out.records.clear();
            return out;
        }
        if (DbfFile::isDeleted(raw))
            continue;
        SourceRecord rec;
        // Counts live records only, so the number in an error is not the physical one: with record
        // 1 deleted, physical record 2 is reported as 1.
        rec.number = ++number;
        for (int i = 0; i < rules.size(); ++i) {
            const FieldRule& rule = rules[i];
            // An absent optional column leaves no entry in the record, which lets the mapping ask
            // has() for the doctor field. An absent required one refuses the file at its first
            // live record.
            if (index[i] < 0) {
                if (rule.required)
                    return refuse(rec.number, rule.name, missingFieldReason());
                continue;
            }
            const auto v = file->value(QByteArrayView(raw), index[i]);
            // A value that cannot be read and one that is not a number both end as nullopt here
            // and share one reason.
            const auto n = v ? numberOf(file->fields()[index[i]], *v) : std::nullopt;
            if (!n)
                return refuse(rec.number, rule.name, notNumberReason());
            if (const QString why = checkValue(rule.unit, *n); !why.isEmpty())
                return refuse(rec.number, rule.name, why);
            rec.values.insert(rule.name, *n);
        }
        out.records << rec;
    }
    // Can run only when all records are in, since the second record of a pair may be the last one.
    if (const auto dup = findDuplicate(out.records, kCcis))
        return refuse(dup->record, dup->field, dup->reason);
    return out;
}

DochRows mapDbfSource(const SourceRecords& records, const ImportContext& ctx)
{
    const CompanySettings& dod = ctx.dod;
    const Decimal zero(0);
    return buildRows(records, ctx, kCcis, [&](RowBuilder& b, const SourceRecord& rec) {
        const ImportEmployee& e = b.employee();
        const Decimal avg = e.average(ctx.period);
        const Decimal paid = quarterHoursFromMinutes(rec.get(QStringLiteral("PLACENO")));
        const Decimal fund = b.fund();
        const Decimal worked = rec.get(QStringLiteral("D_ODPRAC"));
        const auto performance = [&] {
            const Component* c = ctx.component(dod.d_hmvyk);
            // Needs the component in SLM and the (employee, component) pair in MESDATA. The row
            // then carries all paid hours, also those above the fund.
            if (c && ctx.monthlyPairs.contains({e.ccis, dod.d_hmvyk}))
                b.add(dod.d_hmvyk, worked, paid, c->lcas, false);
        };
        // Hours above the fund are split off only if the employee has a component for them: 170
        // paid against a fund of 160 gives 160 on doch_slm and 10 on doch_slmp, while with
        // doch_slmp 0 all 170 stay on doch_slm. The split-off row takes zero days because the base
        // row already carries them.
        if (paid > fund && e.doch_slmp != 0) {
            b.add(e.doch_slm, worked, fund, e.doch_cast, true);
            performance();
            b.add(e.doch_slmp, zero, paid - fund, b.aboveFundRate(e.doch_slmp), true);
        } else {
            b.add(e.doch_slm, worked, paid, e.doch_cast, true);
            performance();
        }
        b.add(dod.ddov, rec.get(QStringLiteral("D_DOVOL")), rec.get(QStringLiteral("H_DOVOL")), avg, false);
        b.add(dod.dsva, rec.get(QStringLiteral("D_SVATEK")), zero, avg, false);
        // Holiday hours go to the same component as the holiday days but in a row of their own,
        // and only when there are any.
        if (const Decimal h2 = rec.get(QStringLiteral("HM_SVATEK2")); !h2.isZero())
            b.add(dod.dsva, zero, quarterHoursFromHhmm(h2), avg, false);
        const std::pair<const char*, int> supplements[] = {
            {"P_ODPOL", dod.d_odpol}, {"P_NOCNI", dod.d_nocni}, {"P_SOBOTA", dod.d_so}, {"P_NEDELE", dod.d_ne}};
        for (const auto& [field, component] : supplements) {
            const Component* c = ctx.component(component);
            if (!c)
                continue;
            // Type H pays the component's own rate from SLM, any other type the employee's
            // average. Trimming and upper-casing let a padded or lower-case h count as H.
            const Decimal rate = c->ltyp.trimmed().toUpper() == QLatin1String("H") ? c->lcas : avg;
            b.add(component, zero, quarterHoursFromHhmm(rec.get(QString::fromLatin1(field))), rate, false);
        }
        b.add(dod.d_sv, zero, quarterHoursFromHhmm(rec.get(QStringLiteral("P_SVATEK"))), avg, false);
        b.add(dod.d_presc, zero, quarterHoursFromHhmm(rec.get(QStringLiteral("HM_PPRESC"))), avg, false);
        b.add(dod.d_jinna, zero, quarterHoursFromHhmm(rec.get(QStringLiteral("HM_JNAHR"))), avg, false);
        if (dod.d_lekar > 0 && rec.has(doctorField(dod.d_lekar)))
            b.add(dod.d_lekar, zero, rec.get(doctorField(dod.d_lekar)), avg, false);
        const Decimal vouchers = rec.get(QStringLiteral("STRAV_POC")), vouchers1 = rec.get(QStringLiteral("STRAV_POC1"));
        // One voucher count serves two rows, the employee's price and the employer's, each under
        // its own component.
        b.add(dod.d_strav, vouchers, zero, rec.get(QStringLiteral("STRAV_ZAM")), false);
        b.add(dod.d_stravz, vouchers, zero, rec.get(QStringLiteral("STRAV_FIR")), false);
        b.add(dod.d_strav1, vouchers1, zero, rec.get(QStringLiteral("STRAV_ZAM1")), false);
        b.add(dod.d_stravz1, vouchers1, zero, rec.get(QStringLiteral("STRAV_FIR1")), false);
        b.add(dod.d_obed, zero, zero, rec.get(QStringLiteral("OBED_KC")), false);
    });
}

std::optional<DochRows> importDbfFile(AppState& app, const QString& path, const ImportContext& context)
{
    const auto stop = [&](const QString& text) {
        app.vq->stop(text);
        return std::nullopt;
    };
    const DbfRead read = readDbfSource(path, context.dod.d_lekar);
    switch (read.status) {
    case DbfReadStatus::NotFound:
        return stop(QStringLiteral("Soubor ") + path + QStringLiteral(" nebyl nalezen."));
    case DbfReadStatus::CannotOpen:
        return stop(QStringLiteral("Soubor ") + path + QStringLiteral(" se nepodařilo otevřít."));
    case DbfReadStatus::Refused:
        return stop(sourceErrorText(read.error));
    case DbfReadStatus::Ok:
        break;
    }
    DochRows rows = mapDbfSource(read.records, context);
    // The source values were checked on reading, but the hours here are converted and split and
    // some rates come from PRAC and SLM, so the finished rows need their own test.
    if (const auto bad = checkRowWidths(rows))
        return stop(sourceErrorText(*bad));
    return rows;
}

}  // namespace dufo::attendance
