// The catalogue of standard reports and the folders of layouts.
#include "vq_class/variants/reporty.h"

#include "platform/table/file/paths.h"
#include "vq_class/app_state.h"
#include "vq_class/print/shipped.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace dufo::variants {

std::optional<QList<ReportEntry>> parseCatalogue(const QByteArray& json, QString* error)
{
    auto fail = [&](const QString& text) -> std::optional<QList<ReportEntry>> {
        if (error)
            *error = text;
        return std::nullopt;
    };
    QJsonParseError pe{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    if (pe.error != QJsonParseError::NoError || !doc.isObject())
        return fail(QStringLiteral("Seznam sestav není platný soubor JSON."));
    const QJsonObject root = doc.object();
    if (root.value(u"format").toInt() != 1 || !root.value(u"reports").isArray())
        return fail(QStringLiteral("Seznam sestav má neznámý formát."));
    QList<ReportEntry> list;
    for (const QJsonValue& v : root.value(u"reports").toArray()) {
        const QJsonObject o = v.toObject();
        ReportEntry e;
        e.kod = o.value(u"kod").toInt();
        e.report = o.value(u"report").toString().trimmed();
        e.popis = o.value(u"popis").toString();
        e.info = o.value(u"info").toString();
        e.table = o.value(u"table").toString().trimmed();
        if (e.report.isEmpty())
            return fail(QStringLiteral("Seznam sestav obsahuje sestavu bez jména."));
        list << e;
    }
    std::stable_sort(list.begin(), list.end(), [](const ReportEntry& a, const ReportEntry& b) { return a.kod < b.kod; });
    return list;
}

std::optional<QList<ReportEntry>> loadCatalogue(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Seznam sestav %1 nelze otevřít.").arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    return parseCatalogue(f.readAll(), error);
}

QStringList standardFolders(const AppState& app)
{
    QStringList list;
    if (app.startFolder.isEmpty())
        return list;
    list << app.startFolder;
    if (auto reports = paths::resolveExisting(QStringLiteral("reports"), app.startFolder);
        reports && QFileInfo(*reports).isDir())
        list << *reports;
    return list;
}

QString variantFolder(const AppState& app)
{
    QString rel = app.ccfrep.trimmed();
    rel.replace(u'\\', u'/');
    if (rel.isEmpty())
        return app.startFolder;
    if (auto existing = paths::resolveExisting(rel, app.startFolder); existing && QFileInfo(*existing).isDir())
        return *existing;
    const QString path = QDir::cleanPath(QDir(app.startFolder).filePath(rel));
    if (!QDir().mkpath(path))
        return QString();
    return path;
}

std::optional<QString> findStandardFile(const AppState& app, const QString& fileName)
{
    QStringList folders = standardFolders(app);
    if (const QString rep = variantFolder(app); !rep.isEmpty() && !folders.contains(rep))
        folders << rep;
    for (const QString& folder : folders)
        if (auto p = paths::resolveExisting(fileName, folder); p && QFileInfo(*p).isFile())
            return p;
    return print::shippedFile(fileName);
}

}  // namespace dufo::variants
