// The layouts compiled into the program.
#include "vq_class/print/shipped.h"

#include "platform/table/file/paths.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace dufo::print {

QString shippedFolder() { return QStringLiteral(":/rep"); }

std::optional<QString> shippedFile(const QString& name, const QString& defaultSuffix)
{
    QString n = paths::normalizeSeparators(name.trimmed());
    // "reports\R2PASKY" leaves "R2PASKY"; a name ending in a separator leaves nothing and is
    // refused below.
    n = n.mid(n.lastIndexOf(u'/') + 1);
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String(".."))
        return std::nullopt;
    n = paths::withDefaultSuffix(n, defaultSuffix);
    const QDir folder(shippedFolder());
    // The exact name is tried first. Resource names are case-sensitive, so other spellings need
    // the scan below, which returns the name as shipped; sorting the entries keeps the choice
    // stable.
    if (QFileInfo(folder.filePath(n)).isFile())
        return folder.filePath(n);
    const QStringList entries = folder.entryList(QDir::Files, QDir::Name);
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const QString& e) { return e.compare(n, Qt::CaseInsensitive) == 0; });
    if (it == entries.end())
        return std::nullopt;
    return folder.filePath(*it);
}

}  // namespace dufo::print
