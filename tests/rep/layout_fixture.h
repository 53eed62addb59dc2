#pragma once
// Runs a layout of rep/ over small result sets in the service object's data session, with the
// report texts registered as functions.

#include "platform/report/render.h"
#include "platform/report/runner.h"
#include "platform/ui/dialogs.h"
#include "platform/table/engine/session.h"
#include "routines/report/report_texts.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dufo::testing {

inline Decimal dec(const char* text) { return *Decimal::parse(QString::fromUtf8(text)); }

inline std::string join(const QStringList& l) { return l.join(QStringLiteral(" | ")).toStdString(); }

struct LayoutFixture : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    expr::FunctionRegistry functions;
    expr::Variables scope;

    void SetUp() override
    {
        app.startFolder = dir.path();
        app.dialogs = &dialogs;
        QString error;
        ASSERT_TRUE(registerReportTexts(functions, *app.vq, &error)) << error.toStdString();
    }
    DataSession& session() { return app.vq->session(); }

    // A result set; with `tag` it is ordered by that field (relations seek in it).
    WorkArea* cursor(const QString& alias, const QList<FieldDef>& fields, const QString& tag = {})
    {
        WorkArea* a = session().createCursor(alias, fields);
        EXPECT_TRUE(a);
        if (a && !tag.isEmpty()) {
            EXPECT_TRUE(a->table().createTag({tag, tag, "", false, false}));
            EXPECT_TRUE(a->setOrder(tag));
        }
        return a;
    }

    // The layout file as it is in rep/; it must give back its own text when saved.
    report::Layout layout(const QString& name)
    {
        const QString path = QStringLiteral(DUFO_SOURCE_DIR "/rep/") + name + QStringLiteral(".json");
        QString err;
        auto l = report::Layout::load(path, &err);
        EXPECT_TRUE(l) << err.toStdString();
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        if (l) {
            EXPECT_EQ(l->toJson(), f.readAll()) << name.toStdString();
        }
        return l ? *l : report::Layout{};
    }

    std::optional<report::PageList> run(const QString& name, WorkArea* driving)
    {
        report::RunInput in;
        in.session = &session();
        in.driving = driving;
        in.scope = &scope;
        in.functions = &functions;
        report::ReportError err;
        auto pages = report::runReport(layout(name), in, &err);
        EXPECT_TRUE(pages) << err.toString().toStdString();
        if (pages && qEnvironmentVariableIsSet("DUFO_LAYOUT_PNG"))
            report::renderPage(*pages, 0, 80).save(qEnvironmentVariable("DUFO_LAYOUT_PNG") + "/" + name + ".png");
        return pages;
    }
};

}  // namespace dufo::testing
