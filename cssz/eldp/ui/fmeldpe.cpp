#include "cssz/eldp/ui/fmeldpe.h"

#include "cssz/eldp/eldp09.h"
#include "cssz/eldp/eldp_tables.h"
#include "cssz/eldp/print/sheet_rows.h"
#include "cssz/eldp/ui/sheet_editor.h"

#include "forms/ui/escape.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_datum.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::cssz {

namespace {

using E = rec::ELDP;
using F = rec::ELDP::F;

const rec::Field<E, QString>* const kDruh[2] = {&F::drudo1, &F::drudo2};
const rec::Field<E, QDate>* const kDates[2][2] = {{&F::dpo1, &F::dko1}, {&F::dpo2, &F::dko2}};

// The post office of the PSC row the caller positioned.
QString currentPost(DataSession& s)
{
    WorkArea* psc = s.area(QStringLiteral("PSC"));
    if (!psc || psc->eof() || psc->bof())
        return {};
    return psc->value(u"NAZPOST").value_or(Value()).text().trimmed();
}

QString dateText(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

}  // namespace

fmeldpe::fmeldpe(AppState& app, eldp09& working, QWidget* parent) : frmmodal(app, parent), sheet_(working)
{
    setWindowTitle(QStringLiteral("Evidenční list důchodového pojištění"));
    forms::onEscape(*this, [this] { reject(); });
}

fmeldpe::~fmeldpe() = default;

QWidget* fmeldpe::control(const char* field) const { return findChild<QWidget*>(QString::fromLatin1(field)); }

bool fmeldpe::Init(const QList<Value>&)
{
    DataSession& s = session();
    const qint64 cislo = sheet_.prac.toInt64();
    const rec::PRAC prac = employee(s, cislo).value_or(rec::PRAC{});
    const rec::PRAC_CSSZ cssz = employeeCssz(s, cislo).value_or(rec::PRAC_CSSZ{});
    const CompanySettings dod = companyOf(s);
    const int rok = sheet_.rok.toInt();
    naz = dod.dna1.trimmed() + QLatin1Char(' ') + dod.dna2.trimmed();
    vydc = prac.cdatz.isValid() && prac.cdatz < QDate(rok, 1, 1) ? prac.cdatz : QDate();
    datum = QDate::currentDate();
    E& e = sheet_;

    auto* root = new QVBoxLayout(this);
    sheetHeading(root, this, QStringLiteral("1. Identifikace pojištěnce"));
    QGridLayout* id = identityGrid(this, prac, cssz, currentPost(s));
    captioned(id, 3, 0, QStringLiteral("Rok"), shownBox(this, QString::number(rok), 56));
    QWidget* typ = c_.text(this, e, F::typ);
    typ->setFixedWidth(36);
    typ->setToolTip(QStringLiteral("Typ ELDP zadejte včetně vstupní 0"));
    captioned(id, 3, 1, QStringLiteral("Typ ELDP"), typ);
    QWidget* dre = c_.date(this, e, F::dre);
    dre->setFixedWidth(104);
    dre->setToolTip(QStringLiteral("Datum opravného RELDP vyplňujte u typu 51, 52, 53"));
    captioned(id, 3, 2, QStringLiteral("Oprava ELDP ze dne"), dre);
    root->addLayout(id);

    sheetHeading(root, this, QStringLiteral("2. Průběh pojištění v daném roce"));
    rows_ = std::make_unique<SheetRows>(this, c_, sheet_, SheetRows::Options{false});
    root->addLayout(rows_->layout());

    // the further periods with the legend of their kinds
    auto* periods = new QGridLayout;
    periods->addWidget(new QLabel(QStringLiteral("Druh"), this), 0, 0, Qt::AlignHCenter);
    periods->addWidget(new QLabel(QStringLiteral("Od"), this), 0, 1, Qt::AlignHCenter);
    periods->addWidget(new QLabel(QStringLiteral("Do"), this), 0, 2, Qt::AlignHCenter);
    for (int p = 0; p < 2; ++p) {
        QWidget* druh = c_.text(this, e, *kDruh[p], true);
        druh->setFixedWidth(36);
        periods->addWidget(druh, p + 1, 0);
        c_.onLeave(druh, [this, p] { valdob(p + 1); });
        for (int i = 0; i < 2; ++i) {
            QWidget* box = c_.date(this, e, *kDates[p][i]);
            box->setFixedWidth(104);
            periods->addWidget(box, p + 1, i + 1);
            periodDates_[size_t(p)][size_t(i)] = box;
            const rec::Field<E, QDate>* f = kDates[p][i];
            // on every leaving, changed or not, the date goes into the sheet year
            const auto intoYear = [this, f] {
                f->of(sheet_) = eldp::valrok(f->of(sheet_), sheet_.rok.toInt());
                c_.show();
            };
            c_.onLeave(box, intoYear);
            onFocusOut(box, intoYear);
        }
        if (p == 0) {
            druh->setToolTip(QStringLiteral("Druh doby - hodnota musí být z číselníku \"Druh doby\""));
            periodDates_[0][0]->setToolTip(QStringLiteral("Datum počátku - DD.MM.RRRR"));
            periodDates_[0][1]->setToolTip(QStringLiteral("Datum konce - DD.MM.RRRR"));
        }
    }
    auto* legend = new QLabel(QStringLiteral("Vojenská služba - V\nCivilní služba       - C\nPPM/PP                - M"), this);
    legend->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));  // the kinds' letters in one column
    periods->addWidget(legend, 0, 3, 3, 1, Qt::AlignTop);
    periods->setColumnStretch(4, 1);
    root->addLayout(periods);

    sheetHeading(root, this, QStringLiteral("3. Identifikační údaje organizace"));
    auto* org = new QGridLayout;
    captioned(org, 0, 0, QStringLiteral("Název"), shownBox(this, naz), 3);
    captioned(org, 1, 0, QStringLiteral("Ičo organizace"), shownBox(this, dod.dico.trimmed(), 90));
    captioned(org, 1, 1, QStringLiteral("Var. symbol"), shownBox(this, dod.dvars ? QString::number(dod.dvars) : QString(), 100));
    captioned(org, 2, 0, QStringLiteral("Ulice"), shownBox(this, dod.duli.trimmed()));
    captioned(org, 2, 1, QStringLiteral("Číslo domu"), shownBox(this, dod.dulic.trimmed(), 80));
    captioned(org, 3, 0, QStringLiteral("Obec"), shownBox(this, dod.dobe.trimmed()));
    captioned(org, 3, 1, QStringLiteral("PSČ"), shownBox(this, dod.dpsc ? QString::number(dod.dpsc) : QString(), 56));
    captioned(org, 4, 0, QStringLiteral("Výdělečná činnost v organizaci od"), shownBox(this, dateText(vydc), 104));
    captioned(org, 5, 0, QStringLiteral("Datum vyhotovení"), shownBox(this, dateText(datum), 104));
    org->setColumnStretch(5, 1);
    root->addLayout(org);

    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    ulozit_ = new vq_commandbutton(QStringLiteral("Uložit"), this);
    auto* storno = new vq_commandbutton(QStringLiteral("Storno"), this);
    for (QPushButton* b : {ulozit_, static_cast<QPushButton*>(storno)}) {
        b->setAutoDefault(false);
        bar->addWidget(b);
    }
    root->addSpacing(6);
    root->addLayout(bar);
    connect(ulozit_, &QPushButton::clicked, this, [this] {
        if (QWidget* f = focusWidget())
            f->clearFocus();
        okX = true;
        accept();
    });
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);

    c_.show();
    rows_->init();
    valdob(1);
    valdob(2);
    setMinimumSize(sizeHint());
    return true;
}

void fmeldpe::valdob(int period)
{
    if (period < 1 || period > 2)
        return;
    const bool on = !kDruh[period - 1]->of(sheet_).trimmed().isEmpty();
    for (QWidget* w : periodDates_[size_t(period - 1)])
        w->setEnabled(on);
}

}  // namespace dufo::cssz
