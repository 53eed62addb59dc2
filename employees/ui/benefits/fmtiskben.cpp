/*
 * Offers three benefit reports and sends the chosen one to its print layout. Init fills two lists
 * of text and number pairs and shows their texts in the combo boxes; the box handlers turn an
 * index back into lnIdStredisko or lnIdBenefity, where 0 stands for the entry that covers
 * everything. The print button picks Seznam, NastaveniRok or Cerpani by the option's number. Those
 * let a benefits report function prepare the data and, when it returns true, call print, which
 * works on the TISK work area.
 */
#include "employees/ui/benefits/fmtiskben.h"

#include "employees/ui/benefits/declarations.h"

#include "employees/benefits/limits.h"
#include "employees/benefits/scan.h"
#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/dochaz/buttons.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace dufo::employees {

fmtiskben::fmtiskben(forms::Desktop& desktop) : frmchild(desktop)
{
    volba_ = new vq_optiongroup(Qt::Vertical, this);
    volba_->addOption(QStringLiteral("Seznam benefitů"));
    volba_->addOption(QStringLiteral("Výše benefitů pro rok"));
    volba_->addOption(QStringLiteral("Čerpání po benefitech"));
    rok_ = new vq_spinner(this);
    rok_->setRange(1990, 2100);
    strediska_ = new vq_combobox(this);
    benefity_ = new vq_combobox(this);
    strediska_->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('W')) * 16);
    benefity_->setMinimumWidth(strediska_->minimumWidth());
    tisk_ = new dochaz::cmdbutton(QStringLiteral(" Tisk"), QStyle::SP_FileDialogDetailedView, this);

    auto* g = new QGridLayout;
    g->addWidget(volba_, 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Rok"), this), 1, 0);
    g->addWidget(rok_, 1, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Výplatnní středisko"), this), 2, 0);
    g->addWidget(strediska_, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Vyber benefit"), this), 3, 0);
    g->addWidget(benefity_, 3, 1);
    g->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(tisk_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(420, 260);

    connect(volba_, &vq_optiongroup::valueChanged, this, &fmtiskben::optionChanged);
    connect(rok_, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) { lnRok = v; });
    // The box index is used directly as an index into laStrediska, so both must hold the same
    // entries in the same order. Index -1, which a cleared box reports, falls back to 0.
    connect(strediska_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
        lnIdStredisko = i >= 0 && i < laStrediska.size() ? laStrediska[i].second : 0;
    });
    connect(benefity_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
        lnIdBenefity = i >= 0 && i < laBenefity.size() ? laBenefity[i].second : 0;
    });
    connect(tisk_, &QAbstractButton::clicked, this, [this] {
        // Options are numbered from 1 in the order they were added, so a new option placed between
        // them would shift these cases as well as the tests in optionChanged.
        switch (volba_->value()) {
        case 2: NastaveniRok(); break;
        case 3: Cerpani(); break;
        default: Seznam(); break;
        }
    });
}

// If one table cannot be opened, those opened before it are given up through uklid and the window
// reports failure.
bool fmtiskben::usefiles()
{
    for (const char* t : {"DOD", "BENEFITY", "BENLIM_PR", "BEN_PRAC", "STR"})
        if (!openTable(app(), QString::fromLatin1(t))) {
            uklid();
            return false;
        }
    return true;
}

// STR and BENEFITY must already be open, as their work areas are dereferenced without a test.
// usefiles opens both.
bool fmtiskben::Init(const QList<Value>&)
{
    lnRok = app().uz_datum.isValid() ? app().uz_datum.year() : QDate::currentDate().year();
    rok_->setValue(lnRok);
    loBenefity_ = benefits::Benefity::create(app(), session());

    // The first pair carries 0, which centreText and the titles treat as no centre chosen.
    laStrediska = {{QStringLiteral("Všechna"), 0}};
    QList<QPair<int, QString>> centres;
    eachRow(*session().area(QStringLiteral("STR")), [&](WorkArea& r) {
        centres.push_back({static_cast<int>(benefits::whole(r, "SCIS")), benefits::txt(r, "SNAZ").trimmed()});
    });
    // Sorts by number alone; centres sharing a number stay in the order they were read. A centre
    // 10 named "Dílna" then becomes the entry "10-Dílna" with the value 10.
    std::stable_sort(centres.begin(), centres.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [n, name] : centres)
        laStrediska.push_back({QString::number(n) + QLatin1Char('-') + name, n});
    laBenefity = {{QStringLiteral("Všechny benefity"), 0}};
    QList<QPair<qint64, QString>> kinds;
    eachRow(*session().area(QStringLiteral("BENEFITY")), [&](WorkArea& r) {
        kinds.push_back({benefits::whole(r, "CISLO"), benefits::txt(r, "POPIS").trimmed()});
    });
    std::stable_sort(kinds.begin(), kinds.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [n, name] : kinds)
        laBenefity.push_back({QString::number(n) + QLatin1Char('-') + name, n});
    // The lists are complete before the boxes are touched, because adding the first item selects
    // it and fires the handler, which reads the list at once.
    strediska_->clear();
    for (const auto& s : laStrediska)
        strediska_->addItem(s.first);
    benefity_->clear();
    for (const auto& b : laBenefity)
        benefity_->addItem(b.first);
    volba_->setValue(1);
    // Called directly so that the controls are enabled correctly even if setting the value reports
    // no change.
    optionChanged(1);
    return true;
}

// The kind list of option 1 uses neither year nor centre, and the choice of one kind matters to
// option 3 alone.
void fmtiskben::optionChanged(int option)
{
    rok_->setEnabled(option >= 2);
    strediska_->setEnabled(option >= 2);
    benefity_->setEnabled(option == 3);
}

// Gives the number and name shown in the box, or an empty string when no centre is chosen.
QString fmtiskben::centreText() const
{
    for (const auto& s : laStrediska)
        if (s.second == lnIdStredisko && lnIdStredisko != 0)
            return s.first;
    return {};
}

// Call it only after a report function has returned true. The layout receives the title as
// lcNadpis and the choice of a listing by employee as llPracovnik, so these names must stay as the
// layouts use them.
void fmtiskben::print(const QString& layout, const QString& nadpis, bool pracovnik)
{
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("lcNadpis"), Value(nadpis));
    vars->set(QStringLiteral("llPracovnik"), Value(pracovnik));
    // TISK is made the current area before tiskw runs, since tiskw is given the layout and the
    // variables but no area.
    session().select(QStringLiteral("TISK"));
    print::tiskw(app(), layout, {vars, nullptr});
    // Closed after printing, so that the next report can build its TISK anew.
    app().vq->closeReported(session(), QStringLiteral("TISK"), QStringLiteral("FMTISKBEN"));
}

void fmtiskben::Seznam()
{
    if (benefits::reportList(session()))
        print(QStringLiteral("RBENEFITY"), QString(), false);
}

void fmtiskben::NastaveniRok()
{
    QString nadpis = QStringLiteral("Nastavení benefitů pro rok ") + QString::number(lnRok);
    if (lnIdStredisko != 0)
        nadpis += QStringLiteral(", středisko: ") + centreText();
    // A false result skips printing, so no layout is opened.
    if (benefits::reportYear(session(), lnRok, lnIdStredisko))
        print(QStringLiteral("RBENROK"), nadpis, false);
}

void fmtiskben::Cerpani()
{
    // Whatever is not Yes, the default No included, gives the report without employees. The
    // question offers no way to cancel the print.
    const bool pracovnik = app().vq->zprava({QStringLiteral("Chcete na sestavu uvést čerpání benefitů po pracovnících?"),
                                             QStringLiteral("Dotaz ..."), ui::Icon::Question, ui::Buttons::YesNo,
                                             ui::Answer::No})
        == ui::Answer::Yes;
    QString nadpis = QStringLiteral("Čerpání po benefitech za rok ") + QString::number(lnRok);
    if (lnIdStredisko != 0)
        nadpis += QStringLiteral(", středisko: ") + centreText();
    // With year 2024, centre 10 "Dílna" and kind 3 "Strava" the title reads "Čerpání po benefitech
    // za rok 2024, středisko: 10-Dílna, benefity: 3-Strava".
    if (lnIdBenefity != 0)
        for (const auto& b : laBenefity)
            if (b.second == lnIdBenefity)
                nadpis += QStringLiteral(", benefity: ") + b.first;
    // usefiles does not open PRAC, so it is opened here when this report first needs it, and an
    // area already open is reused.
    if (!session().area(QStringLiteral("PRAC")))
        openTable(app(), QStringLiteral("PRAC"));
    // The same flag chooses the rows and the layout, RBENCERP1 with employees and RBENCERP
    // without; the two must agree.
    if (benefits::reportDrawings(session(), lnRok, lnIdStredisko, lnIdBenefity, pracovnik))
        print(pracovnik ? QStringLiteral("RBENCERP1") : QStringLiteral("RBENCERP"), nadpis, pracovnik);
}

// The code also serves as the string by which fmbenlimpr opens this window, so a change here must
// be made there too.
forms::WindowDeclaration fmtiskbenWindow()
{
    const QString code = QStringLiteral("FMTISKBEN");
    return forms::registryWindow<fmtiskben>({code, QStringLiteral("Tiskové sestavy benefitů")},
                                            {forms::mainWindowScreen(code, 20, 20)});
}

}  // namespace dufo::employees
