// What the payroll run reads, held in memory for the run.
#include "payroll/run/run_data.h"

#include "payroll/compute/prac_record.h"
#include "payroll/tables/table_rows.h"

#include "platform/table/engine/table.h"
#include "records/mesdata.h"
#include "records/nemdata.h"
#include "records/prac.h"
#include "records/slm.h"
#include <array>
#include <cstring>
#include "platform/table/engine/record_io.h"

namespace dufo::run {

namespace {


}  // namespace

// Lays out the template row that read() starts from and notes where each field's bytes lie in the
// record. fields_ and the layout are appended together, so position j means the same field in
// both; a field skipped in one must be skipped in the other.
FieldRowReader::FieldRowReader(Table& t, const QStringList* only) : reader_(t), templateBytes_(t.blankRecord())
{
    QList<FieldSpec> layout;
    const QList<FieldDef>& fields = t.fields();
    for (int i = 0; i < fields.size(); ++i) {
        const FieldDef& f = fields[i];
        if (f.type == 'M' || f.type == 'G' || f.type == 'P')
            continue;
        if (only && !only->contains(f.name, Qt::CaseInsensitive))
            continue;
        layout << FieldSpec{f.name, f.type, f.width, f.decimals, {}};
        // The width in bytes, which read() uses to compare a field with the template: dates are
        // taken as 8 bytes and logicals as 1, whatever the definition says.
        const int width = f.type == 'D' ? 8 : f.type == 'L' ? 1 : f.width;
        fields_.push_back({i, t.file().fieldOffset(i), width, false});
    }
    template_ = FieldRow::fromLayout(layout);
    // Numbers must agree in scale as well as value, so that a zero with no decimals does not pass
    // for 0.00 in a field of two.
    const auto same = [](const Value& a, const Value& b) {
        return a.type() == b.type() && a == b
            && (a.type() != Value::Type::Number || a.number().scale() == b.number().scale());
    };
    // A field is marked asTemplate only after a round trip: its template value is written into
    // templateBytes_, read back and compared. That mark lets read() skip decoding on equal bytes,
    // so a looser test would change values. Nullable fields are left out and go through the
    // reader.
    for (std::size_t j = 0; j < fields_.size(); ++j) {
        Field& r = fields_[j];
        const FieldDef& f = fields[r.index];
        // Blank text keeps its full width: a field of width 5 starts as five spaces. A number of
        // two decimals starts as 0.00.
        if (f.type == 'C')
            template_.setAt(static_cast<int>(j), Value(QString(f.width, QLatin1Char(' '))));
        else if (f.type == 'N' || f.type == 'F')
            template_.setAt(static_cast<int>(j), Value(Decimal::fromMantissa(0, f.decimals)));
        // The bytes of a zero or a .F. as the table writes them read back as the template's value.
        if (!f.nullable && (f.type == 'N' || f.type == 'F' || f.type == 'L')
            && t.setValue(templateBytes_, r.index, template_.at(static_cast<int>(j))))
            r.asTemplate = same(reader_.value(templateBytes_, r.index), template_.at(static_cast<int>(j)));
    }
}

const QStringList& employeeFields()
{
    // Built at the first call and shared afterwards. The order of names does not matter to
    // FieldRowReader, which follows the table's field order and only asks whether a name is
    // contained.
    static const QStringList fields = [] {
        QStringList f = pracVCopiedColumns();
        f << QStringLiteral("CCIS") << QStringLiteral("ZP_ODECET") << QStringLiteral("CTYRI_N")
          << QStringLiteral("CDPPPR") << QStringLiteral("CDPPMIN") << QStringLiteral("CDPPMINJ")
          << QStringLiteral("CDPPMAX") << QStringLiteral("CUCT") << QStringLiteral("CSPE")
          << QStringLiteral("CVAR") << QStringLiteral("AGENTURA") << QStringLiteral("HRUBA")
          << QStringLiteral("FIKTZ_SP") << QStringLiteral("FIKTZ_ZP");
        f.removeDuplicates();
        return f;
    }();
    return fields;
}

// Replaces what was read before, so pointers from find() or najdi() do not survive another read.
bool Employees::read(Table& prac, const std::set<qint64>* only)
{
    list.clear();
    index_.clear();
    FieldRowReader reader(prac, &employeeFields());
    return readRowsIn(prac, u"CCIS", only, [&](std::uint32_t recno, const RecordView& r) {
        Employee e;
        e.row = reader.read(r.bytes());
        e.recno = recno;
        // Fills the Standing part of the employee from the row; this must come before the index is
        // touched, because e.ccis belongs to it.
        static_cast<Standing&>(e) = Standing::of(e.row);
        // With two records of number 12 at positions 3 and 7, both stay in the list but the index
        // keeps 3.
        if (!index_.contains(e.ccis))
            index_.insert(e.ccis, static_cast<int>(list.size()));
        list.push_back(std::move(e));
    });
}

Employee* Employees::find(qint64 ccis)
{
    const auto it = index_.constFind(ccis);
    return it == index_.constEnd() ? nullptr : &list[static_cast<std::size_t>(*it)];
}

const FieldRow* Employees::najdi(qint64 ccis)
{
    const Employee* e = find(ccis);
    return e ? &e->row : nullptr;
}

bool Components::read(Table& slm)
{
    info.rows.clear();
    FieldRowReader reader(slm);
    const bool ok = readRows(slm, [&](std::uint32_t, const RecordView& r) {
        const FieldRow row = reader.read(r.bytes());
        const int lcis = rec::get(row, rec::SLM::F::lcis).toInt();
        // The first row of a component number wins; later duplicates are ignored.
        if (!info.rows.contains(lcis))
            info.rows.insert(lcis, ComponentInfo::fromRow(row));
    });
    // One slot for each number from -99 to 999, 1099 in all; component 100 sits in slot 199. The
    // slots point into info.rows, so they are filled after the last insertion, and changing
    // info.rows later may leave them dangling.
    byNumber_.assign(std::size_t(kHighest - kLowest + 1), nullptr);
    byTheHour_.assign(std::size_t(kHighest - kLowest + 1), 0);
    for (auto it = info.rows.cbegin(); it != info.rows.cend(); ++it) {
        // Numbers outside the slots remain in info.rows, where lookup() and byTheHour() search for
        // them.
        if (it.key() < kLowest || it.key() > kHighest)
            continue;
        byNumber_[std::size_t(it.key() - kLowest)] = &it.value();
        byTheHour_[std::size_t(it.key() - kLowest)] = paidByTheHour(*it) ? 1 : 0;
    }
    return ok;
}

ComponentLookup Components::lookup() const
{
    return [this](int n) -> const ComponentInfo* {
        if (n >= kLowest && n <= kHighest && !byNumber_.empty())
            return byNumber_[std::size_t(n - kLowest)];
        const auto it = info.rows.constFind(n);
        return it == info.rows.constEnd() ? nullptr : &it.value();
    };
}

bool Components::byTheHour(int n) const
{
    if (n >= kLowest && n <= kHighest && !byTheHour_.empty())
        return byTheHour_[std::size_t(n - kLowest)] != 0;
    const auto it = info.rows.constFind(n);
    return it != info.rows.constEnd() && paidByTheHour(*it);
}

// Appends a copy of the record and returns its position, which at() takes. The first record sets
// the length for all, so later ones must be at least that long. Growing may move the bytes, which
// ends the validity of views from at().
std::uint32_t RawRecords::add(QByteArrayView record)
{
    if (length == 0) {
        length = static_cast<int>(record.size());
        if (table && wholeTable)
            bytes.reserve(qsizetype(table->recordCount()) * length);
    }
    const qsizetype at = bytes.size();
    bytes.resize(at + length);  // within the room reserved, or growing as append would
    std::memcpy(bytes.data() + at, record.constData(), static_cast<std::size_t>(length));
    // With records of 120 bytes and 240 bytes already held, the new one gets position 2.
    return static_cast<std::uint32_t>(at / length);
}

WageReader::WageReader(Inputs& in)
    : in_(in),
      mesReader_(in.mesdata.table ? std::make_unique<RecordReader>(*in.mesdata.table) : nullptr),
      nemReader_(in.nemdata.table ? std::make_unique<RecordReader>(*in.nemdata.table) : nullptr)
{
    using M = rec::MESDATA::F;
    using N = rec::NEMDATA::F;
    // Positions in the array follow the order of names given, and read() relies on it; without a
    // table they are all -1.
    auto fill = [](int* out, Table* t, const std::array<QStringView, 8>& names) {
        for (int i = 0; i < 8; ++i)
            out[i] = t ? t->fieldIndex(names[std::size_t(i)]) : -1;
    };
    fill(mes_, in.mesdata.table,
         {M::dprac.view(), M::dslm.view(), M::datod.view(), M::datdo.view(), M::dhod.view(), M::ddnu.view(),
          M::dproc.view(), M::dcastka.view()});
    // HOD_CELKEM stands here where the monthly rows have DHOD, so read() puts it into dhod.
    fill(nem_, in.nemdata.table,
         {N::dprac.view(), N::dslm.view(), N::datod.view(), N::datdo.view(), N::hod_celkem.view(),
          N::ddnu.view(), N::dproc.view(), N::dcastka.view()});
}

WageReader::~WageReader() = default;

WageRow WageReader::read(const Entry& e) const
{
    WageRow w;
    if (e.origin == Origin::Made) {
        const VyplRow& m = in_.made[e.index];
        w.dprac = m.dprac;
        w.dslm = m.dslm;
        w.datod = m.datod;
        w.datdo = m.datdo;
        w.dhod = m.dhod;
        w.ddnu = m.ddnu;
        w.dproc = m.dproc;
        w.dcastka = m.dcastka;
        return w;
    }
    if (e.origin == Origin::Monthly) {
        w = in_.monthly[e.index];
        // An amount recomputed by the sums takes precedence over the one read from the table.
        if (const Decimal* a = in_.amount(e.index))
            w.dcastka = *a;
        return w;
    }
    // Sick-pay items are decoded from the copied record at each call; number and component come
    // from the entry.
    const RecordView r(*nemReader_, in_.nemdata.at(e.index));
    w.dprac = e.dprac;
    w.dslm = e.dslm;
    w.datod = r.date(nem_[2]);
    w.datdo = r.date(nem_[3]);
    w.dhod = r.num(nem_[4]);
    w.ddnu = r.num(nem_[5]);
    w.dproc = r.num(nem_[6]);
    w.dcastka = r.num(nem_[7]);
    return w;
}

// amountSlot_ maps a row to its place in amounts_, with -1 for none, so only changed rows take up
// a Decimal. Setting a row again overwrites its place.
void Inputs::setAmount(std::uint32_t row, const Decimal& a)
{
    if (amountSlot_.size() <= row)
        amountSlot_.resize(std::max<std::size_t>(row + 1, mesdata.bytes.size() / std::max(1, mesdata.length)), -1);
    if (amountSlot_[row] < 0) {
        amountSlot_[row] = static_cast<std::int32_t>(amounts_.size());
        amounts_.push_back(a);
    } else {
        amounts_[static_cast<std::size_t>(amountSlot_[row])] = a;
    }
}

// Null means the amount read from the table stands. The pointer holds only until setAmount() adds
// another amount.
const Decimal* Inputs::amount(std::uint32_t row) const
{
    if (row >= amountSlot_.size() || amountSlot_[row] < 0)
        return nullptr;
    return &amounts_[static_cast<std::size_t>(amountSlot_[row])];
}

// Adds to in.trv without clearing it, so a second call on the same Inputs would double the rows.
bool readPermanentRows(Table& trvdata, Inputs& in, const std::set<qint64>* only)
{
    FieldRowReader reader(trvdata);
    return readRowsIn(trvdata, u"DPRAC", only, [&](std::uint32_t, const RecordView& r) {
        TrvRow t = TrvRow::fromRow(reader.read(r.bytes()));
        // The key is read before push_back moves the row away.
        in.trv[t.dprac].push_back(std::move(t));
    });
}

}  // namespace dufo::run
