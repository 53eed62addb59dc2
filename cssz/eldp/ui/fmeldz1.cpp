/*
 * Takes a year and a range of employee numbers and hands them on in one of two ways. The overview
 * button builds a cursor in this window's session, prints it with layout r0eldz and closes it
 * again. The export button leaves the three values in the desktop's aParam, asks whether the bases
 * are to be refreshed, and opens FMELDP according to the answer. Both buttons read the boxes at
 * the moment of the click, so the window keeps no copy of the choice.
 */
#include "cssz/eldp/ui/fmeldz1.h"

#include "cssz/eldp/prehled_eldz.h"

#include "forms/frm_admin.h"
#include "forms/ui/desktop.h"
#include "forms/ui/escape.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/period_controls.h"
#include "vq_class/vq_proc.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace dufo::cssz {

fmeldz1::fmeldz1(forms::Desktop& desktop) : frmchild(desktop)
{
    setWindowTitle(QStringLiteral("ELDZ"));
    setHelpTopic(260);
    rok_ = new dufo::rok(this);
    const auto cislo = [this] {
        auto* b = new QSpinBox(this);
        b->setRange(0, 99999);
        b->setButtonSymbols(QAbstractSpinBox::NoButtons);
        b->setAlignment(Qt::AlignRight);
        // Measured for six digits although the range ends at five, so 99999 fits with some room to
        // spare.
        b->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("999999")) + 14);
        return b;
    };
    prac1_ = cislo();
    prac2_ = cislo();
    prehled_ = new vq_commandbutton(QStringLiteral("Přehled"), this);
    export_ = new vq_commandbutton(QStringLiteral("Export  / Tisk"), this);
    auto* konec = new vq_commandbutton(QStringLiteral("Konec"), this);
    forms::escapeClicks(*this, *konec);
    connect(prehled_, &QPushButton::clicked, this, &fmeldz1::prehled);
    connect(export_, &QPushButton::clicked, this, &fmeldz1::exportTisk);
    connect(konec, &QPushButton::clicked, this, [this] { close(); });

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Rok:"), this), 0, 0);
    g->addWidget(rok_, 0, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Pracovníci:"), this), 1, 0);
    auto* range = new QHBoxLayout;
    range->addWidget(prac1_);
    range->addWidget(new QLabel(QStringLiteral("-"), this));
    range->addWidget(prac2_);
    range->addStretch(1);
    g->addLayout(range, 1, 1);
    g->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(prehled_);
    buttons->addWidget(export_);
    buttons->addStretch(1);
    buttons->addWidget(konec);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(10, 10, 10, 10);
    box->addLayout(g);
    box->addStretch(1);
    box->addLayout(buttons);
    resize(380, 130);
}

QSpinBox* fmeldz1::rokBox() const { return rok_; }

bool fmeldz1::usefiles()
{
    // The first table that does not open ends the attempt: uklid runs and the later names are not
    // tried.
    for (const char* t : {"DOD", "PRAC", "ROKDATA"})
        if (!openTable(app(), QString::fromLatin1(t))) {
            uklid();
            return false;
        }
    session().area(QStringLiteral("PRAC"))->setOrder(QStringLiteral("CCIS"));
    return true;
}

bool fmeldz1::Init(const QList<Value>&)
{
    // The starting range 1 to 99999 reaches the top of the boxes; number 0 can be typed but is
    // left out at first.
    prac1_->setValue(1);
    prac2_->setValue(99999);
    rok_->setValue(app().obdobi.year());
    return true;
}

void fmeldz1::prehled()
{
    const int rok = rok_->value();
    WorkArea* pom4 = prehledEldz(session(), rok, prac1_->value(), prac2_->value());
    // Without a cursor there is nothing to print and no POM4 to close.
    if (!pom4)
        return;
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("qrok"), Value(rok));
    vars->set(QStringLiteral("prac1"), Value(prac1_->value()));
    vars->set(QStringLiteral("prac2"), Value(prac2_->value()));
    // tiskw gets the layout name and the variables but not the cursor, so the cursor is made the
    // current area first.
    session().select(pom4->slot());
    print::tiskw(app(), QStringLiteral("r0eldz"), {std::move(vars), nullptr});
    (void)app().vq->closeReported(session(), QStringLiteral("POM4"), QStringLiteral("FMELDZ1"));
}

void fmeldz1::exportTisk()
{
    const int rok = rok_->value();
    // A reference, so each assignment below changes the desktop's own list. It is filled before
    // the question; for 2010 and the full range it holds 2010, 1, 99999.
    QList<Value>& aParam = desktop().forms().aParam;
    aParam = {Value(rok), Value(prac1_->value()), Value(prac2_->value())};
    const ui::Answer a = app().vq->zprava({QStringLiteral("Aktualizovat vyměřovací základy podle mzdových listů ?"), app().msgcap,
                                           ui::Icon::Question, ui::Buttons::YesNoCancel, ui::Answer::Yes});
    // Yes adds a third argument true, No opens the same list without it, and any other answer
    // replaces the three values with a single false and opens nothing.
    if (a == ui::Answer::Yes)
        forms::frm_reg(desktop(), Value(QStringLiteral("FMELDP")), Value(rok), Value(true));
    else if (a == ui::Answer::No)
        forms::frm_reg(desktop(), Value(QStringLiteral("FMELDP")), Value(rok));
    else
        aParam = {Value(false)};
}

}  // namespace dufo::cssz
