#pragma once
// The journal window fmhlak: account turnovers, the movements of one account and the journal
// over a range of periods, each a result set "pom" built from UCTO and printed with its layout.

#include <QString>

namespace dufo {

struct AppState;
class DataSession;
class WorkArea;

enum class JournalReport {
    Obraty,          // "Celkem": one row per account (r0hlak)
    ObratyStrediska, // "Střediska": one row per account and cost centre (r0shlak)
    Pohyb,           // "Vše", "Má dáti", "Dal": the rows of one account (r1hlak, r1shlak)
    Denik,           // "Deník": every row (r2shlak)
};

// The three movement filters of the account report.
enum class Movement { Vse, MaDati, Dal };

struct JournalQuery {
    JournalReport report = JournalReport::Obraty;
    int obd1 = 0;
    int obd2 = 0;
    qint64 ucet = 0;                     // Pohyb only
    Movement movement = Movement::Vse;   // Pohyb only
    bool strediska = false;              // Pohyb only: the cost centres joined
};

// The layout a query prints with.
QString journalLayout(const JournalQuery& q);

// Builds the result set "pom" in `session` from its work areas UCTO and STR (cost-centre names
// joined as SNAZ where the report shows them). Null, with the session's error, on failure.
WorkArea* buildJournal(DataSession& session, const JournalQuery& q);

// The period line of the journal layouts ("Období: 2025/01 - 2025/03").
QString journalPeriodText(int obd1, int obd2);

class fmhlak_logic {
public:
    explicit fmhlak_logic(AppState& app) : app_(app) {}

    // Opens STR (order SCIS), UCTO and DOD in the service object's session.
    bool usefiles();
    void Init();

    int obd1 = 0;
    int obd2 = 0;
    int maxObdobi = 0;
    qint64 ucet = 0;

    // Builds pom under the wait window, prints it through tiskw and closes it.
    bool tisk(JournalReport report, Movement movement = Movement::Vse, bool strediska = false);

private:
    AppState& app_;
};

}  // namespace dufo
