#pragma once
// PLANDOV: one planned leave, a row of PLAN_DOV (a table of the company folder outside the
// dictionary), as an object with one property per field of that table. It is read and stored by
// its ID, and its period is checked against the employee's other plans and against the plans of
// colleagues in the same leave group (SKDOV_PR: ID_PRAC, ID_SKDOV). ID_PRAC is the employee's
// CCIS. The caller opens PLAN_DOV; the check opens SKDOV_PR and PRAC itself when they are not
// open. Nothing moves the caller's current table or its row.

#include "platform/table/file/dbf.h"
#include "platform/value/value.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace dufo {
struct AppState;
class DataSession;
class WorkArea;
}

namespace dufo::employees {

class PLANDOV {
public:
    // The properties empty, then the plan `id` when it is not 0. nullopt (with the message) when
    // PLAN_DOV is not open in `session`.
    static std::optional<PLANDOV> Init(AppState& app, DataSession& session, qint64 id = 0);

    // The plan `id` into the properties, or the empty values when there is none. False (with the
    // message) when PLAN_DOV is not open.
    bool Nacti(qint64 id);
    // Appends the plan when no row has its ID (a new ID, UZIVZAL and DATZAL), then writes every
    // property but ID into its row. False when PLAN_DOV is not open or the write is refused.
    bool Ulozeni();
    // The overlap check (nothing for a withdrawn plan). Each colliding plan's FAZE becomes 1
    // unless it is 2, the collisions are shown in one warning and this plan's FAZE becomes 1;
    // the result is empty. With idsOnly nothing is shown or written and the result is the
    // colliding employees' numbers, separated by commas.
    QString KontrolaPrekryvu(bool idsOnly = false);

    // The properties by field name (any case); an unknown name gives null / false.
    Value get(QStringView field) const;
    bool set(QStringView field, const Value& value);
    const QList<FieldDef>& fields() const { return fields_; }

private:
    PLANDOV(AppState& app, DataSession& session, QList<FieldDef> fields);
    WorkArea* plans();
    void empty();
    std::optional<std::uint32_t> rowOf(qint64 id);

    AppState* app_;
    DataSession* session_;
    QList<FieldDef> fields_;
    std::vector<Value> values_;
};

}  // namespace dufo::employees
