#pragma once
// The renumbering of an employee: every field of the company's tables that holds his number,
// history included, changed in one transaction of the company folder.

#include <QString>
#include <span>

namespace dufo {

struct AppState;

namespace renumber {

struct NumberField {
    const char* table;
    const char* field;
    bool optional;  // the table may not exist yet (it is then left out)
};

// Every field that holds an employee number, in the order they are changed.
std::span<const NumberField> employeeNumberFields();

enum class Focus { None, From, To };

struct Outcome {
    bool done = false;
    Focus focus = Focus::None;  // the field the cursor goes to after a refusal
};

// The button "přečíslovat" over the company folder ccfcis: opens every table exclusively,
// checks the numbers (the new one must be absent from every table, deleted rows included),
// asks, changes every field and the user's last employee aktiv_p, and commits.
Outcome precislovat(AppState& app, qint64 from, qint64 to);

// The button "upravit": the employee in PRAC and his snapshot of `period` in OPRAC; false with
// the message when one is missing (the wage-sheet editor does not open then).
bool najdiMzdovyList(AppState& app, qint64 ccis, int period);

// For tests: called after each table was changed, with its name.
void setStepHook(void (*hook)(const char* table));

}  // namespace renumber
}  // namespace dufo
