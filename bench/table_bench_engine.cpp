// The engine side of the table benchmark: the same steps as the SQLite side, through the APIs the
// system uses (Table for bulk appends, work areas for seeks and replaces, the query helpers for
// the filtered scan). A few extra figures show the cost of the layers.
#include "bench/table_bench.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/query/query.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>

namespace dufo::bench {

namespace {

FieldDef field(const char* name, char type, int width, int decimals = 0)
{
    FieldDef f;
    f.name = QString::fromLatin1(name);
    f.type = type;
    f.width = width;
    f.decimals = decimals;
    return f;
}

TagDef tag(const char* name, const char* key)
{
    TagDef t;
    t.name = QString::fromLatin1(name);
    t.keyExpr = QString::fromLatin1(key);
    return t;
}

QList<FieldDef> rokdataFields()
{
    return {field("DOBD", 'N', 6), field("DPRAC", 'N', 10), field("DSLM", 'N', 3),
            field("DCASTKA", 'N', 12, 2), field("DTEXT", 'C', 30)};
}

std::vector<TagDef> rokdataTags()
{
    return {tag("DOBD", "DOBD"), tag("DPRAC", "DPRAC"), tag("KLIC", "str(DOBD,6)+str(DPRAC,10)")};
}

// The KLIC key value of a period and an employee: str(DOBD,6)+str(DPRAC,10).
QString klic(int period, std::int64_t employee)
{
    return QString::number(period).rightJustified(6, u' ') +
           QString::number(employee).rightJustified(10, u' ');
}

std::int64_t centsOf(const Value& v)
{
    return std::int64_t(v.number().withScale(2).mantissa());
}

void extra(const char* what, double seconds, std::uint64_t n)
{
    std::printf("  engine detail: %-44s %8.3f s  (%.2f us each)\n", what, seconds,
                n ? seconds / double(n) * 1e6 : 0.0);
}

}  // namespace

Figures runEngine(const Config& config, const RowSource& source)
{
    Figures f;
    const QString path = QDir(config.dir).filePath(QStringLiteral("rokdata.dbf"));
    QString err;

    // append: an exclusive open, as a bulk load works; the tags are kept on every append
    if (config.runs("append")) {
        TableCreateOptions o;
        o.tags = rokdataTags();
        o.replace = true;
        o.share = ShareMode::Exclusive;
        const double t0 = now();
        std::unique_ptr<Table> t = Table::create(path, rokdataFields(), o, &err);
        if (!t) {
            f.error = err;
            return f;
        }
        QByteArray rec = t->blankRecord();
        const QByteArray blank = rec;
        for (std::uint32_t i = 0; i < source.count(); ++i) {
            const Row r = source.row(i);
            rec = blank;
            if (!t->setValue(rec, 0, Value(qint64(r.period))) ||
                !t->setValue(rec, 1, Value(qint64(r.employee))) ||
                !t->setValue(rec, 2, Value(qint64(r.component))) ||
                !t->setValue(rec, 3, Value(Decimal::fromMantissa(r.cents, 2))) ||
                !t->setValue(rec, 4, Value(QString::fromUtf8(r.text.data(), qsizetype(r.text.size())))) ||
                !t->appendRecord(rec)) {
                f.error = t->lastError();
                return f;
            }
        }
        if (!t->close()) {
            f.error = QStringLiteral("close: ") + t->lastError();
            return f;
        }
        f.append = now() - t0;
    }

    DataSessions sessions;
    DataSession& s = sessions.defaultSession();
    UseOptions use;
    use.alias = QStringLiteral("ROKDATA");
    use.order = QStringLiteral("KLIC");
    WorkArea* a = s.use(path, use);
    if (!a) {
        f.error = s.lastError();
        return f;
    }
    const int amount = a->fieldIndex(u"DCASTKA");

    // seek random keys in a shared open through the work area, reading the amount found, in
    // read batches (the lock taken and the headers read once a batch)
    if (config.runs("seek")) {
    const auto keys = source.randomKeys(config.seeks, config.seed);
    std::vector<QString> keyTexts;
    keyTexts.reserve(keys.size());
    for (const auto& k : keys)
        keyTexts.push_back(klic(k.period, k.employee));
    Table& table = a->table();
    const double t0s = now();
    for (std::size_t i = 0; i < keyTexts.size(); i += kBatchOps) {
        TableBatch batch(table, TableBatch::Kind::Read);
        if (!batch.ok()) {
            f.error = table.lastError();
            return f;
        }
        const std::size_t end = std::min(keyTexts.size(), i + kBatchOps);
        for (std::size_t j = i; j < end; ++j) {
            if (a->seek(Value(keyTexts[j]))) {
                ++f.seekFound;
                f.seekCents += centsOf(*a->value(amount));
            }
        }
    }
    f.seek = now() - t0s;
    if (!a->lastError().isEmpty()) {
        f.error = a->lastError();
        return f;
    }

    // the same seeks one by one, each with its own lock and look at the headers
    {
        std::int64_t cents = 0;
        const double t0 = now();
        for (const QString& k : keyTexts)
            if (a->seek(Value(k)))
                cents += centsOf(*a->value(amount));
        extra("seek, work area (shared, no batch)", now() - t0, keyTexts.size());
        if (cents != f.seekCents)
            std::printf("  engine detail: seeks without a batch found other rows\n");
    }

    // the same seeks one layer down: the tag's order and the record, no work area
    {
        Table& t = a->table();
        std::optional<TableOrder> order = t.order(u"KLIC");
        std::vector<QByteArray> encoded;
        for (const QString& k : keyTexts)
            encoded.push_back(t.seekKey(u"KLIC", Value(k)));
        QByteArray rec;
        std::int64_t cents = 0;
        const double t0 = now();
        for (const QByteArray& k : encoded) {
            if (order->seekExact(k) && t.readRecord(order->recno(), rec))
                cents += centsOf(*t.value(rec, amount));
        }
        extra("seek, table order + read (shared)", now() - t0, encoded.size());
        if (cents != f.seekCents)
            std::printf("  engine detail: table-level seeks found other rows\n");
    }
    }

    // scan all rows with a filter on one field, through the query helpers
    if (config.runs("scan")) {
        using namespace dufo::query;
        const double t0 = now();
        auto rows = Query::from(s, "ROKDATA")
                        .where(eq("DSLM", source.filterComponent()))
                        .select({count(), sum("DCASTKA")})
                        .rows(&err);
        f.scan = now() - t0;
        if (!rows) {
            f.error = err;
            return f;
        }
        f.scanCount = std::uint64_t((*rows)[0][0].number().toInt64());
        f.scanCents = (*rows)[0][1].isNull() ? 0 : centsOf((*rows)[0][1]);
    }
    // the same scan through a work area filter, row by row as xBase code would do it
    if (config.runs("scan")) {
        WorkArea* b = s.use(path, [] {
            UseOptions u;
            u.alias = QStringLiteral("ROK2");
            u.again = true;
            return u;
        }());
        if (b) {
            const int slm = b->fieldIndex(u"DSLM");
            const Decimal want(source.filterComponent());
            b->setFilter([slm, want](WorkArea& w) { return w.value(slm)->number() == want; });
            std::uint64_t n = 0;
            const double t0 = now();
            for (b->goTop(); !b->eof(); b->skip())
                ++n;
            extra("scan, work area filter + skip loop", now() - t0, source.count());
            if (n != f.scanCount)
                std::printf("  engine detail: the filtered skip loop counted %llu rows\n",
                            static_cast<unsigned long long>(n));
            if (!s.close(QStringLiteral("ROK2"))) {
                f.error = s.lastError();
                return f;
            }
        }
    }

    // replace one field in rows found by key: shared open, in write batches (the table lock and
    // the index write lock held across each)
    if (config.runs("replace")) {
    const auto rkeys = source.randomKeys(config.replaces, config.seed + 1);
    s.select(QStringLiteral("ROKDATA"));
    Table& table = a->table();
    const double t0 = now();
    for (std::size_t i = 0; i < rkeys.size(); i += kBatchOps) {
        TableBatch batch(table, TableBatch::Kind::Write);
        if (!batch.ok()) {
            f.error = table.lastError();
            return f;
        }
        const std::size_t end = std::min(rkeys.size(), i + kBatchOps);
        for (std::size_t j = i; j < end; ++j) {
            const auto& k = rkeys[j];
            if (!a->seek(Value(klic(k.period, k.employee))))
                continue;
            const std::int64_t cents = centsOf(*a->value(amount));
            if (!a->replace(amount, Value(Decimal::fromMantissa(cents + 1, 2)))) {
                f.error = a->lastError();
                return f;
            }
            ++f.replaced;
        }
        if (!batch.end()) {
            f.error = table.lastError();
            return f;
        }
    }
    f.replace = now() - t0;
    }
    if (!s.closeAll()) {
        f.error = s.lastError();
        return f;
    }

    // seeks and replaces again in an exclusive open (no index locks, one index write sequence)
    if (config.runs("replace") && config.runs("seek")) {
        UseOptions ex = use;
        ex.share = ShareMode::Exclusive;
        WorkArea* e = s.use(path, ex);
        if (e) {
            const auto keys = source.randomKeys(config.seeks, config.seed);
            double t0 = now();
            for (const auto& k : keys)
                e->seek(Value(klic(k.period, k.employee)));
            extra("seek, work area (exclusive)", now() - t0, keys.size());
            const auto rkeys = source.randomKeys(config.replaces, config.seed + 3);
            t0 = now();
            for (const auto& k : rkeys) {
                if (e->seek(Value(klic(k.period, k.employee))))
                    e->replace(amount, Value(Decimal::fromMantissa(centsOf(*e->value(amount)) - 1, 2)));
            }
            extra("replace, work area (exclusive, new values)", now() - t0, rkeys.size());
            for (const auto& k : rkeys)  // back as they were, for the checks of the other steps
                if (e->seek(Value(klic(k.period, k.employee))))
                    e->replace(amount, Value(Decimal::fromMantissa(centsOf(*e->value(amount)) + 1, 2)));
            if (!s.closeAll()) {
                f.error = s.lastError();
                return f;
            }
        }
    }
    if (!config.runs("cold"))
        return f;

    // cold: a new process opens the table and its index and seeks once
    const auto ck = source.randomKeys(1, config.seed + 2).front();
    if (!runCold(config,
                 {QStringLiteral("--cold-engine"), path, QString::number(ck.period),
                  QString::number(ck.employee)},
                 &f.coldOpenSeek, &f.coldProcess, &f.coldCents, &err))
        f.error = err;
    return f;
}

int coldEngine(const QString& path, int period, std::int64_t employee)
{
    const double t0 = now();
    QString err;
    std::unique_ptr<Table> t = Table::open(path, {}, &err);
    if (!t) {
        std::fprintf(stderr, "%s\n", qPrintable(err));
        return 1;
    }
    std::optional<TableOrder> order = t->order(u"KLIC");
    if (!order) {
        std::fprintf(stderr, "%s\n", qPrintable(t->lastError()));
        return 1;
    }
    std::int64_t cents = -1;
    QByteArray rec;
    if (order->seekExact(t->seekKey(u"KLIC", Value(klic(period, employee)))) && t->readRecord(order->recno(), rec))
        cents = centsOf(*t->value(rec, t->fieldIndex(u"DCASTKA")));
    const double elapsed = now() - t0;
    if (t->rebuildCount() > 0)
        std::fprintf(stderr, "the index was rebuilt on open\n");
    std::printf("%.9f %lld\n", elapsed, static_cast<long long>(cents));
    return 0;
}

}  // namespace dufo::bench
