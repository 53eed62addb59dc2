#pragma once
// For the tests of the sick-pay windows: a generated company of 2025/03 without generated
// employees, with employee 5 (Šťastná Eva, 8 hours a day) and the component 610, and a desktop
// that knows the sick-pay windows.

#include "forms/ui/desktop.h"
#include "sickness/ui/declarations.h"
#include "tests/employees/employees_fixture.h"
#include "vq_class/app_state.h"

#include "ui_application.h"

#include <QApplication>
#include <QMainWindow>

#include <memory>

namespace dufo::test {

struct SickWindows : ::testing::Test {
    EmployeeCompany company;
    ui::ScriptedDialogs& dialogs = company.dialogs;
    AppState& app = company.app;
    std::unique_ptr<forms::Desktop> desktop;

    void SetUp() override
    {
        application();
        company.make(0, 202503);
        app.obdobi = Period(202503);
        company.append("PRAC", {{"CCIS", Value(Decimal(5))},
                                {"CPRI", Value(QStringLiteral("Šťastná"))},
                                {"CJME", Value(QStringLiteral("Eva"))},
                                {"CHODD", Value(Decimal(8))}});
        company.append("SLM", {{"LCIS", Value(Decimal(610))}, {"LNAZ", Value(QStringLiteral("Nemocenská"))}});
        desktop = std::make_unique<forms::Desktop>(app);
        desktop->declare(sickness::sicknessWindows());
        desktop->mainWindow()->resize(1000, 700);
        desktop->mainWindow()->show();
        QApplication::setActiveWindow(desktop->mainWindow());
        QApplication::processEvents();
        dialogs.clear();
    }
    void TearDown() override { desktop.reset(); }

    // An item of five days of employee `dprac` in period `dobd`.
    void item(qint64 dprac, int dobd, QDate datod, int dslm = 641, const char* name = "Nemoc")
    {
        company.append("NEMDATA", {{"DOBD", Value(Decimal(dobd))},
                                   {"DPRAC", Value(Decimal(dprac))},
                                   {"DSLM", Value(Decimal(dslm))},
                                   {"DSLN", Value(QString::fromUtf8(name))},
                                   {"DATOD", Value(datod)},
                                   {"DATDO", Value(datod.addDays(4))}});
    }
    // The window of the code opened through the registry (with the employee when given).
    template <class W>
    W* open(const char* code, const Value& ccis = Value())
    {
        auto* w = dynamic_cast<W*>(forms::frm_reg(*desktop, Value(QString::fromLatin1(code)), ccis));
        QApplication::processEvents();
        return w;
    }
    QStringList captions() { return app.frm_app ? app.frm_app->aCapt() : QStringList(); }
};

}  // namespace dufo::test
