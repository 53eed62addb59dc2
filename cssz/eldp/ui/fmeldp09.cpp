/*
 * Builds the editor of a sheet from 2009 on and binds its controls to the sheet object it was
 * given. Init() gathers the employee and company data, creates the three sections, and only then
 * fills the controls from the sheet. Saving goes through ulozit(), which lets the dialog close
 * with okX set only when eldp::ulozit() agrees.
 */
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

// Finds a control by its object name; the result is null when no child bears it.
QWidget* fmeldp09::control(const char* field) const { return findChild<QWidget*>(QString::fromLatin1(field)); }

bool fmeldp09::Init(const QList<Value>&)
{
    DataSession& s = session();
    const SheetPeople people = sheetPeople(s, sheet_);
    naz = people.naz;
    const QString posta = posta5(*app().vq, s, Value(people.prac.cpsc), people.cssz.clf_pos);
    // The record part of the same sheet object, not a copy, so what the controls bind to is what
    // the caller holds.
    rec::ELDP& e = sheet_;

    auto* root = new QVBoxLayout(this);
    sheetHeading(root, this, QStringLiteral("1. Identifikace pojištěnce"));
    QGridLayout* id = sheetHead(this, c_, sheet_, people, posta);
    QWidget* stat = c_.text(this, e, F::stat, true);
    stat->setFixedWidth(36);
    captioned(id, 3, 3, QStringLiteral("Stát:"), stat);
    root->addLayout(id);

    sheetHeading(root, this, QStringLiteral("2. Průběh pojištění v daném roce"));
    rows_ = std::make_unique<SheetRows>(this, c_, sheet_, SheetRows::Options{true});
    root->addLayout(rows_->layout());

    sheetHeading(root, this, QStringLiteral("3. Identifikační údaje organizace"));
    QGridLayout* org = companyGrid(this, people);
    const auto withButton = [this](QWidget* box, const QString& caption, std::function<void()> press) {
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        box->setFixedWidth(104);
        h->addWidget(box);
        auto* b = new QPushButton(caption, w);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        // The press changes only the sheet's field; without show() the box would go on displaying
        // the old date.
        connect(b, &QPushButton::clicked, this, [this, press] {
            press();
            c_.show();
        });
        h->addWidget(b);
        h->addStretch(1);
        return w;
    };
    captioned(org, 2, 0, QStringLiteral("Výdělečná činnost v organizaci od"),
              withButton(c_.date(this, e, F::dat_poc), QStringLiteral(" zadat"), [this, cdatz = people.prac.cdatz] { sheet_.dat_poc = cdatz; }), 3);
    captioned(org, 3, 0, QStringLiteral("Datum vyhotovení"),
              withButton(c_.date(this, e, F::dat_vyhot), QStringLiteral(" dnes"), [this] { sheet_.dat_vyhot = QDate::currentDate(); }), 3);
    root->addLayout(org);
    ulozit_ = saveButtons(*this, root, [this] { ulozit(); });

    // Comes after the last control has been created, since a control added later would not be
    // filled by this call.
    c_.show();
    rows_->init();
    setMinimumSize(sizeHint());
    return true;
}

void fmeldp09::ulozit()
{
    // On false the dialog stays open with okX untouched, and the user can go on editing.
    if (!eldp::ulozit(sheet_))
        return;
    // Set before accept(), so the flag is ready when run() returns to the caller.
    okX = true;
    accept();
}

}  // namespace dufo::cssz
