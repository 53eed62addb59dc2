// The pictures of the certificate dialogs of every year, on the demo's first employee with a
// year of sample months and two children.

#include "certificates/income/ui/fmpotvrz_dp.h"

#include "forms/ui/screen_stage.h"
#include "vq_class/ui/controls/vq_pageframe.h"
#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <map>
#include <memory>

namespace dufo::certificates {

namespace {

// Twelve alike month rows go through spocitejPotvrzeni, so the picture shows computed figures and
// not typed-in totals. dobd holds year and month in one number: 2013 and month 4 give 201304.
IncomeFigures sampleFigures(int year)
{
    std::vector<Rdp1Row> rows;
    for (int m = 1; m <= 12; ++m) {
        Rdp1Row r;
        r.dobd = year * 100 + m;
        r.czdan = m <= 9 ? 0 : 1;
        r.zaklad = Decimal(38500);
        r.s497 = r.s498 = r.s495 = r.s496 = r.zaklad;
        r.s500 = Decimal(9548);
        r.s510 = Decimal(3465);
        r.s550 = Decimal(2734);
        r.s560 = Decimal(1733);
        r.s571 = Decimal(2570);
        r.s590 = Decimal(3205);
        r.s596 = m <= 9 ? Decimal(0) : Decimal(0);
        rows.push_back(r);
    }
    IncomeInput in;
    in.qcislo = 1;
    in.qrok = year;
    in.prisp_15 = 4;
    return spocitejPotvrzeni(in, rows).figures;
}

// The two children differ in what the grid has to show: a has order 1 and b order 2 in all twelve
// entries, and b alone has ztpp, with ztppm true from index 6 on.
std::vector<ChildInput> sampleChildren()
{
    ChildInput a;
    a.djme = QStringLiteral("Nováková Eliška");
    a.drodc = QStringLiteral("155208/1234");
    a.dood = 201001;
    a.dodo = 203312;
    ChildInput b;
    b.djme = QStringLiteral("Novák Tomáš");
    b.drodc = QStringLiteral("180315/5678");
    b.dood = 201304;
    b.dodo = 203606;
    b.ztpp = true;
    for (size_t m = 0; m < 12; ++m) {
        a.por[m] = 1;
        b.por[m] = 2;
        b.ztppm[m] = m >= 6;
    }
    return {a, b};
}

QWidget* picture(forms::ScreenStage& s, int year, int page)
{
    if (!s.openCompany())
        return nullptr;
    forms::shareServiceSession(s);
    DataSession& session = s.app().vq->session();
    if (WorkArea* prac = session.area(QStringLiteral("PRAC")))
        prac->goTop();
    // DETIP has to be there before the dialog is shown, because Init binds the grid to that area
    // and sets up no columns without it.
    vytvorDetip(session, detiPotvrzeni(sampleChildren(), year));
    // The dialog keeps a reference to its figures and stays open after this function returns, so a
    // local would dangle. The map owns one set per year.
    static std::map<int, std::unique_ptr<IncomeFigures>> kept;
    auto& f = kept[year];
    f = std::make_unique<IncomeFigures>(sampleFigures(year));
    auto* dialog = s.own(new fmpotvrz_dp(s.app(), *f, &s.mainWindow()));
    QWidget* shown = forms::showPrepared(dialog);
    // page counts from 1 and the tabs from 0, so page 2 selects index 1. pages() is null until
    // Init has built the tabs.
    if (shown)
        dialog->pages()->setCurrentIndex(page - 1);
    return shown;
}

}  // namespace

forms::WindowDeclarations incomeWindows()
{
    forms::WindowDeclarations out;
    // The inner lambda takes year by value, as it may run after the loop variable below is gone.
    const auto add = [&out](const QString& code, int year) {
        out.push_back(forms::pictures(code, forms::pageScreens(code, 2, [year](forms::ScreenStage& s, int page) {
                                          return picture(s, year, page);
                                      })));
    };
    add(QStringLiteral("fmpotvrz_dp9"), 2013);  // the dialog of 2012 to 2014
    // year % 100 gives the ending of the code: 2015 becomes fmpotvrz_dp15.
    for (int year = 2015; year <= 2025; ++year)
        add(QStringLiteral("fmpotvrz_dp%1").arg(year % 100), year);
    return out;
}

}  // namespace dufo::certificates
