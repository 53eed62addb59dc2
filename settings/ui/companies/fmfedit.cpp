// The dialog of a new company and of a company's new name.
#include "settings/ui/companies/fmfedit.h"

#include "settings/ui/companies/declarations.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/firmy.h"
#include "settings/companies/new_company.h"
#include "settings/companies/company.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/period_controls.h"
#include "vq_class/ui/controls/vq_nastform.h"
#include "forms/ui/screen_stage.h"
#include "vq_class/vq_proc.h"

#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace dufo {

using FirmyF = rec::FIRMY::F;

// The fields start out ready for a new company. Init() changes them when a company is to be
// renamed.
fmfedit::fmfedit(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(QStringLiteral("Editace údajů firmy"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    nazev_ = new QLineEdit(this);
    nazev_->setMaxLength(100);
    connect(nazev_, &QLineEdit::editingFinished, this, [this] { nazev_->setText(nazev_->text().trimmed()); });
    adresar_ = new QLineEdit(this);
    adresar_->setMaxLength(20);
    connect(adresar_, &QLineEdit::textEdited, this, [this](const QString& t) {
        // setText() moves the cursor to the end, so the position is kept and restored; otherwise
        // typing in the middle would jump. textEdited is not emitted for setText(), so this does
        // not call itself.
        const int at = adresar_->cursorPosition();
        adresar_->setText(t.toUpper());
        adresar_->setCursorPosition(at);
    });
    obdobi_ = new obdobi(this);
    // The program's own date is preferred and the system date is the fallback. The period is year
    // times 100 plus month, so May 2024 becomes 202405, and the upper limit is month 12 of the
    // last year.
    const QDate today = app.datum.isValid() ? app.datum : QDate::currentDate();
    // today's period, at most the last one whose year's values the program holds
    obdobi_->setValue(std::min(today.year() * 100 + today.month(), kLastValuesYear * 100 + 12));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Název firmy:"), nazev_);
    form->addRow(QStringLiteral("Adresář firmy:"), adresar_);
    form->addRow(QStringLiteral("Počáteční období:"), obdobi_);
    nazev_->setMinimumWidth(320);
    adresar_->setMaximumWidth(180);
    obdobi_->setMaximumWidth(100);

    ulozit_ = new QPushButton(QStringLiteral("Uložit"), this);
    // Buttons in a dialog are auto-default unless told otherwise. Turning that off for both keeps
    // Enter in a text field from saving or closing.
    ulozit_->setAutoDefault(false);
    connect(ulozit_, &QPushButton::clicked, this, &fmfedit::save);
    konec_ = new QPushButton(QStringLiteral("Konec"), this);
    konec_->setAutoDefault(false);
    connect(konec_, &QPushButton::clicked, this, &QDialog::reject);

    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    bar->addWidget(ulozit_);
    bar->addWidget(konec_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addLayout(bar);
}

bool fmfedit::Init(const QList<Value>& params)
{
    // Only a logical false as the first argument means a rename. No argument, or one of another
    // type, means a new company. The empty test must come first, since first() needs an element.
    new_ = params.isEmpty() || params.first().type() != Value::Type::Logical || params.first().logical();
    if (!new_) {
        WorkArea* list = session().area(kCompanyListAlias);
        // A rename needs a current row to take the name from; without one the method returns
        // false.
        if (!list || list->eof())
            return false;
        nazev_->setText(rec::get(*list, FirmyF::nazev).trimmed());
        adresar_->setText(rec::get(*list, FirmyF::cesta).trimmed());
        // The folder is shown but locked, because save() passes only the name for a rename.
        adresar_->setEnabled(false);
        // The minimum is lowered first so that 0 lies within the range when it is set. A rename
        // has no starting period to enter.
        obdobi_->setMinimum(0);
        obdobi_->setValue(0);
        obdobi_->setEnabled(false);
    }
    vq_nastform(*this);
    nazev_->setFocus();
    return true;
}

// The saving functions answer with the field that needs attention. None closes the dialog; any
// other answer leaves it open with the focus on that field and the entries kept.
void fmfedit::save()
{
    // Trimmed again because save() is public and can run without the name field having finished
    // its editing.
    nazev_->setText(nazev_->text().trimmed());
    const CompanyField focus = new_
        ? saveNewCompany(app(), {nazev_->text(), adresar_->text(), obdobi_->value()})
        : saveRename(app(), nazev_->text());
    switch (focus) {
    case CompanyField::None:
        accept();
        return;
    case CompanyField::Name:
        nazev_->setFocus();
        return;
    case CompanyField::Folder:
        adresar_->setFocus();
        return;
    case CompanyField::Period:
        obdobi_->setFocus();
        return;
    }
}

// A new company of the demo installation's company list.
forms::WindowDeclaration fmfeditWindow()
{
    return forms::pictures(QStringLiteral("fmfedit"), [](forms::ScreenStage& s) -> QWidget* {
        // The list must be open before the dialog is shown, as the dialog itself does not open it.
        if (!openTable(s.app(), kCompanyListAlias))
            return nullptr;
        return forms::showPrepared(s.own(new fmfedit(s.app(), &s.mainWindow())), {Value(true)});
    });
}

}  // namespace dufo
