/*
 * Lets a test drive the payment order without a window or a printer. SetUp puts DOD, JPLATBY and
 * POMSS1 into the session of app.vq and hands app the scripted dialogs and the print double. A
 * test then writes its settings and items, calls open() and works on the returned order, which
 * shares those work areas, so marks and counters are checked by reading the tables. The print
 * double copies the cursors into strings while the job runs, because they are gone once tisk() has
 * returned. Messages and questions gather in dialogs and are read with texts().
 */
#pragma once
// The payment-order window's logic over a small POMSS1, with DOD and JPLATBY of the dictionary in
// the service object's session, a scripted vq and a print dialog that prints (or is cancelled)
// and keeps the rows it was given.

#include "bank/payment_order.h"
#include "dictionary/repair.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace dufo::test {

// The parse result is dereferenced at once, so the text has to be a valid decimal with a point,
// such as "20.50".
inline Decimal money(const char* text) { return *Decimal::parse(QString::fromLatin1(text)); }

// The print dialog: "Tisk" on the first printer, or closed without printing.
struct PrintingDialog : print::PrintDialogRunner, print::ReportOutput {
    // Has to be set before a job arrives: print() finds the job's session through it.
    AppState* app = nullptr;
    bool cancel = false;
    int jobs = 0;
    QStringList rows;    // of the printed set: TISK|CAST|POPIS
    QStringList sheets;  // of POMSP: TISK|CAST
    QString layout;

    void run(print::fm_tiskw_logic& dialog) override
    {
        // When cancelled, the dialog returns without printing, so print() below is not reached and
        // jobs keeps its value.
        if (!cancel)
            dialog.print();
    }
    // Normalizing drops the trailing zeros of the stored scale, so an amount of 10.00 is compared
    // as "10".
    static QString num(const Value& v) { return v.number().normalized().toString(); }
    print::OutputResult print(const print::ReportJob& job, const QString&, int, int, int) override
    {
        ++jobs;
        layout = job.layout;
        DataSession* s = app->sessions->session(job.session);
        WorkArea* a = s ? s->area(job.alias) : nullptr;
        WorkArea* p = s ? s->area(QStringLiteral("POMSP")) : nullptr;
        // A missing area or a failed goTop() gives no rows instead of a crash, so the test fails
        // on the row count.
        for (bool on = a && a->goTop(); on && !a->eof(); on = a->skip())
            rows << num(*a->value(u"TISK")) + "|" + num(*a->value(u"CAST")) + "|" + a->value(u"POPIS")->text().trimmed();
        for (bool on = p && p->goTop(); on && !p->eof(); on = p->skip())
            sheets << num(*p->value(u"TISK")) + "|" + num(*p->value(u"CAST"));
        return {};
    }
    QList<print::Printer> printers() override { return {print::Printer{QStringLiteral("Tiskárna"), QString()}}; }
    QString defaultPrinter() override { return QStringLiteral("Tiskárna"); }
    bool canExport() override { return false; }
    print::OutputResult preview(const print::ReportJob&, const QString&) override { return {}; }
    print::OutputResult printAll(const print::ReportJob&, const QString&) override { return {}; }
    print::OutputResult design(const print::ReportJob&, const QString&) override { return {}; }
    print::ExportResult exportTo(const print::ReportJob&, const print::ExportRequest&, const print::ExportProgress&) override
    {
        return {};
    }
};

struct OrderFixture : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    PrintingDialog printing;
    WorkArea *pomss1 = nullptr, *dod = nullptr, *jplatby = nullptr;
    // Declared after app and dialogs, so it is destroyed before the objects it was built on.
    std::unique_ptr<bank::PaymentOrder> order;

    DataSession& session() { return app.vq->session(); }

    // Memo fields are left out of the cursor. Rows appended by position therefore count only the
    // fields that remain.
    WorkArea* table(const char* alias)
    {
        QList<FieldDef> fields;
        for (const FieldDef& f : tableFields(QString::fromLatin1(alias)))
            if (f.type != 'M')
                fields << f;
        return session().createCursor(QString::fromLatin1(alias), fields);
    }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        app.startFolder = dir.path();
        app.dialogs = &dialogs;
        printing.app = &app;
        app.reportOutput = &printing;
        app.tiskwDialog = &printing;
        dod = table("DOD");
        jplatby = table("JPLATBY");
        pomss1 = session().createCursor(QStringLiteral("POMSS1"),
            {{"UCET", 'C', 23, 0}, {"VARS", 'N', 10, 0}, {"KONS", 'N', 4, 0}, {"SPEC", 'N', 10, 0},
             {"TISK", 'N', 2, 0}, {"CAST", 'N', 12, 2}, {"VYBER", 'L', 1, 0}, {"POPIS", 'C', 40, 0}});
        ASSERT_TRUE(dod && jplatby && pomss1);
        // The single DOD row. settings() and setting() rely on it, and its period 202512 ends up
        // in the names of the bank files.
        ASSERT_TRUE(dod->append({{dod->fieldIndex(u"DOBDZ"), Value(Decimal(202512))}}));
        settings({{"DBANKA", Value(Decimal(1))}, {"ZKR_FM", Value("ABC")}, {"DUCT", Value("43-1234567890/0100")},
                  {"DNA1", Value("Účetní firma s.r.o.")}});
    }

    void settings(std::initializer_list<std::pair<const char*, Value>> values)
    {
        dod->goTop();
        for (const auto& [name, v] : values)
            ASSERT_TRUE(dod->replace(QString::fromLatin1(name), v)) << name;
    }
    Value setting(const char* name)
    {
        dod->goTop();
        return *dod->value(QString::fromLatin1(name));
    }

    // The numbers are positions in the POMSS1 list of SetUp: 5 is CAST, 7 is POPIS. Position 3,
    // SPEC, is not given. The account is read as Latin-1, the description as UTF-8.
    void item(const char* popis, const char* amount, const char* ucet = "2000145399/0800", qint64 vars = 0)
    {
        ASSERT_TRUE(pomss1->append({{0, Value(QString::fromLatin1(ucet))}, {1, Value(Decimal(vars))}, {2, Value(Decimal(558))},
                                    {4, Value(Decimal(0))}, {5, Value(money(amount))}, {6, Value(false)},
                                    {7, Value(QString::fromUtf8(popis))}}));
    }

    // Each call builds a new order, which takes the place of the previous one, so a reference from
    // an earlier open() must not be used any more.
    bank::PaymentOrder& open()
    {
        order = std::make_unique<bank::PaymentOrder>(app, session());
        EXPECT_TRUE(order->Init());
        order->datum = QDate(2025, 12, 15);
        return *order;
    }

    QStringList texts() const
    {
        QStringList out;
        for (const auto& m : dialogs.messages())
            out << m.box.text;
        return out;
    }
    // mkpath also succeeds for an existing folder, so a test may call this repeatedly for the same
    // name.
    QString folder(const char* name) const
    {
        QDir(dir.path()).mkpath(QString::fromLatin1(name));
        return dir.filePath(QString::fromLatin1(name));
    }
};

}  // namespace dufo::test
