#pragma once
// A company made by the structure repair and the sample generator, with rows added by hand; the
// user answers Yes to every question (unless told otherwise); the tables read back from the
// files after an action.

#include "payroll/close/month_close.h"
#include "tests/payroll/run_fixture.h"
#include "tests/table_rows.h"

#include "platform/table/engine/table.h"

#include <QDir>
#include <QFile>

#include <map>

namespace dufo::test {

// Answers every Yes/No question with `yes`, every other box with its default.
class Answering : public ui::ScriptedDialogs {
public:
    bool yes = true;
    ui::Answer message(const ui::MessageBox& box) override
    {
        if (box.buttons == ui::Buttons::YesNo)
            answerNext(yes ? ui::Answer::Yes : ui::Answer::No);
        return ScriptedDialogs::message(box);
    }
    QStringList texts() const
    {
        QStringList out;
        for (const Shown& s : messages())
            out << s.box.text;
        return out;
    }
};

using test::StoredRow;
using test::storedRows;

inline std::string shownValue(const Value& v)
{
    return (v.isNumeric() ? v.number().toString(2) : v.text()).toStdString();
}

// Equal row lists; otherwise the first differing fields are named.
inline ::testing::AssertionResult sameRows(const std::vector<StoredRow>& a, const std::vector<StoredRow>& b)
{
    if (a == b)
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    failure << a.size() << " rows against " << b.size();
    int shown = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()) && shown < 8; ++i)
        for (const auto& [name, value] : a[i])
            if (b[i].count(name) && !(b[i].at(name) == value) && shown++ < 8)
                failure << "; row " << i << " " << name.toStdString() << ": " << shownValue(value) << " / "
                        << shownValue(b[i].at(name));
    return failure;
}

struct CloseFixture : RunFixture {
    Answering answering;
    std::vector<DayCountRequest> asked;

    void makeCompany(int employees, int period)
    {
        RunFixture::makeCompany(employees, period);
        app.dialogs = &answering;
    }
    void SetUp() override { makeCompany(0, 202503); }

    CloseHooks hooks(DayCounts answer = {})
    {
        CloseHooks h;
        h.today = QDate(2025, 4, 2);
        h.fmuzavm = [this, answer](const DayCountRequest& r) {
            asked.push_back(r);
            return answer.dnum ? answer : r.proposed;
        };
        return h;
    }
    bool close(DayCounts answer = {}) { return puzav(app, app.obdobi, RepairShell{}, hooks(answer)); }
    bool back(DayCounts answer = {}) { return pvratm(app, app.obdobi, RepairShell{}, hooks(answer)); }

    std::vector<StoredRow> rows(const char* table) { return storedRows(app.ccfcis + QString::fromLatin1(table) + ".DBF"); }
    std::vector<StoredRow> rowsWhere(const char* table, const char* field, const Value& v)
    {
        std::vector<StoredRow> out;
        for (StoredRow& r : rows(table))
            if (r[QString::fromLatin1(field)] == v)
                out.push_back(r);
        return out;
    }
    StoredRow dod() { return rows("DOD").at(0); }

    // Opens a table of the company shared in the session (for adding rows).
    WorkArea& open(const char* alias)
    {
        const QString name = QString::fromLatin1(alias);
        if (!s->area(name)) {
            EXPECT_TRUE(app.vq->use(name, app.ccfcis + name));
        }
        return *s->area(name);
    }
    void add(const char* alias, const FieldRow& row) { ASSERT_TRUE(appendRow(open(alias), row)); }
    void setDod(std::initializer_list<std::pair<const char*, Value>> values)
    {
        WorkArea& d = open("DOD");
        d.goTop();
        for (const auto& [name, v] : values) {
            ASSERT_TRUE(d.replace(QString::fromLatin1(name), v));
            if (QLatin1String(name) == QLatin1String("DOBDZ"))
                app.obdobi = Period(int(v.integer()));  // the company opened in that period
        }
    }
};

inline Value n(int v) { return Value(Decimal(v)); }

}  // namespace dufo::test
