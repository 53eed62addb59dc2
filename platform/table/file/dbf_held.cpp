// Rows held in memory: the buffer kept from one table for the next, and copies owed of them.
#include "platform/table/file/dbf_impl.h"
#include "platform/table/file/dbf_stage.h"
#include "platform/table/file/paths.h"

#include <QFileInfo>
#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace dufo {

using namespace dbfimpl;

namespace {

// Buffers from this size on are kept for the next table: their pages stay in place, so that
// filling the next large table costs no new memory from the system.
constexpr qsizetype kKeptFrom = qsizetype(1) << 20;

struct KeptBuffer {
    std::mutex mutex;
    QByteArray bytes;
};

KeptBuffer& kept()
{
    static KeptBuffer* k = new KeptBuffer;  // lives to the end of the process
    return *k;
}

// The name a table file is known by here: the path it resolves to, absolute, in one case.
QString keyOf(const QString& path)
{
    const QString resolved = paths::resolveForCreate(path, {}, QStringLiteral("dbf"))
                                 .value_or(paths::withDefaultSuffix(paths::normalizeSeparators(path), QStringLiteral("dbf")));
    return QFileInfo(resolved).absoluteFilePath().toCaseFolded();
}

}  // namespace

namespace dbfimpl {

QByteArray takeRowBuffer(qsizetype bytes)
{
    if (bytes < kKeptFrom)
        return {};
    KeptBuffer& k = kept();
    const std::lock_guard<std::mutex> lock(k.mutex);
    if (k.bytes.capacity() < bytes)
        return {};
    return std::exchange(k.bytes, QByteArray());
}

void giveRowBuffer(QByteArray&& bytes)
{
    QByteArray b = std::move(bytes);
    if (!b.isDetached() || b.capacity() < kKeptFrom)
        return;
    b.resize(0);  // keeps the capacity
    KeptBuffer& k = kept();
    const std::lock_guard<std::mutex> lock(k.mutex);
    if (b.capacity() > k.bytes.capacity())
        std::swap(k.bytes, b);  // the smaller one goes
}

}  // namespace dbfimpl

// ---------------------------------------------------------------------------------------------
// Copies owed

struct OwedCopy::State {
    QString target;     // as resolved when the debt was made
    QString key;        // keyOf(target)
    QString name;       // the target's file name, case-folded
    QByteArray header;  // the copy's header (count 0)
    QByteArray rows;    // shared with the table's held rows until they change
    std::uint32_t count = 0;
    CodePage cp = CodePage::Windows1250;
    bool replace = true;
    bool durable = true;

    std::mutex mutex;
    std::atomic<bool> settled{false};  // paid, or cancelled
    bool paid = false;
    QString error;  // of a payment that failed

    ~State() { pay(nullptr); }

    bool pay(QString* out)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!settled.exchange(true)) {
            paid = write(&error);
            giveRowBuffer(std::move(rows));
            rows = QByteArray();
        }
        if (out && !error.isEmpty())
            *out = error;
        return error.isEmpty();
    }

    void cancel()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!settled.exchange(true)) {
            giveRowBuffer(std::move(rows));
            rows = QByteArray();
        }
    }

private:
    // As copyTo writes a copy whose rows are the table's bytes.
    bool write(QString* err)
    {
        dbfstage::Stage s;
        if (!dbfstage::begin(s, target, QString(), true, !replace, err))
            return false;
        const QString label = QFileInfo(target).fileName().toUpper();
        std::unique_ptr<DbfFile::Impl> w = openWriter(s, header, std::nullopt, 64, cp, label, err);
        if (!w)
            return false;
        const std::int64_t end = w->headerLength + rows.size();
        const char eof = char(0x1A);
        if (!writeAt(w->fd, rows.constData(), std::size_t(rows.size()), w->headerLength, err)
            || !writeAt(w->fd, &eof, 1, end, err))
            return false;
        if (!w->writeCount(count)) {
            *err = w->error;
            return false;
        }
        w->count = count;
        if (!finishWriter(*w, err, durable))
            return false;
        s.durable = durable;
        return dbfstage::commit(s, err);
    }
};

namespace {

// The copies owed in this process, by the file they are owed to.
struct Debts {
    std::mutex mutex;
    std::vector<std::weak_ptr<OwedCopy::State>> list;
    std::atomic<std::size_t> size{0};
};

Debts& debts()
{
    static Debts* d = new Debts;  // lives to the end of the process
    return *d;
}

// The debts to `key` still open (the list pruned of the others on the way).
std::vector<std::shared_ptr<OwedCopy::State>> takeDebtsTo(Debts& all, const QString& key)
{
    std::vector<std::shared_ptr<OwedCopy::State>> out;
    std::size_t keep = 0;
    for (std::size_t i = 0; i < all.list.size(); ++i) {
        std::shared_ptr<OwedCopy::State> s = all.list[i].lock();
        if (!s || s->settled)
            continue;
        if (s->key == key)
            out.push_back(std::move(s));
        else
            all.list[keep++] = all.list[i];
    }
    all.list.resize(keep);
    all.size = keep;
    return out;
}

// A new debt, which cancels those owed to the same file before it.
void addDebt(const std::shared_ptr<OwedCopy::State>& state)
{
    Debts& all = debts();
    std::vector<std::shared_ptr<OwedCopy::State>> older;
    {
        const std::lock_guard<std::mutex> lock(all.mutex);
        older = takeDebtsTo(all, state->key);
        all.list.push_back(state);
        all.size = all.list.size();
    }
    for (const auto& s : older)
        s->cancel();
}

}  // namespace

namespace dbfimpl {

void payCopiesOwedTo(const QString& path)
{
    Debts& all = debts();
    if (all.size.load(std::memory_order_relaxed) == 0)
        return;
    // a table of another name is not looked up on the disk
    const QString name = paths::fileNameOf(paths::withDefaultSuffix(paths::normalizeSeparators(path), QStringLiteral("dbf")))
                             .toCaseFolded();
    {
        const std::lock_guard<std::mutex> lock(all.mutex);
        bool named = false;
        for (const auto& weak : all.list)
            if (const auto s = weak.lock(); s && !s->settled && s->name == name)
                named = true;
        if (!named)
            return;
    }
    const QString key = keyOf(path);
    std::vector<std::shared_ptr<OwedCopy::State>> owed;
    {
        const std::lock_guard<std::mutex> lock(all.mutex);
        owed = takeDebtsTo(all, key);
    }
    for (const auto& s : owed)
        s->pay(nullptr);
}

}  // namespace dbfimpl

OwedCopy::OwedCopy() = default;
OwedCopy::OwedCopy(std::shared_ptr<State> state) : s_(std::move(state)) {}
OwedCopy::~OwedCopy() = default;
OwedCopy::OwedCopy(OwedCopy&& other) noexcept = default;
OwedCopy& OwedCopy::operator=(OwedCopy&& other) noexcept = default;
OwedCopy::operator bool() const { return s_ && !s_->settled; }

bool OwedCopy::pay(QString* error)
{
    return !s_ || std::exchange(s_, nullptr)->pay(error);
}

void OwedCopy::forget()
{
    if (s_)
        std::exchange(s_, nullptr)->cancel();
}

void DbfFile::Impl::payOwed()
{
    std::exchange(owed, nullptr)->pay(nullptr);
}

bool DbfFile::oweCopy(const QString& newPath, const CopyOptions& options)
{
    return guarded(*d, false, [&] {
        if (d->fd < 0)
            return d->fail(QStringLiteral("the table is closed"), DbfError::Closed);
        const DbfFormat own = formatOf(*d);
        const DbfFormat format = options.format.value_or(own);
        const CodePage cp = options.codePage.value_or(d->cp);
        QByteArray header;
        if (d->holdRows && !d->memo && !options.filter && options.fields.isEmpty() && format == own && cp == d->cp
            && cp != CodePage::Utf8) {
            header = buildHeader(fieldsFor(d->publicFields, format), format, cp, newStamp());
            // the rows copy byte for byte when the copy's header lays them out as this one's does
            QByteArray mine(d->headerLength, '\0');
            QString err;
            if (!readAt(d->fd, mine.data(), std::size_t(mine.size()), 0, &err))
                return d->fail(err);
            auto same = [&](int from, int n) { return header.mid(from, n) == mine.mid(from, n); };
            if (header.size() != mine.size() || !same(0, 1) || !same(8, 4) || !same(28, 2) || !same(32, -1))
                header.clear();
        }
        if (header.isEmpty()) {
            d->settleOwed();
            return copyTo(newPath, options);  // made now
        }
        const std::optional<QString> target = copyTarget(*d, newPath, DbfError::BadValue);
        if (!target)
            return false;
        {
            // what would keep the copy from being written shows now
            QString err;
            dbfstage::Stage s;
            if (!dbfstage::begin(s, *target, QString(), true, !options.replace, &err))
                return d->fail(err);
        }
        auto state = std::make_shared<OwedCopy::State>();
        state->target = *target;
        state->key = keyOf(*target);
        state->name = paths::fileNameOf(*target).toCaseFolded();
        state->header = header;
        state->rows = d->pending;
        state->count = d->totalRows();
        state->cp = cp;
        state->replace = options.replace;
        state->durable = options.durable;
        if (d->owed && d->owed->key == state->key)
            std::exchange(d->owed, nullptr)->cancel();
        d->settleOwed();
        addDebt(state);
        d->owed = std::move(state);
        return true;
    });
}

bool DbfFile::payCopy()
{
    return guarded(*d, false, [&] {
        QString err;
        if (d->owed && !std::exchange(d->owed, nullptr)->pay(&err))
            return d->fail(err);
        return true;
    });
}

OwedCopy DbfFile::takeOwedCopy()
{
    return OwedCopy(std::exchange(d->owed, nullptr));
}

}  // namespace dufo
