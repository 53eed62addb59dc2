#include "sickness/ui/fmnem09.h"

#include "forms/ui/escape.h"
#include "forms/ui/screen_stage.h"
#include "sickness/ui/declarations.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/dod.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::sickness {

using F = rec::NEMDATA::F;

namespace {

const QColor kSicknessPanel(224, 255, 255);
const QColor kOtherPanel(212, 212, 212);

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QFrame* makePanel(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::StyledPanel);
    f->setAutoFillBackground(true);
    return f;
}

QPushButton* button(const QString& text, QWidget* parent)
{
    auto* b = new vq_commandbutton(text, parent);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

// A strip of controls in one cell of a grid layout.
QWidget* strip(QWidget* parent, std::initializer_list<QWidget*> items, bool stretch = true)
{
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* i : items) {
        i->setParent(w);
        l->addWidget(i);
    }
    if (stretch)
        l->addStretch(1);
    return w;
}

}  // namespace

fmnem09::fmnem09(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(QStringLiteral("Nemocenská dávka - složka mzdy"));
    build();
    forms::escapeClicks(*this, *konec_);
}

fmnem09::~fmnem09() = default;

void fmnem09::build()
{
    auto* l = new QVBoxLayout(this);
    l->addWidget(buildTop(this));
    l->addWidget(buildCompensation(this));
    l->addWidget(buildButtons(this));
}

QWidget* fmnem09::buildTop(QWidget* parent)
{
    QFrame* p = panels_[0] = makePanel(parent);
    auto* g = new QGridLayout(p);
    RecordControls& c = controls_;

    dprac_ = c.number(p, item_, F::dprac, QStringLiteral("9999999999"));
    djmp_ = c.text(p, item_, F::djmp);
    c.setReadOnly(djmp_, true);
    djmp_->setMinimumWidth(djmp_->fontMetrics().horizontalAdvance(QString(22, QLatin1Char('M'))));
    dobd_ = c.number(p, item_, F::dobd, QStringLiteral("9999/99"));
    c.setReadOnly(dobd_, true);
    g->addWidget(caption(QStringLiteral("Pracovník:"), p), 0, 0);
    g->addWidget(strip(p, {dprac_, djmp_}), 0, 1, 1, 3);
    g->addWidget(caption(QStringLiteral("Období:"), p), 0, 4);
    g->addWidget(dobd_, 0, 5);

    dslm_ = c.codes(p, item_, F::dslm, slozky().names, slozky().codes);
    ukon_ = c.check(p, item_, F::ukon, QStringLiteral("Ukončena"));
    g->addWidget(caption(QStringLiteral("Složka mzdy:"), p), 1, 0);
    g->addWidget(strip(p, {dslm_}), 1, 1, 1, 3);
    g->addWidget(ukon_, 1, 5);

    datod_ = c.date(p, item_, F::datod);
    datdo_ = c.date(p, item_, F::datdo);
    g->addWidget(caption(QStringLiteral("Datum od:"), p), 2, 0);
    g->addWidget(strip(p, {datod_, caption(QStringLiteral("do:"), p), datdo_}), 2, 1, 1, 3);

    dcislo_ = c.text(p, item_, F::dcislo, true);
    g->addWidget(caption(QStringLiteral("Číslo dokladu:"), p), 3, 0);
    g->addWidget(strip(p, {dcislo_, new QLabel(QStringLiteral("(elekt. neschopenky zdávat bez pomlčky)"), p)}),
                 3, 1, 1, 5);

    pozn_cssz_ = c.text(p, item_, F::pozn_cssz);
    g->addWidget(caption(QStringLiteral("Pozn-ČSSZ:"), p), 4, 0);
    g->addWidget(pozn_cssz_, 4, 1, 1, 5);

    notifikace_ = c.text(p, item_, F::notifikace);
    poznamka_ = c.text(p, item_, F::poznamka);
    c.setReadOnly(notifikace_, true);
    c.setReadOnly(poznamka_, true);
    g->addWidget(caption(QStringLiteral("Informace:"), p), 5, 0);
    g->addWidget(notifikace_, 5, 1, 1, 2);
    g->addWidget(poznamka_, 5, 3, 1, 3);

    pr_uraz_ = c.check(p, item_, F::pr_uraz, QStringLiteral("Pracovní úraz"));
    pr_uraz_jo_ = c.check(p, item_, F::pr_uraz_jo, QStringLiteral("Úraz jiná osoba"));
    pr_uraz_al_ = c.check(p, item_, F::pr_uraz_al, QStringLiteral("Alkohol,omamné látky"));
    karantena_ = c.check(p, item_, F::karantena, QStringLiteral("Karanténa"));
    g->addWidget(strip(p, {pr_uraz_, pr_uraz_jo_, pr_uraz_al_, karantena_}), 6, 1, 1, 5);
    g->setColumnStretch(3, 1);
    return p;
}

QWidget* fmnem09::buildCompensation(QWidget* parent)
{
    QFrame* p = panels_[1] = makePanel(parent);
    auto* outer = new QHBoxLayout(p);
    RecordControls& c = controls_;

    auto* left = new QWidget(p);
    auto* g = new QGridLayout(left);
    g->setContentsMargins(0, 0, 0, 0);
    dpokrac_ = c.check(left, item_, F::dpokrac, QStringLiteral("Pokračování v nemoci po kalend. dnech:"));
    dpokrac_->setLayoutDirection(Qt::RightToLeft);
    dpokrd_ = c.number(left, item_, F::dpokrd, QStringLiteral("999"));
    dpokrpd_ = c.number(left, item_, F::dpokrpd, QStringLiteral("999"));
    g->addWidget(dpokrac_, 0, 0, Qt::AlignRight);
    g->addWidget(strip(left, {dpokrd_, new QLabel(QStringLiteral("uplatněné prac. dny náhrady:"), left), dpokrpd_}),
                 0, 1);

    dhodp_ = c.number(left, item_, F::dhodp, QStringLiteral("99.99"));
    g->addWidget(caption(QStringLiteral("1. den odpracováno hodin:"), left), 1, 0);
    g->addWidget(strip(left, {dhodp_}), 1, 1);

    dzaplat_ = c.check(left, item_, F::dzaplat, QStringLiteral("Zaplatit v tomto měsíci:"));
    dzaplat_->setLayoutDirection(Qt::RightToLeft);
    datzod_ = c.date(left, item_, F::datzod);
    datzdo_ = c.date(left, item_, F::datzdo);
    g->addWidget(dzaplat_, 2, 0, Qt::AlignRight);
    g->addWidget(strip(left, {datzod_, new QLabel(QStringLiteral("-"), left), datzdo_}), 2, 1);

    datzapl_ = c.date(left, item_, F::datzapl);
    g->addWidget(caption(QStringLiteral("Zaplaceno již do:"), left), 3, 0);
    g->addWidget(strip(left, {datzapl_}), 3, 1);

    g->addWidget(new QLabel(QStringLiteral("Plán pracovní doby:"), left), 4, 0, 1, 2);
    grid_ = new vq_grid(app().vq.get(), left);
    grid_->setMinimumSize(470, 200);
    g->addWidget(grid_, 5, 0, 1, 2);
    g->setRowStretch(5, 1);
    outer->addWidget(left, 1);

    auto* right = new QWidget(p);
    auto* r = new QGridLayout(right);
    r->setContentsMargins(0, 0, 0, 0);
    hod_celkem_ = c.number(right, item_, F::hod_celkem, QStringLiteral("999.99"));
    dprum_ = c.number(right, item_, F::dprum, QStringLiteral("999999.999"));
    dprum_red_ = c.number(right, item_, F::dprum_red, QStringLiteral("99 999.999"));
    dcastkav_ = c.number(right, item_, F::dcastkav, QStringLiteral("99 999.99"));
    rucne_ = c.check(right, item_, F::rucne, QStringLiteral("Opraveno ručně:"));
    rucne_->setLayoutDirection(Qt::RightToLeft);
    dcastka_ = c.number(right, item_, F::dcastka, QStringLiteral("99 999.99"));
    for (vq_tbox* b : {hod_celkem_, dprum_, dprum_red_, dcastkav_})
        c.setReadOnly(b, true);
    int row = 0;
    const auto add = [&](const QString& text, QWidget* w) {
        r->addWidget(caption(text, right), row, 0);
        r->addWidget(w, row++, 1);
    };
    add(QStringLiteral("Počet proplacených hodin:"), hod_celkem_);
    add(QStringLiteral("Hodinový průměr:"), dprum_);
    add(QStringLiteral("Redukovaný průměr:"), dprum_red_);
    add(QStringLiteral("Částka náhrady:"), dcastkav_);
    r->addWidget(rucne_, row++, 0, 1, 2, Qt::AlignRight);
    auto* nahrada = caption(QStringLiteral("NÁHRADA MZDY:"), right);
    QFont bold = nahrada->font();
    bold.setBold(true);
    nahrada->setFont(bold);
    r->addWidget(nahrada, row, 0);
    r->addWidget(dcastka_, row++, 1);
    r->setRowMinimumHeight(row++, 12);

    priloha_ = c.check(right, item_, F::pril_ano, QStringLiteral("Příloha"));
    hlaseni_ = c.check(right, item_, F::hla_ano, QStringLiteral("Hlášení"));
    izol_ = c.check(right, item_, F::izolacka, QStringLiteral("Komp. bonus - IZOLAČKA"));
    for (QCheckBox* b : {priloha_, hlaseni_, izol_}) {
        b->setEnabled(false);
        b->setFocusPolicy(Qt::NoFocus);
    }
    dcastka_iz_ = c.number(right, item_, F::dcastka_iz, QStringLiteral("99 999.99"));
    vypocet_iz_ = button(QStringLiteral("Výpočet"), right);
    r->addWidget(strip(right, {priloha_, hlaseni_}), row++, 0, 1, 2);
    r->addWidget(izol_, row++, 0, 1, 2);
    r->addWidget(strip(right, {dcastka_iz_, vypocet_iz_}), row++, 0, 1, 2, Qt::AlignRight);
    r->setRowStretch(row, 1);
    outer->addWidget(right);
    return p;
}

QWidget* fmnem09::buildButtons(QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    zadost_ = button(QStringLiteral("Tisk žádosti o dávku"), w);
    ukonceni_ = button(QStringLiteral("Hlášení  při ukončení PN"), w);
    zmena_ = button(QStringLiteral("Změna způsobu výplaty DPN"), w);
    ulozit_ = button(QStringLiteral("Uložit"), w);
    konec_ = button(QStringLiteral("Storno"), w);
    for (QPushButton* b : {zadost_, ukonceni_, zmena_})
        l->addWidget(b);
    l->addStretch(1);
    l->addWidget(new QLabel(QStringLiteral("Ctrl + Enter"), w));
    l->addWidget(ulozit_);
    l->addSpacing(12);
    l->addWidget(new QLabel(QStringLiteral("Esc"), w));
    l->addWidget(konec_);
    connect(konec_, &QPushButton::clicked, this, &fmnem09::reject);
    return w;
}

void fmnem09::colourPanels(bool sickness)
{
    for (QFrame* f : panels_) {
        QPalette pal = f->palette();
        pal.setColor(QPalette::Window, sickness ? kSicknessPanel : kOtherPanel);
        f->setPalette(pal);
    }
}

int fmnem09::dobdz()
{
    WorkArea* dod = session().area(QStringLiteral("DOD"));
    return dod ? int(dod->value(rec::DOD::F::dobdz).value_or(Value()).number().toInt64()) : 0;
}

bool fmnem09::Init(const QList<Value>& params)
{
    novyX_ = !params.isEmpty() && params.at(0).logical();
    pracX_ = params.size() > 1 ? params.at(1).number().toInt64() : 0;
    pcsszX_ = params.size() > 2 && params.at(2).logical();
    druh_ = params.size() > 3 ? params.at(3).text() : QString();
    if (WorkArea* nem = session().area(QStringLiteral("NEMDATA")); nem && !novyX_)
        rec::read(item_, *nem);
    controls_.show();
    nastav();
    return true;
}

void fmnem09::nastav()
{
    const Editable e = editable(item_, dobdz());
    dprac_->setEnabled(e.dprac);
    dslm_->setEnabled(e.dslm);
    datod_->setEnabled(e.datod);
    datdo_->setEnabled(e.datdo);
    dcislo_->setEnabled(e.dcislo);
    ukon_->setEnabled(e.ukon);
    ulozit_->setEnabled(e.ulozit);
    for (QWidget* w : {static_cast<QWidget*>(pr_uraz_), static_cast<QWidget*>(pr_uraz_jo_),
                       static_cast<QWidget*>(pr_uraz_al_)})
        w->setEnabled(e.pr_uraz);
    karantena_->setEnabled(e.karantena);
    dpokrac_->setEnabled(e.dpokrac);
    dpokrd_->setEnabled(e.dpokrd);
    dpokrpd_->setEnabled(e.dpokrd);
    dhodp_->setEnabled(e.dhodp);
    dzaplat_->setEnabled(e.dzaplat);
    datzod_->setEnabled(e.datzod);
    datzdo_->setEnabled(e.datzod);
    datzapl_->setEnabled(e.datzapl);
    rucne_->setEnabled(e.rucne);
    dcastka_->setEnabled(e.dcastka);
    dcastka_iz_->setEnabled(e.dcastka_iz);
    vypocet_iz_->setEnabled(e.vypocet_iz);
    colourPanels(item_.dslm.toInt64() == kSickness);
}

void fmnem09::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ControlModifier)) {
        if (ulozit_->isEnabled())
            ulozit_->click();
        return;
    }
    if (enter) {
        focusNextChild();
        return;
    }
    frmmodal::keyPressEvent(event);
}

qint64 runFmnem09(AppState& app, DataSession& session, const Nem09Call& call)
{
    app.shared_datasession = session.id();
    fmnem09 form(app);
    form.run({Value(call.novy), Value(Decimal(call.prac)), Value(call.fromImport), Value(call.druh)});
    return form.recnX();
}

namespace {

// The item of the demo company's current period that is first in NEMDATA, in the form.
QWidget* itemScreen(forms::ScreenStage& s)
{
    if (!s.openCompany())
        return nullptr;
    AppState& app = s.app();
    for (const char* t : {"DOD", "PRAC", "PRAC_CSSZ", "SLM", "NEMDATA", "NEM_PRIL", "TRVDATA", "ROKDATA"})
        if (!openTable(app, QString::fromLatin1(t)))
            return nullptr;
    WorkArea* nem = app.vq->session().area(QStringLiteral("NEMDATA"));
    for (nem->goTop(); !nem->eof(); nem->skip(1))
        if (nem->value(F::dobd).value_or(Value()).number().toInt64() == app.obdobi.toInt()
            && nem->value(F::dslm).value_or(Value()).number().toInt64() == kSickness)
            break;
    forms::shareServiceSession(s);
    return forms::showPrepared(s.own(new fmnem09(app, &s.mainWindow())),
                               {Value(nem->eof()), Value(Decimal(0)), Value(false), Value(QString())});
}

}  // namespace

forms::WindowDeclaration fmnem09Window()
{
    return forms::pictures(QStringLiteral("fmnem09"), itemScreen);
}

}  // namespace dufo::sickness
