#pragma once
// A print job run on the report engine (platform/report): the layout file loaded, its
// expressions seeing the job's data session and driving area, the caller's variables, the `in`
// object and the report functions (the registered ones and the texts routines), and the file
// exports of the print dialog. No window: printing and the preview are in vq_class/ui/print.

#include "platform/expr/functions.h"
#include "platform/report/pagelist.h"
#include "platform/report/runner.h"
#include "vq_class/print/report_output.h"

#include <QString>
#include <memory>
#include <optional>

namespace dufo {
struct AppState;
}

namespace dufo::print {

// What a job's layout is compiled and run with: its data session and driving area, the
// caller's variables and `in` object, the registered report functions and the texts routines
// over app.vq. Valid while the job's data and the app live.
class JobInput {
public:
    JobInput(AppState& app, const ReportJob& job);
    ~JobInput();
    JobInput(const JobInput&) = delete;
    JobInput& operator=(const JobInput&) = delete;

    // False when the job's data session is gone.
    bool valid() const { return input_.session != nullptr; }
    const report::RunInput& input() const { return input_; }

private:
    class In;
    expr::FunctionRegistry functions_;
    std::unique_ptr<In> in_;
    report::RunInput input_;
};

// Runs the job's layout; nullopt with a Czech message in *error when the layout cannot be
// loaded, its data session is gone or an expression fails.
std::optional<report::PageList> runJob(AppState& app, const ReportJob& job, QString* error);

// Writes the export file: PDF (with the passwords of the request), HTML or DOC (RTF). A target
// that is not a known type or cannot be written is refused (nothing written); a run or write
// that fails leaves no file and the result unfinished. `finished` only once the file is there
// whole.
ExportResult exportJob(AppState& app, const ReportJob& job, const ExportRequest& request,
                       const ExportProgress& progress);

}  // namespace dufo::print
