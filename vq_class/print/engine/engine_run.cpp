// Print jobs on the report engine.
#include "vq_class/print/engine/engine_run.h"

#include "platform/report/context.h"
#include "platform/report/layout.h"
#include "platform/report/render.h"
#include "platform/report/runner.h"
#include "platform/table/engine/session.h"
#include "routines/report/report_texts.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFileInfo>

namespace dufo::print {

// The caller's `in` object as the report context reads it.
class JobInput::In : public report::PropertySource {
public:
    explicit In(std::shared_ptr<const ReportObject> in) : in_(std::move(in)) {}
    bool hasProperty(const QString& name) const override { return in_->property(name).has_value(); }
    // An unknown name reads as a default Value; hasProperty is the way to tell it from a property
    // that is really there.
    Value property(const QString& name) const override { return in_->property(name).value_or(Value()); }

private:
    std::shared_ptr<const ReportObject> in_;
};

// Fills input_ with raw pointers to this object's own functions_ and in_ and to data owned by the
// job and the app. That is why JobInput cannot be copied and has to outlive the run that uses it.
JobInput::JobInput(AppState& app, const ReportJob& job) : functions_(report::reportFunctions())
{
    // The registered report functions as they are now, with the texts routines over this vq;
    // a name a subsystem registered already keeps its function.
    registerReportTexts(functions_, *app.vq);
    if (job.in)
        in_ = std::make_unique<In>(job.in);
    // A missing session is not reported here: the pointer stays null, the driving area with it,
    // and valid() turns false for runJob to check.
    DataSession* session = app.sessions ? app.sessions->session(job.session) : nullptr;
    input_.session = session;
    input_.driving = session && !job.alias.isEmpty() ? session->area(job.alias) : nullptr;
    input_.scope = job.variables.get();
    input_.in = in_.get();
    input_.functions = &functions_;
    // Image names are based on the folder of the layout file even when the layout itself comes
    // from job.layoutData.
    input_.imageFolder = QFileInfo(job.layoutFile).absolutePath();
}

// Defined here because unique_ptr needs the complete type In to delete it, and In is known only in
// this file.
JobInput::~JobInput() = default;

std::optional<report::PageList> runJob(AppState& app, const ReportJob& job, QString* error)
{
    QString why;
    // A layout in memory takes precedence, and the file is then not opened, so `why` can only be
    // filled by a failed load.
    const auto layout = job.layoutData ? std::optional<report::Layout>(*job.layoutData)
                                       : report::Layout::load(job.layoutFile, &why);
    if (!layout) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    const JobInput input(app, job);
    if (!input.valid()) {
        if (error)
            *error = QStringLiteral("Datové prostředí %1 tiskové sestavy neexistuje.").arg(job.session);
        return std::nullopt;
    }
    report::ReportError err;
    auto pages = report::runReport(*layout, input.input(), &err);
    if (!pages && error)
        *error = err.toString();
    return pages;
}

// Fails in two ways that callers tell apart: a negative `target` means refused before the layout
// was run, while errorNumber 1 with `target` still 0 means the run or the write failed.
ExportResult exportJob(AppState& app, const ReportJob& job, const ExportRequest& request,
                       const ExportProgress& progress)
{
    ExportResult result;
    const QString type = request.type.toUpper();
    const bool pdf = type == QStringLiteral("PDF");
    const bool html = type == QStringLiteral("HTML") || type == QStringLiteral("HTM");
    const bool doc = type == QStringLiteral("DOC") || type == QStringLiteral("RTF");
    if (!pdf && !html && !doc) {
        // exportRefusal has no text of its own for -4, so the print dialog shows its general
        // message.
        result.target = -4;
        return result;
    }
    const QFileInfo target(QDir::fromNativeSeparators(request.file.trimmed()));
    // Checked before the run, so a bad target costs no report run: the name must not be blank, its
    // folder must exist, and an existing target must be a writable file.
    if (request.file.trimmed().isEmpty() || !target.absoluteDir().exists() || target.isDir()
        || (target.exists() && !target.isWritable())) {
        result.target = -3;
        return result;
    }

    QString error;
    auto pages = runJob(app, job, &error);
    if (!pages) {
        result.errorNumber = 1;
        result.errorText = error;
        return result;
    }
    report::ExportOptions options;
    options.range = {request.firstPage, request.lastPage};
    options.title = job.layout;
    // Passwords reach the writer for PDF only; the request may carry them for other types too, as
    // fm_tiskw_logic::exportFile does.
    if (pdf) {
        options.userPassword = request.userPassword;
        options.ownerPassword = request.ownerPassword;
    }
    // The capture by reference holds because the writers are called before this function returns.
    // ExportProgress gives no answer, so the callback always returns true.
    if (progress)
        options.progress = [&progress](const report::ProgressInfo& p) {
            progress(p.report, p.page, p.percent);
            return true;
        };
    const QString path = target.absoluteFilePath();
    const bool written = pdf    ? report::writePdf(*pages, path, options, &error)
                         : html ? report::writeHtml(*pages, path, options, &error)
                                : report::writeRtf(*pages, path, options, &error);
    // A new QFileInfo is needed because `target` may have cached the state from before the write.
    // An empty file counts as a failure even when the writer reported success.
    const QFileInfo done(path);
    if (!written || !done.exists() || done.size() == 0) {
        result.errorNumber = 1;
        result.errorText = error.isEmpty() ? QStringLiteral("Soubor %1 se nepodařilo zapsat.").arg(path) : error;
        return result;
    }
    result.finished = true;
    return result;
}

}  // namespace dufo::print
