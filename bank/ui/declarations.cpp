/*
 * Declares the two payment windows together with the sample data each is shown with. Each entry is
 * a function that fills the tables in the stage's session, builds the window and returns it, or
 * returns null as soon as a step fails. The data builds up in layers: paymentItems first runs
 * extraPayments, so the order window has JPLATBY open as well as its own POMSS1.
 */
#include "bank/ui/declarations.h"

#include "bank/payment_order.h"

#include "bank/ui/fmjplatby.h"
#include "bank/ui/fmvypr.h"
#include "forms/ui/screen_stage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::bank {

namespace {

// JPLATBY of the demo company with two saved payments.
bool extraPayments(forms::ScreenStage& s)
{
    // The company has to be open before its table can be, and the area is looked up only after
    // both succeeded.
    if (!s.openCompany() || !openTable(s.app(), QStringLiteral("JPLATBY")))
        return false;
    WorkArea* jp = s.app().vq->session().area(QStringLiteral("JPLATBY"));
    if (!jp)
        return false;
    // The samples go only into an empty table, so showing a second window on the same data does
    // not double them. Values are given by field position and depend on the table's field order.
    if (jp->recordCount() == 0) {
        jp->append({{0, Value(QStringLiteral("Nájemné kanceláře"))}, {1, Value(QStringLiteral("19-2000145399/0800"))},
                    {2, Value(Decimal(12500))}, {3, Value(Decimal(202512))}, {4, Value(Decimal(308))}});
        jp->append({{0, Value(QStringLiteral("Penzijní spoření – doplatek"))}, {1, Value(QStringLiteral("2000145399/0800"))},
                    {2, Value(Decimal(1500))}, {3, Value(Decimal(7))}, {4, Value(Decimal(558))}});
    }
    jp->goTop();
    forms::shareServiceSession(s);
    return true;
}

// POMSS1 of a period: the levies, a deduction and the net pay; two chosen, one printed before.
bool paymentItems(forms::ScreenStage& s)
{
    if (!extraPayments(s))
        return false;
    // An earlier POMSS1 may still be open from a previous picture; the result is ignored because
    // there may be none to close.
    DataSession& session = s.app().vq->session();
    (void)session.close(QStringLiteral("POMSS1"));
    WorkArea* p = session.createCursor(QStringLiteral("POMSS1"),
        {{QStringLiteral("UCET"), 'C', 23, 0}, {QStringLiteral("VARS"), 'N', 10, 0}, {QStringLiteral("KONS"), 'N', 4, 0},
         {QStringLiteral("SPEC"), 'N', 10, 0}, {QStringLiteral("TISK"), 'N', 2, 0}, {QStringLiteral("CAST"), 'N', 12, 2},
         {QStringLiteral("VYBER"), 'L', 1, 0}, {QStringLiteral("POPIS"), 'C', 40, 0}});
    if (!p)
        return false;
    const struct {
        const char* ucet;
        qint64 vars;
        int kons;
        int amount;
        const char* popis;
    } rows[] = {
        {"-17925061/0710", 1234567890, 1158, 48216, "Sociální pojištění"},
        {"1011-7720001/0710", 8504011234, 1158, 18321, "ZP-Všeobecná zdravotní pojišťovna"},
        {"7720-77628031/0710", 12345678, 1148, 9874, "Záloha na DP ze ZČ"},
        {"19-2000145399/0800", 202512, 138, 2500, "Srážka Nováková Jana"},
        {"2000145399/0800", 202512, 138, 31254, "Výplata Šťastný Karel"},
    };
    int n = 0;
    for (const auto& r : rows) {
        // Field 3, SPEC, is not given a value. Only the third row (n == 2) gets TISK -1, the value
        // fmvypr paints with a pink background. VYBER starts false in all rows; bankWindows() does
        // the choosing.
        p->append({{0, Value(QString::fromUtf8(r.ucet))}, {1, Value(Decimal(r.vars))}, {2, Value(Decimal(r.kons))},
                   {4, Value(Decimal(n == 2 ? -1 : 0))}, {5, Value(Decimal(r.amount))}, {6, Value(false)},
                   {7, Value(QString::fromUtf8(r.popis))}});
        ++n;
    }
    // Appending moves through the set, so it is put back on its first row for whoever shows it.
    p->goTop();
    return true;
}

}  // namespace

forms::WindowDeclarations bankWindows()
{
    return {
        forms::pictures(QStringLiteral("FMVYPR"), [](forms::ScreenStage& s) -> QWidget* {
            if (!paymentItems(s))
                return nullptr;
            auto* w = s.own(new fmvypr(s.app(), &s.mainWindow()));
            // order() dereferences the object that fmvypr::Init() creates, so it is used only once
            // the window has been prepared.
            if (!w->prepare())
                return nullptr;
            // The rows are chosen through the logic, then the pointer is set to the first row, and
            // obnov() comes last so that the list and the total show the result.
            w->order().vse();
            w->order().pomss1()->goTop();
            w->obnov();
            w->show();
            return w;
        }),
        forms::pictures(QStringLiteral("FMJPLATBY"), [](forms::ScreenStage& s) -> QWidget* {
            if (!extraPayments(s))
                return nullptr;
            return forms::showPrepared(s.own(new fmjplatby(s.app(), &s.mainWindow())));
        }),
    };
}

}  // namespace dufo::bank
