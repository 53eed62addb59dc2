// The path box rules.
#include "vq_class/controls/path_rules.h"

#include "platform/table/file/paths.h"
#include "platform/value/runtime.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace dufo::controls {

namespace {

const QString kNoFile = QStringLiteral("Soubor se na zadané cestě nenachází.");

bool hasDrive(const QString& p)
{
    return p.size() >= 2 && p.at(1) == QLatin1Char(':') && p.at(0).isLetter();
}

QString baseFolder(const QString& base)
{
    // An empty base means the process's current folder. The result is absolute and cleaned, which
    // the component comparison in relative() relies on.
    return QDir::cleanPath(QDir(base.isEmpty() ? QDir::currentPath() : base).absolutePath());
}

// The existing entry the path names (relative to base), case-blind.
std::optional<QFileInfo> existing(const QString& path, const QString& base)
{
    // Paths with a drive letter count as not existing, so mincesta returns them merely trimmed and
    // in upper case.
    if (path.isEmpty() || hasDrive(path))
        return std::nullopt;
    const auto found = paths::resolveExisting(path, baseFolder(base));
    if (!found)
        return std::nullopt;
    return QFileInfo(*found);
}

// The relative form of an existing entry: its components after the common part with base,
// compared case-blind, with ".." for every folder of base left over.
QString relative(const QString& upperPath, const QString& base)
{
    const QString b = baseFolder(base);
    QString p = paths::normalizeSeparators(upperPath);
    if (!p.startsWith(QLatin1Char('/')))
        p = b + QLatin1Char('/') + p;
    // Cleaning resolves ".." before the components are compared. With base "/srv/app" and path
    // "..\DATA" this gives "/srv/DATA"; one component is common, one base folder is left over, and
    // the result is "..\DATA".
    p = QDir::cleanPath(p);
    const QStringList pc = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QStringList bc = b.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    int common = 0;
    while (common < pc.size() && common < bc.size()
           && pc.at(common).compare(bc.at(common), Qt::CaseInsensitive) == 0)
        ++common;
    QStringList out;
    for (int i = common; i < bc.size(); ++i)
        out << QStringLiteral("..");
    for (int i = common; i < pc.size(); ++i)
        out << pc.at(i);
    return out.join(QLatin1Char('\\'));
}

QString withBackslash(const QString& p)
{
    return p.endsWith(QLatin1Char('\\')) || p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('\\');
}

void noFile(vq_proc& vq)
{
    vq.zprava({kNoFile, QStringLiteral("Cesta"), ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
}

bool fileExists(const QString& path, const QString& base)
{
    const auto e = existing(path, base);
    return e && e->isFile();
}

}  // namespace

QString mincesta(const Value& path, const QString& base)
{
    if (path.type() != Value::Type::Text)
        return QStringLiteral(" ");
    const QString p = rt::upper(rt::alltrim(path.text()));
    const auto e = existing(p, base);
    if (!e)
        return p;
    QString r = relative(p, base);
    // The base folder itself gives empty text and must stay so, because a lone backslash would no
    // longer be a relative path.
    if (e->isDir() && !r.isEmpty())
        r = withBackslash(r);
    return r;
}

QString getdirLeave(vq_proc& vq, const QString& typed, const QString& soubor, const QString& base)
{
    const QString path = rt::alltrim(typed);
    if (path.isEmpty())
        return typed;
    if (!soubor.isEmpty()) {
        // The file name counts as already typed when it occurs anywhere in the path, whatever its
        // case. Otherwise it is appended: "HELP" with "A.TXT" becomes "HELP\A.TXT".
        const QString name = path.toUpper().contains(soubor.toUpper()) ? path : withBackslash(path) + soubor;
        if (fileExists(name, base))
            return mincesta(name, base).toUpper();
        noFile(vq);
        // After the message the box keeps what was typed, untrimmed.
        return typed;
    }
    if (const auto e = existing(path, base); e && e->isDir())
        return mincesta(path, base);
    const ui::Answer a = vq.zprava({QStringLiteral("Požadovaná složka neexistuje.\nMá se vytvořit ?"),
                                    QStringLiteral("Dotaz"), ui::Icon::Question, ui::Buttons::YesNo,
                                    ui::Answer::Yes});
    if (a != ui::Answer::Yes)
        return typed;
    // A path with a drive letter is not created; it fails the check below and ends in the closing
    // message. For other paths mkpath also makes missing parent folders.
    if (!hasDrive(path))
        QDir(baseFolder(base)).mkpath(paths::normalizeSeparators(path));
    // Success is judged by looking the folder up again, not by the result of mkpath.
    if (const auto e = existing(path, base); e && e->isDir())
        return mincesta(path, base);
    vq.zprava({QStringLiteral("Složku ") + path + QStringLiteral(" nelze vytvořit."), QStringLiteral("Oznámení"),
               ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
    return typed;
}

std::optional<QString> getdirChosen(vq_proc& vq, const QString& folder, const QString& soubor,
                                    const QString& base)
{
    if (soubor.isEmpty())
        return folder;
    const QString name = QDir(folder).filePath(soubor);
    // The direct test comes first because fileExists rejects names with a drive letter; the second
    // one finds the file under a different case.
    if (QFileInfo(name).isFile() || fileExists(name, base))
        return name.toUpper();
    noFile(vq);
    return std::nullopt;
}

}  // namespace dufo::controls
