// The program settings window.
#include "service/ui/fmprg_nast.h"

#include "service/ui/declarations.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/dates.h"
#include "records/prg_nast.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/users/sprava.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dufo {

using PrgF = rec::PRG_NAST::F;

namespace {
const QString kPrgNast = QStringLiteral("PRG_NAST");
}

fmprg_nast::fmprg_nast(forms::Desktop& desktop, QWidget* parent) : frmedit_child(desktop, parent)
{
    setWindowTitle(QStringLiteral("Nastavení programu"));
    verze_ = new QLineEdit(this);
    verze_->setReadOnly(true);
    verze_->setFocusPolicy(Qt::NoFocus);
    verze_->setMaximumWidth(120);
    kVerzi_ = new vq_checkbox(QStringLiteral("Kontrolovat při spuštění programu, zda není spuštěná stará verze"), this);
    kVerzi_->setFocusPolicy(Qt::StrongFocus);

    auto* group = new QGroupBox(QStringLiteral("Kontrolovat při spuštění, zda není dostupná nová verze programu:"), this);
    aktual_ = new vq_optiongroup(Qt::Vertical, group);
    for (const char* caption : {"Denně", "Týdně (po 7 dnech)", "Měsíčně (po 30 dnech)", "Nikdy"})
        aktual_->addOption(QString::fromUtf8(caption));
    auto* groupBox = new QVBoxLayout(group);
    groupBox->addWidget(aktual_);

    poslAkt_ = new QLineEdit(this);
    poslAkt_->setReadOnly(true);
    poslAkt_->setFocusPolicy(Qt::NoFocus);
    poslAkt_->setMaximumWidth(120);
    emlPrg_ = new QLineEdit(this);
    emlPrg_->setMaxLength(40);
    emlChyby_ = new vq_checkbox(QStringLiteral("Povolit odeslání chybového hlášení e-mailem"), this);
    emlChyby_->setFocusPolicy(Qt::StrongFocus);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Nejvyšší spuštěná verze programu:"), verze_);
    form->addRow(QString(), kVerzi_);
    form->addRow(group);
    form->addRow(QStringLiteral("Naposledy byla verze ověřena:"), poslAkt_);
    form->addRow(QStringLiteral("E-mail programátora:"), emlPrg_);
    form->addRow(QString(), emlChyby_);
    auto* note = new QLabel(QStringLiteral("Změny v nastavení se projeví až při novém spuštění programu"), this);
    auto* box = new QVBoxLayout;
    box->setContentsMargins(8, 8, 8, 8);
    box->addLayout(form);
    box->addSpacing(6);
    box->addWidget(note);
    editLayout()->addLayout(box);

    // Each control hands its value to put as soon as it changes. The e-mail box waits for
    // editingFinished, so put runs when the user presses Enter or leaves the box, not at each
    // keystroke.
    connect(kVerzi_, &QCheckBox::toggled, this, [this](bool on) { put(QStringLiteral("K_VERZI"), Value(on)); });
    connect(emlChyby_, &QCheckBox::toggled, this, [this](bool on) { put(QStringLiteral("EML_CHYBY"), Value(on)); });
    // The option's number is wrapped in a Decimal because load accepts AKTUAL only as a numeric
    // value and otherwise falls back to 0.
    connect(aktual_, &vq_optiongroup::valueChanged, this,
            [this](int v) { put(QStringLiteral("AKTUAL"), Value(Decimal(v))); });
    connect(emlPrg_, &QLineEdit::editingFinished, this, [this] { put(QStringLiteral("EML_PRG"), Value(emlPrg_->text())); });
}

bool fmprg_nast::usefiles()
{
    // Buffering is asked for only once the table is open, since && stops at the first failure. It
    // keeps the edits that put makes pending until they are saved.
    return openTable(app(), kPrgNast) && useTableBuffering({kPrgNast});
}

bool fmprg_nast::Init(const QList<Value>&)
{
    aliases = {{kPrgNast, false}};
    WorkArea* a = session().area(kPrgNast);
    a->goTop();
    // The window works on the table's first row only. An empty table gets that row here, before
    // load, because put refuses to write at end of file and the edits would be lost.
    if (a->eof())
        nova_polozka = a->appendBlank();
    load();
    // Only the access level 2 leaves the settings editable; any other result disables the four
    // input controls. The version and last-check boxes are missing from the list because they are
    // read-only for everyone.
    if (pravo_pristupu(app(), kPravoNastaveniProgramu) != 2) {
        for (QWidget* w : {static_cast<QWidget*>(kVerzi_), static_cast<QWidget*>(aktual_),
                           static_cast<QWidget*>(emlPrg_), static_cast<QWidget*>(emlChyby_)})
            w->setEnabled(false);
    }
    // The minimum size comes from the finished layout, so the window can't be shrunk until its
    // controls overlap.
    adjustSize();
    setMinimumSize(sizeHint());
    return true;
}

// Copies the current row into the controls. A field that can't be read becomes an empty Value, so
// it shows as a blank box, an unchecked box or option 0.
void fmprg_nast::load()
{
    WorkArea* a = session().area(kPrgNast);
    // Setting a control from code emits the same signals as a user's click, and these lead to put.
    // The flag makes put return at once, so that filling the window never counts as an edit.
    loading_ = true;
    const auto value = [a](QStringView f) { return a->value(f).value_or(Value()); };
    verze_->setText(value(PrgF::verze).text().trimmed());
    // The type is tested before logical() is called, so a value that is not logical leaves the box
    // unchecked.
    kVerzi_->setChecked(value(PrgF::k_verzi).type() == Value::Type::Logical && value(PrgF::k_verzi).logical());
    const Value aktual = value(PrgF::aktual);
    aktual_->setValue(aktual.isNumeric() ? int(aktual.number().toInt64()) : 0);
    const Value posl = value(PrgF::posl_akt);
    // Both the type and the date's validity are tested; an empty date shows as a blank box.
    poslAkt_->setText(posl.type() == Value::Type::Date && posl.date().isValid() ? formatDate(posl.date()) : QString());
    emlPrg_->setText(value(PrgF::eml_prg).text().trimmed());
    emlChyby_->setChecked(value(PrgF::eml_chyby).type() == Value::Type::Logical && value(PrgF::eml_chyby).logical());
    loading_ = false;
}

// Writes one field into the current row, but only for a real change. A signal that comes while the
// table is closed, has no current row or lacks the field is ignored.
void fmprg_nast::put(const QString& field, const Value& value)
{
    if (loading_)
        return;
    WorkArea* a = session().area(kPrgNast);
    if (!a || a->eof() || a->fieldIndex(field) < 0)
        return;
    const Value now = a->value(field).value_or(Value());
    // The stored value's type picks the comparison. Texts are compared trimmed, so a stored "abc
    // " equals a typed "abc", and leaving the e-mail box without a change does not touch the row.
    if (now.type() == Value::Type::Text ? now.text().trimmed() == value.text().trimmed() : Value::compare(now, value) == 0)
        return;
    a->replace(field, value);
}

forms::WindowDeclaration fmprg_nastWindow()
{
    const QString code = QStringLiteral("FMPRG_NAST");
    return forms::registryWindow<fmprg_nast>(
        {code, QStringLiteral("Nastavení programu"), forms::TitleRule::Fixed, forms::PassedOn::Nothing, {},
         Sprava::NastaveniProgramu},
        {forms::directFrameScreen<fmprg_nast>(code)});
}

}  // namespace dufo
