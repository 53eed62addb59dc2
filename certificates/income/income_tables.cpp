// The taxable-income certificate over the hub's data session.

#include "certificates/income/income_certificate.h"

#include "payroll/tables/prac_tables.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

namespace dufo::certificates {

namespace {

const QString kDetip = QStringLiteral("DETIP");

// A field that yields no value becomes a default Value, so the callers convert it without a check
// of their own.
Value at(WorkArea& a, const char* field)
{
    return a.value(QString::fromLatin1(field)).value_or(Value());
}

Decimal num(WorkArea& a, const char* field) { return at(a, field).number(); }

// Copies the whole summary into memory, which lets the computation work without the session. It
// does not filter by employee or year, so RDP1 must have been built for the right ones just
// before. A session without RDP1 gives no rows.
std::vector<Rdp1Row> readRdp1(DataSession& s)
{
    std::vector<Rdp1Row> rows;
    WorkArea* a = s.area(QStringLiteral("RDP1"));
    if (!a)
        return rows;
    for (a->goTop(); !a->eof(); a->skip()) {
        Rdp1Row r;
        r.dprac = num(*a, "DPRAC").toInt64();
        r.dprach = num(*a, "DPRACH").toInt64();
        r.dobd = num(*a, "DOBD").toInt();
        r.czdan = num(*a, "CZDAN").toInt();
        r.cpom = num(*a, "CPOM").toInt();
        r.cpom_sd = at(*a, "CPOM_SD").logical();
        r.m_rozsah = at(*a, "M_ROZSAH").logical();
        r.zaklad = num(*a, "ZAKLAD");
        r.s410 = num(*a, "S410");
        r.s460 = num(*a, "S460");
        r.s493 = num(*a, "S493");
        r.s495 = num(*a, "S495");
        r.s496 = num(*a, "S496");
        r.s497 = num(*a, "S497");
        r.s498 = num(*a, "S498");
        r.s500 = num(*a, "S500");
        r.s510 = num(*a, "S510");
        r.s550 = num(*a, "S550");
        r.s560 = num(*a, "S560");
        r.s571 = num(*a, "S571");
        r.s590 = num(*a, "S590");
        r.s592 = num(*a, "S592");
        r.s596 = num(*a, "S596");
        rows.push_back(r);
    }
    a->goTop();
    return rows;
}

}  // namespace

// Reads by walking the whole table and testing each row, then puts the table's order and position
// back, so the caller does not notice the walk.
std::vector<ChildInput> detiZaRok(DataSession& s, qint64 employee, int year, int currentYear)
{
    std::vector<ChildInput> children;
    const bool current = year == currentYear;
    WorkArea* a = s.area(current ? QStringLiteral("DETI") : QStringLiteral("DETI_R"));
    if (!a)
        return children;
    // Position and order are saved before the order is switched off; the walk then follows the
    // stored order of the records.
    const qint64 recno = a->recno();
    const QString order = a->order();
    a->setOrder(QString());
    for (a->goTop(); !a->eof(); a->skip()) {
        if (num(*a, "DCIS").toInt64() != employee || at(*a, "DMANZ").logical())
            continue;
        // Only DETI_R is tested for the year; the rows of DETI are all taken as belonging to the
        // current one.
        if (!current && num(*a, "ROK").toInt() != year)
            continue;
        ChildInput c;
        c.djme = at(*a, "DJME").text();
        c.drodc = at(*a, "DRODC").text();
        c.dood = num(*a, "DOOD").toInt();
        c.dodo = num(*a, "DODO").toInt();
        c.ztpp = at(*a, "ZTPP").logical();
        for (int m = 1; m <= 12; ++m) {
            // The month columns have two-digit endings: month 3 is read from POR03 and ZTPP03.
            const QString mm = QString::number(m).rightJustified(2, QLatin1Char('0'));
            c.por[size_t(m - 1)] = a->value(QStringLiteral("POR") + mm).value_or(Value()).number().toInt();
            c.ztppm[size_t(m - 1)] = a->value(QStringLiteral("ZTPP") + mm).value_or(Value()).logical();
        }
        children.push_back(c);
    }
    a->setOrder(order);
    a->go(recno);
    return children;
}

WorkArea* vytvorDetip(DataSession& s, const std::vector<ChildRow>& rows)
{
    // Remembered so that the caller's selected table is current again after the cursor is made.
    const int selected = s.currentSlot();
    // An earlier DETIP is closed first, since the new one takes the same name; if it cannot be
    // closed, nothing is created.
    if (!s.close(kDetip))
        return nullptr;
    WorkArea* d = s.createCursor(kDetip, {{QStringLiteral("DJME"), 'C', 50, 0},
                                          {QStringLiteral("DRODC"), 'C', 12, 0},
                                          {QStringLiteral("DOBD"), 'C', 6, 0},
                                          {QStringLiteral("DOBD1"), 'C', 20, 0},
                                          {QStringLiteral("DOBD2"), 'C', 20, 0},
                                          {QStringLiteral("DOBD3"), 'C', 20, 0},
                                          {QStringLiteral("DOBDZTP"), 'C', 20, 0}});
    if (!d)
        return nullptr;
    // The numbers are the positions of the columns in the list above, so a column moved or
    // inserted there must be renumbered here.
    for (const ChildRow& r : rows)
        d->append({{0, Value(r.djme)}, {1, Value(r.drodc)}, {2, Value(r.dobd)}, {3, Value(r.dobd1)},
                   {4, Value(r.dobd2)}, {5, Value(r.dobd3)}, {6, Value(r.dobdztp)}});
    d->goTop();
    s.select(selected);
    return d;
}

// Each step feeds the next: the loaded employee is the source of RDP1 and of the input, RDP1 gives
// the figures, and DETIP has to be ready before the dialog can print.
void potvrzeniDp(AppState& app, DataSession& s, PracTables& prac, qint64 cprac, int rok,
                 const IncomeDialogRunner& openDialog)
{
    if (rok < 2012) {
        app.vq->stop(QStringLiteral("Nelze vystavit potvrzení pro dřívější období než 2012."));
        return;
    }
    // When the employee cannot be loaded, it ends here without opening the dialog.
    if (!prac.nacti(cprac, QStringLiteral("PRAC")))
        return;
    // Must run after the load and before readRdp1, which reads the table by its name.
    generuj_rdp1(prac, rok);
    const std::vector<Rdp1Row> rows = readRdp1(s);

    IncomeInput in;
    in.qcislo = cprac;
    in.qrok = rok;
    in.cdatz = prac.cdatz;
    in.cpom = prac.cpom.toInt();
    in.prisp_15 = prac.prisp_15.toInt();
    in.dat_15 = prac.dat_15;
    IncomeResult result = spocitejPotvrzeni(in, rows);
    for (const QString& m : result.messages)
        app.vq->info(m);

    int currentYear = 0;
    // DOBDZ is a period, so 202503 / 100 gives 2025. Without DOD the year stays 0 and the children
    // are looked up in DETI_R.
    if (WorkArea* dod = s.area(QStringLiteral("DOD")))
        currentYear = num(*dod, "DOBDZ").toInt() / 100;
    const std::vector<ChildInput> children = detiZaRok(s, cprac, rok, currentYear);
    vytvorDetip(s, detiPotvrzeni(children, rok));
    // For 2018 the order and card months are left empty in DETIP, hence the request to fill them
    // in by hand.
    if (rok == 2018 && !children.empty())
        app.vq->info(QStringLiteral("POZOR!\nDOPLŇTE SI OBDOBÍ uplatňovaných daňových zvýhodnění\n"
                                    "na jednotlivé děti ručně. (oddíl 16.)\nTyto informace nelze dohledat."));

    // Set before the dialog opens, so that the dialog can find this session.
    app.shared_datasession = s.id();
    // The dialog changes the figures in place through a reference to a local object, so the runner
    // must not keep it after returning. An empty runner is skipped.
    if (openDialog)
        openDialog(result.figures);
}

// Does nothing for a year without a layout or when DETIP is not open.
void tiskPotvrzeniDp(AppState& app, DataSession& s, const IncomeFigures& figures)
{
    const QString layout = incomeLayout(figures.qrok);
    WorkArea* d = s.area(kDetip);
    if (layout.isEmpty() || !d)
        return;
    const int selected = s.currentSlot();
    s.select(kDetip);
    d->goTop();
    int count = 0;
    for (; !d->eof(); d->skip())
        ++count;
    // Counts the rows already there, blank ones included: two children in 2014 leave three rows
    // and two are added to make five. A second print adds none, and a longer table is not
    // shortened.
    for (; count < detipRadky(figures.qrok); ++count)
        d->appendBlank();
    // Counting and padding leave the table at its end, so it goes back to the first row for the
    // layout.
    d->goTop();
    app.vq->wait(QString());
    // The print gets its own copy of the figures as they are now.
    auto vars = std::make_shared<expr::Variables>(figures.variables());
    print::tiskw(app, layout, {vars, nullptr});
    s.select(selected);
}

}  // namespace dufo::certificates
