#pragma once
// The batches of registration notices (CSSZ, one row a batch; CSSZP, one row a notice) and the
// working cursor POM1 of the batch editor: the notices of one batch in ascending employee number.
// Loading a batch into POM1, numbering and saving it back, the batch states, and the export of a
// batch as one ONZ file through the authority-file writer. No widgets: the editor calls these.

#include "platform/table/engine/workarea.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace dufo {
struct AppState;
class DataSession;
struct CompanySettings;
}  // namespace dufo

namespace dufo::onz {
class cssz;
}

namespace dufo::cssz {

// Opens the tables in the service object's current session; the postcode list PSC, which a fresh
// installation may lack, only when its file exists (the post offices then stay empty). False,
// after the open's own message, when another table does not open.
bool openBatchTables(AppState& app, const QStringList& tables);

// Batch states (CSSZ.STAV) and their texts (CSSZ.CSTAV).
enum Stav { Zalozeno = 0, Odeslano = 1, Potvrzeno = 2, Vymazano = 3 };
QString stavText(int stav);

inline const QString kPom1 = QStringLiteral("POM1");

// One notice's check and element, as the record class gives them for the current row of POM1:
// ok false with the check messages (one a line) in chyba, or its `employee` element ending with
// a line break. A value that the element writer refuses fails the notice like a failed check.
struct NoticeText {
    bool ok = false;
    QString xml;
    QString chyba;
};
using NoticeWriter = std::function<NoticeText(WorkArea& pom1)>;
// Only the check (ok and chyba), for marking the notices when a batch is opened.
using NoticeCheck = std::function<NoticeText(WorkArea& pom1)>;

// The record's own check and element for the current row of POM1: nacti, kontrola, then gen_xml9
// for a notice of layout 2 and gen_xml otherwise (which refuses a notice of the layout before
// 2009, so that such a batch is not exported).
NoticeWriter recordWriter(onz::cssz& zaznam);
NoticeCheck recordCheck(onz::cssz& zaznam);

// POM1: the fields of CSSZP, then ICHYBA and the employer's data that the record carries; its
// order is PRAC. Replaces a POM1 already in the session.
WorkArea* createPom1(DataSession& session);

// The batch's notices (CSSZP rows of `davka`, deleted rows skipped) appended to POM1; with a
// check each row is marked ICHYBA when it fails. POM1 ends on its first row.
bool loadBatch(WorkArea& csszp, int davka, WorkArea& pom1, const NoticeCheck& check = {});

// True when POM1 already holds a notice of the employee.
bool holdsEmployee(WorkArea& pom1, qint64 prac);

// The batch editor's own data of its batch.
struct Batch {
    int davka = 0;  // 0 until a new batch is first saved
    QDate datum;    // created
    QString poznamka;
    int stav = Zalozeno;
    QString cstav = stavText(Zalozeno);
    int typ = 0;
    int verze = 3;
};

// A new batch of today's working date: "Dávka z DD.MM.YYYY", state 0, kind 0, layout 3.
Batch newBatchData(const QDate& uzDatum);
// The batch row of `davka` in CSSZ, positioned; nullopt when there is none.
std::optional<Batch> readBatch(WorkArea& cssz, int davka);

// Saves the batch: a new batch gets the next number and its CSSZ row; an existing one has its
// date and note rewritten. The notices of POM1, in ascending employee number, get SQNR 1..n and
// overwrite the batch's CSSZP rows in table order, further notices appended, rows left over
// deleted. False (nothing more written) when a row cannot be written.
bool saveBatch(WorkArea& cssz, WorkArea& csszp, WorkArea& pom1, Batch& batch);

// SQNR 1..n over POM1 in its order.
void numberNotices(WorkArea& pom1);

// The batch file's proposed name: "onz_", the short name and "_" when there is one (kept to
// letters, digits, "_" and "-"), the date as YYYY-MM-DD, ".XML".
QString onzFileName(const QString& zkrFm, const QDate& today);

// The schema of a batch of layout 3.
inline const QString kOnzSchema = QStringLiteral("ONZ2022_20230616.xsd");

// The document of a batch of the layout `verze` from POM1: the notices numbered and each asked
// for its element. `failed` counts the notices refused; each is marked ICHYBA and named in
// `refused` ("Pracovník: <č.> <příjmení>" and its messages), in their order.
struct BatchDocument {
    QByteArray bytes;  // windows-1250, lines ended by a carriage return; empty when any failed
    int notices = 0;
    int failed = 0;
    QStringList refused;
};
BatchDocument buildBatchDocument(WorkArea& pom1, int verze, const NoticeWriter& writer);

// The whole export of a saved batch (the editor has asked about unsaved changes): an empty batch
// refused ("Není co exportovat !"); each refused notice shown; any refusal leaves no file
// ("Počet chybně vyplněných pracovníků: n" and "Exportní soubor nebyl vytvořen."); a batch of
// layout 3 checked against its schema before the user is asked for the file, a fault named by
// its notice and element; the file written by the checked write. Only then is the batch row
// (positioned in `cssz`) marked sent with today's working date. True when the file was written.
bool exportBatch(AppState& app, const CompanySettings& dod, WorkArea& cssz, WorkArea& pom1, Batch& batch,
                 const NoticeWriter& writer);

}  // namespace dufo::cssz
