/*
 * Prepares the data for the tests of saved filters and views on top of the employee company.
 * makeWithUsers creates the company and then its user table, whose names the lists show as owners;
 * saved appends one row to the table of the given key. Users run makeWithUsers first and then
 * saved once for each row. Both work on the tables of the company, so a list opened afterwards
 * reads the rows from there.
 */
#pragma once
// A generated company with two users, and rows of FILTRY and POHLEDY written as another
// workstation would.

#include "employees/employees_fixture.h"
#include "table_rows.h"
#include "vq_class/filters/saved_list.h"

namespace dufo::test {

struct FilterCompany : EmployeeCompany {
    void makeWithUsers(int employees = 0)
    {
        make(employees);
        // The path starts with app.ccfnas, so make has to run first. The users get the numbers 7
        // and 8; a row owned by any other number has no name to show.
        app.cappuziv = app.ccfnas + QStringLiteral("UZIVATEL");
        makeTable(app.cappuziv + QStringLiteral(".dbf"),
                  {{QStringLiteral("JM_CISLO"), 'N', 10, 0}, {QStringLiteral("JM_UZIV"), 'C', 20, 0}}, {},
                  {{num(7), Value(QStringLiteral("Novák"))}, {num(8), Value(QStringLiteral("Dvořák"))}});
    }
    void saved(const char* key, qint64 id, qint64 owner, const char* table, const char* typ, const char* name,
               const char* memoField = nullptr, const QString& memo = {})
    {
        Named base = {{"ID", num(id)},
                      {"VLASTNIK", num(owner)},
                      {"TABULKA", Value(QString::fromLatin1(table))},
                      {"TYP", Value(QString::fromLatin1(typ))},
                      {"NAZEV", Value(QString::fromUtf8(name))}};
        auto t = this->table(key);
        // A failed ASSERT leaves only this method, not the test that called it, so the test goes
        // on without the row.
        ASSERT_TRUE(t);
        FieldValues row;
        // Values are placed by field name, so the order of the columns in the table does not
        // matter here.
        for (const auto& [n, v] : base)
            row.emplace_back(t->fieldIndex(QString::fromLatin1(n)), v);
        // The memo is optional: FILTRY and POHLEDY keep their texts in different fields, so the
        // caller names the field, for example SUMA.
        if (memoField)
            row.emplace_back(t->fieldIndex(QString::fromLatin1(memoField)), Value(memo));
        ASSERT_TRUE(t->append(row));
        EXPECT_TRUE(t->close());
    }
};

}  // namespace dufo::test
