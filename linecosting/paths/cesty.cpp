/*
 * Turns a folder stored in D_CESTY into a usable path in steps: cestaPole() names the field,
 * ulozenaCesta() reads and tidies its text, slozka() resolves it to an existing folder, and
 * soubor() finds a file inside such a folder. A lookup that fails yields an empty text or nullopt,
 * so callers have to test the result.
 */
#include "linecosting/paths/cesty.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"

#include <QDir>
#include <QFileInfo>

namespace dufo::linecosting {

QString cestaPole(Cesta c)
{
    switch (c) {
    case Cesta::Orva: return QStringLiteral("ORVA");
    case Cesta::Torgel: return QStringLiteral("TORGEL");
    case Cesta::PDbfs: return QStringLiteral("P_DBFS");
    case Cesta::PData: return QStringLiteral("P_DATA");
    case Cesta::Volma: return QStringLiteral("VOLMA");
    case Cesta::Karvelo: return QStringLiteral("KARVELO");
    case Cesta::Dochazka: return QStringLiteral("DOCHAZKA");
    case Cesta::Dufovos: return QStringLiteral("DUFOVOS");
    }
    return {};
}

QString ulozenaCesta(DataSession& session, Cesta c)
{
    WorkArea* a = session.area(QStringLiteral("D_CESTY"));
    if (!a)
        return {};
    // The caller's row is put back after the read, so asking for a folder does not move D_CESTY
    // under an open window.
    const qint64 at = a->recno();
    if (a->eof())
        a->goTop();
    const QString stored = a->eof() ? QString() : a->value(cestaPole(c)).value_or(Value(QString())).text().trimmed();
    if (at > 0)
        a->go(at);
    if (stored.isEmpty())
        return {};
    QString folder = paths::normalizeSeparators(stored);
    // "DATA//" becomes "DATA", while a lone "/" stays because the size test stops at one
    // character.
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

std::optional<QString> slozka(DataSession& session, Cesta c, const QString& baseDir)
{
    const QString stored = ulozenaCesta(session, c);
    if (stored.isEmpty())
        return std::nullopt;
    const auto found = paths::resolveExisting(stored, baseDir);
    // The name may resolve to a file, which is no folder to search in.
    if (!found || !QFileInfo(*found).isDir())
        return std::nullopt;
    return found;
}

std::optional<QString> soubor(const QString& folder, const QString& fileName, const QString& defaultSuffix)
{
    // A name with a separator could lead out of the folder, so only a bare one goes on.
    if (folder.isEmpty() || fileName.isEmpty() || fileName.contains(u'/') || fileName.contains(u'\\'))
        return std::nullopt;
    const auto found = paths::resolveInside(folder, fileName, defaultSuffix);
    if (!found || !QFileInfo(*found).isFile())
        return std::nullopt;
    return found;
}

}  // namespace dufo::linecosting
