// The report variant editor: UREP, its edits, the copy of a standard layout and the save.
#include "vq_class/variants/fmreporty_logic.h"

#include "platform/table/file/dbf.h"
#include "platform/table/file/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/value/runtime.h"
#include "vq_class/app_state.h"
#include "vq_class/print/report_output.h"
#include "vq_class/print/shipped.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace dufo::variants {

namespace {

const QString kCaption = QStringLiteral("Upozornění ...");

QString suffix(const AppState& app)
{
    return app.reportOutput ? app.reportOutput->layoutSuffix() : QStringLiteral("json");
}

// Key for treating report names as equal whatever their letter case and spaces: "Mzdy 1" and
// "MZDY1" both give "MZDY1".
QString sameReport(const QString& name)
{
    QString n = name.toUpper();
    n.remove(u' ');
    return n;
}

// The structure for a newly created UREPORTY. PORADI has three digits, which fits the factor 1000
// in sortRows, and UPOPIS has the 30 characters that setUpopis cuts to.
QList<FieldDef> ureportyFields()
{
    return {{QStringLiteral("REPORT"), 'C', 20},  {QStringLiteral("PORADI"), 'N', 3},
            {QStringLiteral("UREPORT"), 'C', 15}, {QStringLiteral("UPOPIS"), 'C', 30},
            {QStringLiteral("UINFO"), 'M', 0},    {QStringLiteral("UHLAVNI"), 'L', 0}};
}

}  // namespace

QString cleanVariantName(const QString& typed)
{
    // from and to are parallel: the letter at a position in the first is replaced by the one at
    // the same position in the second. Only capitals are listed, so the text has to be in upper
    // case already, as setUreport passes it. "MZDY Č.2" becomes "MZDYC2".
    static const QString from = QStringLiteral("ÁČĎÉĚŇÓŘŠŤÚŮÝŽ");
    static const QString to = QStringLiteral("ACDEENORSTUUYZ");
    static const QString removed = QStringLiteral(" *+#?-/,.%\\|():;<>");
    QString out;
    for (QChar c : typed) {
        if (const qsizetype i = from.indexOf(c); i >= 0)
            c = to[i];
        if (!removed.contains(c))
            out += c;
    }
    return out;
}

fmreporty_logic::fmreporty_logic(AppState& app) : app_(app) {}

void fmreporty_logic::warn(const QString& text, int icon)
{
    ui::MessageBox box;
    box.text = text;
    box.caption = kCaption;
    box.icon = ui::Icon(icon);
    app_.vq->zprava(box);
}

bool fmreporty_logic::usefiles(const QString& catalogue)
{
    QString path = catalogue;
    if (path.isEmpty())
        path = findStandardFile(app_, QString::fromLatin1(kCatalogueFile)).value_or(QString());
    QString error;
    auto list = path.isEmpty() ? std::nullopt : loadCatalogue(path, &error);
    if (!list) {
        warn(path.isEmpty() ? QStringLiteral("Soubor REPORTY nelze otevřít.") : error, int(ui::Icon::Stop));
        return false;
    }
    reports_ = *list;

    // UREPORTY where the print dialog reads it.
    ureporty_.clear();
    // The start folder comes first, then the search path in its order, with relative entries taken
    // from the start folder. The first table found wins, and its path is kept because save opens
    // the same file.
    QStringList folders{app_.startFolder};
    for (const QString& f : app_.searchPath)
        folders << (QDir::isAbsolutePath(f) ? f : QDir(app_.startFolder).filePath(f));
    for (const QString& f : folders)
        if (auto p = paths::resolveExisting(QStringLiteral("UREPORTY"), f, QStringLiteral("dbf"))) {
            ureporty_ = *p;
            break;
        }
    std::unique_ptr<DbfFile> table;
    // With no table anywhere an empty one is created in the start folder, so the editor starts
    // with the standard rows alone.
    if (ureporty_.isEmpty()) {
        ureporty_ = QDir(app_.startFolder).filePath(QStringLiteral("UREPORTY.DBF"));
        CreateOptions o;
        o.share = ShareMode::Shared;
        table = DbfFile::create(ureporty_, ureportyFields(), o, &error);
    } else {
        OpenMode m;
        m.readOnly = true;
        table = DbfFile::open(ureporty_, m, &error);
    }
    if (!table) {
        warn(QStringLiteral("Soubor UREPORTY nelze otevřít.\n") + error, int(ui::Icon::Stop));
        return false;
    }

    rows_.clear();
    // Each catalogue entry gives one standard row with number 0; the rows of the table are then
    // laid over or added to these.
    for (const ReportEntry& e : reports_)
        rows_ << UrepRow{e.kod, e.report, e.popis, e.info, {}, {}, {}, 0, false, false};
    const int fReport = table->fieldIndex(u"REPORT"), fPoradi = table->fieldIndex(u"PORADI"),
              fUreport = table->fieldIndex(u"UREPORT"), fUpopis = table->fieldIndex(u"UPOPIS"),
              fUinfo = table->fieldIndex(u"UINFO"), fUhlavni = table->fieldIndex(u"UHLAVNI");
    // A column missing from the table gives no value, and the row then falls back to an empty
    // text, 0 or false.
    auto val = [&](QByteArrayView rec, int field) { return field < 0 ? std::optional<Value>() : table->value(rec, field); };
    // Fixed before the scan starts appending, so that a base is sought only among the standard
    // rows and not among variants already added.
    const qsizetype standard = rows_.size();
    table->scan(1, 0, [&](std::uint32_t, QByteArrayView rec) {
        if (DbfFile::isDeleted(rec))
            return true;
        const auto report = val(rec, fReport);
        if (!report)
            return true;
        const QString key = report->text().trimmed().toUpper();
        qsizetype base = -1;
        for (qsizetype i = 0; i < standard && base < 0; ++i)
            if (rows_[i].report.toUpper() == key)
                base = i;
        // Rows of a report that the catalogue does not list are not shown. save leaves their
        // records alone as well.
        if (base < 0)
            return true;
        // Starting from the standard row gives the variant the catalogue's kod, report, popis and
        // info; the fields below replace the user's part.
        UrepRow r = rows_[base];
        r.ureport = rt::rtrim(val(rec, fUreport).value_or(Value(QString())).text());
        r.upopis = rt::rtrim(val(rec, fUpopis).value_or(Value(QString())).text());
        r.uinfo = val(rec, fUinfo).value_or(Value(QString())).text();
        const auto poradi = val(rec, fPoradi);
        r.poradi = poradi && !poradi->isNull() ? int(poradi->number().toInt64()) : 0;
        const auto hl = val(rec, fUhlavni);
        r.uhlavni = hl && !hl->isNull() && hl->logical();
        // Number 0 is the user's data for the standard report itself and replaces its row. Any
        // other number is a variant and gets a row of its own.
        if (r.poradi == 0)
            rows_[base] = r;
        else
            rows_ << r;
        return true;
    });
    sortRows();
    return true;
}

void fmreporty_logic::sortRows()
{
    std::stable_sort(rows_.begin(), rows_.end(), [](const UrepRow& a, const UrepRow& b) {
        // Orders by kod, then by number within it: kod 12 with number 3 gives 12003, ahead of
        // 13000 for the next standard row. This holds while numbers stay below 1000. The 64-bit
        // product keeps a large kod from overflowing, and the stable sort keeps rows with equal
        // keys in their order.
        return qint64(a.kod) * 1000 + a.poradi < qint64(b.kod) * 1000 + b.poradi;
    });
}

void fmreporty_logic::setUreport(int row, const QString& typed)
{
    if (row < 0 || row >= rows_.size())
        return;
    // The cut to 10 characters comes before the cleaning, so the result can be shorter:
    // "mzdy-listek" is cut to "MZDY-LISTE" and stored as "MZDYLISTE".
    const QString upper = typed.trimmed().toUpper().left(10);
    const QString clean = cleanVariantName(upper);
    rows_[row].ureport = clean;
    // Compared with the upper-case, shortened text, so a change of letter case or a cut alone
    // brings no message.
    if (clean != upper)
        warn(QStringLiteral("Nepovolené znaky byly odstraněny !"), int(ui::Icon::Stop));
}

void fmreporty_logic::setUpopis(int row, const QString& text)
{
    if (row >= 0 && row < rows_.size())
        rows_[row].upopis = text.left(30);
}

void fmreporty_logic::setUinfo(int row, const QString& text)
{
    if (row >= 0 && row < rows_.size())
        rows_[row].uinfo = text;
}

void fmreporty_logic::setMain(int row)
{
    if (row < 0 || row >= rows_.size())
        return;
    const QString key = sameReport(rows_[row].report);
    // Clears the flag on the whole group, the chosen row included, so it has to be set after the
    // loop.
    for (UrepRow& r : rows_)
        if (sameReport(r.report) == key)
            r.uhlavni = false;
    rows_[row].uhlavni = true;
}

int fmreporty_logic::addVariant(int row)
{
    if (row < 0 || row >= rows_.size())
        return row;
    UrepRow r = rows_[row];
    int top = 0;
    // Rows marked for deletion count too, so the new number cannot meet one still in the list.
    // With numbers 0, 1 and 2 the new variant gets 3.
    for (const UrepRow& o : rows_)
        if (o.report == r.report)
            top = std::max(top, o.poradi);
    r.ureport.clear();
    r.upopis.clear();
    r.uinfo.clear();
    r.poradi = top + 1;
    rows_ << r;
    sortRows();
    // Sorting has moved the new row, so it is found again by report and number. Row indexes taken
    // before this call may no longer point to the same rows.
    for (int i = 0; i < rows_.size(); ++i)
        if (rows_[i].report == r.report && rows_[i].poradi == r.poradi)
            return i;
    return row;
}

void fmreporty_logic::toggleDelete(int row)
{
    // Only a mark that a second call takes back; the record in the table is not touched until
    // save.
    if (row >= 0 && row < rows_.size())
        rows_[row].smazat = !rows_[row].smazat;
}

QString fmreporty_logic::variantFile(const QString& name) const
{
    const QString folder = variantFolder(app_);
    const QString file = name.trimmed() + u'.' + suffix(app_);
    // An existing file is returned as it is found in the folder, otherwise the path where it would
    // be created. Callers therefore have to test for existence themselves.
    if (auto existing = paths::resolveExisting(file, folder))
        return *existing;
    return QDir(folder).filePath(file);
}

std::optional<QString> fmreporty_logic::designFile(int row)
{
    if (row < 0 || row >= rows_.size())
        return std::nullopt;
    const QString name = rows_[row].ureport.trimmed();
    if (name.isEmpty()) {
        warn(QStringLiteral("Jméno uživatelské sestavy je prázdné !"), int(ui::Icon::Exclamation));
        return std::nullopt;
    }
    const QString file = variantFile(name);
    if (!QFileInfo(file).isFile()) {
        warn(QStringLiteral("Soubor ") + QDir::toNativeSeparators(file) + QStringLiteral(" nebyl nalezen na zadané cestě !"),
             int(ui::Icon::Exclamation));
        return std::nullopt;
    }
    return file;
}

bool fmreporty_logic::saveStandardAs(int row)
{
    if (row < 0 || row >= rows_.size())
        return false;
    const QString name = rows_[row].ureport.trimmed();
    if (name.isEmpty()) {
        warn(QStringLiteral("Zadejte název uživatelské sestavy."), int(ui::Icon::Stop));
        return false;
    }
    // Tested before variantFile, which would otherwise build the target from an empty folder name.
    if (variantFolder(app_).isEmpty()) {
        warn(QStringLiteral("Adresář sestav nelze vytvořit."), int(ui::Icon::Stop));
        return false;
    }
    const QString target = variantFile(name);
    // Any existing entry of that name stops the copy, so a layout the user has already edited is
    // not replaced.
    if (QFileInfo::exists(target)) {
        warn(QStringLiteral("Soubor již existuje."), int(ui::Icon::Stop));
        return false;
    }
    const QString standardName = rows_[row].report + u'.' + suffix(app_);
    std::optional<QString> source;
    // The first folder holding a real file supplies the layout. A match that is not a file is
    // reset, so that source stays empty for the fallback below if no folder has one.
    for (const QString& folder : standardFolders(app_))
        if ((source = paths::resolveExisting(standardName, folder)) && QFileInfo(*source).isFile())
            break;
        else
            source.reset();
    if (!source)
        source = print::shippedFile(standardName);
    if (!source) {
        warn(QStringLiteral("Soubor ") + standardName + QStringLiteral(" nebyl nalezen na zadané cestě !"),
             int(ui::Icon::Exclamation));
        return false;
    }
    if (!QFile::copy(*source, target)) {
        warn(QStringLiteral("Soubor ") + QDir::toNativeSeparators(target) + QStringLiteral(" nelze vytvořit."),
             int(ui::Icon::Stop));
        return false;
    }
    // QFile::copy carries over the permissions of the source, so a copy of a read-only layout
    // could not be edited without this.
    QFile(target).setPermissions(QFile(target).permissions() | QFileDevice::WriteOwner);
    warn(QStringLiteral("Byla vytvořena sestava ") + QDir::toNativeSeparators(target), int(ui::Icon::Information));
    return true;
}

bool fmreporty_logic::save()
{
    QString error;
    OpenMode m;
    m.share = ShareMode::Exclusive;
    // Exclusive, because the save renumbers and deletes records based on one scan; another station
    // writing in between would make the collected record numbers unreliable.
    auto table = DbfFile::open(ureporty_, m, &error);
    if (!table) {
        warn(QStringLiteral("Soubor UREPORTY nelze otevřít.\n") + error, int(ui::Icon::Stop));
        return false;
    }
    const int fReport = table->fieldIndex(u"REPORT"), fPoradi = table->fieldIndex(u"PORADI"),
              fUreport = table->fieldIndex(u"UREPORT"), fUpopis = table->fieldIndex(u"UPOPIS"),
              fUinfo = table->fieldIndex(u"UINFO"), fUhlavni = table->fieldIndex(u"UHLAVNI");
    // Without these three columns a row can be neither identified nor named. The other three are
    // optional and are skipped below when missing.
    if (fReport < 0 || fPoradi < 0 || fUreport < 0) {
        warn(QStringLiteral("Soubor UREPORTY nemá potřebnou strukturu."), int(ui::Icon::Stop));
        return false;
    }
    // The live rows by report and number; of a repeated key the first counts.
    QMap<std::pair<QString, int>, std::uint32_t> existing;
    QList<std::pair<std::pair<QString, int>, std::uint32_t>> all;
    table->scan(1, 0, [&](std::uint32_t recno, QByteArrayView rec) {
        if (DbfFile::isDeleted(rec))
            return true;
        const auto report = table->value(rec, fReport);
        const auto poradi = table->value(rec, fPoradi);
        const std::pair<QString, int> key{report ? report->text().trimmed().toUpper() : QString(),
                                          poradi && !poradi->isNull() ? int(poradi->number().toInt64()) : 0};
        if (!existing.contains(key))
            existing.insert(key, recno);
        // Every live record goes into this list, repeated keys included, so that the closing pass
        // can find those that were not reused.
        all << std::pair{key, recno};
        return true;
    });

    QMap<QString, int> written;  // report -> rows written
    QSet<std::uint32_t> kept;
    bool ok = true;
    for (const UrepRow& r : rows_) {
        if (r.smazat)
            continue;
        const QString report = r.report.toUpper();
        // Numbers are given afresh in list order, without gaps. If variant 1 of 0, 1, 2, 3 is
        // marked, the rest are saved as 0, 1, 2: record 1 takes over the contents of variant 2,
        // record 2 those of variant 3, and the old record 3 is deleted at the end. This needs
        // rows_ in the order of sortRows.
        const int number = written.value(report, 0);
        written[report] = number + 1;
        FieldValues values{{fUreport, Value(r.ureport)}};
        if (fUpopis >= 0)
            values.push_back({fUpopis, Value(r.upopis)});
        if (fUinfo >= 0)
            values.push_back({fUinfo, Value(r.uinfo)});
        if (fUhlavni >= 0)
            values.push_back({fUhlavni, Value(r.uhlavni)});
        if (auto it = existing.find({report, number}); it != existing.end()) {
            // The call stands before "&& ok" so that it runs even after an earlier failure; the
            // other way round, one failed row would skip all later ones.
            ok = table->writeValues(*it, values) && ok;
            kept.insert(*it);
        } else {
            values.push_back({fReport, Value(report)});
            values.push_back({fPoradi, Value(Decimal(number))});
            const auto n = table->append(values);
            ok = n.has_value() && ok;
        }
    }
    QSet<QString> listed;
    for (const ReportEntry& e : reports_)
        listed.insert(e.report.toUpper());
    // Deletes the records no row was written to: removed variants, leftover high numbers and
    // repeats of a key. Records of reports outside the catalogue stay, since the user never saw
    // them in the list.
    for (const auto& [key, recno] : all)
        if (listed.contains(key.first) && !kept.contains(recno))
            ok = table->setDeleted(recno, true) && ok;
    ok = table->close() && ok;
    if (!ok)
        warn(QStringLiteral("Soubor UREPORTY nelze uložit.\n") + table->lastError(), int(ui::Icon::Stop));
    return ok;
}

}  // namespace dufo::variants
