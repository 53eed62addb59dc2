#include "service/backup/table_check.h"

#include "platform/table/engine/table.h"

#include <QDir>
#include <QFileInfo>

namespace dufo::backup {

namespace {

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

bool checkTable(const QString& path, QString* error)
{
    TableOptions exclusive;
    exclusive.share = ShareMode::Exclusive;
    QString why;
    auto t = Table::open(path, exclusive, &why);
    if (!t)
        return fail(error, why);
    const int fields = t->fieldCount();
    const std::uint32_t rows = t->recordCount();
    bool readable = true;
    std::uint32_t seen = 0;
    const bool scanned = t->scan(1, 0, [&](std::uint32_t, QByteArrayView record) {
        ++seen;
        for (int i = 0; i < fields; ++i)
            if (!t->value(record, i)) {
                readable = false;
                return false;
            }
        return true;
    });
    if (!scanned || !readable)
        return fail(error, t->lastError());
    if (seen != rows)
        return fail(error, QStringLiteral("přečteno %1 z %2 záznamů").arg(seen).arg(rows));
    if (t->hasIndex()) {
        if (!t->reindex())
            return fail(error, t->lastError());
        for (const TagDef& tag : t->tags()) {
            auto order = t->order(tag.name);
            if (!order)
                return fail(error, t->lastError());
            std::uint32_t entries = 0;
            for (bool on = order->first(); on; on = order->next())
                if (++entries > rows)
                    return fail(error, QStringLiteral("značka %1 má více položek než tabulka záznamů").arg(tag.name));
            if (t->errorKind() != TableError::None)
                return fail(error, t->lastError());
        }
    }
    if (!t->close())
        return fail(error, t->lastError());
    return true;
}

}  // namespace

bool checkTables(const QString& folder, QString* table, QString* error)
{
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& f : files) {
        if (f.suffix().compare(QStringLiteral("dbf"), Qt::CaseInsensitive) != 0)
            continue;
        if (!checkTable(f.absoluteFilePath(), error)) {
            if (table)
                *table = f.fileName();
            return false;
        }
    }
    return true;
}

}  // namespace dufo::backup
