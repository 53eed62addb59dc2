#pragma once
// The ledger export fmexport: the UCTO rows of one closed period into EXPORTHK.DBF for the
// accounting program, in the company tables' format (windows-1250) or in the older dBase III
// format with code page 852.

#include <QString>

namespace dufo {

struct AppState;
class WorkArea;

// The period the ledger windows propose and may not go above: the one before the current
// period, or the current one in January (202413 gives 202412).
int ledgerLastPeriod(int obdobi);

struct ExportHkResult {
    enum Kind { Written, NoRows, Failed };
    Kind kind = Failed;
    QString file;   // the file written (folder + EXPORTHK.DBF)
    int rows = 0;
    QString error;  // Failed: what went wrong
};

// Writes the visible rows of `ucto` (UCTO, in record order) whose OBDOBI is `period` into
// folder/EXPORTHK.DBF, over an existing file; nothing is written when there are none.
ExportHkResult writeExportHk(WorkArea& ucto, int period, const QString& folder, bool dos);

class fmexport_logic {
public:
    explicit fmexport_logic(AppState& app) : app_(app) {}

    // Opens DOD and UCTO in the service object's session; refuses with a message when the last
    // posting row has been exported already.
    bool usefiles();
    void Init();

    int obdobi = 0;      // the period to export
    int maxObdobi = 0;   // the highest period the input accepts
    bool dos = false;    // "Ve formátu a kódování DOS (852)"

    // The folder of the target "Jednotka A:": the export folder ccfexp under the start folder.
    QString floppyFolder() const;
    // The folder the "Zvolit cíl" dialog starts in: the company's data folder.
    QString dataFolder() const;

    // "Jednotka A:": the diskette notice, then the export into floppyFolder().
    bool exportToDrive();
    // "Zvolit cíl" once the folder is chosen (empty: the dialog was cancelled, nothing happens).
    bool exportTo(const QString& folder);

private:
    AppState& app_;
};

}  // namespace dufo
