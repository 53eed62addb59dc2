/*
 * Builds the print dialog and collects its inputs into one EmployeeFilter, which both the printed
 * list and the XLSX export take, so the two select by the same settings. The constructor creates
 * the controls with their presets, and usefiles() then adds the insurers from the POJ table of the
 * session. The children lists and the credit overview have inputs of their own and do not use that
 * filter. Paired inputs correct each other when one of them is left, so a reversed range does not
 * normally reach the filter. The functions at the end make the dialog available as a window
 * declaration.
 */
#include "employees/ui/lists/fmpract.h"

#include "employees/ui/lists/declarations.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "records/poj.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/period_controls.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dufo::employees {

using PojF = rec::POJ::F;

namespace {

// Makes a right-aligned box that takes up to count digits and nothing else, so no sign or
// separator can be typed. An empty box is allowed as well and is read as 0 by filter(). For a
// count of 3 the pattern is \d{0,3} and the width is that of four zeros plus 16 pixels.
vq_tbox* digits(int count, const QString& value, QWidget* parent)
{
    auto* box = new vq_tbox(parent);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(count)), box));
    box->setText(value);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(count + 1, QLatin1Char('0'))) + 16);
    return box;
}

// The group box takes over the content widget through its layout, whatever parent the content was
// created with.
QGroupBox* group(const QString& title, QWidget* content, QWidget* parent)
{
    auto* g = new QGroupBox(title, parent);
    auto* l = new QVBoxLayout(g);
    l->addWidget(content);
    return g;
}

}  // namespace

// Connections that react to a change are made after the presets, so states that depend on a preset
// are set by hand here. The order is only kept for filter(); no control shows it.
fmpract::fmpract(AppState& app, const QString& order, QWidget* parent) : frmmodal(app, parent), order_(order)
{
    setWindowTitle(QStringLiteral("Tisk pracovníků"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    prac1_ = digits(10, QStringLiteral("0"), this);
    prac2_ = digits(10, QStringLiteral("99999"), this);
    pstr_ = digits(3, QStringLiteral("0"), this);
    pnakl_ = digits(3, QStringLiteral("0"), this);
    pojistovna_ = new vq_combobox(this);
    // The entry for all insurers carries 0 as its data and stays first, because usefiles() appends
    // the others behind it. Until another one is chosen, filter() therefore passes 0 as jcis.
    pojistovna_->addItem(QStringLiteral("Všechny"), 0);
    bezAgentur_ = new vq_cbx(QStringLiteral("Bez agenturních pracovníků"), this);
    bezAgentur_->setChecked(true);

    aktivni_ = new vq_optiongroup(Qt::Horizontal, this);
    for (const char* t : {"Aktivní", "Vyřazení", "Všichni"})
        aktivni_->addOption(QString::fromUtf8(t));
    // Option values count from 1 in the order of the texts, so 1 is the first entry, "Aktivní".
    // The chosen number goes into the filter as it is: reordering the texts would change what a
    // number means there.
    aktivni_->setValue(1);

    vyber_ = new vq_optiongroup(Qt::Vertical, this);
    for (const char* t : {"Všichni podle zadání", "Smlouvy na dobu určitou", "Důchodci", "Zdravotně postižení",
                          "Dohody o provedení práce", "Bez dohod o provedení práce", "Státní občanství",
                          "Hlav. pr. poměr+sml. na dob. určitou"})
        vyber_->addOption(QString::fromUtf8(t));
    vyber_->setValue(1);
    stobcan_ = new vq_tbox(this);
    stobcan_->setInputMask(QStringLiteral(">AA"));
    stobcan_->setText(QStringLiteral("CZ"));
    stobcan_->setFixedWidth(stobcan_->fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 16);
    // The preset choice is 1, and the handler below is not connected yet when it is set, so the
    // box has to start disabled explicitly.
    stobcan_->setEnabled(false);
    // 7 is the position of "Státní občanství" in the list above. Inserting an option before it
    // means changing this number too.
    connect(vyber_, &vq_optiongroup::valueChanged, this, [this](int v) { stobcan_->setEnabled(v == 7); });

    qdat_ = new vq_optiongroup(Qt::Vertical, this);
    for (const char* t : {"Bez ohledu na datum", "Pracovali v období:", "Nastoupili v období:", "Ukončili v období:"})
        qdat_->addOption(QString::fromUtf8(t));
    qdat_->setValue(1);
    qdat1_ = new vq_datum(this);
    qdat2_ = new vq_datum(this);
    const QDate today = QDate::currentDate();
    // The preset range runs from 1 January of the current year to today. It is passed on by
    // filter() even while qdat is 1, "Bez ohledu na datum".
    qdat1_->setDate(QDate(today.year(), 1, 1));
    qdat2_->setDate(today);

    sestava_ = new vq_optiongroup(Qt::Vertical, this);
    for (const char* t : {"Jména", "Seznam pracovníků", "Přehled nastavení", "Adresy", "Seznam pr. dle výpl. střediska",
                          "Seznam pr. dle nakl. střediska", "Seznam emailových adres"})
        sestava_->addOption(QString::fromUtf8(t));
    sestava_->setValue(1);

    // The class keyword makes the compiler take the type of this name even where a variable or
    // member of the same name is in scope.
    obd_ = new class obdobi(this);
    obd_->setMinimum(199000);  // the lowest value stands for 0: every period
    obd_->setSpecialValueText(QStringLiteral("0"));
    obd_->setValue(obd_->minimum());
    auto* deti = new vq_commandbutton(QStringLiteral("Tisk"), this);
    auto* aktualni = new vq_commandbutton(QStringLiteral("Aktuální"), this);
    auto* sleva = new vq_commandbutton(QStringLiteral("Up. sleva"), this);
    // The three buttons differ just in the ChildList value; the period box applies to each of
    // them, as printChildrenList() passes it every time.
    connect(deti, &QPushButton::clicked, this, [this] { printChildrenList(ChildList::ValidInPeriod); });
    connect(aktualni, &QPushButton::clicked, this, [this] { printChildrenList(ChildList::Current); });
    connect(sleva, &QPushButton::clicked, this, [this] { printChildrenList(ChildList::Claimed); });

    jenUplatnene_ = new vq_cbx(QStringLiteral("Jen uplatněné"), this);
    jenRok_ = new vq_cbx(QStringLiteral("Jen rok narození <="), this);
    rokNarozeni_ = new rok(this);
    rokNarozeni_->setValue(1990);
    auto* prehled = new vq_commandbutton(QStringLiteral("Tisk"), this);
    connect(prehled, &QPushButton::clicked, this, &fmpract::printOverview);

    tisk_ = new vq_commandbutton(QStringLiteral("Tisk"), this);
    export_ = new vq_commandbutton(QStringLiteral("Export do XLSx"), this);
    konec_ = new vq_commandbutton(QStringLiteral("Konec"), this);
    connect(tisk_, &QPushButton::clicked, this, &fmpract::print);
    connect(export_, &QPushButton::clicked, this, &fmpract::exportXlsx);
    connect(konec_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

    // editingFinished comes when the box is left or Enter is pressed, so the pair is not corrected
    // in the middle of typing. The flag tells which end the user has just edited, and that end
    // wins.
    connect(prac1_, &QLineEdit::editingFinished, this, [this] { keepOrder(prac1_, prac2_, true); });
    connect(prac2_, &QLineEdit::editingFinished, this, [this] { keepOrder(prac1_, prac2_, false); });
    connect(qdat1_, &QLineEdit::editingFinished, this, [this] { keepDates(true); });
    connect(qdat2_, &QLineEdit::editingFinished, this, [this] { keepDates(false); });

    // the filters on the left, the layouts and buttons on the right
    auto* form = new QFormLayout;
    auto* range = new QHBoxLayout;
    range->addWidget(prac1_);
    range->addWidget(new QLabel(QStringLiteral("-"), this));
    range->addWidget(prac2_);
    range->addStretch(1);
    form->addRow(QStringLiteral("Pracovníci od - do:"), range);
    form->addRow(QStringLiteral("Výplatní středisko (0 = vše):"), pstr_);
    form->addRow(QStringLiteral("Nákladové středisko (0  = vše ):"), pnakl_);
    form->addRow(QStringLiteral("Zdravotní pojišťovna:"), pojistovna_);
    form->addRow(QStringLiteral("Pracovníci:"), aktivni_);
    form->addRow(QString(), bezAgentur_);

    // The refinement options and the citizenship box share one widget because group() takes a
    // single content widget. The dates, the children and the overview below are wrapped for the
    // same reason.
    auto* refinement = new QWidget(this);
    auto* rl = new QVBoxLayout(refinement);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->addWidget(vyber_);
    auto* citizenship = new QHBoxLayout;
    citizenship->addSpacing(24);
    citizenship->addWidget(new QLabel(QStringLiteral("Státní občanství:"), this));
    citizenship->addWidget(stobcan_);
    citizenship->addStretch(1);
    rl->addLayout(citizenship);
    auto* dates = new QWidget(this);
    auto* dl = new QVBoxLayout(dates);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->addWidget(qdat_);
    auto* dr = new QHBoxLayout;
    dr->addWidget(qdat1_);
    dr->addWidget(new QLabel(QStringLiteral("-"), this));
    dr->addWidget(qdat2_);
    dr->addStretch(1);
    dl->addLayout(dr);

    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(group(QStringLiteral("Upřesnění:"), refinement, this));
    left->addWidget(group(QStringLiteral("Podle data:"), dates, this));
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(group(QStringLiteral("Sestava:"), sestava_, this));
    right->addWidget(tisk_);
    right->addWidget(export_);
    auto* children = new QWidget(this);
    auto* cl = new QVBoxLayout(children);
    cl->setContentsMargins(0, 0, 0, 0);
    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("Platné v období (0 = vše):"), this));
    period->addWidget(obd_);
    cl->addLayout(period);
    auto* cb = new QHBoxLayout;
    cb->addWidget(deti);
    cb->addWidget(aktualni);
    cb->addWidget(sleva);
    cl->addLayout(cb);
    right->addWidget(group(QStringLiteral("Děti a manželky:"), children, this));
    auto* overview = new QWidget(this);
    auto* ol = new QVBoxLayout(overview);
    ol->setContentsMargins(0, 0, 0, 0);
    ol->addWidget(jenUplatnene_);
    auto* born = new QHBoxLayout;
    born->addWidget(jenRok_);
    born->addWidget(rokNarozeni_);
    born->addStretch(1);
    ol->addLayout(born);
    ol->addWidget(prehled);
    right->addWidget(group(QStringLiteral("Přehled daňového zvýhodnění:"), overview, this));
    right->addStretch(1);
    right->addWidget(konec_);
    auto* layout = new QHBoxLayout(this);
    // The stretch factors divide spare width 3 to 2 between the filters and the right-hand column.
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);

    // Kept as a replaceable function, so the export can run without a real file dialog. Cancelling
    // gives an empty string, which exportXlsx() takes as the end of the export.
    chooseFile = [this] {
        QFileDialog d(this, QStringLiteral("Export do souboru XLSx"));
        d.setAcceptMode(QFileDialog::AcceptSave);
        // The file dialog's own overwrite question is switched off because exportXlsx() asks it,
        // with an extra way back to choosing another name.
        d.setOption(QFileDialog::DontConfirmOverwrite);
        d.setNameFilter(QStringLiteral("XLSX (*.xlsx)"));
        d.setDefaultSuffix(QStringLiteral("xlsx"));
        d.setLabelText(QFileDialog::Accept, QStringLiteral("EXPORT"));
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
    };
}

// Without a POJ table the dialog still opens, and the list then offers just the entry for all
// insurers.
bool fmpract::usefiles()
{
    // the insurers of the list box: neither pension funds nor pension-savings companies
    WorkArea* poj = session().area(QStringLiteral("POJ"));
    if (!poj)
        return true;
    std::vector<std::pair<qint64, QString>> rows;
    // A negative index means that the table lacks the field. For the two exclusion flags this
    // counts as not set, so a table without them lists its insurers unfiltered.
    const int jcis = poj->fieldIndex(PojF::jcis), jnaz = poj->fieldIndex(PojF::jnaz),
              jdpp = poj->fieldIndex(PojF::jdpp), duch = poj->fieldIndex(PojF::duch_sp);
    // The scan moves the record pointer of a work area that belongs to the session, so the
    // position is remembered here and restored after the loop.
    const qint64 recno = poj->recno();
    for (bool more = poj->goTop(); more && !poj->eof(); more = poj->skip(1))
        if ((jdpp < 0 || !poj->value(jdpp)->logical()) && (duch < 0 || !poj->value(duch)->logical()))
            rows.emplace_back(poj->value(jcis)->integer(), poj->value(jnaz)->text().trimmed());
    if (recno > 0)
        poj->go(recno);
    // Sorted by number for display. A stable sort leaves rows with the same number in the order in
    // which the table gave them.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [number, name] : rows)
        pojistovna_->addItem(name, QVariant::fromValue(number));
    return true;
}

// Takes a snapshot of the inputs at the moment of the call; print() and exportXlsx() each call it
// anew. The citizenship and the two dates are copied even when the chosen options do not use them,
// so vyber and qdat have to be read together with them. Empty number boxes become 0.
EmployeeFilter fmpract::filter() const
{
    EmployeeFilter f;
    f.prac1 = prac1_->text().toLongLong();
    f.prac2 = prac2_->text().toLongLong();
    f.pstr = pstr_->text().toInt();
    f.pnakl = pnakl_->text().toInt();
    f.aktivni = aktivni_->value();
    f.bez_agentur = bezAgentur_->isChecked();
    f.vyber = vyber_->value();
    f.stobcan = stobcan_->text();
    f.qdat = qdat_->value();
    f.qdat1 = qdat1_->date();
    f.qdat2 = qdat2_->date();
    f.jcis = pojistovna_->currentData().toInt();
    f.sestava = sestava_->value();
    f.order = order_;
    return f;
}

// Moves the other end of the range to the one just edited. With 50 typed as the lower end over an
// upper end of 20, the upper becomes 50; with 20 typed as the upper end under 50, the lower
// becomes 20. Equal ends are left alone, and an empty box counts as 0.
void fmpract::keepOrder(QLineEdit* low, QLineEdit* high, bool lowLeft)
{
    const qint64 a = low->text().toLongLong(), b = high->text().toLongLong();
    if (a <= b)
        return;
    if (lowLeft)
        high->setText(low->text());
    else
        low->setText(high->text());
}

// The same rule as keepOrder(), for dates. A pair with an empty or invalid date is left as it is,
// since there is nothing to compare.
void fmpract::keepDates(bool firstLeft)
{
    const QDate a = qdat1_->date(), b = qdat2_->date();
    if (!a.isValid() || !b.isValid() || a <= b)
        return;
    if (firstLeft)
        qdat2_->setDate(a);
    else
        qdat1_->setDate(b);
}

// Turns the lowest value of the box, displayed as "0", into a real 0. At 199000 the result is 0,
// while 202405 comes back unchanged.
int fmpract::period() const { return obd_->value() == obd_->minimum() ? 0 : obd_->value(); }

void fmpract::printChildrenList(ChildList which) { printChildren(app(), session(), which, period()); }

// bornYear is filled in even when its check box is off; bornUpTo tells whether it is to count.
CreditOverviewOptions fmpract::overviewOptions() const
{
    CreditOverviewOptions o;
    o.onlyClaimed = jenUplatnene_->isChecked();
    o.bornUpTo = jenRok_->isChecked();
    o.bornYear = rokNarozeni_->value();
    return o;
}

// The period is taken from the first row of DOD when there is one, and from the application's
// current period when the table is closed or empty.
void fmpract::printOverview()
{
    int dobdz = app().obdobi.toInt();
    if (WorkArea* dod = session().area(QStringLiteral("DOD")); dod && dod->goTop() && !dod->eof())
        dobdz = CompanySettings::read(*dod).dobdz;
    printCreditOverview(app(), session(), dobdz, overviewOptions());
}

void fmpract::print() { printEmployees(app(), session(), filter()); }

// Runs until a name is settled or the user gives up. An empty or blank name ends it without a
// file. For an existing file Yes goes on to the export, No ends it, and Cancel returns to the file
// choice.
void fmpract::exportXlsx()
{
    for (;;) {
        const QString file = chooseFile ? chooseFile() : QString();
        if (file.trimmed().isEmpty())
            return;
        if (QFileInfo::exists(file)) {
            // No is the preset answer, so a hasty Enter does not overwrite the file.
            const ui::Answer a = app().vq->zprava({QStringLiteral("Soubor ") + QFileInfo(file).fileName()
                                                       + QStringLiteral("\njiž existuje. Přepsat ?"),
                                                   QString(), ui::Icon::Exclamation, ui::Buttons::YesNoCancel,
                                                   ui::Answer::No});
            if (a == ui::Answer::Cancel)
                continue;
            if (a != ui::Answer::Yes)
                return;
        }
        // The filter is read here, after the file has been chosen, and the outcome is handed to
        // oznamulozeni() to be reported.
        const CopyToXlsResult r = exportEmployees(app(), session(), filter(), file);
        oznamulozeni(app(), r);
        return;
    }
}

// The lambda creates the dialog when the declaration is used, not when it is made. CCIS is the
// same order field as the constructor's default.
forms::WindowDeclaration fmpractWindow()
{
    return forms::pictures(QStringLiteral("fmpract"), [](forms::ScreenStage& s) {
        return forms::dialogOnCompany<fmpract>(s, {}, QStringLiteral("CCIS"));
    });
}

forms::WindowDeclarations employeeListsWindows()
{
    return {fmpractWindow()};
}

}  // namespace dufo::employees
