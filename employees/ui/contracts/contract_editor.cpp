/*
 * Edits one contract record, either a template in SMLVZORY or an employee's contract in SMLOUVY,
 * through one shared form. ContractEditor builds the controls and binds them to the alias its
 * subclass passes in. The subclass opens its tables in usefiles, finds the record in Init and only
 * then loads the fields. From there the controls hold the edits until store moves them into the
 * buffered row, which happens before a save and before the template is printed.
 */
#include "employees/ui/contracts/contract_editor.h"

#include "employees/ui/contracts/declarations.h"

#include "employees/contracts/contract_print.h"
#include "forms/ui/desktop.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace dufo::employees {

namespace {

const QString kMarkup = QStringLiteral("* před řádkem - zvýraznit a vytisknout na střed, ** před řádkem - odstránkovat, "
                                       "zvýraznit a vytisknout na střed");

}  // namespace

// Every control is bound by field name to the given alias, so both tables need the same fields:
// POPIS, DRUH, NADPIS, DAT, TEXT1, TEXT2, PODPIS_NE and DATUM_NE. Nothing is read yet, as the
// tables are opened later. popisCaption is the one text of the form that differs between the two
// editors.
ContractEditor::ContractEditor(forms::Desktop& desktop, const QString& alias, const QString& popisCaption)
    : frmedit_child(desktop), alias_(alias), fields_(*desktop.app().vq)
{
    auto* body = new QWidget(this);
    auto* g = new QGridLayout(body);
    g->addWidget(new QLabel(popisCaption, body), 0, 0);
    popis_ = fields_.deferredText(body, alias, QStringLiteral("POPIS"), false, 40);
    g->addWidget(popis_, 0, 1);
    druh_ = new vq_optiongroup(Qt::Horizontal, body);
    druh_->addOption(QStringLiteral("Smlouva"));
    druh_->addOption(QStringLiteral("Dodatek"));
    // The option group is bound by hand with two functions: the first shows the stored number, the
    // second puts the choice back.
    fields_.bindDeferred(alias, QStringLiteral("DRUH"), [this](const Value& v) { druh_->setValue(v.number().toInt()); },
                 [this](Value& v) {
                     // The result tells whether v was changed. With 1 stored and option 2 chosen,
                     // v becomes 2 and the result is true; with the same number, or 0 for no
                     // choice, v stays untouched and the result is false.
                     const int now = druh_->value();
                     if (now == v.number().toInt() || now == 0)
                         return false;
                     v = Value(Decimal(now));
                     return true;
                 });
    g->addWidget(druh_, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Nadpis:"), body), 1, 0);
    g->addWidget(fields_.deferredText(body, alias, QStringLiteral("NADPIS"), false, 40), 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Datum:"), body), 1, 2);
    auto* dat = fields_.deferredDate(body, alias, QStringLiteral("DAT"));
    // The width is measured on a text one digit longer than a full date, plus 24 pixels, so the
    // box follows the font.
    dat->setMaximumWidth(dat->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 24);
    g->addWidget(dat, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Text1:"), body), 2, 0, Qt::AlignTop);
    text1_ = fields_.deferredMemo(body, alias, QStringLiteral("TEXT1"));
    g->addWidget(text1_, 2, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Text2:"), body), 3, 0, Qt::AlignTop);
    g->addWidget(fields_.deferredMemo(body, alias, QStringLiteral("TEXT2")), 3, 1, 1, 3);
    auto* markup = new QLabel(kMarkup, body);
    markup->setWordWrap(true);
    g->addWidget(markup, 4, 0, 1, 4);
    auto* checks = new QHBoxLayout;
    checks->addWidget(fields_.deferredCheck(body, QStringLiteral("Netisknout podmpisy"), alias, QStringLiteral("PODPIS_NE")));
    checks->addWidget(fields_.deferredCheck(body, QStringLiteral("Netisknout datum"), alias, QStringLiteral("DATUM_NE")));
    checks->addStretch(1);
    g->addLayout(checks, 5, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setRowStretch(2, 1);
    g->setRowStretch(3, 1);
    // The bar goes in above the form and stays empty here; the subclass constructors fill it
    // through bar(), which works because this constructor has finished by then.
    bar_ = new QHBoxLayout;
    editLayout()->addLayout(bar_);
    editLayout()->addWidget(body, 1);
    resize(720, 560);
}

// Called from the subclasses' usefiles. It stops at the first table that does not open, and only
// the edited table gets buffering; the others serve for lookups.
bool ContractEditor::openTables(const QStringList& tables)
{
    for (const QString& t : tables)
        if (!openTable(app(), t))
            return false;
    // The controls were created without a session, so they must get this window's session before
    // Init calls load.
    fields_.setSession(session());
    return useTableBuffering({alias_});
}

void ContractEditor::ulozeni_dat(int kind)
{
    // The controls keep their edits to themselves, so without this step the base class would save
    // the row without them.
    fields_.store();
    frmedit_child::ulozeni_dat(kind);
    // The base call may release the window, and then the fields must not be touched. Otherwise
    // they are read again, to show what the row now holds.
    if (!isReleased())
        fields_.load();
}

fmsmlouva::fmsmlouva(forms::Desktop& desktop)
    : ContractEditor(desktop, QStringLiteral("SMLVZORY"), QStringLiteral("Popis tiskopisu:"))
{
    setHelpTopic(112);
    bar()->addWidget(new QLabel(QStringLiteral("Číslo:"), this));
    cislo_ = new QLabel(this);
    bar()->addWidget(cislo_);
    bar()->addStretch(1);
    print_ = new QToolButton(this);
    print_->setText(QStringLiteral("Tisk"));
    print_->setToolTip(QStringLiteral("Tisk smlouvy na tiskárně"));
    connect(print_, &QToolButton::clicked, this, &fmsmlouva::tisk);
    bar()->addWidget(print_);
}

bool fmsmlouva::usefiles()
{
    // PRAC is not edited here; tisk needs it to build the employee object.
    return openTables({QStringLiteral("DOD"), QStringLiteral("PRAC"), QStringLiteral("SMLVZORY")});
}

bool fmsmlouva::Init(const QList<Value>& params)
{
    aliases = {{QStringLiteral("SMLVZORY"), false}};
    // Relies on usefiles having opened SMLVZORY, hence no null check.
    WorkArea* v = session().area(QStringLiteral("SMLVZORY"));
    v->setOrder(QStringLiteral("CISLO"));
    // The number may arrive as a number or as text, and both become a numeric key for the CISLO
    // order: "12" seeks 12, while text that is no number seeks 0. Without a parameter the area
    // stays where it is.
    if (!params.isEmpty())
        v->seek(params.at(0).isNumeric() ? Value(params.at(0).number()) : Value(Decimal(params.at(0).text().toInt())));
    cislo_->setText(v->eof() ? QString() : v->value(QStringLiteral("CISLO")).value_or(Value(0)).number().toString());
    fields().load();
    return true;
}

void fmsmlouva::tisk()
{
    // Writes the typed text into the buffered row, from which readContract then takes it; the
    // table itself is not saved.
    fields().store();
    WorkArea* v = session().area(QStringLiteral("SMLVZORY"));
    WorkArea* prac = session().area(QStringLiteral("PRAC"));
    if (!v || v->eof())
        return;
    // an employee object with nothing loaded: every value empty
    std::shared_ptr<RowObject> in = prac ? std::make_shared<RowObject>(*prac, false) : nullptr;
    sml_tisk(app(), session(), readContract(*v), in);
    // Makes the edited table current again, whatever area the printing left selected.
    session().select(QStringLiteral("SMLVZORY"));
}

fmsmlouvapr::fmsmlouvapr(forms::Desktop& desktop)
    : ContractEditor(desktop, QStringLiteral("SMLOUVY"), QStringLiteral("Popis smlouvy:"))
{
    bar()->addWidget(new QLabel(QStringLiteral("ID:"), this));
    id_ = new QLabel(this);
    bar()->addWidget(id_);
    bar()->addSpacing(20);
    bar()->addWidget(new QLabel(QStringLiteral("Pracovník:"), this));
    employee_ = new QLabel(this);
    bar()->addWidget(employee_);
    bar()->addStretch(1);
}

bool fmsmlouvapr::usefiles()
{
    return openTables({QStringLiteral("DOD"), QStringLiteral("PRAC"), QStringLiteral("SMLVZORY"), QStringLiteral("SMLOUVY")});
}

bool fmsmlouvapr::Init(const QList<Value>& params)
{
    aliases = {{QStringLiteral("SMLOUVY"), false}};
    WorkArea* s = session().area(QStringLiteral("SMLOUVY"));
    // Only the second parameter, the contract ID, is read; the employee comes from the contract's
    // own PRAC field. A missing parameter gives 0.
    const qint64 id = params.size() > 1 ? params.at(1).number().toInt64() : 0;
    // findContract gives a record number, with 0 for not found.
    const std::uint32_t r = findContract(s->table(), id);
    if (!r) {
        uklid();
        return false;
    }
    s->go(r);
    id_->setText(QString::number(id));
    const qint64 prac = s->value(QStringLiteral("PRAC")).value_or(Value(0)).number().toInt64();
    WorkArea* p = session().area(QStringLiteral("PRAC"));
    // This text stays when PRAC is not open, the order cannot be set or the employee is not found.
    // Otherwise employee 1 shows as "1", then CPRI and CJME, parted by spaces.
    QString who = QStringLiteral("0  ");
    if (p && p->setOrder(QStringLiteral("CCIS")) && p->seek(Value(Decimal(prac))))
        who = QString::number(prac) + u' ' + p->value(QStringLiteral("CPRI")).value_or(Value()).text().trimmed() + u' '
              + p->value(QStringLiteral("CJME")).value_or(Value()).text().trimmed();
    employee_->setText(who);
    // The lookup in PRAC is over, so the contract table is made current before the fields load.
    session().select(QStringLiteral("SMLOUVY"));
    fields().load();
    return true;
}

// The editor of the sample template 1.
forms::WindowDeclaration fmsmlouvaWindow()
{
    const QString code = QStringLiteral("FMSMLOUVA");
    return forms::registryWindow<fmsmlouva>(
        {code, QStringLiteral("Nastavení tiskopisu smlouvy "), forms::TitleRule::First, forms::PassedOn::First},
        {forms::mainWindowScreen(code, 10, 10, contractSamples, {Value(Decimal(1))})});
}

// The sample contract 1 of employee 1.
forms::WindowDeclaration fmsmlouvaprWindow()
{
    const QString code = QStringLiteral("FMSMLOUVAPR");
    // Init reads the contract ID from the second parameter, so both have to be passed on.
    return forms::registryWindow<fmsmlouvapr>(
        {code, QStringLiteral("Oprava smlouvy pracovníka "), forms::TitleRule::FirstSecond, forms::PassedOn::Both},
        {forms::mainWindowScreen(code, 10, 10, contractSamples, {Value(Decimal(1)), Value(Decimal(1))})});
}

}  // namespace dufo::employees
