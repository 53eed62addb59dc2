#include "cssz/eldp/ui/fmeldp09.h"

#include "cssz/eldp/eldp09.h"
#include "cssz/eldp/eldp_tables.h"
#include "cssz/eldp/print/sheet_rows.h"
#include "cssz/eldp/ui/sheet_editor.h"

#include "forms/ui/escape.h"
#include "routines/tables/registration_tables.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/vq_proc.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::cssz {

namespace {
using F = rec::ELDP::F;
}

fmeldp09::fmeldp09(AppState& app, eldp09& sheet, QWidget* parent) : frmmodal(app, parent), sheet_(sheet)
{
    setWindowTitle(QStringLiteral("Evidenční list důchodového pojištění (verze roku 2009)"));
    forms::onEscape(*this, [this] { reject(); });
}

fmeldp09::~fmeldp09() = default;

QWidget* fmeldp09::control(const char* field) const { return findChild<QWidget*>(QString::fromLatin1(field)); }

bool fmeldp09::Init(const QList<Value>&)
{
    DataSession& s = session();
    const qint64 cislo = sheet_.prac.toInt64();
    const rec::PRAC prac = employee(s, cislo).value_or(rec::PRAC{});
    const rec::PRAC_CSSZ cssz = employeeCssz(s, cislo).value_or(rec::PRAC_CSSZ{});
    const CompanySettings dod = companyOf(s);
    naz = dod.dna1.trimmed() + QLatin1Char(' ') + dod.dna2.trimmed();
    const QString posta = posta5(*app().vq, s, Value(prac.cpsc), cssz.clf_pos);
    rec::ELDP& e = sheet_;

    auto* root = new QVBoxLayout(this);
    sheetHeading(root, this, QStringLiteral("1. Identifikace pojištěnce"));
    QGridLayout* id = identityGrid(this, prac, cssz, posta);
    captioned(id, 3, 0, QStringLiteral("Rok"), shownBox(this, sheet_.rok.toString(0), 56));
    QWidget* typ = c_.text(this, e, F::typ);
    typ->setFixedWidth(36);
    typ->setToolTip(QStringLiteral("Typ ELDP zadejte včetně vstupní 0"));
    captioned(id, 3, 1, QStringLiteral("Typ ELDP"), typ);
    QWidget* dre = c_.date(this, e, F::dre);
    dre->setFixedWidth(104);
    dre->setToolTip(QStringLiteral("Datum opravného RELDP vyplňujte u typu 51, 52, 53"));
    captioned(id, 3, 2, QStringLiteral("Oprava ELDP ze dne"), dre);
    QWidget* stat = c_.text(this, e, F::stat, true);
    stat->setFixedWidth(36);
    captioned(id, 3, 3, QStringLiteral("Stát:"), stat);
    root->addLayout(id);

    sheetHeading(root, this, QStringLiteral("2. Průběh pojištění v daném roce"));
    rows_ = std::make_unique<SheetRows>(this, c_, sheet_, SheetRows::Options{true});
    root->addLayout(rows_->layout());

    sheetHeading(root, this, QStringLiteral("3. Identifikační údaje organizace"));
    auto* org = new QGridLayout;
    captioned(org, 0, 0, QStringLiteral("Název"), shownBox(this, naz), 3);
    captioned(org, 1, 0, QStringLiteral("Ičo organizace"), shownBox(this, dod.dico.trimmed(), 90));
    captioned(org, 1, 1, QStringLiteral("Var. symbol"), shownBox(this, dod.dvars ? QString::number(dod.dvars) : QString(), 100));
    const auto withButton = [this](QWidget* box, const QString& caption, std::function<void()> press) {
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        box->setFixedWidth(104);
        h->addWidget(box);
        auto* b = new QPushButton(caption, w);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, press] {
            press();
            c_.show();
        });
        h->addWidget(b);
        h->addStretch(1);
        return w;
    };
    captioned(org, 2, 0, QStringLiteral("Výdělečná činnost v organizaci od"),
              withButton(c_.date(this, e, F::dat_poc), QStringLiteral(" zadat"), [this, cdatz = prac.cdatz] { sheet_.dat_poc = cdatz; }), 3);
    captioned(org, 3, 0, QStringLiteral("Datum vyhotovení"),
              withButton(c_.date(this, e, F::dat_vyhot), QStringLiteral(" dnes"), [this] { sheet_.dat_vyhot = QDate::currentDate(); }), 3);
    org->setColumnStretch(5, 1);
    root->addLayout(org);

    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    ulozit_ = new vq_commandbutton(QStringLiteral("Uložit"), this);
    storno_ = new vq_commandbutton(QStringLiteral("Storno"), this);
    for (QPushButton* b : {ulozit_, storno_}) {
        b->setAutoDefault(false);
        bar->addWidget(b);
    }
    root->addSpacing(6);
    root->addLayout(bar);
    connect(ulozit_, &QPushButton::clicked, this, &fmeldp09::ulozit);
    connect(storno_, &QPushButton::clicked, this, &QDialog::reject);

    c_.show();
    rows_->init();
    setMinimumSize(sizeHint());
    return true;
}

void fmeldp09::ulozit()
{
    if (QWidget* f = focusWidget())
        f->clearFocus();
    if (!eldp::ulozit(sheet_))
        return;
    okX = true;
    accept();
}

}  // namespace dufo::cssz
