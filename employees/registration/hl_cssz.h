#pragma once
// hl_cssz: a notice about the card's employee into the batch being prepared (CSSZ stav 0),
// creating the batch when there is none. CSSZ and CSSZP are written at once.

#include "employees/registration/notice.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace dufo {

class DataSession;
class Table;
class vq_proc;

namespace employees {

struct HlCsszRequest {
    int action = 1;   // 1 start, 2 end, 3 change, 5 correction
    qint64 prac = 0;
    QDate uzDatum;
    // The date dialog (inputdat): the entered date on "Ano", a null date on "Ne".
    std::function<QDate(const QString& caption, const QDate& preset)> inputdat;
};

struct HlCsszResult {
    bool stored = false;
    int davka = 0;
    std::uint32_t notice = 0;  // the CSSZP row appended
    bool fromUnsaved = false;  // built while the card's PRAC or PRAC_CSSZ held unsaved edits
};

// The batch being prepared: the first row of CSSZ in stored order with stav 0 (deleted rows
// skipped); 0 when there is none.
std::uint32_t openBatch(Table& cssz);
// Appends a new batch: number = the highest DAVKA of every row, deleted rows too, plus one.
// Its record number, 0 on a failure.
std::uint32_t newBatch(Table& cssz, const QDate& uzDatum);

// The whole click: CSSZ, CSSZP (tag DPRAC), PRAC and PRAC_CSSZ open in `session`.
HlCsszResult hl_cssz(vq_proc& vq, DataSession& session, NoticeRules& rules, const HlCsszRequest& request);

// Marks deleted the notices built from edits that the card then dropped.
bool dropNotices(Table& csszp, const std::vector<std::uint32_t>& notices);

}  // namespace employees
}  // namespace dufo
