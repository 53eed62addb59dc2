/*
 * Loads a stored sheet into an eldp09 object, hands it to an editor callback and writes it back
 * only after a yes. oprav_09 and oprav_08 follow the same path but differ in how the row is loaded
 * and in what a missing employee means. ulozit decides whether an edited sheet may be saved: it
 * runs kontrola, which gathers the findings in the sheet object, and asks the user only when
 * something was found.
 */
#include "cssz/eldp/print/sheet_rows.h"

#include "cssz/eldp/eldp09.h"
#include "cssz/eldp/eldp_tables.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::cssz::eldp {

namespace {

const QString CR = QStringLiteral("\r");

// ELDP of the session on a sheet, or null.
WorkArea* currentSheet(DataSession& session)
{
    WorkArea* e = session.area(QStringLiteral("ELDP"));
    // An area standing before the first or after the last row has no sheet to edit, so it counts
    // as none.
    return e && !e->eof() && !e->bof() ? e : nullptr;
}

}  // namespace

QDate valrok(const QDate& date, int rok)
{
    if (!date.isValid() || date.year() == rok)
        return date;
    // With rok 2010, 30.6.2009 becomes 30.6.2010.
    return QDate(rok, date.month(), date.day());  // invalid (empty) for 29.2. of a common year
}

QString val_mr(const QString& mr)
{
    return mr == QStringLiteral("A") || mr == QStringLiteral("N") ? mr : QStringLiteral(" ");
}

bool kontrola(eldp09& o)
{
    o.err.clear();
    o.errtxtC.clear();
    o.errtxtK.clear();
    o.errC.clear();
    o.errK.clear();
    o.k_org();
    if (!o.errC.isEmpty())
        o.errtxtC = QStringLiteral("Organizace:") + CR + o.errC;
    if (!o.errK.isEmpty())
        o.errtxtK = QStringLiteral("Organizace:") + CR + o.errK;
    // Both texts are emptied before the employee's part, or the company's findings would appear
    // again under Pracovník.
    o.errC.clear();
    o.errK.clear();
    // radky has to run before the test below, which relies on the row count it leaves in it.
    o.radky();
    if (o.it > 0)
        o.k_prac();
    else
        o.errC = QStringLiteral("  Žádný kód činnosti nebyl vyplněn") + CR;
    if (!o.errC.isEmpty())
        o.errtxtC += QStringLiteral("Pracovník") + CR + o.errC;
    if (!o.errK.isEmpty())
        o.errtxtK += QStringLiteral("Pracovník") + CR + o.errK;
    return o.hlaseni();
}

bool ulozit(eldp09& o)
{
    if (kontrola(o))
        return true;
    return o.app().vq->question(QStringLiteral("Chyba. Uložit ?"));
}

bool needit08(const rec::ELDP& e)
{
    // A code in row 1 alone does not count; one ticked month of that row does.
    const bool row1Ticked = e.n1_1 || e.n1_2 || e.n1_3 || e.n1_4 || e.n1_5 || e.n1_6 || e.n1_7 || e.n1_8 || e.n1_9
                            || e.n1_10 || e.n1_11 || e.n1_12 || e.n1_13;
    return row1Ticked || !e.kod2.trimmed().isEmpty() || !e.kod3.trimmed().isEmpty() || !e.drudo1.trimmed().isEmpty()
           || !e.drudo2.trimmed().isEmpty();
}

bool oprav_09(AppState& app, DataSession& session, const SheetEditor& editor)
{
    if (!currentSheet(session))
        return false;
    std::unique_ptr<eldp09> o = eldp09::create(app, session);
    if (!o)
        return false;
    o->nacti();
    const qint64 cislo = o->prac.toInt64();
    if (!employee(session, cislo)) {
        app.vq->stop(QStringLiteral("Pracovník nebyl nalezen v souboru PRAC."));
        return false;
    }
    if (!employeeCssz(session, cislo)) {
        app.vq->stop(QStringLiteral("Pracovník nebyl nalezen v souboru PRAC_CSSZ."));
        return false;
    }
    if (!editor(*o))
        return false;
    return o->uloz();
}

bool oprav_08(AppState& app, DataSession& session, const SheetEditor& editor)
{
    WorkArea* e = currentSheet(session);
    if (!e)
        return false;
    std::unique_ptr<eldp09> o = eldp09::create(app, session);
    if (!o)
        return false;
    // the stored values as they are, without the defaults of the sheets from 2009
    if (!o->rec::Record<rec::ELDP>::nacti(*e))
        return false;
    // Set in the working values only; the table gets it when the sheet is saved.
    if (o->stat.trimmed().isEmpty())
        o->stat = QStringLiteral("CZ");
    const qint64 cislo = o->prac.toInt64();
    if (const auto pr = employee(session, cislo)) {
        if (WorkArea* psc = session.area(QStringLiteral("PSC"))) {
            // The seek needs the order PSC, so the order found here is remembered and set again
            // afterwards.
            const QString order = psc->order();
            if (psc->setOrder(QStringLiteral("PSC")))
                (void)psc->seek(Value(pr->cpsc), false);
            if (order.compare(u"PSC", Qt::CaseInsensitive) != 0)
                psc->setOrder(order);
        }
    }
    (void)employeeCssz(session, cislo);
    if (!editor(*o))
        return false;
    // Worked out after the editor, from the edited values, and before uloz so that it is stored
    // with them.
    o->needit = needit08(*o);
    return o->uloz();
}

}  // namespace dufo::cssz::eldp
