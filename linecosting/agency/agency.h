#pragma once
// Agency workers' hours per production line and month: the table ZIR_AGENT of the company
// folder, the preparation of the dialog's result sets ZIR_AGENT1 (one row per worker, one
// column "Lnnn" per agency line) and CELK_AGENT1 (the two total rows), their recomputation,
// the rounding of imported minutes and the save of a month.

#include "platform/table/file/dbf.h"
#include "platform/table/index/index_file.h"
#include "platform/value/decimal.h"

#include <QList>
#include <QString>

#include <vector>

namespace dufo {
class DataSession;
class vq_proc;
class WorkArea;
}  // namespace dufo

namespace dufo::linecosting {

// ZIR_AGENT: obdobi N(6), linka N(3), ccis N(10) (the employee number of PRAC), kc_hod
// N(10,2), hodiny N(12,2), naklady N(14,2); one tag OBDOBI.
QList<FieldDef> zirAgentFields();
std::vector<TagDef> zirAgentTags();

// Creates ZIR_AGENT in `companyFolder` when it is missing; true when it is there afterwards.
bool vytvorZirAgent(const QString& companyFolder);

// The button "Doplnění fakturovaných hodin" before its dialog: ZIR_AGENT1 and CELK_AGENT1 of
// `obdobi` in `session`, from LINKY, PRAC and ZIR_AGENT open there. False, after the message
// "Vyberte v seznamu linek, kde pracují zaměstnanci agentur.", when no line is flagged.
bool pripravAgenty(vq_proc& vq, DataSession& session, int obdobi);

// The line numbers of the line columns of ZIR_AGENT1, in column order.
QList<int> agentLinky(WorkArea& zirAgent1);

// The row's hours and cost (all rows, or the current one), then both rows of CELK_AGENT1.
void spocti(DataSession& session, bool vse);

// Minutes of one worker on one line in a month as hours: below a quarter the whole hours,
// below three quarters and a half, else the next whole hour.
Decimal hodinyZMinut(qint64 minuty);

// The dialog's hours into ZIR_AGENT for `obdobi`: the month's rows are replaced by one row per
// worker and line with hours, under a lock of the table; other months stay. False, after a
// message, when the table could not be locked or written.
bool ulozitAgenty(vq_proc& vq, DataSession& session, int obdobi);

// "Import z docházky": the line columns of ZIR_AGENT1 from the attendance program (import_ma,
// folder dochazka of D_CESTY) or from the bakery program's punches (import_zir, folder p_data),
// after the question; the earlier hours are replaced. False when nothing was imported.
bool import_ma(vq_proc& vq, DataSession& session, int obdobi, const QString& baseDir = {});
bool import_zir(vq_proc& vq, DataSession& session, int obdobi, const QString& baseDir = {});

}  // namespace dufo::linecosting
