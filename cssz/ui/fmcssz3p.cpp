/*
 * Serves two layouts of the notice from one class: the constructor builds the header and chapters
 * 1 to 8 for both, and chapter 9 for Onz2022 alone. The boxes are bound to zaznam_ through c_, and
 * leaving certain boxes starts handlers that compute, copy or clear other fields of the record.
 * zobraz works out the enabled states from the action, the end date, the reason and the kind of
 * employment; step4 and step5 refine them and also clear fields that no longer apply, so a refresh
 * can change data. The chapter 9 widgets do not exist in the 2009 layout, so code that touches
 * them must first check the layout or the pointer.
 */
#include "cssz/ui/fmcssz3p.h"

#include "cssz/batch/notice_calc.h"
#include "cssz/batch/notice_print.h"
#include "cssz/cssz.h"
#include "cssz/ui/notice_form.h"
#include "forms/ui/escape.h"
#include "platform/table/engine/session.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/ui/controls/vq_pageframe.h"
#include "vq_class/vq_proc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::cssz {

namespace {

// The first end date that counts for chapter 9; endFromApril2022 includes the day itself.
const QDate kApril2022(2022, 4, 1);

}  // namespace

// The record is held by reference and has to outlive the dialog. prac may be null, in which case
// vyp_cisty leaves the amounts as they are.
fmcssz3p::fmcssz3p(AppState& app, onz::cssz& zaznam, PracTables* prac, QWidget* parent, Layout layout)
    : frmmodal(app, parent), zaznam_(zaznam), prac_(prac), layout_(layout)
{
    const bool v2022 = layout_ == Layout::Onz2022;
    setWindowTitle(v2022 ? QStringLiteral("Oznámení o nástupu do zaměstnání ONZ2022")
                         : QStringLiteral("Oznámení o nástupu do zaměstnání"));
    forms::onEscape(*this, [this] { konecBezUlozeni(); });
    rec::CSSZP& z = zaznam_;
    auto* root = new QVBoxLayout(this);

    // the header outside the pages
    auto* head = new QGridLayout;
    auto cap = [this](const QString& t) { return headCaption(t, this); };
    nameRow(head, c_, this, z);
    QStringList names = {QStringLiteral("1-Nástup"), QStringLiteral("2-Skončení"), QStringLiteral("3-Změna"),
                         QStringLiteral("5-Oprava"), QStringLiteral("6-Převod")};
    // names and codes run in parallel: the entry at a given position stores the code at the same
    // position, so both lists must be extended together. The sixth entry is code 9 in the 2022
    // layout but code 7 in the 2009 one, which is why positions must not be used as codes.
    QList<int> codes = {1, 2, 3, 5, 6};
    if (!v2022) {
        names << QStringLiteral("7-Skončení-přeruš.") << QStringLiteral("8-Návrat-přeruš.");
        codes << 7 << 8;
    }
    names << QStringLiteral("9-Vznik příslušnosti k č.p.") << QStringLiteral("10-Skončení příslušnosti k č.p.");
    codes << 9 << 10;
    akce_ = c_.codes(this, z, F::act, names, codes);
    head->addWidget(cap(QStringLiteral("Typ akce:")), 1, 0);
    head->addWidget(akce_, 1, 1);
    head->addWidget(cap(QStringLiteral("Oprava/změna k:")), 1, 2);
    head->addWidget(c_.date(this, z, F::fro), 1, 3);
    head->addWidget(cap(QStringLiteral("Datum vyplnění:")), 2, 0);
    head->addWidget(c_.date(this, z, F::dat), 2, 1);
    head->addWidget(cap(QStringLiteral("Počet přloh:")), 2, 2);
    head->addWidget(narrow(c_.number(this, z, F::poc_priloh, QStringLiteral("99")), 50), 2, 3);
    head->setColumnStretch(1, 1);
    head->setColumnStretch(3, 1);
    root->addLayout(head);
    // A new action takes effect when the list is left, not while it is being browsed. page9_ is
    // set by pageChapter9 alone, hence the test for the 2009 layout.
    c_.onLeave(akce_, [this] {
        zobraz();
        if (page9_)
            page9_->update();
    });

    pages_ = new vq_pageframe(this);
    root->addWidget(pages_, 1);
    // The order of these calls is the order of the tabs. The pages have to exist before Init runs
    // zobraz, which looks their boxes up by name.
    pageChapters123();
    pageChapters3456();
    pageChapters78();
    if (v2022)
        pageChapter9();

    auto* bar = new QHBoxLayout;
    ulozit_ = noticeButton(QStringLiteral("Uložit"), QStringLiteral("Uložit změny"), this);
    konec_ = noticeButton(QStringLiteral("Konec"), QStringLiteral("Konec bez uložení"), this);
    tisk_ = noticeButton(QStringLiteral("Tisk"), QStringLiteral("Vytisknout tiskopis hlášení"), this, false);
    aktualizovat_ = noticeButton(QStringLiteral("Aktualizovat"), QStringLiteral("Aktualizovat údaje podle nastavení kmenových dat"),
                           this, false);
    bar->addWidget(tisk_);
    bar->addWidget(aktualizovat_);
    bar->addStretch(1);
    bar->addWidget(ulozit_);
    bar->addWidget(konec_);
    root->addLayout(bar);
    connect(ulozit_, &QPushButton::clicked, this, &fmcssz3p::uloz);
    connect(konec_, &QPushButton::clicked, this, &fmcssz3p::konecBezUlozeni);
    connect(tisk_, &QPushButton::clicked, this, &fmcssz3p::tiskni);
    connect(aktualizovat_, &QPushButton::clicked, this, &fmcssz3p::aktualizuj);
}

void fmcssz3p::pageChapters123()
{
    rec::CSSZP& z = zaznam_;
    auto* w = new QWidget(pages_);
    pages_->addTab(w, QStringLiteral("Kapitoly 1, 2, 3"));
    NoticePage p(w);
    p.heading(QStringLiteral("1. Datum nástupu a skončení zaměstnání"));
    QGridLayout* g = p.grid();
    vq_datum* fro = c_.date(w, z, F::jb_fro);
    vq_datum* to = c_.date(w, z, F::jb_to);
    p.add(g, QStringLiteral("Datum nástupu:"), fro);
    p.add(g, QStringLiteral("Datum skončení:"), to);
    g->setColumnStretch(4, 1);
    if (layout_ == Layout::Onz2022) {
        // In the 2022 layout the first insurance period follows the employment dates: leaving the
        // start date overwrites un_penod01, and leaving the end date overwrites un_pendo01. The
        // period boxes sit on another tab and are refreshed by c_.show().
        c_.onLeave(fro, [this] {
            zaznam_.un_penod01 = zaznam_.jb_fro;
            c_.show();
        });
        c_.onLeave(to, [this] {
            zaznam_.un_pendo01 = zaznam_.jb_to;
            c_.show();
        });
    }
    p.heading(QStringLiteral("2. Základní informace pojištěnce"));
    g = p.grid();
    p.add(g, QStringLiteral("Dat.naroz.:"), c_.date(w, z, F::clb_dat));
    QWidget* rc = c_.text(w, z, F::cl_bno);
    rc->setObjectName(QStringLiteral("CL_BNO"));
    // The cast relies on c_.text returning a line edit. The mask accepts ten digits and refuses
    // other characters.
    static_cast<QLineEdit*>(rc)->setInputMask(QStringLiteral("9999999999;"));
    p.add(g, QStringLiteral("RČ:"), rc);
    g->setColumnStretch(4, 1);
    g = p.grid();
    auto* onaLabel = new QLabel(QStringLiteral("Všechna další příjmení předcházející současnému (kromě rodného):"), w);
    g->addWidget(onaLabel, 0, 0);
    QWidget* ona = c_.text(w, z, F::cln_ona);
    g->addWidget(ona, 1, 0);
    // The employment dates, the birth date and the RČ above are not added to step2_, so they stay
    // open on a deregistration.
    step2_ << ona;
    p.heading(QStringLiteral("3. Adresa trvalého pobytu a doplňující identifikační údaje pojištěnce"));
    step2_ << addressRows(c_, p, z, {F::cla_str, F::cla_num, F::cla_cit, F::cla_pnu, &F::cla_pos, &F::cla_cnt});
    p.heading(QStringLiteral("Kontaktní adresa:"));
    step2_ << addressRows(c_, p, z, {F::clc_str, F::clc_num, F::clc_cit, F::clc_pnu, &F::clc_pos, &F::clc_cnt});
    p.stretch();
}

void fmcssz3p::pageChapters3456()
{
    rec::CSSZP& z = zaznam_;
    auto* w = new QWidget(pages_);
    pages_->addTab(w, QStringLiteral("Kapitoly 3, 4, 5, 6"));
    NoticePage p(w);
    QGridLayout* g = p.grid();
    QWidget* mal = narrow(c_.text(w, z, F::cls_mal, true), 40);
    mal->setToolTip(QStringLiteral("M=muž, Ž=žena"));
    p.add(g, QStringLiteral("Pohlaví:"), mal);
    QWidget* cnt = narrow(c_.text(w, z, F::cls_cnt, true), 40);
    cnt->setToolTip(QStringLiteral("CZ=Česká republika"));
    p.add(g, QStringLiteral("Státní občanství:"), cnt);
    p.newRow(g);
    QWidget* nam = c_.text(w, z, F::clb_nam);
    p.add(g, QStringLiteral("Rodné příjmení:"), nam);
    QWidget* cit = c_.text(w, z, F::clb_cit);
    p.add(g, QStringLiteral("Místo narození:"), cit);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    step2_ << mal << cnt << nam << cit;
    p.heading(QStringLiteral("4. Adresa pobytu v ČR, je-li trvalý pobyt mimo ČR"));
    step2_ << addressRows(c_, p, z, {F::clf_str, F::clf_num, F::clf_cit, F::clf_pnu, &F::clf_pos, nullptr});
    p.heading(QStringLiteral("5. Identifikace zaměstnavatele a informace o zaměstnání"));
    g = p.grid();
    // Company data are displayed from the record but cannot be edited; with no focus policy, Tab
    // passes over them.
    for (auto [caption, value] : {std::pair{QStringLiteral("Název:"), &zaznam_.co_nam}, std::pair{QStringLiteral("IČ:"), &zaznam_.co_id}}) {
        vq_tbox* box = c_.text(w, *value, 100);
        c_.setReadOnly(box, true);
        box->setFocusPolicy(Qt::NoFocus);
        p.add(g, caption, box);
    }
    // This number is shown in a plain box outside c_ and is filled once, here. A zero is shown as
    // an empty box.
    auto* vs = new vq_tbox(w);
    vs->setReadOnly(true);
    vs->setFocusPolicy(Qt::NoFocus);
    vs->setObjectName(QStringLiteral("CO_VS"));
    vs->setText(zaznam_.co_vs.isZero() ? QString() : zaznam_.co_vs.toString());
    p.add(g, QStringLiteral("VS:"), vs);
    p.newRow(g);
    QWidget* rel = narrow(c_.text(w, z, F::jb_rel, true), 40);
    rel->setToolTip(QStringLiteral("1=prac.pom., 2=druhý prac.pom. u téže org., A-DPČ, R-jednatel, S-společník..."));
    p.add(g, QStringLiteral("Dr.činnosti:"), rel);
    QWidget* per = narrow(c_.text(w, z, F::jb_per, true), 40);
    per->setToolTip(QStringLiteral("CZ=Česká republika"));
    p.add(g, QStringLiteral("Místo výkonu (stát):"), per);
    QCheckBox* sme = c_.check(w, z, F::jb_sme, QStringLiteral("Zaměstnání malého rozsahu"));
    g->addWidget(sme, 1, 4, 1, 2);
    g->setColumnStretch(1, 2);
    g->setColumnStretch(3, 1);
    step2_ << rel << per << sme;
    p.heading(QStringLiteral("6. Informace o důchodu"));
    g = p.grid();
    QWidget* typ = narrow(c_.text(w, z, F::ps_typ, true), 40);
    typ->setToolTip(QStringLiteral("0=NE, 1=starob., 2=pln.inval., A=cizí starob., B=cizí pln.inval."));
    p.add(g, QStringLiteral("Druh:"), typ);
    vq_datum* tak = c_.date(w, z, F::ps_tak);
    p.add(g, QStringLiteral("Pobírán od:"), tak);
    g->setColumnStretch(4, 1);
    step2_ << typ;
    // The pension start date closes for type "0" as soon as the type is left; zobraz applies the
    // same test together with the action.
    c_.onLeave(typ, [this, tak] { tak->setEnabled(zaznam_.ps_typ.trimmed() != QStringLiteral("0")); });
    p.stretch();
}

void fmcssz3p::pageChapters78()
{
    rec::CSSZP& z = zaznam_;
    auto* w = new QWidget(pages_);
    // Kept so that zobraz can switch the whole page through boxesOf. That is also why nothing on
    // this page is added to step2_.
    page78_ = w;
    pages_->addTab(w, QStringLiteral("Kapitoly 7, 8"));
    NoticePage p(w);
    p.heading(QStringLiteral("7. Identifikace posledního (současného) cizozemského nositele pojištění"));
    QGridLayout* g = p.grid();
    p.add(g, QStringLiteral("Název:"), c_.text(w, z, F::fr_nam), 2);
    g->setColumnStretch(1, 1);
    addressRows(c_, p, z, {F::fr_str, F::fr_num, F::fr_cit, F::fr_pnu, nullptr, &F::fr_cnt});
    g = p.grid();
    p.add(g, QStringLiteral("Cizozemské číslo pojištění:"), c_.text(w, z, F::fr_id));
    p.newRow(g);
    p.add(g, QStringLiteral("Spedcifikace:"), narrow(c_.text(w, z, F::fr_cur, true), 40));
    g->addWidget(hint(QStringLiteral("(P-poslední, S-současný, N-není)"), w), 1, 2);
    g->setColumnStretch(2, 1);
    p.heading(QStringLiteral("8. Údaje o zdravotním a jiném nemocenském pojištění"));
    g = p.grid();
    p.add(g, QStringLiteral("Kód zdravotní pojišťovny:"), narrow(c_.number(w, z, F::ins_cnr, QStringLiteral("999")), 60));
    if (layout_ == Layout::Onz2022)
        g->addWidget(hint(QStringLiteral("(poznámka: 999 - ostatní OZN VPDPP)"), w), 0, 2);
    p.newRow(g);
    p.add(g, QStringLiteral("Náz. souč.org. nem.poj. (mimo ČSSZ):"), c_.text(w, z, F::inso_nam), 2);
    p.newRow(g);
    p.add(g, QStringLiteral("Náz. předch.org. nem.poj. (mimo ČSSZ):"), c_.text(w, z, F::insp_nam), 2);
    g->setColumnStretch(2, 1);
    p.stretch();
}

// Creates the widgets that zobraz, step4 and step5 use in the 2022 layout, so it has to run before
// the first zobraz. Handlers are attached to the reason, the kind, the "Náleží" choice and the
// computation button, since each of them affects further fields.
void fmcssz3p::pageChapter9()
{
    rec::CSSZP& z = zaznam_;
    auto* w = new QWidget(pages_);
    page9_ = w;
    pages_->addTab(w, QStringLiteral("Kapitoly 9"));
    NoticePage p(w);
    p.heading(QStringLiteral("9. Informace pro podporu v nezaměstnanosti"));
    QGridLayout* g = p.grid();
    QWidget* rsn = narrow(c_.text(w, z, F::un_rsn), 40);
    rsn->setToolTip(QStringLiteral("1=úmrtí pojištěnce, 2=starobní důchod, 3=vybraná zaměstnání"));
    p.add(g, QStringLiteral("Důvod neposkytnutí podkladů"), rsn);
    g->addWidget(hint(QStringLiteral("1=úmrtí poj.   2=star. důchod + DPP (T-Z)   3=vybr. zaměstnání"), w), 0, 2, 1, 4);
    p.newRow(g);
    QWidget* kind = narrow(c_.text(w, z, F::un_typeemp), 40);
    kind->setToolTip(QStringLiteral("1=pracovněprávní vztah, 2=služební poměr podle zákona č. 234/2014 Sb"));
    p.add(g, QStringLiteral("Druh zaměstnání"), kind);
    g->addWidget(hint(QStringLiteral("1=pracovněprávní vztah    2=služební poměr "), w), 1, 2, 1, 4);
    p.newRow(g);
    QWidget* avg = narrow(c_.number(w, z, F::un_avgmone, QStringLiteral("9 999 999 999")), 120);
    p.add(g, QStringLiteral("Průměrný čistý měsíční výdělek"), avg);
    g->addWidget(new QLabel(QStringLiteral("čistá"), w), 2, 2);
    vypocet_ = noticeButton(QStringLiteral("Výpočet"), QStringLiteral("Aktualizovat údaje podle nastavení kmenových dat"), w, false);
    g->addWidget(vypocet_, 2, 3);
    g->setColumnStretch(5, 1);
    connect(vypocet_, &QPushButton::clicked, this, [this] {
        // The computation replaces the current average, so it waits for consent; a refusal merely
        // repaints.
        if (app().vq->question(QStringLiteral("Aktualizovat výpočet průměrného čistého měsíčního výdělku ?"), app().msgcap))
            vyp_cisty();
        redraw();
    });

    // the computation line: average × 4.348 × 5 × hours = gross
    auto* line = new QHBoxLayout;
    QWidget* hprum = narrow(c_.number(w, z, F::un_hprum, QStringLiteral("99 999.99")), 90);
    QWidget* qhodd = narrow(c_.number(w, z, F::un_qhodd, QStringLiteral("99.99")), 60);
    QWidget* hruba = narrow(c_.number(w, z, F::un_hruba, QStringLiteral("999 999")), 90);
    QWidget* kvartal = c_.text(w, z, F::qvartal);
    // These boxes display results and are not typed into. Read along the labels, an average of
    // 200.00 and 8.00 hours make 200 x 4.348 x 5 x 8 = 34 784 gross.
    for (QWidget* b : {hprum, qhodd, hruba, kvartal})
        c_.setReadOnly(b, true);
    line->addWidget(hprum);
    line->addWidget(new QLabel(QStringLiteral("x 4.348 x 5 x"), w));
    line->addWidget(qhodd);
    line->addWidget(new QLabel(QStringLiteral("="), w));
    line->addWidget(hruba);
    line->addWidget(new QLabel(QStringLiteral("hrubá"), w));
    line->addWidget(narrow(kvartal, 130));
    line->addStretch(1);
    // step4 switches these three together. The quarter is left out, so it keeps its state there.
    compute_ = {hprum, qhodd, hruba};
    auto* lineBox = new QWidget(w);
    lineBox->setLayout(line);
    line->setContentsMargins(0, 0, 0, 0);
    g->addWidget(lineBox, 3, 1, 1, 5);

    g = p.grid();
    g->addWidget(new QLabel(QStringLiteral("Odchodné/ odbytné/ odstupné:"), w), 0, 0, 1, 2);
    belong_ = c_.options(w, z, F::un_belong, {QStringLiteral("Ano"), QStringLiteral("Ne")});
    fullpay_ = c_.options(w, z, F::un_fullpay, {QStringLiteral("Ano"), QStringLiteral("Ne")});
    p.newRow(g);
    p.add(g, QStringLiteral("Náleží:"), belong_);
    p.add(g, QStringLiteral("Vyplaceno v plné výši:"), fullpay_);
    g->setColumnStretch(4, 1);
    // The multiples depend on this answer, so they are recomputed once it has been left.
    c_.onLeave(belong_, [this] { nasobek_o(); });

    g = p.grid();
    // Texts and codes are parallel here as well. Code 0 is the unfilled state, and step5 returns
    // the field to it when the kind of employment is not "1".
    rsnterr_ = c_.codes(w, z, F::un_rsnterr,
                        {QStringLiteral("0-Nevyplněno"),
                         QStringLiteral("1-Ukončení PP cizince či osoby bez státní příslušnosti(§ 48/3)"),
                         QStringLiteral("2-Dohodou se zaměstnavatelem (§ 49)"),
                         QStringLiteral("3-Výpověď ze strany zaměstnance (§ 50/3)"),
                         QStringLiteral("4-Organizační důvod (§ 52/a-c)"),
                         QStringLiteral("5-Zdravotní důvody (§ 52/d,§52/e,§ 56/1a)"),
                         QStringLiteral("6-Zam. nesplňuje předpoklady nebo požadavky pro výkon sjednané práce(§ 52/f)"),
                         QStringLiteral("7-Por. povinností zam. zvlášt hrubým způsobem (§ 52/g prv. část věty nebo § 55/b )"),
                         QStringLiteral("8-Soustavné méně závažné porušení povinností zaměstnancem (§ 52/g druh. část věty)"),
                         QStringLiteral("9-Por. režimu dičasné práce nesch. zvlášť hrubým způsobem(§ 52/h)"),
                         QStringLiteral("10-Okamžíté zrušení prac. pom. z důvodu prav. odsouzení pro úmyslný trestní čin(§ 55/1a)"),
                         QStringLiteral("11-Porušení podstatné povvinosti zaměstnavatelem (§ 56/1b)"),
                         QStringLiteral("12-Doba určitá (§ 65)"), QStringLiteral("13-Vezkušební době zaměstnavatelem (§ 66)"),
                         QStringLiteral("14-Ve zkušební době zaměstnancem (§ 66)"), QStringLiteral("15-Ostatní")},
                        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    rsnsluz_ = c_.codes(w, z, F::un_rsnsluz,
                        {QStringLiteral("0-Nevyplněno"), QStringLiteral("1-§ 71 - doba určitá"), QStringLiteral("2-§ 72/1, písm. a-d"),
                         QStringLiteral("3-§ 73 - na zádost zaměstnance"), QStringLiteral("4-§ 74/1 a-h) + 74/2")},
                        {0, 1, 2, 3, 4});
    // Some of the reasons are very long. Sizing by thirty characters instead of by the longest
    // text keeps the list from stretching the dialog.
    rsnterr_->setMinimumContentsLength(30);
    rsnterr_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    p.add(g, QStringLiteral("Důvod  ukončení pracovněprávního vztahu"), rsnterr_, 3);
    p.newRow(g);
    p.add(g, QStringLiteral("Důvod  ukončení služebního poměru"), rsnsluz_, 3);
    p.newRow(g);
    p.add(g, QStringLiteral("Odstupné (§ 67 odst.1 ZP) - nas. příjmu"), narrow(c_.text(w, z, F::un_mltzpa), 50));
    p.add(g, QStringLiteral("Odchodné - nasobek příjmů"), narrow(c_.text(w, z, F::un_mlta), 50));
    p.newRow(g);
    p.add(g, QStringLiteral("Odstupné (§ 67 odst.2 ZP) - nas. příjmu"), narrow(c_.text(w, z, F::un_mltzpb), 50));
    p.add(g, QStringLiteral("Odbytné - nasobek příjmů"), narrow(c_.text(w, z, F::un_mltb), 50));
    g->setColumnStretch(4, 1);

    // Reasons "1" and "2" mean that no earnings data are given, so step4 closes the computation
    // and zeroes its amounts. Any other reason, a blank one included, opens it and computes the
    // average at once.
    c_.onLeave(rsn, [this] {
        const QString r = zaznam_.un_rsn.trimmed();
        if (r == QStringLiteral("1") || r == QStringLiteral("2")) {
            step4(true);
        } else {
            step4(false);
            vyp_cisty();
        }
        redraw();
    });
    // step5 clears the fields of the kind that was not chosen. If the kind is neither "1" nor "2",
    // the amounts are zeroed too: going from "1" to "2" keeps the average but clears un_rsnterr,
    // while going from "1" to blank clears both.
    c_.onLeave(kind, [this] {
        const QString k = zaznam_.un_typeemp.trimmed();
        step5(k);
        if (k != QStringLiteral("1") && k != QStringLiteral("2")) {
            zaznam_.un_hprum = zaznam_.un_qhodd = zaznam_.un_hruba = zaznam_.un_avgmone = Decimal(0);
        }
        redraw();
    });

    // twelve periods of pension insurance, four pairs to a row
    p.heading(QStringLiteral("Doba důchodového pojištění"));
    g = p.grid();
    // od and dd are parallel: the same index gives the start and the end of one period, so their
    // order must match.
    const rec::Field<rec::CSSZP, QDate> od[] = {F::un_penod01, F::un_penod02, F::un_penod03, F::un_penod04,
                                                 F::un_penod05, F::un_penod06, F::un_penod07, F::un_penod08,
                                                 F::un_penod09, F::un_penod10, F::un_penod11, F::un_penod12};
    const rec::Field<rec::CSSZP, QDate> dd[] = {F::un_pendo01, F::un_pendo02, F::un_pendo03, F::un_pendo04,
                                                 F::un_pendo05, F::un_pendo06, F::un_pendo07, F::un_pendo08,
                                                 F::un_pendo09, F::un_pendo10, F::un_pendo11, F::un_pendo12};
    // A group takes four grid columns: start, dash, end and a narrow gap. The captions therefore
    // stand at columns 0 and 2 of the group.
    for (int col = 0; col < 3; ++col) {
        g->addWidget(new QLabel(QStringLiteral("Pojištění od"), w), 0, col * 4);
        g->addWidget(new QLabel(QStringLiteral("Pojištění do"), w), 0, col * 4 + 2);
    }
    for (int i = 0; i < 12; ++i) {
        // Three periods go on a row, below the captions in row 0. Period index 7 lands in row 1 +
        // 7 / 3 = 3 and column (7 % 3) * 4 = 4, with its dash in column 5 and its end date in
        // column 6.
        const int row = 1 + i / 3;
        const int col = (i % 3) * 4;
        vq_datum* a = c_.date(w, z, od[i]);
        vq_datum* b = c_.date(w, z, dd[i]);
        g->addWidget(a, row, col);
        g->addWidget(new QLabel(QStringLiteral("-"), w), row, col + 1);
        g->addWidget(b, row, col + 2);
        g->setColumnMinimumWidth(col + 3, 12);
        // Collected so that zobraz can open or close the period dates together.
        periods_ << a << b;
    }
    p.stretch();
    // Compares the page and not its index, so the offer made by kapitola9 stays with chapter 9
    // even if tabs are added or reordered.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        if (pages_->widget(index) == page9_)
            kapitola9();
    });
}

// Searches by object name, such as "UN_AVGMONE", and gives null when no box has it. zobraz and
// step5 use the result directly, so they may ask only for boxes that the current layout has built.
QWidget* fmcssz3p::control(const char* field) const
{
    return findChild<QWidget*>(QString::fromLatin1(field));
}

// Lists the line edits of a page, including those nested in inner widgets. A page that was not
// built gives an empty list.
QList<QWidget*> fmcssz3p::boxesOf(QWidget* page) const
{
    QList<QWidget*> out;
    if (!page)
        return out;
    for (QLineEdit* e : page->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget()))
            out << e;
    return out;
}

int fmcssz3p::action() const
{
    return zaznam_.act.toInt();
}

// Decides between chapter 9 and chapters 7 and 8. A deregistration ending on 31 March 2022 gives
// false and one ending on 1 April 2022 gives true; a missing end date or any other action gives
// false.
bool fmcssz3p::endFromApril2022() const
{
    return action() == 2 && zaznam_.jb_to.isValid() && zaznam_.jb_to >= kApril2022;
}

// With true it closes the computation and zeroes its four amounts in the record. With false it
// only opens the boxes: earlier amounts are not restored, so the reason handler calls vyp_cisty
// afterwards. The caller has to repaint.
void fmcssz3p::step4(bool rsnBlocks)
{
    for (QWidget* w : compute_)
        w->setEnabled(!rsnBlocks);
    if (QWidget* avg = control("UN_AVGMONE"))
        avg->setEnabled(!rsnBlocks);
    if (vypocet_)
        vypocet_->setEnabled(!rsnBlocks);
    if (rsnBlocks)
        zaznam_.un_hprum = zaznam_.un_qhodd = zaznam_.un_hruba = zaznam_.un_avgmone = Decimal(0);
}

// Kind "1" opens the reason and severance fields of an employment contract, kind "2" those of a
// service relationship, and any other text closes both groups. It writes to the record but does
// not repaint, so the caller must.
void fmcssz3p::step5(const QString& kind)
{
    QWidget* zpa = control("UN_MLTZPA");
    QWidget* zpb = control("UN_MLTZPB");
    QWidget* mlta = control("UN_MLTA");
    QWidget* mltb = control("UN_MLTB");
    QWidget* avg = control("UN_AVGMONE");
    const bool one = kind == QStringLiteral("1");
    const bool two = kind == QStringLiteral("2");
    rsnterr_->setEnabled(one);
    zpa->setEnabled(one);
    zpb->setEnabled(one);
    rsnsluz_->setEnabled(two);
    mlta->setEnabled(two);
    mltb->setEnabled(two);
    avg->setEnabled(one || two);
    vypocet_->setEnabled(one || two);
    // The two tests are separate, so a kind that is neither "1" nor "2" runs both and empties both
    // groups. With "1", only the service fields are cleared.
    if (!two) {
        zaznam_.un_rsnsluz = Decimal(0);
        zaznam_.un_mlta.clear();
        zaznam_.un_mltb.clear();
    }
    if (!one) {
        zaznam_.un_rsnterr = Decimal(0);
        zaznam_.un_mltzpa.clear();
        zaznam_.un_mltzpb.clear();
    }
}

// Run from Init and whenever the action list is left. The order matters: broad rules by action and
// end date come first, then step4 and step5 adjust single boxes, and the repaint comes last.
void fmcssz3p::zobraz()
{
    const int a = action();
    // 1. the validity date of a change, a correction, a transfer and actions 9 and 10
    control("FRO")->setEnabled(a == 3 || a == 5 || a == 6 || a == 9 || a == 10);
    // 2. a deregistration carries no personal data
    for (QWidget* w : step2_)
        w->setEnabled(a != 2);
    control("PS_TAK")->setEnabled(a != 2 && zaznam_.ps_typ.trimmed() != QStringLiteral("0"));
    // The 2009 layout must stop here, because the widgets used below belong to chapter 9 and were
    // not created. Its chapters 7 and 8 depend on the action alone.
    if (layout_ == Layout::Onz2009) {
        for (QWidget* w : boxesOf(page78_))
            w->setEnabled(a != 2);
        c_.show();
        return;
    }
    // 3. chapter 9 for an end from 1 April 2022, chapters 7 and 8 otherwise
    const bool e = endFromApril2022();
    for (QWidget* w : periods_)
        w->setEnabled(e);
    belong_->setEnabled(e);
    fullpay_->setEnabled(e);
    vypocet_->setEnabled(e);
    control("UN_AVGMONE")->setEnabled(e);
    rsnterr_->setEnabled(e);
    rsnsluz_->setEnabled(e);
    // Chapters 7 and 8 are the mirror image of chapter 9. Action 1 opens them and closes chapter
    // 9; action 2 with an end on 1 May 2022 does the reverse.
    for (QWidget* w : boxesOf(page78_))
        w->setEnabled(!e);
    for (QWidget* w : boxesOf(page9_))
        w->setEnabled(e);
    // Both reason lists start out closed; step5 below then opens at most one of them, according to
    // the kind.
    if (e) {
        rsnterr_->setEnabled(false);
        rsnsluz_->setEnabled(false);
    }
    // 4. and 5. by the reason and the kind of employment
    const QString rsn = zaznam_.un_rsn.trimmed();
    // The amounts are zeroed here only for action 2 with reason "1" or "2"; under other actions
    // the reason is ignored.
    step4(a == 2 && (rsn == QStringLiteral("1") || rsn == QStringLiteral("2")));
    // Outside action 2 an empty kind is passed, which closes both groups and clears their fields.
    // Switching a filled-in notice from action 2 to 3 therefore drops its termination reasons and
    // multiples from the record.
    step5(a == 2 ? zaznam_.un_typeemp.trimmed() : QString());
    // Has to come after step4 and step5, since they may just have changed the record.
    c_.show();
}

// Brings the bound boxes up to date with the record and schedules a repaint of the dialog;
// handlers call it after writing to the record.
void fmcssz3p::redraw()
{
    c_.show();
    update();
}

// Recomputes the average earnings of the worker given by prac. Without the tables or an open PRAC
// area it returns early and the amounts stay as they were.
void fmcssz3p::vyp_cisty()
{
    WorkArea* pracArea = session().area(QStringLiteral("PRAC"));
    if (!prac_ || !pracArea)
        return;
    // The DOD area has to be open in the session at this point, because dobdz is read from it.
    const int dobdz = CompanySettings::read(*session().area(QStringLiteral("DOD"))).dobdz;
    // The qualifier is needed: inside the class the plain name would find this member and not the
    // free function.
    cssz::vyp_cisty(zaznam_, *prac_, *pracArea, zaznam_.prac.toInt(), dobdz);
    redraw();
}

// Recomputes the multiples as of the application's date, or as of today when that date is not
// valid. Without an open PRAC area nothing is computed and the dialog is only repainted.
void fmcssz3p::nasobek_o()
{
    if (WorkArea* pracArea = session().area(QStringLiteral("PRAC")))
        cssz::nasobek_o(zaznam_, *pracArea, zaznam_.prac.toInt(), app().datum.isValid() ? app().datum : QDate::currentDate());
    redraw();
}

// Called when the chapter 9 tab comes to the front. The question is asked only if the end date
// qualifies and both dates of the first period are empty, so a period already entered is not
// overwritten. After a refusal the dates stay empty and the question returns on the next visit.
void fmcssz3p::kapitola9()
{
    if (endFromApril2022() && !zaznam_.un_penod01.isValid() && !zaznam_.un_pendo01.isValid()
        && app().vq->question(QStringLiteral("Uložit datum nástupu a datum ukončení jako dobu duchodového pojištění ?"),
                              app().msgcap)) {
        zaznam_.un_penod01 = zaznam_.jb_fro;
        zaznam_.un_pendo01 = zaznam_.jb_to;
    }
    redraw();
}

void fmcssz3p::uloz()
{
    saveNotice(*this, app(), zaznam_, dotaz);
}

// Both the "Konec" button and Escape end here.
void fmcssz3p::konecBezUlozeni()
{
    quitNotice(*this, app(), dotaz);
}

void fmcssz3p::tiskni()
{
    // Makes the current box handle its leave event first, so that its last edit can reach the
    // record before printing.
    if (QWidget* f = focusWidget())
        f->clearFocus();
    tiskNotice(app(), session(), zaznam_);
}

void fmcssz3p::aktualizuj()
{
    if (!app().vq->question(QStringLiteral("Aktualizovat záznam podle současného zadání pracovníka ?"), app().msgcap))
        return;
    // Refills the record for the worker number it already holds; the boxes know nothing of this
    // until redraw.
    zaznam_.napln(zaznam_.prac.toInt());
    redraw();
}

// The first zobraz is made here, once the constructor has created the pages it looks into. The
// minimum size is taken last, after fitDates has adjusted the date boxes.
bool fmcssz3p::Init(const QList<Value>&)
{
    fitDates(*this);
    zobraz();
    setMinimumSize(sizeHint());
    return true;
}

}  // namespace dufo::cssz
