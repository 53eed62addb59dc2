#pragma once

// The structure repair and the reindex of the tables of the data dictionary.
//
// Every table is opened through the service object's use, exclusively, in its data session
// datses. A table that cannot be opened so (another workstation has it open) gets use's own
// message, is neither checked nor repaired, and the pass goes on with the next table; the pass
// names such tables in its report, and the menu programs name them in their closing message.
//
// Relative table paths (the folders as settings store them, "DATA\") start at the start folder,
// as use resolves them. The scratch copy of a table that is re-created lies in the work folder
// PRAC under the start folder, under a name unique to the process ("xxyyzz1_..."), and is removed
// afterwards; the next pass removes those a killed repair left behind.

#include <chrono>
#include <functional>

#include <QList>
#include <QString>
#include <QStringList>

#include "dictionary/soubory.h"
#include "platform/table/file/dbf.h"

namespace dufo {

class vq_proc;
struct AppState;

// The set of tables the driver works through (lnoprava_struktur).
inline constexpr int SETTINGS_TABLES = 0;
inline constexpr int COMPANY_TABLES = 1;

// What the repair needs of the form manager frm_app. Empty members: no window is open, there is
// no toolbar.
struct RepairShell {
    std::function<int()> posledni;              // number of open registered windows
    std::function<void(bool)> enableToolbar;    // every control of the main toolbar on or off
    std::function<void()> refreshToolbar;
};

// What became of one table.
enum class RepairResult {
    Unchanged,    // the structure equals the dictionary: left alone
    Repaired,     // re-created with the dictionary's structure, rows kept
    Created,      // the file was missing and has been created
    Reindexed,    // packed and its tags rebuilt (reindex pass; or its tags differed from the dictionary)
    Missing,      // reindex pass: no file, nothing done
    Unknown,      // a key the dictionary does not know: nothing done
    Skipped,      // could not be opened exclusively: left alone
    NotRepaired,  // opened, but the scratch copy or the re-created table failed: old structure kept
    Failed,       // a file operation failed (create, pack, a tag): see the error log
};

// Whether the table was not brought to the dictionary's state.
bool isFailure(RepairResult r);

struct RepairReport {
    struct Item {
        QString key;
        RepairResult result;
    };
    QList<Item> tables;  // in the order worked through

    QStringList failed() const;  // keys of the tables that failed, in order, each once
    RepairResult resultOf(const QString& key) const;  // Unknown when not worked through
    void merge(const RepairReport& other);
};

// soubory(key) on the service object: fills f_alias, f_path, f_index0..f_index10 and f_pocpol
// from the entry (a bare entry for an unknown key) and returns it.
TableEntry souboryVq(vq_proc& vq, const QString& key);

// Packs the table of `key` and rebuilds its tags from the dictionary (with an empty key: the
// entry looked up last, from the f_ properties). True when done or when the file does not
// exist; false when the table exists and cannot be opened exclusively. A tag whose expression
// names a field the table lacks is left out with a notice. The table stays open (the caller
// closes it).
bool reindex(vq_proc& vq, const QString& key = QString());

// Mode opravtyp 0: checks the table's structure against the dictionary and repairs or creates
// it, then rebuilds its tags. Mode 1: reindexes it only. False only when, in mode 0, the table
// exists and cannot be opened exclusively. The table is closed afterwards.
bool oprstru(vq_proc& vq, const QString& key);
// The same with what became of the table.
RepairResult oprstruResult(vq_proc& vq, const QString& key);

// The driver: oprstru over the settings tables (SETTINGS_TABLES) or the company tables
// (COMPANY_TABLES) in the mode of opravtyp, then the version stamps, the default row of
// PRG_NAST and the text copies in PRAC.
RepairReport oprsoub(vq_proc& vq, int lnoprava_struktur, const RepairShell& shell = {});

// Asks for and runs the structure pass (reindex false) or the reindex pass (reindex true).
// The report is empty when the user said No.
RepairReport vseoprav(vq_proc& vq, bool reindex, int lnoprava_struktur, const RepairShell& shell = {});

// Menu programs: the structure pass and then the reindex pass over the company tables (kind 1)
// or the settings tables (kind 0); the reindex pass over the company tables.
RepairReport opravas(AppState& app, int kind = COMPANY_TABLES, const RepairShell& shell = {});
RepairReport opravai(AppState& app, const RepairShell& shell = {});

// The engine's field list of a dictionary layout (decimals only for N fields); empty for an
// unknown key.
QList<FieldDef> fieldDefs(const QList<FieldSpec>& specs);
QList<FieldDef> tableFields(QStringView key);

// Called with the table file right before a re-created table replaces it (tests look at the
// table in that moment); empty for none.
void setRepairReplaceHook(std::function<void(const QString& tableFile)> hook);

// Removes the scratch tables that a killed repair left in the work folder: those no process
// holds open and none of whose files changed within minimumAge. Each pass calls it first.
void removeStaleScratch(const AppState& app, std::chrono::seconds minimumAge = std::chrono::minutes(1));

// The work folder (PRAC under the start folder), created when missing; empty when it cannot be had.
QString repairWorkFolder(const AppState& app);

}  // namespace dufo
