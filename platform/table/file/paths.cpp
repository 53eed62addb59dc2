// File names as settings and tables store them.
#include "platform/table/file/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

namespace dufo::paths {

namespace {

// Whether the entry is there (a dangling symbolic link counts).
bool entryExists(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// The entry of `dir` named `component`, exact spelling first, else case-insensitively.
std::optional<QString> findEntry(const QString& dir, const QString& component)
{
    const QString exact = dir.isEmpty() ? component : dir + QLatin1Char('/') + component;
    if (entryExists(exact))
        return component;
    QDir d(dir.isEmpty() ? QStringLiteral(".") : dir);
    const QStringList entries =
        d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& e : entries) {
        if (e.compare(component, Qt::CaseInsensitive) == 0)
            return e;
    }
    return std::nullopt;
}

struct Split {
    QString root;          // "/" for absolute paths, else the base folder
    QStringList components;
};

Split split(const QString& name, const QString& baseDir)
{
    const QString n = normalizeSeparators(name);
    Split s;
    if (n.startsWith(QLatin1Char('/')))
        s.root = QStringLiteral("/");
    else
        s.root = baseDir.isEmpty() ? QString() : normalizeSeparators(baseDir);
    s.components = n.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return s;
}

QString join(const QString& dir, const QString& component)
{
    if (dir.isEmpty())
        return component;
    if (dir.endsWith(QLatin1Char('/')))
        return dir + component;
    return dir + QLatin1Char('/') + component;
}

// Walks the components; the last one is looked up only when `lastMustExist`.
std::optional<QString> walk(const Split& s, bool lastMustExist, const QString& defaultSuffix)
{
    if (s.components.isEmpty())
        return std::nullopt;
    // The name as written exists: each component then matches exactly, which the walk below
    // would find one by one.
    {
        QString whole = s.root;
        bool plain = true;
        for (qsizetype i = 0; i < s.components.size() && plain; ++i) {
            QString c = s.components[i];
            plain = c != QLatin1String(".") && c != QLatin1String("..") && !c.contains(QChar(0));
            if (i + 1 == s.components.size() && !defaultSuffix.isEmpty())
                c = withDefaultSuffix(c, defaultSuffix);
            whole = join(whole, c);
        }
        if (plain && entryExists(whole))
            return whole;
    }
    QString dir = s.root;
    for (qsizetype i = 0; i < s.components.size(); ++i) {
        QString c = s.components[i];
        const bool last = i + 1 == s.components.size();
        if (c.contains(QChar(0)))
            return std::nullopt;
        if (c == QLatin1String(".")) {
            if (last)
                return std::nullopt;
            continue;
        }
        if (c == QLatin1String("..")) {
            if (last)
                return std::nullopt;
            dir = join(dir, c);
            continue;
        }
        if (last && !defaultSuffix.isEmpty())
            c = withDefaultSuffix(c, defaultSuffix);
        std::optional<QString> found = findEntry(dir, c);
        if (!found) {
            if (last && !lastMustExist)
                return join(dir, c);
            return std::nullopt;
        }
        dir = join(dir, *found);
    }
    return dir;
}

}  // namespace

QString normalizeSeparators(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (QChar ch : name) {
        if (ch == QLatin1Char('\\'))
            ch = QLatin1Char('/');
        if (ch == QLatin1Char('/') && out.endsWith(QLatin1Char('/')))
            continue;
        out.append(ch);
    }
    return out;
}

QString withDefaultSuffix(const QString& name, const QString& suffix)
{
    if (suffix.isEmpty())
        return name;
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > slash && dot > slash + 1)  // "name.ext" (a leading dot alone is no extension)
        return name;
    return name + QLatin1Char('.') + suffix;
}

std::optional<QString> resolveExisting(const QString& name, const QString& baseDir,
                                       const QString& defaultSuffix)
{
    return walk(split(name, baseDir), true, defaultSuffix);
}

std::optional<QString> resolveForCreate(const QString& name, const QString& baseDir,
                                        const QString& defaultSuffix)
{
    return walk(split(name, baseDir), false, defaultSuffix);
}

namespace {

// The components of an outside name below baseDir; nullopt for an absolute name, a drive
// prefix, a ".." component or a NUL.
std::optional<Split> splitInside(const QString& baseDir, const QString& name)
{
    const QString n = normalizeSeparators(name);
    if (n.isEmpty() || n.startsWith(QLatin1Char('/')) || n.contains(QChar(0)))
        return std::nullopt;
    // "C:" drive prefixes of other systems are not a folder here
    if (n.size() >= 2 && n[1] == QLatin1Char(':'))
        return std::nullopt;
    Split s = split(n, baseDir.isEmpty() ? QStringLiteral(".") : baseDir);
    for (const QString& c : s.components) {
        if (c == QLatin1String(".."))
            return std::nullopt;
    }
    return s;
}

// Whether the path, its symbolic links followed, lies in the base folder (also followed). A
// link that leads nowhere is outside.
bool staysInside(const QString& baseDir, const QString& path)
{
    const QString base = QFileInfo(baseDir.isEmpty() ? QStringLiteral(".") : baseDir).canonicalFilePath();
    const QString real = QFileInfo(path).canonicalFilePath();
    if (base.isEmpty() || real.isEmpty())
        return false;
    return real == base || real.startsWith(base == QLatin1String("/") ? base : base + QLatin1Char('/'));
}

}  // namespace

std::optional<QString> resolveInside(const QString& baseDir, const QString& name,
                                     const QString& defaultSuffix)
{
    const std::optional<Split> s = splitInside(baseDir, name);
    if (!s)
        return std::nullopt;
    std::optional<QString> found = walk(*s, true, defaultSuffix);
    if (!found || !staysInside(baseDir, *found))
        return std::nullopt;
    return found;
}

std::optional<QString> resolveForCreateInside(const QString& baseDir, const QString& name,
                                              const QString& defaultSuffix)
{
    const std::optional<Split> s = splitInside(baseDir, name);
    if (!s)
        return std::nullopt;
    std::optional<QString> target = walk(*s, false, defaultSuffix);
    if (!target)
        return std::nullopt;
    const QString folder = folderOf(*target);
    if (!staysInside(baseDir, folder))
        return std::nullopt;
    if (entryExists(*target) && !staysInside(baseDir, *target))
        return std::nullopt;  // an existing entry, or a link, that leads out
    return target;
}

QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QStringLiteral(".");
    if (slash == 0)
        return QStringLiteral("/");
    return path.left(slash);
}

std::optional<QString> sibling(const QString& path, const QString& extension)
{
    const QString dir = folderOf(path);
    QString stem = fileNameOf(path);
    const qsizetype dot = stem.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        stem.truncate(dot);
    std::optional<QString> found = findEntry(dir, stem + QLatin1Char('.') + extension);
    if (!found)
        return std::nullopt;
    return join(dir, *found);
}

}  // namespace dufo::paths
