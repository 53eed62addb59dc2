/*
 * Edits one notice record in place: the constructor builds a header, two tabs and a button bar,
 * and binds their boxes to zaznam_ through c_. Init then locks the action buttons that do not
 * apply and calls zobraz, which derives the enabled states from the action code and refreshes the
 * boxes from the record. A click on an action button stores its code in the record and runs zobraz
 * again. Code that changes the record directly has to call c_.show() afterwards, or the boxes keep
 * showing the old values. Saving and leaving are handed to saveNotice and quitNotice, both of
 * which receive dotaz.
 */
#include "cssz/ui/fmcssz1p.h"

#include "cssz/batch/notice_print.h"
#include "cssz/cssz.h"
#include "cssz/ui/notice_form.h"
#include "forms/ui/escape.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/ui/controls/vq_pageframe.h"
#include "vq_class/vq_proc.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::cssz {

namespace {

// Returns the widget it was given, so a tooltip can be added inside the expression that creates
// the control.
QWidget* tipped(QWidget* w, const QString& tip)
{
    w->setToolTip(tip);
    return w;
}

}  // namespace

// The record is kept by reference, so it has to outlive the dialog. The constructor only builds
// and connects; the states that depend on the action are set later, when Init calls zobraz.
fmcssz1p::fmcssz1p(AppState& app, onz::cssz& zaznam, QWidget* parent) : frmmodal(app, parent), zaznam_(zaznam)
{
    setWindowTitle(QStringLiteral("Přihláška / odhláška k nemocenskému pojištění"));
    forms::onEscape(*this, [this] { konecBezUlozeni(); });
    rec::CSSZP& z = zaznam_;
    auto* root = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    auto cap = [this](const QString& t) { return headCaption(t, this); };
    nameRow(head, c_, this, z);

    // the action as five push buttons bound to `act`
    akce_ = new QButtonGroup(this);
    auto* actions = new QHBoxLayout;
    // The number becomes the button's id in akce_ and is the value stored in act, so it has to
    // agree with the codes tested in zobraz and Init. A click on "Změna", for example, stores 3,
    // and zobraz then opens the FRO date.
    const std::pair<int, const char*> buttons[] = {{1, "Přihláška"}, {2, "Odhláška"}, {3, "Změna"}, {4, "Hrom.sběr"}, {5, "Oprava"}};
    for (const auto& [code, text] : buttons) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setCheckable(true);
        // In a QDialog push buttons are auto-default, and Enter pressed in a field could then
        // click one of them and change the action.
        b->setAutoDefault(false);
        akce_->addButton(b, code);
        actions->addWidget(b);
    }
    actions->addStretch(1);
    // idClicked comes from a click and not from setChecked, so the setChecked call in zobraz does
    // not lead back into this handler.
    connect(akce_, &QButtonGroup::idClicked, this, [this](int code) {
        zaznam_.act = Decimal(code);
        zobraz();
    });
    head->addLayout(actions, 1, 0, 1, 6);
    head->addWidget(cap(QStringLiteral("Oprava/změna k:")), 2, 0);
    head->addWidget(c_.date(this, z, F::fro), 2, 1);
    head->addWidget(cap(QStringLiteral("RČ:")), 2, 2);
    QLineEdit* rc = c_.text(this, z, F::cl_bno);
    // Ten digit positions; the mask refuses any other character while typing.
    rc->setInputMask(QStringLiteral("9999999999;"));
    head->addWidget(rc, 2, 3);
    head->setColumnStretch(1, 1);
    head->setColumnStretch(3, 1);
    root->addLayout(head);

    pages_ = new vq_pageframe(this);
    root->addWidget(pages_, 1);

    // Základní údaje
    auto* w = new QWidget(pages_);
    pages_->addTab(w, QStringLiteral("Základní údaje"));
    NoticePage p(w);
    p.heading(QStringLiteral("2. Adresa trvalého pobytu a doplňující identifikační údaje pojištěnce"));
    // addressRows returns the boxes it made, and they join step2_ so that zobraz can close them
    // for action 2. A nullptr leaves a field out of the block; here it is the fifth one, where the
    // later layouts pass cla_pos.
    step2_ << addressRows(c_, p, z, {F::cla_str, F::cla_num, F::cla_cit, F::cla_pnu, nullptr, &F::cla_cnt});
    QGridLayout* g = p.grid();
    QWidget* mal = tipped(narrow(c_.text(w, z, F::cls_mal, true), 40), QStringLiteral("M=muž, Ž=žena"));
    p.add(g, QStringLiteral("Pohlaví:"), mal);
    QWidget* nam = c_.text(w, z, F::clb_nam);
    p.add(g, QStringLiteral("Rodné příjmení:"), nam);
    p.newRow(g);
    QWidget* sta = tipped(narrow(c_.number(w, z, F::cls_sta, QStringLiteral("9")), 40),
                          QStringLiteral("1=svob., 2=ženatý/vd., 4=rozved.,  5=ovdov."));
    p.add(g, QStringLiteral("Rod.stav:"), sta);
    QWidget* cit = c_.text(w, z, F::clb_cit);
    p.add(g, QStringLiteral("Místo narození:"), cit);
    p.newRow(g);
    QWidget* chl = tipped(narrow(c_.number(w, z, F::cls_chl, QStringLiteral("99")), 40), QStringLiteral("Počet vychovaných dětí (u žen)"));
    p.add(g, QStringLiteral("Poč.dětí:"), chl);
    QWidget* cnt = tipped(narrow(c_.text(w, z, F::cls_cnt, true), 40), QStringLiteral("CZ=Česká republika"));
    p.add(g, QStringLiteral("Státní občanství"), cnt);
    g->setColumnStretch(3, 1);
    g = p.grid();
    g->addWidget(new QLabel(QStringLiteral("Všechna další příjmení předcházející současnému (kromě rodného):"), w), 0, 0);
    QWidget* ona = c_.text(w, z, F::cln_ona);
    g->addWidget(ona, 1, 0);
    // Membership in step2_ is what closes a box for action 2. A new box that must not be edited on
    // a deregistration has to be appended as well, or it stays open.
    step2_ << mal << sta << cit << chl << cnt << ona;

    p.heading(QStringLiteral("4. Identifikace zaměstnavatele a informace o zaměstnání (ost.údaje z Informací o firmě)"));
    g = p.grid();
    p.add(g, QStringLiteral("Dr.činnosti:"),
          tipped(narrow(c_.text(w, z, F::jb_rel, true), 40),
                 QStringLiteral("0=první PP, 1=druhý PP,...3=DPČ,...5=neprav.výpomoc, 7=společník, ...")));
    QWidget* per = tipped(narrow(c_.text(w, z, F::jb_per, true), 40), QStringLiteral("CZ=Česká republika"));
    p.add(g, QStringLiteral("Místo výkonu (stát):"), per);
    p.newRow(g);
    QWidget* ear = narrow(c_.number(w, z, F::jb_ear, QStringLiteral("9999999")), 90);
    p.add(g, QStringLiteral("Předp.hr.měs.příjem:"), ear);
    auto* uvazek = new QHBoxLayout;
    QWidget* day = narrow(c_.number(w, z, F::jb_day, QStringLiteral("9.99")), 50);
    QWidget* tim = narrow(c_.number(w, z, F::jb_tim, QStringLiteral("99.99")), 60);
    uvazek->addWidget(day);
    uvazek->addWidget(tim);
    uvazek->addStretch(1);
    // p.add takes one widget for a caption, so the days and hours boxes share a wrapper. Its
    // layout has zero margins to keep them in line with the neighbouring boxes.
    auto* uv = new QWidget(w);
    uvazek->setContentsMargins(0, 0, 0, 0);
    uv->setLayout(uvazek);
    p.add(g, QStringLiteral("Úvazek dní/hod.týdně:"), uv);
    p.newRow(g);
    QWidget* jfro = c_.date(w, z, F::jb_fro);
    p.add(g, QStringLiteral("Datum vstupu:"), jfro);
    p.add(g, QStringLiteral("Datum ukončení:"), c_.date(w, z, F::jb_to));
    g->setColumnStretch(3, 1);
    // The end date is left out of step2_ on purpose of its rule, which runs the other way: zobraz
    // opens it for action 2.
    step2_ << per << ear << day << tim << jfro;

    p.heading(QStringLiteral("5. Informace o důchodu"));
    g = p.grid();
    QWidget* typ = tipped(narrow(c_.text(w, z, F::ps_typ, true), 40),
                          QStringLiteral("0=NE, 1=starob., 2=pln.inval., A=cizí starob., B=cizí pln.inval."));
    p.add(g, QStringLiteral("Druh:"), typ);
    vq_datum* tak = c_.date(w, z, F::ps_tak);
    p.add(g, QStringLiteral("Pobírán od:"), tak);
    g->setColumnStretch(4, 1);
    step2_ << typ;
    // Type "0" means no pension, so the start date closes as soon as the type box is left. A blank
    // type is not "0" and leaves the date open. zobraz repeats this test together with the action.
    c_.onLeave(typ, [this, tak] { tak->setEnabled(zaznam_.ps_typ.trimmed() != QStringLiteral("0")); });
    p.stretch();

    // Ostatní údaje
    ostatni_ = new QWidget(pages_);
    pages_->addTab(ostatni_, QStringLiteral("Ostatní údaje (kapitoly 3. a 6.)"));
    NoticePage o(ostatni_);
    o.heading(QStringLiteral("3. Adresa pobytu v ČR, je-li trvalý pobyt mimo ČR"));
    // The returned boxes are not collected here, because zobraz finds the edits of this tab by
    // searching ostatni_.
    addressRows(c_, o, z, {F::clf_str, F::clf_num, F::clf_cit, F::clf_pnu, nullptr, nullptr});
    o.heading(QStringLiteral("6. Informace posledního cizozemského nositele pojištění"));
    addressRows(c_, o, z, {F::fr_str, F::fr_num, F::fr_cit, F::fr_pnu, nullptr, &F::fr_cnt});
    g = o.grid();
    o.add(g, QStringLiteral("Název:"), c_.text(ostatni_, z, F::fr_nam));
    o.newRow(g);
    o.add(g, QStringLiteral("Cizozemské číslo pojištění:"), c_.text(ostatni_, z, F::fr_id));
    g->setColumnStretch(1, 1);
    o.stretch();

    auto* bar = new QHBoxLayout;
    auto make = [this](const QString& text, const QString& tip, bool inTab) { return noticeButton(text, tip, this, inTab); };
    QPushButton* ulozit = make(QStringLiteral("Uložit"), QStringLiteral("Uložit změny"), true);
    QPushButton* konec = make(QStringLiteral("Konec"), QStringLiteral("Konec bez uložení"), true);
    tisk_ = make(QStringLiteral("Tisk"), QStringLiteral("Vytisknout tiskopis hlášení"), false);
    QPushButton* aktualizovat = make(QStringLiteral("Aktualizovat"), QStringLiteral("Aktualizovat údaje podle nastavení kmenových dat"), false);
    bar->addWidget(tisk_);
    bar->addWidget(aktualizovat);
    bar->addStretch(1);
    bar->addWidget(ulozit);
    bar->addWidget(konec);
    root->addLayout(bar);
    connect(ulozit, &QPushButton::clicked, this, &fmcssz1p::uloz);
    connect(konec, &QPushButton::clicked, this, &fmcssz1p::konecBezUlozeni);
    connect(tisk_, &QPushButton::clicked, this, [this] {
        // Dropping the focus makes the current box handle its leave event before printing, so that
        // an edit still in progress is not missed when the button itself takes no focus.
        if (QWidget* f = focusWidget())
            f->clearFocus();
        tiskNotice(this->app(), session(), zaznam_);
    });
    connect(aktualizovat, &QPushButton::clicked, this, [this] {
        // A refusal leaves the record untouched. After consent napln changes the record behind the
        // boxes, which is why c_.show() has to follow.
        if (!this->app().vq->question(QStringLiteral("Aktualizovat záznam podle současného zadání pracovníka ?"), this->app().msgcap))
            return;
        zaznam_.napln(zaznam_.prac.toInt());
        c_.show();
    });
}

QPushButton* fmcssz1p::akce(int code) const
{
    // Gives null for a code that has no button, since QButtonGroup::button returns null for an
    // unknown id and the cast passes null through.
    return qobject_cast<QPushButton*>(akce_->button(code));
}

QWidget* fmcssz1p::control(const char* field) const
{
    // Looks a box up by its object name, such as "FRO" or "JB_TO", and gives null when there is
    // none. zobraz uses the result directly, so the names it asks for must stay on the form.
    return findChild<QWidget*>(QString::fromLatin1(field));
}

// Sets every state outright from the record and not from the previous state, so it can be run
// again after any change of action or pension type.
void fmcssz1p::zobraz()
{
    const int a = zaznam_.act.toInt();
    // A code without a button, for example 0 in a new record, checks nothing.
    if (QAbstractButton* b = akce_->button(a))
        b->setChecked(true);
    control("FRO")->setEnabled(a == 3 || a == 5);
    for (QWidget* w : step2_)
        w->setEnabled(a != 2);
    control("JB_TO")->setEnabled(a == 2 || a == 3 || a == 5);
    // With action 3 and type "1" the date is open, with action 3 and type "0" it is closed, and
    // with action 2 it is closed whatever the type.
    control("PS_TAK")->setEnabled(a != 2 && zaznam_.ps_typ.trimmed() != QStringLiteral("0"));
    // findChildren searches the whole tree below the tab, so boxes nested in inner widgets are
    // reached too.
    for (QLineEdit* e : ostatni_->findChildren<QLineEdit*>())
        e->setEnabled(a != 2);
    c_.show();
}

void fmcssz1p::uloz()
{
    // The later notice dialog saves through the same function, so a change to saveNotice affects
    // both.
    saveNotice(*this, app(), zaznam_, dotaz);
}

// Reached both from the "Konec" button and from Escape.
void fmcssz1p::konecBezUlozeni()
{
    quitNotice(*this, app(), dotaz);
}

bool fmcssz1p::Init(const QList<Value>&)
{
    // a bulk-collection notice keeps its action and is not printed; no other becomes one
    if (zaznam_.act.toInt() == 4) {
        for (QAbstractButton* b : akce_->buttons())
            b->setEnabled(false);
        tisk_->setEnabled(false);
    } else {
        akce_->button(4)->setEnabled(false);
    }
    fitDates(*this);
    // For a bulk-collection notice this still marks button 4, because setChecked also works on a
    // disabled button.
    zobraz();
    // Taken after fitDates and zobraz, so that the minimum is computed from the boxes as they have
    // been adjusted.
    setMinimumSize(sizeHint());
    return true;
}

}  // namespace dufo::cssz
