#pragma once
// A small demo company and a card's context over one of its employees: PRAC and PRAC_CSSZ
// buffered in the service object's session, with the tables the card opens beside them; the
// scripted dialogs; a print dialog that notes the layouts it is asked for; a desktop.

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "employees/ui/card/card_page.h"
#include "tests/employees/employees_fixture.h"
#include "shell/demo/sample_company.h"
#include "forms/ui/desktop.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include "ui_application.h"
#include "vq_class/print/print_fixture.h"

#include <QApplication>
#include <QWidget>
#include <QDir>
#include <QMainWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace dufo::test {

// Notes the layout and the rows of the result set it prints.
struct NotingPrint : print::PrintDialogRunner {
    AppState& app;
    QStringList printed;
    QStringList headings;  // SML_KAP of tisk_sml when it prints a contract
    explicit NotingPrint(AppState& a) : app(a) {}
    void run(print::fm_tiskw_logic& dialog) override
    {
        printed << dialog.report();
        if (WorkArea* t = app.vq->session().area(QStringLiteral("tisk_sml")))
            for (t->goTop(); !t->eof(); t->skip(1))
                headings << t->value(QStringLiteral("SML_KAP")).value_or(Value()).text().trimmed();
    }
};

struct CardFixture : ::testing::Test {
    EmployeeCompany company;
    QTemporaryDir& dir = company.dir;
    ui::ScriptedDialogs& dialogs = company.dialogs;
    AppState& app = company.app;
    NotingPrint printing{app};
    FakeOutput output;
    std::unique_ptr<forms::Desktop> desktop;
    std::unique_ptr<employees::CardContext> ctx;

    void SetUp() override
    {
        application();
        app.tiskwDialog = &printing;
        app.reportOutput = &output;
        app.datum = QDate(2025, 3, 3);
        app.uz_datum = QDate(2025, 3, 14);
        company.make(3);
        EXPECT_TRUE(app.vq->session().closeAll());
        desktop = std::make_unique<forms::Desktop>(app);
        desktop->mainWindow()->resize(1000, 700);
    }
    void TearDown() override
    {
        ctx.reset();
        desktop.reset();
        EXPECT_TRUE(app.vq->session().closeAll());
    }

    DataSession& session() { return app.vq->session(); }

    // The card's tables in the service object's session, PRAC on its first employee.
    employees::CardContext& card()
    {
        session().setSettings(SessionSettings::window());
        for (const char* t : {"DOD", "PRAC", "PRAC_CSSZ", "CSSZ", "CSSZP", "SMLOUVY", "SMLVZORY"})
            EXPECT_TRUE(vquse(app, QString::fromLatin1(t), QString::fromLatin1(t))) << t;
        EXPECT_TRUE(vquse(app, QStringLiteral("zarazeni"), QStringLiteral("ZARAZENI")));
        for (const char* t : {"CSSZ", "CSSZP", "SMLOUVY", "SMLVZORY", "zarazeni"})
            session().area(QString::fromLatin1(t))->setBuffering(Buffering::None);
        WorkArea* prac = session().area(QStringLiteral("PRAC"));
        WorkArea* cssz = session().area(QStringLiteral("PRAC_CSSZ"));
        prac->setBuffering(Buffering::OptimisticTable);
        cssz->setBuffering(Buffering::OptimisticTable);
        prac->setOrder(QStringLiteral("CCIS"));
        prac->goTop();
        const qint64 ccis = prac->value(QStringLiteral("CCIS")).value_or(Value(0)).number().toInt64();
        cssz->setOrder(QStringLiteral("CCIS"));
        if (!cssz->seek(Value(Decimal(ccis)))) {
            cssz->table().append({{cssz->fieldIndex(u"CCIS"), Value(Decimal(ccis))}});
            cssz->seek(Value(Decimal(ccis)));
        }
        session().select(QStringLiteral("PRAC"));
        ctx = std::make_unique<employees::CardContext>(employees::CardContext{app, session(), ccis});
        return *ctx;
    }
    // DUFO_PAGE_PNG=<folder>: the page as it shows, to look at.
    static void picture(QWidget& page, const char* name)
    {
        const QString folder = qEnvironmentVariable("DUFO_PAGE_PNG");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        page.resize(page.sizeHint().expandedTo(QSize(900, 560)));
        page.show();
        QApplication::processEvents();
        page.grab().save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
    }
    WorkArea* area(const char* alias) { return session().area(QString::fromLatin1(alias)); }
    static QString text(WorkArea* a, const char* f) { return a->value(QString::fromLatin1(f)).value_or(Value()).text().trimmed(); }
};

}  // namespace dufo::test
