/*
 * Writes the results of a payroll run into tables. VyplatyRows builds one record at a time in its
 * RecordBuilder (start, then copied or set fields, then append), either from a raw input record or
 * from a computed VyplRow. writeWorkingRows appends the working rows the same way, column by
 * column. RowUpdates changes existing records instead: add() only collects values by record
 * number, and the table is touched in write(). storeAsTable needs no table and gives a record in
 * memory the precision and padding of its columns.
 */
#include "payroll/run_write.h"

#include "payroll/prac_record.h"

#include "platform/table/table.h"
#include "platform/table/workarea.h"

namespace dufo::run {

namespace {

// Col numbers index both kCols and f_, so the enum and the name list must keep the same order and
// length: DCASTKA is 12 in the enum and the thirteenth name. The constructor's loop bound of 20
// has to follow any change.
enum Col { TYP, DOBD, DPRAC, DSTR, DNAKL, DSLM, DATOD, DATDO, DHOD, DDNU, DPROC, DCENA, DCASTKA,
           DSRU, DSRS, DSRV, DSRK, DSKU, POCITAT, TRV_TYP };
const char* const kCols[] = {"TYP", "DOBD", "DPRAC", "DSTR", "DNAKL", "DSLM", "DATOD", "DATDO",
                             "DHOD", "DDNU", "DPROC", "DCENA", "DCASTKA", "DSRU", "DSRS", "DSRV",
                             "DSRK", "DSKU", "POCITAT", "TRV_TYP"};

const QStringList kMesdataColumns = {
    QStringLiteral("DPRAC"), QStringLiteral("DSTR"), QStringLiteral("DSLM"), QStringLiteral("DNAKL"),
    QStringLiteral("DATOD"), QStringLiteral("DATDO"), QStringLiteral("DHOD"), QStringLiteral("DDNU"),
    QStringLiteral("DOVOL_S"), QStringLiteral("DPROC"), QStringLiteral("DCENA"), QStringLiteral("DCASTKA"),
    QStringLiteral("DATZOD"), QStringLiteral("DATZDO")};

// HOD_CELKEM and ID are not listed because they go into columns of another name, DHOD and TRV_ID;
// input() sets those two by hand.
const QStringList kNemdataColumns = {
    QStringLiteral("DOBD"), QStringLiteral("DPRAC"), QStringLiteral("DSLM"), QStringLiteral("DATOD"),
    QStringLiteral("DATDO"), QStringLiteral("UKON"), QStringLiteral("UZAV"), QStringLiteral("DDNU"),
    QStringLiteral("DPROC"), QStringLiteral("DPRUM"), QStringLiteral("DCASTKA"), QStringLiteral("DZAPLAT"),
    QStringLiteral("DATZAPL"), QStringLiteral("DPOKRAC"), QStringLiteral("DPOKRD"), QStringLiteral("DHODP"),
    QStringLiteral("DATZOD"), QStringLiteral("DATZDO"), QStringLiteral("RUCNE")};

}  // namespace

VyplatyRows::VyplatyRows(Table& target, Inputs* inputs, int dobd)
    : builder_(target), in_(inputs), dobd_(dobd)
{
    for (int i = 0; i < 20; ++i)
        f_[i] = target.fieldIndex(QString::fromLatin1(kCols[i]));
    // A copier exists only when its input table does, so an entry of that origin may be passed to
    // input() only if the table was set at construction.
    if (in_ && in_->mesdata.table)
        fromMes_ = std::make_unique<FieldCopier>(*in_->mesdata.table, target, kMesdataColumns);
    if (in_ && in_->nemdata.table) {
        fromNem_ = std::make_unique<FieldCopier>(*in_->nemdata.table, target, kNemdataColumns);
        nemHours_ = in_->nemdata.table->fieldIndex(u"HOD_CELKEM");
        nemId_ = in_->nemdata.table->fieldIndex(u"ID");
    }
}

bool VyplatyRows::input(const Entry& e)
{
    if (e.origin == Origin::Made)
        return made(in_->made[e.index]);
    QByteArray& rec = builder_.start();
    if (e.origin == Origin::Monthly) {
        // The copy comes first and the single fields are set over it; the other way round, the
        // copied DCASTKA would overwrite the amount taken from amounts.
        fromMes_->copy(in_->mesdata.at(e.index), rec);
        builder_.set(f_[TYP], Value(Decimal(1)));
        const auto it = in_->amounts.constFind(e.index);
        if (it != in_->amounts.constEnd())
            builder_.set(f_[DCASTKA], Value(*it));
    } else {
        const QByteArrayView src = in_->nemdata.at(e.index);
        fromNem_->copy(src, rec);
        Table& nem = *in_->nemdata.table;
        if (nemHours_ >= 0)
            builder_.set(f_[DHOD], nem.value(src, nemHours_).value_or(Value()));
        if (nemId_ >= 0)
            builder_.set(builder_.table().fieldIndex(u"TRV_ID"), nem.value(src, nemId_).value_or(Value()));
    }
    // With dobd_ at 0 the column is left alone, so a NEMDATA row keeps the DOBD copied from its
    // record. Any other number replaces it.
    if (dobd_ != 0)
        builder_.set(f_[DOBD], Value(Decimal(dobd_)));
    return builder_.append();
}

bool VyplatyRows::made(const VyplRow& r)
{
    builder_.start();
    setCommon(r);
    if (dobd_ != 0)
        builder_.set(f_[DOBD], Value(Decimal(dobd_)));
    return builder_.append();
}

void VyplatyRows::setCommon(const VyplRow& r)
{
    // Zero numbers, invalid dates, empty texts and false flags are not written, so those fields
    // stay as start() left them.
    auto number = [this](int col, const Decimal& d) {
        if (!d.isZero())
            builder_.set(f_[col], Value(d));
    };
    auto whole = [this](int col, qint64 n) {
        if (n != 0)
            builder_.set(f_[col], Value(Decimal(n)));
    };
    whole(DPRAC, r.dprac);
    whole(DSTR, r.dstr);
    whole(DNAKL, r.dnakl);
    whole(DSLM, r.dslm);
    if (r.datod.isValid())
        builder_.set(f_[DATOD], Value(r.datod));
    if (r.datdo.isValid())
        builder_.set(f_[DATDO], Value(r.datdo));
    number(DHOD, r.dhod);
    number(DDNU, r.ddnu);
    number(DPROC, r.dproc);
    number(DCENA, r.dcena);
    number(DCASTKA, r.dcastka);
    if (!r.dsru.isEmpty())
        builder_.set(f_[DSRU], Value(r.dsru));
    whole(DSRS, r.dsrs);
    whole(DSRV, r.dsrv);
    whole(DSRK, r.dsrk);
    if (!r.dsku.isEmpty())
        builder_.set(f_[DSKU], Value(r.dsku));
    if (r.pocitat)
        builder_.set(f_[POCITAT], Value(true));
    whole(TRV_TYP, r.trv_typ);
    if (!r.trv_id.isEmpty())
        builder_.set(builder_.table().fieldIndex(u"TRV_ID"), Value(r.trv_id));
    if (r.rucne)
        builder_.set(builder_.table().fieldIndex(u"RUCNE"), Value(true));
}

bool writeWorkingRows(WorkArea& prac_v, const WorkingRows& rows)
{
    Table& t = prac_v.table();
    RecordBuilder b(t);
    const std::span<const PracColumn> columns = pracColumns();
    std::vector<int> index;
    for (const PracColumn& c : columns)
        index.push_back(t.fieldIndex(QString::fromLatin1(c.name)));
    bool ok = true;
    for (const auto& [ccis, r] : rows.rows) {
        b.start();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // A column the table does not have is skipped, and so is an empty value below.
            if (index[i] < 0)
                continue;
            const Value v = columns[i].get(r);
            if (!v.isEmpty())
                b.set(index[i], v);
        }
        // append() stands before ok so that it still runs after an earlier failure: one bad row
        // does not keep the rest from being written.
        ok = b.append() && ok;
    }
    prac_v.goTop();
    return ok;
}

void RowUpdates::add(std::uint32_t recno, const QList<std::pair<QString, Value>>& values)
{
    FieldValues fv;
    for (const auto& [name, v] : values) {
        const int i = field(name);
        if (i >= 0)
            fv.emplace_back(i, v);
    }
    // Names unknown to the table were dropped above; a record with nothing left to change is not
    // queued.
    if (!fv.empty())
        rows_.emplace_back(recno, std::move(fv));
}

int RowUpdates::field(const QString& name)
{
    auto it = fields_.constFind(name);
    // A negative number is cached too, so an unknown name is looked up in the table just once.
    if (it == fields_.constEnd())
        it = fields_.insert(name, table_.fieldIndex(name));
    return *it;
}

bool RowUpdates::write()
{
    const bool locked = table_.isExclusive() || table_.lockTable(table_.lockOptions());
    bool ok = true;
    for (const auto& [recno, values] : rows_)
        ok = table_.replace(recno, values) && ok;
    // locked is also true for an exclusive table, for which no lock was taken, hence the second
    // test before unlocking.
    if (locked && !table_.isExclusive())
        table_.unlockTable();
    // The queue is emptied even after a failure, so another write() does not repeat these rows.
    rows_.clear();
    return ok;
}

// Gives the record the values it would have if stored in the table and read back. A number with
// more decimals than its column is rounded, one with fewer is left as it is. A text is padded with
// blanks or cut to the width: with width 4, "AB" gets two blanks and "ABCDEF" becomes "ABCD".
void storeAsTable(PracRecord& r)
{
    for (const PracColumn& c : pracColumns()) {
        if (c.type == 'N') {
            const Decimal d = c.get(r).number();
            if (d.scale() > c.decimals)
                c.set(r, Value(d.round(c.decimals)));
        } else if (c.type == 'C') {
            const QString s = c.get(r).text();
            if (s.size() != c.width)
                c.set(r, Value(s.leftJustified(c.width, QLatin1Char(' '), true)));
        }
    }
}

}  // namespace dufo::run
