#pragma once
// A company folder made by the structure repair and the sample generator, its tables open in the
// service object's session, for the tests of the run, the averages and the posting. Employees and
// rows are added by hand on top of the generated ones (none unless asked for).

#include "payroll/tables/table_rows.h"
#include "shell/demo/sample_company.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace dufo::test {

struct RunFixture : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    DataSession* s = nullptr;

    void makeCompany(int employees, int period = 202503)
    {
        ASSERT_TRUE(dir.isValid());
        const QString root = dir.path();
        ASSERT_TRUE(sample::prepareInstallation(app, root));
        app.dialogs = &dialogs;
        sample::CompanyOptions o;
        o.employees = employees;
        o.period = period;
        QString error;
        ASSERT_TRUE(sample::makeCompany(app, o, nullptr, &error)) << error.toStdString();
        ASSERT_TRUE(sample::openCompany(app, &error)) << error.toStdString();
        s = &app.vq->session();
        dialogs.clear();
    }

    // Generated employees of the company (none: the tests add their own).
    virtual int generated() const { return 0; }
    void SetUp() override { makeCompany(generated()); }

    WorkArea& area(const char* alias) { return *s->area(QString::fromLatin1(alias)); }

    void put(const char* alias, const FieldRow& row) { ASSERT_TRUE(appendRow(area(alias), row)); }

    // A main employment in employment since 2020, declaration signed with the basic credit.
    static FieldRow employee(qint64 ccis, int cpom = 0)
    {
        return FieldRow()
            .with(u"CCIS", Value(Decimal(ccis)))
            .with(u"CPRI", Value(QStringLiteral("Nováková")))
            .with(u"CJME", Value(QStringLiteral("Eva")))
            .with(u"CDATZ", Value(QDate(2020, 1, 1)))
            .with(u"CHODD", Value(Decimal(8)))
            .with(u"CPOM", Value(Decimal(cpom)))
            .with(u"CSTR", Value(Decimal(2)))
            .with(u"CNAKL", Value(Decimal(3)))
            .with(u"CODPOC", Value(Decimal(2570)))
            .with(u"CUCT", Value(QStringLiteral("123456/0100")))
            .with(u"CSPE", Value(Decimal(77)))
            .with(u"CVAR", Value(Decimal(ccis)));
    }

    static FieldRow wage(qint64 ccis, int component, const Decimal& amount, const Decimal& hours = 0)
    {
        return FieldRow()
            .with(u"DPRAC", Value(Decimal(ccis)))
            .with(u"DSLM", Value(Decimal(component)))
            .with(u"DHOD", Value(hours))
            .with(u"DCASTKA", Value(amount));
    }

    // A month's component kept in ROKDATA.
    static FieldRow yearRow(int period, qint64 ccis, int component, const Decimal& amount, const Decimal& hours = 0,
                            const Decimal& days = 0)
    {
        return wage(ccis, component, amount, hours).with(u"DOBD", Value(Decimal(period))).with(u"DDNU", Value(days));
    }

    // The rows of VYPLATY of one employee: component -> amount (several rows of a component add).
    std::map<int, Decimal> resultOf(qint64 ccis)
    {
        std::map<int, Decimal> out;
        WorkArea& v = area("VYPLATY");
        for (bool more = v.goTop(); more && !v.eof(); more = v.skip(1))
            if (v.value(u"DPRAC")->integer() == ccis)
                out[static_cast<int>(v.value(u"DSLM")->integer())] += v.value(u"DCASTKA")->number();
        return out;
    }
};

}  // namespace dufo::test
