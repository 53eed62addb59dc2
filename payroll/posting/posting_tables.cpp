// The ledger posting over the tables of a data session.

#include "payroll/posting/posting.h"
#include "payroll/run/run_steps.h"

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/query/query.h"
#include "vq_class/app_state.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>
#include <vector>

namespace dufo {

namespace {

// A field of the working record of a builder whose values repeat from line to line: the bytes
// that one of the last few values left in a record started from the template are put again for
// the same value (the same number to the same scale, the same text) instead of encoding it anew.
template <class V> class RepeatedField {
public:
    // The field's place and width are taken once from the table's layout, and each of the
    // remembered entries gets a buffer of exactly that width, so the copies in put need no length
    // of their own.
    RepeatedField(RecordBuilder& b, int field)
        : b_(b), offset_(b.table().file().fieldOffset(field)), width_(b.table().fields().at(field).width)
    {
        for (Entry& e : entries_)
            e.bytes.resize(width_);
    }
    // Looks the value up among the remembered entries and on a hit copies their bytes into the
    // record. On a miss it runs write and remembers what the field then holds. The record must be
    // fresh from start() at that moment: a write that leaves the field alone would otherwise store
    // bytes of an earlier line under this value.
    template <class Write> void put(const V& value, Write&& write)
    {
        char* at = b_.record().data() + offset_;
        for (std::size_t i = 0; i < known_; ++i)
            if (same(entries_[i].value, value)) {
                std::memcpy(at, entries_[i].bytes.constData(), std::size_t(width_));
                return;
            }
        write();
        // The entries are replaced in turn, oldest first, and a hit does not renew an entry. With
        // four entries, the fifth distinct value takes the place of the first.
        Entry& e = entries_[next_];
        next_ = (next_ + 1) % entries_.size();
        known_ = std::min(known_ + 1, entries_.size());
        e.value = value;
        std::memcpy(e.bytes.data(), at, std::size_t(width_));
    }

private:
    struct Entry {
        V value{};
        QByteArray bytes;
    };
    // Decimals are compared by mantissa and scale, not by amount: 15 at scale 1 and 150 at scale 2
    // are both 1.5 but count as different values, which costs one more encoding and nothing else.
    static bool same(const V& a, const V& b)
    {
        if constexpr (std::is_same_v<V, Decimal>)
            return a.mantissa() == b.mantissa() && a.scale() == b.scale();
        else
            return a == b;
    }
    RecordBuilder& b_;
    int offset_, width_;
    std::array<Entry, 4> entries_;
    std::size_t known_ = 0, next_ = 0;
};

}  // namespace

// Gathers the tables into PostingInputs, lets the class uctovani compute the lines in memory, then
// writes them to UCTOP in the order returned. Nothing is written before all inputs have been read.
bool uctovat(AppState& app, DataSession& session, int form)
{
    WorkArea* vyplaty = run::needArea(app, session, "VYPLATY");
    WorkArea* slm = run::needArea(app, session, "SLM");
    if (!vyplaty || !slm)
        return false;
    WorkArea* prac0 = session.area(QStringLiteral("PRAC0"));
    if (!prac0) {
        if (!run::needArea(app, session, "PRAC"))
            return false;
        // The selected slot is noted before PRAC0 is built and selected again afterwards, provided
        // it still holds an area.
        const int current = session.currentSlot();
        prac0 = query::Query::from(session, QStringLiteral("PRAC")).into(QStringLiteral("PRAC0"));
        if (!prac0)
            return false;
        prac0->table().createTag(TagDef{QStringLiteral("CCIS"), QStringLiteral("CCIS"), {}, false, false});
        prac0->setOrder(QStringLiteral("CCIS"));
        if (current > 0 && session.area(current))
            session.select(current);
    }

    PostingInputs in;
    {
        Table& t = vyplaty->table();
        const FieldSet f(t, {"DOBD", "DSTR", "DPRAC", "DSLM", "DCASTKA"});
        in.rows.reserve(t.recordCount());
        scanRows(t, [&](std::uint32_t, const RecordView& r) {
            in.rows.push_back({static_cast<int>(r.integer(f[0])), static_cast<int>(r.integer(f[1])),
                               r.integer(f[2]), static_cast<int>(r.integer(f[3])), r.num(f[4])});
        });
    }
    {
        const FieldSet f(slm->table(), {"LCIS", "LUMDA", "LUDAL", "LUMDA2"});
        scanRows(slm->table(), [&](std::uint32_t, const RecordView& r) {
            const int lcis = static_cast<int>(r.integer(f[0]));
            // The first row of a number wins; later rows with the same LCIS are ignored. Employees
            // and insurers below follow the same rule.
            if (!in.components.contains(lcis))
                in.components.insert(lcis, {r.integer(f[1]), r.integer(f[2]), r.integer(f[3])});
        });
    }
    {
        const FieldSet f(prac0->table(), {"CCIS", "CNAKL", "CPOM", "CPOJ", "CPZAMSLSP", "CPZACHSP", "CPSP_IV"});
        scanRows(prac0->table(), [&](std::uint32_t, const RecordView& r) {
            const qint64 ccis = r.integer(f[0]);
            if (!in.employees.contains(ccis))
                in.employees.insert(ccis, {static_cast<int>(r.integer(f[1])), static_cast<int>(r.integer(f[2])),
                                           static_cast<int>(r.integer(f[3])), r.logical(f[4]), r.logical(f[5]),
                                           r.logical(f[6])});
        });
    }
    // POJ is optional: when it is not open the insurers stay empty and the posting goes on.
    if (WorkArea* poj = session.area(QStringLiteral("POJ"))) {
        const FieldSet f(poj->table(), {"JCIS", "JNAZ"});
        scanRows(poj->table(), [&](std::uint32_t, const RecordView& r) {
            const int jcis = static_cast<int>(r.integer(f[0]));
            if (!in.insurers.contains(jcis))
                in.insurers.insert(jcis, r.text(f[1]).trimmed());
        });
    }

    const std::vector<PostingLine> lines = uctovani().uctovat(form, std::move(in));
    WorkArea* out = session.createCursor(
        QStringLiteral("UCTOP"),
        {{QStringLiteral("UCET"), 'N', 8, 0}, {QStringLiteral("STR"), 'N', 3, 0}, {QStringLiteral("MD"), 'N', 14, 2},
         {QStringLiteral("DAL"), 'N', 14, 2}, {QStringLiteral("POZN"), 'C', 40, 0},
         {QStringLiteral("PORADI"), 'N', 1, 0}, {QStringLiteral("POJ"), 'N', 2, 0}});
    if (!out)
        return false;
    RecordBuilder b(out->table());
    std::vector<RepeatedField<Decimal>> numbers;
    // Positions in numbers are not field indexes. Field 4, POZN, is text and has its own cache, so
    // position 4 serves field 5 (PORADI) and position 5 serves field 6 (POJ).
    for (int field : {0, 1, 2, 3, 5, 6})
        numbers.emplace_back(b, field);
    RepeatedField<QString> note(b, 4);
    auto number = [&](std::size_t i, int field, const Decimal& value) {
        numbers[i].put(value, [&] { b.setNumber(field, value); });
    };
    for (const PostingLine& l : lines) {
        b.start();
        number(0, 0, Decimal(l.ucet));
        number(1, 1, Decimal(l.str));
        number(2, 2, l.md);
        number(3, 3, l.dal);
        // An empty note is not written at all, because start() has already left POZN blank.
        if (!l.pozn.isEmpty())
            note.put(l.pozn, [&] { b.set(4, Value(l.pozn)); });
        number(4, 5, Decimal(l.poradi));
        number(5, 6, Decimal(l.poj));
        b.append();
    }
    // A failed flush hands the table's error to the session; UCTOP then stays open but is not
    // selected here.
    if (!out->table().flush()) {
        session.setError(out->table().lastError());
        return false;
    }
    out->goTop();
    session.select(out->slot());
    return true;
}

}  // namespace dufo
