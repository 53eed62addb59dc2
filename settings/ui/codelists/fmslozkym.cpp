/*
 * Builds the detail page and list columns for wage components in SLM and moves a row between the
 * table and the controls. nacti() reads the current row into the controls and ends in nastav(),
 * which enables or disables the controls that depend on component number and type. A change of
 * type runs nastav() again. uloz() gathers the controls into a new record and passes it to
 * ulozSlozku(). The number lives in lcis_, which nacti() sets and the other two read, so a row
 * must be loaded before its state or its save means anything.
 */
#include "settings/ui/codelists/fmslozkym.h"

#include "settings/ui/codelists/declarations.h"

#include "platform/table/engine/session.h"
#include "settings/codelists/slozky.h"
#include "settings/ui/codelists/number_box.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/vq_grid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace dufo::codelists {

namespace {

WindowSetup slozkySetup()
{
    WindowSetup s;
    s.title = QStringLiteral("Složky mzdy");
    s.helpTopic = 520;
    // MESDATA is listed beside SLM because uloz() fetches its area from the session and hands it
    // to ulozSlozku().
    s.tables = {QStringLiteral("DOD"), QStringLiteral("SLM"), QStringLiteral("MESDATA")};
    s.list = {QStringLiteral("SLM"), QStringLiteral("LCIS"), QStringLiteral("LNAZ"),
              {{QStringLiteral("LTYP"), Value(QStringLiteral("S"))}}};
    s.codeTag = QStringLiteral("LCIS");
    s.nameTag = QStringLiteral("LNAZ");
    s.newCaption = QStringLiteral("Číslo nové položky mzdy");
    // Three digits, the same width to which nacti() pads the number on the detail page.
    s.newMask = QStringLiteral("999");
    s.deleteWord = QStringLiteral("složku mzdy");
    s.printLayout = QStringLiteral("r0slm");
    return s;
}

// The unit label of the list, as pslmp gives it for LTYP and LCIS.
const QString kUnitExpression = QStringLiteral(
    "IIF(LTYP='S','Kč',IIF(LTYP='P',IIF(LCIS<400,'%ZM',IIF(LCIS<600,'%HM','%ČM')),IIF(LTYP='H','Kč/H',"
    "IIF(LTYP='D','Kč/D',IIF(LTYP='M','Kč/M',IIF(LTYP='N','prům',IIF(LTYP='F','Kč/F',' ')))))))");

}  // namespace

// The controls are children of body(), so Qt deletes them with it. The pointers are only valid for
// the life of the window.
fmslozkym::fmslozkym(forms::Desktop& desktop) : CodeListWindow(desktop, slozkySetup())
{
    QWidget* b = body();
    cislo = new QLabel(b);
    cislo->setMinimumWidth(40);
    nazev = new vq_tbox(b);
    nazev->setMaxLength(30);
    nazev->setMinimumWidth(240);

    typ = new vq_optiongroup(Qt::Vertical, b);
    // The order of these options is part of the data mapping: typOption() turns the stored letter
    // into an option number and typLetter() turns it back, so moving a line here means changing
    // both.
    for (const char* t : {"S - Sazba", "P - Procento", "H - Částka za hodinu", "D - Částka za den", "M - Měsíční mzda",
                          "N - Náhrada průměrem", "F - částka za fond prac.doby"})
        typ->addOption(QString::fromUtf8(t));
    procenta = new vq_optiongroup(Qt::Vertical, b);
    for (const char* t : {"Ze základu", "Z hodinového průměru", "Ze zadané částky"})
        procenta->addOption(QString::fromUtf8(t));
    // nastav() uses controls that are created further down, so nothing in the rest of this
    // constructor may change typ before they all exist.
    connect(typ, &vq_optiongroup::valueChanged, this, [this] { nastav(); });

    sazba = new NumberBox(9, 2, b);
    jednotkaTypu = new QLabel(b);
    jednotkaTypu->setMinimumWidth(40);
    md = new NumberBox(6, 0, b);
    dal = new NumberBox(6, 0, b);
    ucty2Label = new QLabel(b);
    ucty2Label->setMinimumWidth(110);
    md2 = new NumberBox(6, 0, b);
    dal2 = new NumberBox(6, 0, b);
    netisk = new vq_checkbox(QStringLiteral("Netisknout na pásky"), b);
    otazka = new vq_checkbox(QStringLiteral("Zobrazit otázku při uložení, zda přepočítat do aktualních měsíčních dat"), b);
    natp = new vq_checkbox(QStringLiteral("Naturální (nepeněžité) plnění - nezvyšuje mzdu"), b);
    dp = new vq_checkbox(QStringLiteral("Vstupuje do základu DP"), b);
    sp = new vq_checkbox(QStringLiteral("Vstupuje do základu SP"), b);
    zp = new vq_checkbox(QStringLiteral("Vstupuje do základu ZP"), b);
    odmena = new vq_combobox(b);
    // The index of the item is the stored value: uloz() writes currentIndex() to odmena_obd, so
    // "Pololetní" is saved as 2. A new item belongs at the end, and the upper bound in nacti()
    // must grow with it.
    odmena->addItems({QStringLiteral("NE - měsíc"), QStringLiteral("Čtvrtletní"), QStringLiteral("Pololetní"),
                      QStringLiteral("Roční")});
    prumerNe = new vq_checkbox(QStringLiteral("Nepočítat do průměru"), b);
    zaruceAno = new vq_checkbox(QStringLiteral("Počítat do zaručené mzdy"), b);
    jednotka = new vq_tbox(b);
    jednotka->setMaxLength(10);
    jednotka->setMaximumWidth(100);

    auto* typBox = new QGroupBox(QStringLiteral("Typ zadávání:"), b);
    (new QVBoxLayout(typBox))->addWidget(typ);
    auto* procBox = new QGroupBox(QStringLiteral("Procenta:"), b);
    auto* procLayout = new QVBoxLayout(procBox);
    procLayout->addWidget(procenta);
    procLayout->addStretch(1);
    // The range in the caption is only text. Whether the four boxes can be used is decided by
    // priznaky in nastav().
    auto* flagsBox = new QGroupBox(QStringLiteral("Složky 402-429:"), b);
    auto* flagsLayout = new QVBoxLayout(flagsBox);
    for (QWidget* w : {static_cast<QWidget*>(natp), static_cast<QWidget*>(dp), static_cast<QWidget*>(sp),
                       static_cast<QWidget*>(zp)})
        flagsLayout->addWidget(w);

    auto* head = new QGridLayout;
    head->addWidget(new QLabel(QStringLiteral("Číslo:"), b), 0, 0);
    head->addWidget(cislo, 0, 1, Qt::AlignLeft);
    head->addWidget(new QLabel(QStringLiteral("Název:"), b), 1, 0);
    head->addWidget(nazev, 1, 1, 1, 3);
    head->addWidget(new QLabel(QStringLiteral("Sazba:"), b), 2, 0);
    auto* rate = new QHBoxLayout;
    rate->addWidget(sazba);
    rate->addWidget(jednotkaTypu);
    rate->addStretch(1);
    head->addLayout(rate, 2, 1, 1, 3);
    head->addWidget(new QLabel(QStringLiteral("Účtování:"), b), 3, 0);
    auto* acc = new QHBoxLayout;
    acc->addWidget(md);
    acc->addWidget(dal);
    acc->addStretch(1);
    head->addLayout(acc, 3, 1, 1, 3);
    head->addWidget(new QLabel(QStringLiteral("Účtování 2:"), b), 4, 0);
    auto* acc2 = new QHBoxLayout;
    acc2->addWidget(md2);
    acc2->addWidget(dal2);
    acc2->addWidget(ucty2Label);
    acc2->addStretch(1);
    head->addLayout(acc2, 4, 1, 1, 3);
    head->addWidget(new QLabel(QStringLiteral("Jednotka:"), b), 5, 0);
    head->addWidget(jednotka, 5, 1, Qt::AlignLeft);
    head->setColumnStretch(3, 1);

    auto* groups = new QHBoxLayout;
    groups->addWidget(typBox);
    groups->addWidget(procBox);
    groups->addWidget(flagsBox);
    groups->addStretch(1);

    auto* bonus = new QHBoxLayout;
    bonus->addWidget(new QLabel(QStringLiteral("Odměny za delší období:"), b));
    bonus->addWidget(odmena);
    bonus->addStretch(1);

    // This layout is installed on the body. The head, groups and bonus layouts were made without a
    // parent and get their owner when they are added here.
    auto* box = new QVBoxLayout(b);
    box->setContentsMargins(0, 0, 0, 0);
    box->addLayout(head);
    box->addLayout(groups);
    box->addLayout(bonus);
    for (QWidget* w : {static_cast<QWidget*>(netisk), static_cast<QWidget*>(otazka), static_cast<QWidget*>(prumerNe),
                       static_cast<QWidget*>(zaruceAno)})
        box->addWidget(w);
    resize(720, 560);
}

void fmslozkym::columns(vq_grid& grid)
{
    grid.setColumnCount(5);
    grid.setColumn(1, {QStringLiteral("LCIS"), QStringLiteral("Číslo"), 50, 1, true, true, QStringLiteral("999"), {}});
    grid.setColumn(2, {QStringLiteral("LNAZ"), QStringLiteral("Název"), 280, 0, true, true, {}, {}});
    grid.setColumn(3, {QStringLiteral("LTYP"), QStringLiteral("Typ"), 40, 2, false, true, {}, {}});
    grid.setColumn(4, {QStringLiteral("LCAS"), QStringLiteral("Hodnoty"), 100, 1, false, true, {}, {}});
    // The column shows a computed expression, not a field. For LTYP 'P' the number decides: 399
    // gives '%ZM', 400 to 599 give '%HM' and 600 gives '%ČM'. An unlisted type gives a blank.
    grid.setColumn(5, {kUnitExpression, QStringLiteral("Jedn."), 50, 0, false, true, {}, {}});
}

QWidget* fmslozkym::nameField() const
{
    return nazev;
}

// Without an area the page is filled from a default record, so no values of the row shown before
// stay in the controls.
void fmslozkym::nacti()
{
    WorkArea* a = area();
    const rec::SLM r = a ? nactiSlozku(*a) : rec::SLM{};
    // Kept as a number because the label holds only text. It has to be set before nastav() runs,
    // which chooses the state by it.
    lcis_ = r.lcis.toInt();
    // Pads with zeros to three places, so 7 is shown as 007. At the end of the table the label is
    // empty instead of 000.
    cislo->setText(a && !a->eof() ? QStringLiteral("%1").arg(lcis_, 3, 10, QLatin1Char('0')) : QString());
    nazev->setText(r.lnaz.trimmed());
    typ->setValue(typOption(r.ltyp));
    procenta->setValue(r.lsku.toInt());
    sazba->setValue(r.lcas);
    md->setValue(r.lumda);
    dal->setValue(r.ludal);
    md2->setValue(r.lumda2);
    dal2->setValue(r.ludal2);
    netisk->setChecked(r.lnetisk);
    otazka->setChecked(r.sl_otazka);
    natp->setChecked(r.sl_natp);
    dp->setChecked(r.sl_dp);
    sp->setChecked(r.sl_sp);
    zp->setChecked(r.sl_zp);
    // A stored value outside the list is pulled to its nearest end: 5 selects index 3 and -1
    // selects index 0. A later save then writes the bounded value.
    odmena->setCurrentIndex(qBound(0, r.odmena_obd.toInt(), 3));
    prumerNe->setChecked(r.prumer_ne);
    zaruceAno->setChecked(r.zaruce_ano);
    jednotka->setText(r.jednotka.trimmed());
    // Called directly and not left to the signal of typ, since two rows can share a type and still
    // need a different state because their numbers differ.
    nastav();
}

// The qualified call reaches the free function that works out the state from number and type.
// Without the qualifier the name would find this method, which takes no arguments.
void fmslozkym::nastav()
{
    const SlozkaStav s = codelists::nastav(lcis_, typ->value());
    jednotkaTypu->setText(s.jednotka);
    // A percentage choice that does not apply is reset to 0, so uloz() stores 0 in lsku. The other
    // controls are only disabled: they keep their contents, and uloz() still writes them.
    if (!s.procenta)
        procenta->setValue(0);
    procenta->setEnabled(s.procenta);
    otazka->setEnabled(s.otazka);
    ucty2Label->setText(s.ucty2Label);
    md2->setEnabled(s.ucty2);
    dal2->setEnabled(s.ucty2);
    for (vq_checkbox* c : {natp, dp, sp, zp})
        c->setEnabled(s.priznaky);
    odmena->setEnabled(s.odmena);
}

// Returns false when there is no area or no current row, before anything is written. Otherwise the
// result is that of ulozSlozku().
bool fmslozkym::uloz()
{
    WorkArea* a = area();
    if (!a || a->eof())
        return false;
    rec::SLM r;
    // Taken from lcis_, not from the label, so the number saved is the one that was loaded. The
    // page offers no way to change it.
    r.lcis = Decimal(lcis_);
    r.lnaz = nazev->text();
    r.ltyp = typLetter(typ->value());
    r.lsku = Decimal(procenta->value());
    r.lcas = sazba->value();
    r.lumda = md->value();
    r.ludal = dal->value();
    r.lumda2 = md2->value();
    r.ludal2 = dal2->value();
    r.lnetisk = netisk->isChecked();
    r.sl_natp = natp->isChecked();
    r.sl_dp = dp->isChecked();
    r.sl_sp = sp->isChecked();
    r.sl_zp = zp->isChecked();
    r.sl_otazka = otazka->isChecked();
    r.odmena_obd = Decimal(odmena->currentIndex());
    r.prumer_ne = prumerNe->isChecked();
    r.zaruce_ano = zaruceAno->isChecked();
    r.jednotka = jednotka->text();
    // The area of MESDATA is looked up at each save, so no pointer to it is kept between calls.
    return ulozSlozku(*app().vq, *a, session().area(QStringLiteral("MESDATA")), r);
}

forms::WindowDeclaration fmslozkymWindow()
{
    // The same code names the window in the registry and keys the function that builds its screen.
    const QString code = QStringLiteral("FMSLOZKYM");
    const auto list = [](forms::ScreenStage& s) { return codeListScreen(s, forms::factoryOf<fmslozkym>()); };
    return forms::registryWindow<fmslozkym>({code, QStringLiteral("Složky mzdy")}, {{code, list}});
}

}  // namespace dufo::codelists
