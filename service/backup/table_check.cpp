/*
 * Tries the tables of a folder one after another in name order and stops at the first that fails.
 * checkTables picks the files and reports the name, while checkTable reads the rows first and
 * rebuilds the index after them.
 */
#include "service/backup/table_check.h"

#include "platform/table/engine/table.h"

#include <QDir>
#include <QFileInfo>

namespace dufo::backup {

namespace {

bool checkTable(const QString& path)
{
    TableOptions exclusive;
    exclusive.share = ShareMode::Exclusive;
    auto t = Table::open(path, exclusive);
    if (!t)
        return false;
    const int fields = t->fieldCount();
    const std::uint32_t rows = t->recordCount();
    bool readable = true;
    std::uint32_t seen = 0;
    // readable carries a bad field out of the callback, so the verdict does not depend on what
    // scan returns for a pass cut short.
    const bool scanned = t->scan(1, 0, [&](std::uint32_t, QByteArrayView record) {
        ++seen;
        for (int i = 0; i < fields; ++i)
            if (!t->value(record, i)) {
                readable = false;
                return false;
            }
        return true;
    });
    if (!scanned || !readable || seen != rows)
        return false;
    if (t->hasIndex()) {
        if (!t->reindex())
            return false;
        for (const TagDef& tag : t->tags()) {
            auto order = t->order(tag.name);
            if (!order)
                return false;
            std::uint32_t entries = 0;
            // The row count bounds the walk, so a chain that loops cannot run forever: with 10
            // rows the 11th entry fails the table. Fewer entries than rows are accepted.
            for (bool on = order->first(); on; on = order->next())
                if (++entries > rows)
                    return false;
            // The loop also ends on false after a read error, so the error state is asked
            // separately.
            if (t->errorKind() != TableError::None)
                return false;
        }
    }
    return t->close();
}

}  // namespace

bool checkTables(const QString& folder, QString* table)
{
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& f : files) {
        if (f.suffix().compare(QStringLiteral("dbf"), Qt::CaseInsensitive) != 0)
            continue;
        if (!checkTable(f.absoluteFilePath())) {
            if (table)
                *table = f.fileName();
            return false;
        }
    }
    return true;
}

}  // namespace dufo::backup
