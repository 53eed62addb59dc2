// Layout names, where layouts are found, and the rows of UREPORTY.
#include "vq_class/print/variants.h"

#include "platform/table/file/dbf.h"
#include "platform/table/file/paths.h"
#include "platform/value/runtime.h"
#include "vq_class/app_state.h"
#include "vq_class/folders.h"
#include "vq_class/print/report_output.h"
#include "vq_class/print/shipped.h"

#include <QFileInfo>

#include <algorithm>

namespace dufo::print {

// Splits layout names into prefix and name, finds the files behind them and reads the variant rows
// kept for a layout. The LayoutFinder constructor resolves the folders once into three ordered
// lists; the find methods and variants() walk them front to back, so the order in which folders
// are added decides which file wins. A later change of the folder settings does not reach a finder
// already built. variants() compares its key as given, so callers pass it in the form layoutKey
// returns.
LayoutName parseLayoutName(const QString& text)
{
    LayoutName n{text, false};
    if (text.startsWith(u'!') || text.startsWith(u'\\')) {
        n.name = text.mid(1);
        n.immediate = true;
    }
    return n;
}

QString layoutKey(const QString& name)
{
    // The prefix goes first, else the "!" of a name without folders would stay in the key. The
    // later of the two separators counts: "!rep/sub\x1 " gives "X1".
    QString n = parseLayoutName(name).name;
    const qsizetype cut = std::max(n.lastIndexOf(u'\\'), n.lastIndexOf(u'/'));
    if (cut >= 0)
        n = n.mid(cut + 1);
    return n.trimmed().toUpper();
}

namespace {

void addFolder(QStringList& list, const std::optional<QString>& folder)
{
    // A folder met twice keeps its first, stronger place; one that was not found adds nothing.
    if (folder && !list.contains(*folder))
        list << *folder;
}

}  // namespace

LayoutFinder::LayoutFinder(const AppState& app, const ReportOutput& output) : output_(output)
{
    QStringList common;
    if (!app.startFolder.isEmpty())
        addFolder(common, existingFolder(app, app.startFolder));
    for (const QString& f : app.searchPath)
        addFolder(common, existingFolder(app, f));
    // Taken before ccfrep joins in, so UREPORTY is not looked for there unless ccfrep is also one
    // of the common folders.
    tableFolders_ = common;
    const auto rep = existingFolder(app, app.ccfrep);
    baseFolders_ = common;
    addFolder(baseFolders_, rep);
    addFolder(variantFolders_, rep);
    for (const QString& f : common)
        addFolder(variantFolders_, f);
}

std::optional<QString> LayoutFinder::find(const QString& name, const QStringList& folders) const
{
    const QString n = name.trimmed();
    if (n.isEmpty())
        return std::nullopt;
    for (const QString& folder : folders) {
        // A file the output cannot use does not end the search; the next folder gets its turn.
        const auto path = paths::resolveExisting(n, folder, output_.layoutSuffix());
        if (path && QFileInfo(*path).isFile() && output_.layoutUsable(*path))
            return path;
    }
    // Last, the layouts the program ships.
    if (const auto path = shippedFile(n, output_.layoutSuffix()); path && output_.layoutUsable(*path))
        return path;
    return std::nullopt;
}

std::optional<QString> LayoutFinder::findBase(const QString& name) const { return find(name, baseFolders_); }

std::optional<QString> LayoutFinder::findVariant(const QString& name) const { return find(name, variantFolders_); }

QList<VariantRow> LayoutFinder::variants(const QString& key) const
{
    std::optional<QString> path;
    for (const QString& folder : tableFolders_)
        if ((path = paths::resolveExisting(QStringLiteral("UREPORTY"), folder, QStringLiteral("dbf"))))
            break;
    if (!path)
        return {};
    OpenMode mode;
    mode.readOnly = true;
    auto table = DbfFile::open(*path, mode);
    if (!table)
        return {};
    const int report = table->fieldIndex(u"REPORT"), poradi = table->fieldIndex(u"PORADI"),
              ureport = table->fieldIndex(u"UREPORT"), upopis = table->fieldIndex(u"UPOPIS"),
              uhlavni = table->fieldIndex(u"UHLAVNI");
    // Without these two columns no row can be matched or used. The other three may be missing:
    // their members then keep an empty text or their default.
    if (report < 0 || ureport < 0)
        return {};
    QList<VariantRow> rows;
    auto text = [&](QByteArrayView rec, int field) {
        if (field < 0)
            return QString();
        const auto v = table->value(rec, field);
        return v ? v->text() : QString();
    };
    table->scan(1, 0, [&](std::uint32_t, QByteArrayView rec) {
        if (DbfFile::isDeleted(rec))
            return true;
        VariantRow r;
        r.report = text(rec, report).trimmed().toUpper();
        r.ureport = text(rec, ureport).trimmed();
        if (r.report != key || r.ureport.isEmpty())
            return true;
        r.upopis = rt::rtrim(text(rec, upopis));
        if (poradi >= 0)
            if (const auto v = table->value(rec, poradi))
                r.poradi = v->number();
        if (uhlavni >= 0)
            if (const auto v = table->value(rec, uhlavni))
                r.uhlavni = v->logical();
        rows << r;
        return true;
    });
    // Stable, so rows with equal PORADI stay in the order scanned: 2, 1, 1 becomes the second, the
    // third, then the first row.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const VariantRow& a, const VariantRow& b) { return a.poradi < b.poradi; });
    return rows;
}

}  // namespace dufo::print
