#pragma once
// copytoxls: the result set selected in the current data session to a spreadsheet file.
//
// The workbook is written by the program itself (platform/xlsx), an .xlsx with a bold header
// row of the field names and number and date formats by field type (see sheet_writer.h). The
// company's PDF password (xxheslo_pdf without surrounding blanks) becomes the workbook's
// opening password; an empty one leaves the workbook open.
//
// Where the spreadsheet program used to be started by automation, the built-in writer stands:
// it is always there, so the caller sees what it saw with a working program. The message
// "Nepodařilo se vytvořit instanci aplikace MS EXCEL. Export nemůže být proveden." remains for
// the case that the writer cannot start (no private temporary folder), with no file written.
//
// With `ask` the Yes/No question offers the formatted export; any other answer writes the plain
// copy of the table runtime (plainCopy) to `file` and nothing more. A field without a column
// (memo ...) is reported once, "Neznamý typ " and its type letter, before any row is written.
// The wait window counts the rows every ten. An empty `file` asks for a name through
// `chooseFile` (nothing chosen, or no chooser: no file). A name without an extension gets
// ".xlsx"; a name with one is kept as the caller chose it (the content is an .xlsx package).
//
// Saving or a failed check of the file is no longer passed over: the result tells whether a
// complete file exists, and a failure is shown ("Soubor ... se nepodařilo uložit."). The
// caller's "Data byla uložena do souboru" belongs only after a saved result (oznamulozeni).

#include <QString>
#include <functional>

namespace dufo {

struct AppState;
class WorkArea;

struct CopyToXlsResult {
    bool saved = false;   // a complete file is at `file` (read back and checked)
    QString file;         // the file written (or the one that failed)
    int rows = 0;
    explicit operator bool() const { return saved; }
};

// Asks for the name of the export file: prompt, proposed name, type; empty: cancelled.
using ChooseExportFile =
    std::function<QString(const QString& prompt, const QString& proposed, const QString& type)>;

CopyToXlsResult copytoxls(AppState& app, const QString& file = QString(), bool ask = false,
                          const ChooseExportFile& chooseFile = {});

// The runtime's plain spreadsheet copy of the current result set (header of field names, the
// values without formats, no password), replacing `file`; checked as copytoxls checks.
CopyToXlsResult plainCopy(AppState& app, const QString& file);

// "Data byla uložena do souboru <file without surrounding blanks>." (information icon, caption
// msgcap) for a saved result; nothing otherwise. True when shown.
bool oznamulozeni(AppState& app, const CopyToXlsResult& result);

}  // namespace dufo
