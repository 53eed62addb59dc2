/*
 * Exports the current work area to a workbook file, either as a plain sheet or, after an optional
 * question, as a formatted one. Both ways build the workbook in memory first and meet in save(),
 * which writes it and reports a failure. The result tells the caller whether a file was saved, and
 * oznamulozeni turns that into the closing message.
 */
#include "vq_class/export/copytoxls.h"

#include "platform/table/engine/session.h"
#include "platform/xlsx/workbook_file.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace dufo {

namespace {

const QString kWait = QStringLiteral("Exportuji data do MS EXCELu ... ");

// Whatever follows the last dot counts as a suffix: "report" becomes "report.xlsx", but
// "report.v2" stays as it is.
QString withSuffix(const QString& name)
{
    return QFileInfo(name).suffix().isEmpty() ? name + QStringLiteral(".xlsx") : name;
}

void notSaved(AppState& app, const QString& file)
{
    app.vq->zprava({QStringLiteral("Soubor %1 se nepodařilo uložit. Export nemůže být proveden.").arg(file),
                    QStringLiteral("Upozornění..."), ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
}

CopyToXlsResult save(AppState& app, const xlsx::Workbook& wb, const QString& file, const QString& password)
{
    CopyToXlsResult r;
    r.file = file;
    // The row count is that of the built sheet and is set even when the write then fails; saved
    // alone tells whether a file exists.
    r.rows = wb.sheet.rows;
    QString why;  // the library's reason, for no one's eyes but a debugger's
    r.saved = xlsx::saveWorkbook(wb.bytes, file, password, &why);
    if (!r.saved)
        notSaved(app, file);
    return r;
}

}  // namespace

CopyToXlsResult plainCopy(AppState& app, const QString& file)
{
    // Without a current work area the result is empty and nothing is shown.
    WorkArea* area = app.vq->session().current();
    if (!area)
        return {};
    xlsx::SheetOptions o;
    o.style = xlsx::SheetStyle::Plain;
    const QString name = withSuffix(file.trimmed());
    const std::optional<xlsx::Workbook> wb = xlsx::buildWorkbook(*area, o);
    if (!wb) {
        notSaved(app, name);
        return {false, name, 0};
    }
    return save(app, *wb, name, QString());
}

CopyToXlsResult copytoxls(AppState& app, const QString& file, bool ask, const ChooseExportFile& chooseFile)
{
    WorkArea* area = app.vq->session().current();
    if (!area)
        return {};
    if (ask) {
        const ui::Answer a = app.vq->zprava(
            {QStringLiteral("Exportovat položky pomocí programu MS EXCEL ?\n"
                            "Export bude trvat déle, ale soubor bude v přehlednějším tvaru.\n"
                            "Pokud odpovíte ano, musíte mít nainstalovaný program MS Excel."),
             app.msgcap, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes});
        // Any answer but Yes still exports, as the plain copy; it does not cancel.
        if (a != ui::Answer::Yes)
            return plainCopy(app, file);
    }

    // The folder is deleted with its contents when work goes out of scope, so work has to outlive
    // the build that uses its path.
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/dufo-xlsx-XXXXXX"));
    if (!work.isValid()) {
        app.vq->zprava({QStringLiteral("Nepodařilo se vytvořit instanci aplikace MS EXCEL. Export nemůže být proveden."),
                        QStringLiteral("Upozornění..."), ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
        return {};
    }

    app.vq->wait(kWait);
    const std::uint32_t count = area->recordCount();
    xlsx::SheetOptions o;
    o.tmpFolder = work.path();
    o.unknownType = [&app](const QString&, QChar type) {
        app.vq->zprava({QStringLiteral("Neznamý typ ") + type, app.msgcap, ui::Icon::None, ui::Buttons::Ok,
                        ui::Answer::Ok});
    };
    o.rowWritten = [&app, count](int sheetRow) {
        // Progress is shown at every tenth sheet row: row 30 of 250 records shows "20/250".
        if (sheetRow % 10 == 0)
            app.vq->wait(kWait + QString::number(sheetRow - 10) + QLatin1Char('/') + QString::number(count));
    };
    const std::optional<xlsx::Workbook> wb = xlsx::buildWorkbook(*area, o);
    // Comes before the result is looked at, so it runs after a failed build as well.
    app.vq->wait(QString());

    QString name = file.trimmed();
    // The user is asked only when the caller gave no name, and only after the build, so cancelling
    // discards the finished workbook.
    if (name.isEmpty() && chooseFile)
        name = chooseFile(QStringLiteral("Zadejte název exportního souboru"), QStringLiteral("EXPORT"),
                          QStringLiteral("XLS")).trimmed();
    if (name.isEmpty())
        return {};
    name = withSuffix(name);
    // A failed build is reported only now because the message quotes the file name. If the
    // question was cancelled, it goes unreported.
    if (!wb) {
        notSaved(app, name);
        return {false, name, 0};
    }
    return save(app, *wb, name, app.xxheslo_pdf.trimmed());
}

bool oznamulozeni(AppState& app, const CopyToXlsResult& result)
{
    // Silent here: a failed save has already been reported by notSaved, and a cancelled export
    // needs no message.
    if (!result.saved)
        return false;
    app.vq->zprava({QStringLiteral("Data byla uložena do souboru ") + result.file.trimmed() + QLatin1Char('.'),
                    app.msgcap, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});
    return true;
}

}  // namespace dufo
