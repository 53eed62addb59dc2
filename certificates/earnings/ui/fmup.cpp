/*
 * Builds the labour-office confirmation dialog and prints it, in two variants told apart by verze.
 * Init binds its controls to the caller's UpValues, so the dialog keeps no copy of them, and print
 * turns that same object into the variables of the layout. The variant affects the window title,
 * the object name, the wording of one reason and the layout; the controls and their order are the
 * same in both. The figures arrive already computed, and no calculation happens here.
 */
#include "certificates/earnings/ui/fmup.h"

#include "certificates/earnings/ui/dialog_parts.h"
#include "forms/ui/escape.h"
#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::certificates {

namespace {

// A hand-over value as a record field, for the bound controls.
rec::Field<UpValues, Decimal> field(Decimal UpValues::*member, const char* name, int width = 10, int decimals = 0)
{
    // The defaults describe a whole number, as the option groups and the monthly earnings use; the
    // hourly figures pass their own width and two decimals.
    return {member, name, nullptr, 0, 'N', width, decimals, 0};
}

// Only the wording differs between the variants. Both texts fill the second place in the list of
// reasons, so the positions of the other choices do not depend on verze.
QString reason2(int verze)
{
    return verze >= 2019 ? QStringLiteral("porušení  režimu dočasné práce nesch. zvlášť hrubým způsobem")
                         : QStringLiteral("porušení léčebného režimu zvlášť hrubým způsobem");
}

}  // namespace

// values is held by reference and has to outlive the dialog. verze is kept because Init and
// layoutName still need it later.
fmup::fmup(AppState& app, UpValues& values, int verze, QWidget* parent) : frmmodal(app, parent), values_(values), verze_(verze)
{
    setWindowTitle(verze >= 2019 ? QStringLiteral("Potvrzení pro Úřad práce - od 1.7.2019")
                                 : QStringLiteral("Potvrzení pro Úřad práce - 2012"));
    setObjectName(verze >= 2019 ? QStringLiteral("fmup_2019") : QStringLiteral("fmup_2012"));
}

// Uses the same threshold as the title and reason2; moving it in one place only would print a form
// that does not match the dialog.
QString fmup::layoutName() const { return verze_ >= 2019 ? QStringLiteral("potvrz_up19") : QStringLiteral("potvrz_up12"); }

bool fmup::Init(const QList<Value>&)
{
    RecordControls& c = controls_;
    UpValues& v = values_;
    auto* g = new QGridLayout;
    // Setting the stretch of column 3 widens the empty grid to four columns, and employeeBoxes
    // then spans all four. In the opposite order the employee row would be confined to the first
    // column.
    g->setColumnStretch(3, 1);
    person_ = employeeBoxes(this, g, 0, session());

    // the relation and the severance pay
    g->addWidget(new QLabel(QStringLiteral("Zaměstnán"), this), 1, 0, Qt::AlignTop);
    pomer_ = c.options(this, v, field(&UpValues::lnPomer, "LNPOMER"),
                       {QStringLiteral("pracovního poměru"), QStringLiteral("dohody o pracovní činnosti"),
                        QStringLiteral("dohody o provedení práce")});
    g->addWidget(pomer_, 1, 1, Qt::AlignTop);
    // A nested grid keeps the severance lines aligned with each other without adding columns to
    // the outer grid.
    auto* odst = new QGridLayout;
    odst->addWidget(new QLabel(QStringLiteral("Odstupné:"), this), 0, 0, Qt::AlignTop);
    odst->addWidget(c.options(this, v, field(&UpValues::lnOdstupne, "LNODSTUPNE"),
                              {QStringLiteral("nenáleží"), QStringLiteral("podle §67 odst.1 ZP"),
                               QStringLiteral("podle §67 odst. 2 ZP")}),
                    0, 1);
    odst->addWidget(new QLabel(QStringLiteral("Vyplaceno"), this), 1, 0, Qt::AlignTop);
    auto* vypl = new QHBoxLayout;
    vypl->addWidget(c.options(this, v, field(&UpValues::lnVyplaceno, "LNVYPLACEN"), {QStringLiteral("Bylo"), QStringLiteral("Nebylo")}));
    vypl->addWidget(new QLabel(QStringLiteral("ve výši"), this));
    QWidget* nasobek = c.number(this, v, field(&UpValues::lnNasobek, "LNNASOBEK", 3), QStringLiteral("99"));
    nasobek->setFixedWidth(40);
    vypl->addWidget(nasobek);
    vypl->addWidget(new QLabel(QStringLiteral("násobku prům.výdělku"), this));
    vypl->addStretch(1);
    odst->addLayout(vypl, 1, 1);
    odst->addWidget(new QLabel(QStringLiteral("na základě"), this), 2, 0, 1, 2);
    g->addLayout(odst, 1, 2, 1, 2);

    // the end of the employment
    auto* konec = new QHBoxLayout;
    konec->addWidget(new QLabel(QStringLiteral("Zaměstnání"), this));
    bylo_ = c.options(this, v, field(&UpValues::lnBylo, "LNBYLO"), {QStringLiteral("BYLO"), QStringLiteral("NEBYLO")});
    konec->addWidget(bylo_);
    konec->addWidget(new QLabel(QStringLiteral("skončeno z uvedených důvodů:"), this));
    konec->addStretch(1);
    g->addLayout(konec, 2, 0, 1, 4);
    // The order of the texts is part of the meaning: the last two are the cases that the label
    // below refers to when it asks for the employee's own reason.
    ukonc_ = c.options(this, v, field(&UpValues::lnUkonc, "LNUKONC"),
                       {QStringLiteral("zaměstnanec porušil povinnosti zvlášť hrubým způsobem"), reason2(verze_),
                        QStringLiteral("organizační důvody"), QStringLiteral("zdravotní důvody"),
                        QStringLiteral("zaměstnavatel porušil podstatnou povinnost"),
                        QStringLiteral("zaměstnanec ukončil zaměstnání sám z důvodu:"),
                        QStringLiteral("zaměstnanec ukončil zaměstnání dohodou z důvodu:")});
    g->addWidget(ukonc_, 3, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Důvod uvedený zaměstnancem (poslední dva případy):"), this), 4, 0, 1, 2);
    // Bound straight to the text in values_ and limited to 100 characters. The box does not depend
    // on which reason is chosen.
    g->addWidget(c.text(this, v.lcDuvod, 100), 4, 2, 1, 2);

    // the average earnings
    auto* prum = new QHBoxLayout;
    prum->addWidget(new QLabel(QStringLiteral("Průměrný výdělek - průměr:"), this));
    hprum_ = c.number(this, v, field(&UpValues::hprum, "HPRUM", 7, 2), QStringLiteral("99 999.99"));
    QWidget* hodd = c.number(this, v, field(&UpValues::qhodd, "QHODD", 5, 2), QStringLiteral("99.99"));
    // The line spells out how the gross figure is meant to arise: 200 an hour with 8 hours a day
    // reads 200 x 4.348 x 5 x 8 = 34784. It is a label only; changing a control here does not
    // recalculate the others.
    hruba_ = c.number(this, v, field(&UpValues::mes_hruba, "MES_HRUBA"), QStringLiteral("999 999"));
    cista_ = c.number(this, v, field(&UpValues::mes_cista, "MES_CISTA"), QStringLiteral("999 999"));
    // The average, the hours and the gross amount are locked, while the net amount stays open to
    // the clerk. The casts give the braced list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(hprum_), hodd, static_cast<QWidget*>(hruba_)})
        c.setReadOnly(w, true);
    hprum_->setFixedWidth(80);
    hodd->setFixedWidth(50);
    hruba_->setFixedWidth(70);
    cista_->setFixedWidth(70);
    prum->addWidget(hprum_);
    prum->addWidget(new QLabel(QStringLiteral("x 4.348 x 5 x"), this));
    prum->addWidget(hodd);
    prum->addWidget(new QLabel(QStringLiteral("-> hrubá:"), this));
    prum->addWidget(hruba_);
    prum->addWidget(new QLabel(QStringLiteral("-> čistá:"), this));
    prum->addWidget(cista_);
    prum->addStretch(1);
    g->addLayout(prum, 5, 0, 1, 4);

    // the periods of pension insurance
    g->addWidget(new QLabel(QStringLiteral("Důchodové pojištění:"), this), 6, 0, 1, 2);
    // Pointers to the dates inside values_, so that one loop can bind the from and to of each
    // period to the caller's data.
    std::array<std::pair<QDate*, QDate*>, 4> pairs{{{&v.ldD1_od, &v.ldD1_do}, {&v.ldD2_od, &v.ldD2_do},
                                                    {&v.ldD3_od, &v.ldD3_do}, {&v.ldD4_od, &v.ldD4_do}}};
    auto* dates = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        auto* pair = new QHBoxLayout;
        pair->addWidget(c.date(this, *pairs[size_t(i)].first));
        pair->addWidget(new QLabel(QStringLiteral("-"), this));
        pair->addWidget(c.date(this, *pairs[size_t(i)].second));
        // Two periods to a line: index 0 and 1 go to the first row, 2 and 3 to the second.
        dates->addLayout(pair, i / 2, i % 2);
    }
    // The empty third column takes the spare width and keeps the date boxes together on the left.
    dates->setColumnStretch(2, 1);
    g->addLayout(dates, 7, 0, 1, 4);

    tisk_ = new vq_commandbutton(QStringLiteral("Tisk"), this);
    auto* konecButton = new vq_commandbutton(QStringLiteral("Konec"), this);
    // Escape acts through the Konec button, so there is one way out, by reject.
    forms::escapeClicks(*this, *konecButton);
    connect(tisk_, &QPushButton::clicked, this, &fmup::print);
    connect(konecButton, &QPushButton::clicked, this, [this] { reject(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(tisk_);
    buttons->addWidget(konecButton);

    auto* box = new QVBoxLayout(this);
    box->addLayout(g);
    box->addStretch(1);
    box->addLayout(buttons);
    // Called once the last bound control has been created, so that none is left out.
    c.show();
    return true;
}

void fmup::print()
{
    // Without reuse, xTISK is closed and created again for each print, with one blank row and a
    // numeric field of width 10. If that fails, the layout is not run.
    if (!onePrintRow(session(), QStringLiteral("xTISK"), QStringLiteral("ZAKZANM"), 'N', 10, false))
        return;
    auto vars = values_.variables();
    // The object gets no extra properties, so names asked of it are answered from vars alone, the
    // same set the layout receives directly.
    print::tiskw(app(), layoutName(), {vars, std::make_shared<HandOverObject>(vars)});
}

}  // namespace dufo::certificates
