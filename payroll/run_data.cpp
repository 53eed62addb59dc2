/*
 * Loads the tables of a payroll run into memory and turns an Entry back into the fields of one
 * wage row. Employees, Components and readPermanentRows scan their table once and let RowReader
 * decode each record into a FieldRow. The monthly and NEMDATA input stays as raw bytes in
 * RawRecords, where an Entry finds it by origin and index, and WageReader decodes eight fields of
 * it on demand. WageReader looks up its field numbers when it is built, so the tables in Inputs
 * have to be set before that.
 */
#include "payroll/run_data.h"

#include "payroll/record_io.h"

#include "platform/table/table.h"

namespace dufo::run {

namespace {

// A FieldRow of every field of the table but memos, filled from each record.
class RowReader {
public:
    explicit RowReader(Table& t) : table_(t)
    {
        QList<FieldSpec> specs;
        const QList<FieldDef>& fields = t.fields();
        for (int i = 0; i < fields.size(); ++i) {
            const FieldDef& f = fields[i];
            if (f.type == 'M' || f.type == 'G' || f.type == 'P')
                continue;
            specs << FieldSpec{f.name, f.type, f.width, f.decimals, {}};
            // Row positions and table field numbers drift apart after a skipped field: with a memo
            // as field 2 of four, fields_ is {0, 1, 3} and row position 2 reads table field 3.
            fields_.push_back(i);
        }
        template_ = FieldRow::fromLayout(specs);
    }
    FieldRow read(QByteArrayView record) const
    {
        // Starting from a copy of the template means that a field without a value keeps the
        // template's content, and nothing carries over from the record before.
        FieldRow row = template_;
        for (int j = 0; j < static_cast<int>(fields_.size()); ++j)
            if (auto v = table_.value(record, fields_[static_cast<std::size_t>(j)]))
                row.setAt(j, *v);
        return row;
    }

private:
    Table& table_;
    std::vector<int> fields_;
    FieldRow template_;
};

}  // namespace

bool Employees::read(Table& prac)
{
    list.clear();
    index_.clear();
    RowReader reader(prac);
    return scanRows(prac, [&](std::uint32_t recno, const RecordView& r) {
        Employee e;
        e.row = reader.read(r.bytes());
        e.recno = recno;
        e.ccis = e.row.integer(u"CCIS");
        e.ccish = e.row.integer(u"CCISH");
        e.agentura = e.row.logical(u"AGENTURA");
        e.cvyr = e.row.logical(u"CVYR");
        e.cdatz = e.row.date(u"CDATZ");
        e.cdatk = e.row.date(u"CDATK");
        // With a repeated CCIS the index keeps the first record; later ones still stand in list,
        // but find() does not reach them.
        if (!index_.contains(e.ccis))
            index_.insert(e.ccis, static_cast<int>(list.size()));
        list.push_back(std::move(e));
    });
}

Employee* Employees::find(qint64 ccis)
{
    const auto it = index_.constFind(ccis);
    // The pointer goes into list, so it holds only until the next read(), which clears the list.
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
    RowReader reader(slm);
    return scanRows(slm, [&](std::uint32_t, const RecordView& r) {
        const FieldRow row = reader.read(r.bytes());
        const int lcis = static_cast<int>(row.integer(u"LCIS"));
        if (!info.rows.contains(lcis))
            info.rows.insert(lcis, ComponentInfo::fromRow(row));
    });
}

bool Components::byTheHour(int n) const
{
    const auto it = info.rows.constFind(n);
    return it != info.rows.constEnd() && (it->ltyp == QLatin1String("N") || it->ltyp == QLatin1String("H"));
}

std::uint32_t RawRecords::add(QByteArrayView record)
{
    // The first record fixes the length for the whole buffer, so record i starts at i * length:
    // with length 100 and 300 bytes held, the new record gets index 3.
    if (length == 0)
        length = static_cast<int>(record.size());
    const std::uint32_t i = static_cast<std::uint32_t>(bytes.size() / length);
    bytes.append(record.constData(), length);
    return i;
}

WageReader::WageReader(Inputs& in) : in_(in)
{
    auto fill = [](int* out, Table* t, const char* hours) {
        const char* names[8] = {"DPRAC", "DSLM", "DATOD", "DATDO", hours, "DDNU", "DPROC", "DCASTKA"};
        for (int i = 0; i < 8; ++i)
            out[i] = t ? t->fieldIndex(QString::fromLatin1(names[i])) : -1;
    };
    fill(mes_, in.mesdata.table, "DHOD");
    fill(nem_, in.nemdata.table, "HOD_CELKEM");
}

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
    const bool monthly = e.origin == Origin::Monthly;
    const RawRecords& raw = monthly ? in_.mesdata : in_.nemdata;
    const int* f = monthly ? mes_ : nem_;
    const RecordView r(*raw.table, raw.at(e.index));
    w.dprac = r.integer(f[0]);
    w.dslm = static_cast<int>(r.integer(f[1]));
    w.datod = r.date(f[2]);
    w.datdo = r.date(f[3]);
    w.dhod = r.num(f[4]);
    w.ddnu = r.num(f[5]);
    w.dproc = r.num(f[6]);
    w.dcastka = r.num(f[7]);
    if (monthly) {
        // An entry in amounts, keyed by the index of the monthly record, takes precedence over the
        // DCASTKA stored in that record.
        const auto it = in_.amounts.constFind(e.index);
        if (it != in_.amounts.constEnd())
            w.dcastka = *it;
    }
    return w;
}

bool readPermanentRows(Table& trvdata, Inputs& in)
{
    RowReader reader(trvdata);
    return scanRows(trvdata, [&](std::uint32_t, const RecordView& r) {
        TrvRow t = TrvRow::fromRow(reader.read(r.bytes()));
        // The key is read from t before push_back moves t into the list of that employee.
        in.trv[t.dprac].push_back(std::move(t));
    });
}

}  // namespace dufo::run
