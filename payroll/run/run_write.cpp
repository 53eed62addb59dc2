// What the payroll run writes.
#include "payroll/run/run_write.h"

#include "payroll/compute/prac_record.h"

#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "records/nemdata.h"

#include <type_traits>

namespace dufo::run {

using NemF = rec::NEMDATA::F;

namespace {

// The order must match kCols name for name, since the constructor pairs them by position. NCOLS is
// 22, the size of f_ in the class, so a new column needs all three changed together.
enum Col { TYP, DOBD, DPRAC, DSTR, DNAKL, DSLM, DATOD, DATDO, DHOD, DDNU, DPROC, DCENA, DCASTKA,
           DSRU, DSRS, DSRV, DSRK, DSKU, POCITAT, TRV_TYP, TRV_ID, RUCNE, NCOLS };
const char* const kCols[NCOLS] = {"TYP", "DOBD", "DPRAC", "DSTR", "DNAKL", "DSLM", "DATOD", "DATDO",
                                  "DHOD", "DDNU", "DPROC", "DCENA", "DCASTKA", "DSRU", "DSRS", "DSRV",
                                  "DSRK", "DSKU", "POCITAT", "TRV_TYP", "TRV_ID", "RUCNE"};

// DOBD and TYP are not copied from MESDATA: DOBD comes from the builder's template and TYP from
// typ1_ in input().
const QStringList kMesdataColumns = {
    QStringLiteral("DPRAC"), QStringLiteral("DSTR"), QStringLiteral("DSLM"), QStringLiteral("DNAKL"),
    QStringLiteral("DATOD"), QStringLiteral("DATDO"), QStringLiteral("DHOD"), QStringLiteral("DDNU"),
    QStringLiteral("DOVOL_S"), QStringLiteral("DPROC"), QStringLiteral("DCENA"), QStringLiteral("DCASTKA"),
    QStringLiteral("DATZOD"), QStringLiteral("DATZDO")};

// DOBD is copied here but input() overwrites it afterwards. The hours and the record's id are not
// in the list because they go into columns of another name, DHOD and TRV_ID.
const QStringList kNemdataColumns = {
    QStringLiteral("DOBD"), QStringLiteral("DPRAC"), QStringLiteral("DSLM"), QStringLiteral("DATOD"),
    QStringLiteral("DATDO"), QStringLiteral("UKON"), QStringLiteral("UZAV"), QStringLiteral("DDNU"),
    QStringLiteral("DPROC"), QStringLiteral("DPRUM"), QStringLiteral("DCASTKA"), QStringLiteral("DZAPLAT"),
    QStringLiteral("DATZAPL"), QStringLiteral("DPOKRAC"), QStringLiteral("DPOKRD"), QStringLiteral("DHODP"),
    QStringLiteral("DATZOD"), QStringLiteral("DATZDO"), QStringLiteral("RUCNE")};

}  // namespace

namespace {

// The component numbers whose field bytes are kept (the statistic rows from -10).
constexpr int kLowestComponent = -99;
// Together the two bounds give 1099 cache slots. Numbers outside them still work, but are encoded
// anew at each use.
constexpr int kHighestComponent = 999;

}  // namespace

VyplatyRows::VyplatyRows(Table& target, Inputs* inputs, int dobd)
    : builder_(target), in_(inputs), dobd_(dobd)
{
    builder_.gather();  // the rows built in the bytes the result set keeps
    for (int i = 0; i < NCOLS; ++i)
        f_[i] = target.fieldIndex(QString::fromLatin1(kCols[i]));
    // With a period given, the template supplies DOBD to rows that set none themselves, and the
    // encoded bytes serve the sick-pay rows, whose copied DOBD has to be replaced.
    if (dobd_ != 0) {
        builder_.setTemplate(f_[DOBD], Value(Decimal(dobd_)));
        dobdBytes_ = builder_.encode(f_[DOBD], Value(Decimal(dobd_)));
    }
    typ1_ = builder_.encode(f_[TYP], Value(Decimal(1)));
    groupT_ = builder_.encode(f_[DSKU], Value(QStringLiteral("T")));
    // A copier exists only for a source table that is present. So input() may be given a monthly
    // or sick-pay entry only when that table was there at construction; made() needs neither the
    // copiers nor `inputs`.
    if (in_ && in_->mesdata.table)
        fromMes_ = std::make_unique<FieldCopier>(*in_->mesdata.table, target, kMesdataColumns);
    if (in_ && in_->nemdata.table) {
        fromNem_ = std::make_unique<FieldCopier>(*in_->nemdata.table, target, kNemdataColumns);
        nemHours_ = in_->nemdata.table->fieldIndex(NemF::hod_celkem);
        nemId_ = in_->nemdata.table->fieldIndex(NemF::id);
    }
}

bool VyplatyRows::input(const Entry& e)
{
    // A made entry has no source record: its index points into in_->made, and the row is built
    // field by field like a computed one.
    if (e.origin == Origin::Made)
        return made(in_->made[e.index]);
    char* rec = builder_.startRow();
    if (e.origin == Origin::Monthly) {
        fromMes_->copy(in_->mesdata.at(e.index), rec);
        builder_.put(f_[TYP], typ1_);
        // An amount held in the inputs for this record replaces the DCASTKA just copied, so it
        // must be set after the copy. Without one the stored amount stands.
        if (const Decimal* a = in_->amount(e.index))
            builder_.set(f_[DCASTKA], Value(*a));
    } else {
        const QByteArrayView src = in_->nemdata.at(e.index);
        fromNem_->copy(src, rec);
        Table& nem = *in_->nemdata.table;
        // A negative index means NEMDATA lacks the field, and the target column is then left
        // alone.
        if (nemHours_ >= 0)
            builder_.set(f_[DHOD], nem.value(src, nemHours_).value_or(Value()));
        if (nemId_ >= 0)
            builder_.set(f_[TRV_ID], nem.value(src, nemId_).value_or(Value()));
        // Must follow the copy, which brought the record's own DOBD along.
        builder_.put(f_[DOBD], dobdBytes_);
    }
    return builder_.append();
}

bool VyplatyRows::made(const VyplRow& r)
{
    builder_.startRow();
    setCommon(r);
    return builder_.append();
}

QByteArrayView VyplatyRows::component(int n)
{
    if (n < kLowestComponent || n > kHighestComponent) {
        // The bytes are kept in a member because the caller gets only a view of them; the next
        // number outside the range overwrites them, so the view has to be used at once.
        otherComponent_ = builder_.encode(f_[DSLM], Value(Decimal(n)));
        return otherComponent_;
    }
    if (components_.empty())
        components_.resize(std::size_t(kHighestComponent - kLowestComponent + 1));
    // Component -10 lies in slot 89 and component 999 in slot 1098, the last one. A null array
    // marks a number not encoded yet.
    QByteArray& bytes = components_[std::size_t(n - kLowestComponent)];
    if (bytes.isNull())
        bytes = builder_.encode(f_[DSLM], Value(Decimal(n)));
    return bytes;
}

void VyplatyRows::setCommon(const VyplRow& r)
{
    // Zero values are skipped, so the column stays as startRow() left it.
    auto number = [this](int col, const Decimal& d) {
        if (!d.isZero())
            builder_.setNumber(f_[col], d);
    };
    auto whole = [this](int col, qint64 n) {
        if (n != 0)
            builder_.setNumber(f_[col], Decimal(n));
    };
    // The employee and the centres repeat over an employee's rows: their bytes are kept.
    if (r.dprac != heldPrac_) {
        // The held number and its bytes must change together. All three held numbers begin at -1,
        // so a first row with any other number, 0 included, encodes its bytes.
        heldPrac_ = r.dprac;
        pracBytes_ = builder_.encode(f_[DPRAC], Value(Decimal(r.dprac)));
    }
    if (r.dstr != heldStr_) {
        heldStr_ = r.dstr;
        strBytes_ = builder_.encode(f_[DSTR], Value(Decimal(r.dstr)));
    }
    if (r.dnakl != heldNakl_) {
        heldNakl_ = r.dnakl;
        naklBytes_ = builder_.encode(f_[DNAKL], Value(Decimal(r.dnakl)));
    }
    // Unlike the number columns below, these three are written even when zero.
    builder_.put(f_[DPRAC], pracBytes_);
    builder_.put(f_[DSTR], strBytes_);
    builder_.put(f_[DNAKL], naklBytes_);
    if (r.dslm != 0)
        builder_.put(f_[DSLM], component(r.dslm));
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
    // The group "T" takes the bytes encoded once in the constructor; any other text is encoded for
    // its row.
    if (r.dsku.size() == 1 && r.dsku.front() == u'T')
        builder_.put(f_[DSKU], groupT_);
    else if (!r.dsku.isEmpty())
        builder_.set(f_[DSKU], Value(r.dsku));
    if (r.pocitat)
        builder_.set(f_[POCITAT], Value(true));
    whole(TRV_TYP, r.trv_typ);
    if (!r.trv_id.isEmpty())
        builder_.set(f_[TRV_ID], Value(r.trv_id));
    if (r.rucne)
        builder_.set(f_[RUCNE], Value(true));
}

bool writeWorkingRows(WorkArea& prac_v, const WorkingRows& rows)
{
    Table& t = prac_v.table();
    RecordBuilder b(t);
    std::vector<int> index;
    // Built in the order of pracColumns(), because forEachNonEmpty() reports a field by its
    // position there and not by its name.
    for (const PracColumn& c : pracColumns())
        index.push_back(t.fieldIndex(QString::fromLatin1(c.name)));
    bool ok = true;
    for (const auto& [ccis, r] : rows.rows) {
        b.start();
        r.forEachNonEmpty([&](int i, const auto& v) {
            const int field = index[static_cast<std::size_t>(i)];
            // Chosen at compile time for each field type: decimals go through setNumber(), all
            // other types are wrapped in a Value.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, Decimal>)
                b.setNumber(field, v);
            else
                b.set(field, Value(v));
        });
        // The append stands before `ok` so that a failed row does not keep the later ones from
        // being appended.
        ok = b.append() && ok;
    }
    prac_v.goTop();
    return ok;
}

void RowUpdates::add(std::uint32_t recno, const QList<std::pair<QString, Value>>& values)
{
    add(recno, values, {});
}

void RowUpdates::add(std::uint32_t recno, const QList<std::pair<QString, Value>>& values,
                     const QList<std::pair<QString, Value>>& more)
{
    FieldValues fv;
    fv.reserve(static_cast<std::size_t>(values.size() + more.size()));
    // last_ only grows. A shorter row leaves the names at the higher positions in place for the
    // next longer one.
    if (last_.size() < static_cast<std::size_t>(values.size() + more.size()))
        last_.resize(static_cast<std::size_t>(values.size() + more.size()));
    collect(values, 0, fv);
    collect(more, static_cast<std::size_t>(values.size()), fv);
    // A row for which no value has a matching field makes no update at all.
    if (!fv.empty())
        rows_.emplace_back(recno, std::move(fv));
}

void RowUpdates::collect(const QList<std::pair<QString, Value>>& values, std::size_t from, FieldValues& fv)
{
    for (qsizetype k = 0; k < values.size(); ++k) {
        const auto& [name, v] = values[k];
        auto& [lastName, lastField] = last_[from + static_cast<std::size_t>(k)];
        // Compares the address and length of the text, not its characters, so names sharing their
        // data with the previous row's skip the hash lookup. The copy held in last_ keeps that
        // data alive, so its address cannot come to belong to another text. Equal text at another
        // address merely costs a lookup in field().
        if (name.constData() != lastName.constData() || name.size() != lastName.size()) {
            lastName = name;
            lastField = field(name);
        }
        // Names the table does not have are dropped silently.
        if (lastField >= 0)
            fv.emplace_back(lastField, v);
    }
}

int RowUpdates::field(const QString& name)
{
    auto it = fields_.constFind(name);
    // A missing field is remembered too, with its negative index, so the table is asked once for
    // each name.
    if (it == fields_.constEnd())
        it = fields_.insert(name, table_.fieldIndex(name));
    return *it;
}

bool RowUpdates::write()
{
    // One write batch for all the rows when it can be had: the table lock and the index write
    // lock held throughout, the index written out once (each row under its own record lock
    // otherwise). A batch or lock the caller holds stays his.
    const bool batch = !table_.isExclusive() && !table_.inBatch() && table_.beginWriteBatch();
    bool ok = true;
    for (const auto& [recno, values] : rows_)
        ok = table_.replace(recno, values) && ok;
    // Only a batch begun here is ended here. Its result counts as well: with every replace
    // successful, a failed end still makes the return value false.
    if (batch)
        ok = table_.endBatch() && ok;
    // The updates are dropped even after a failure, so a second call does not try them again. The
    // field lookups stay for rows added later.
    rows_.clear();
    return ok;
}

void storeAsTable(PracRecord& r)
{
    r.storeAsTable();
}

}  // namespace dufo::run
