#include "employees/ui/children/page_deti.h"

#include "employees/children/child_prints.h"
#include "employees/children/children.h"
#include "platform/expr/context.h"
#include "platform/value/period.h"
#include "records/prac.h"
#include "vq_class/print/tiskw.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "settings/company_settings.h"
#include "settings/secrets.h"
#include "forms/ui/fields/field_controls.h"
#include "vq_class/app_state.h"
#include "vq_class/folders.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/grid/mask_delegates.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"
#include "platform/ui/standard_icons.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace dufo::employees {

using PracF = rec::PRAC::F;

using namespace Qt::StringLiterals;

namespace {

const QString kPrac = QStringLiteral("PRAC");
using Shape = FieldControls::Shape;

GridColumn column(const QString& source, const QString& caption, int width, int alignment)
{
    GridColumn c;
    c.source = source;
    c.caption = caption;
    c.width = width;
    c.alignment = alignment;
    return c;
}

void setColumns(vq_grid* grid, const std::vector<GridColumn>& columns)
{
    grid->setColumnCount(static_cast<int>(columns.size()));
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        grid->setColumn(i + 1, columns[i]);
}

}  // namespace

page_deti::page_deti(CardContext& context, QWidget* parent)
    : CardPage(context, parent), fields_(std::make_unique<FieldControls>(context.session, *context.app.vq))
{
    // the PDF password is kept protected with the installation's key
    const AppState& app = context.app.vq->app();
    fields_->setSecrets({[&app](const QString& stored) { return revealSecret(app, stored); },
                         [&app](const QString& plain) { return protectSecret(app, plain); }, &isProtectedSecret,
                         kSecretTextLength});
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(6, 6, 6, 6);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    root->addLayout(left, 0);
    root->addLayout(right, 1);

    // --- children
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Počet dětí:"), this));
    count_ = fields_->readOnly(this, kPrac, QStringLiteral("CDETI"), 2, Shape::Digits);
    count_->setToolTip(QStringLiteral("Počet dětí pracovníka"));
    count_->setMaximumWidth(40);
    top->addWidget(count_);
    add_ = new vq_commandbutton(QStringLiteral("+"), this);
    add_->setToolTip(QStringLiteral("Přidat dítě do tabulky"));
    delete_ = new vq_commandbutton(QString(), this);
    delete_->setIcon(ui::standardIcon(this, QStyle::SP_TrashIcon));
    delete_->setToolTip(QStringLiteral("Vymazat řádek v tabulce dětí"));
    for (QPushButton* b : {add_, delete_})
        b->setFixedWidth(32);
    connect(add_, &QPushButton::clicked, this, [this] { pridej(); });
    connect(delete_, &QPushButton::clicked, this, [this] { smaz(); });
    top->addWidget(add_);
    top->addWidget(delete_);
    top->addStretch();
    left->addLayout(top);

    children_ = new vq_grid(context.app.vq.get(), this);
    children_->setMinimumHeight(150);
    children_->setMinimumWidth(545);
    left->addWidget(children_, 3);

    left->addWidget(new QLabel(QStringLiteral("Manžel, manželka:"), this));
    spouse_ = new vq_grid(context.app.vq.get(), this);
    spouse_->setFixedHeight(52);
    spouse_->setMinimumWidth(545);
    spouse_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    spouse_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    left->addWidget(spouse_);
    left->addWidget(new QLabel(QStringLiteral("bez  manželky"), this));

    auto* credit = new QHBoxLayout;
    caption_ = new QLabel(this);
    credit->addWidget(caption_);
    credit_ = fields_->readOnly(this, kPrac, QStringLiteral("CDAN_ZV"), 5, Shape::Digits);
    credit_->setToolTip(QStringLiteral("Měsíční daňové zvýhodnění na děti"));
    credit_->setMaximumWidth(70);
    credit->addWidget(credit_);
    credit->addStretch();
    left->addLayout(credit);

    auto* prints = new QHBoxLayout;
    int which = 0;
    const QString confirmTip = QStringLiteral("Tisk potvrzení zaměstnavatele o uplatněném daňovém zvýhodnění");
    for (const auto& [caption, tip] : {std::pair{QStringLiteral(" potvrz. 5556"), confirmTip},
                                       std::pair{QStringLiteral(" potvrz. 5558"), confirmTip},
                                       std::pair{QStringLiteral(" v roce"),
                                                 QStringLiteral("Vytiskne přehled uplatněných zvýhodnění na děti")}}) {
        auto* b = new vq_commandbutton(caption, this);
        b->setIcon(ui::standardIcon(this, QStyle::SP_FileDialogDetailedView));
        b->setToolTip(tip);
        connect(b, &QPushButton::clicked, this, [this, which] { tisk(which); });
        ++which;
        prints->addWidget(b);
    }
    prints->addStretch();
    left->addLayout(prints);

    // --- further personal items
    auto* g = new QGridLayout;
    g->setVerticalSpacing(3);
    int row = 0;
    auto text = [&](const char* f, int width, Shape shape = Shape::Text) {
        QLineEdit* b = fields_->text(this, kPrac, QString::fromLatin1(f), width, shape);
        return b;
    };
    g->addWidget(new QLabel(QStringLiteral("Datum souhlasu"), this), row, 0);
    QLineEdit* souh = text("CDAT_SOUH", 10, Shape::Date);
    souh->setToolTip(QStringLiteral("Datum souhlasu"));
    souh->setMaximumWidth(90);
    g->addWidget(souh, row++, 1);
    g->addWidget(new QLabel(QStringLiteral("Poznámky:"), this), row++, 0, 1, 3);
    QPlainTextEdit* notes = fields_->memo(this, kPrac, QStringLiteral("POZNAMKA"));
    notes->setMaximumHeight(70);
    g->addWidget(notes, row++, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Adresa přechodného pobytu:"), this), row++, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Ulice, č.p.:"), this), row, 0);
    g->addWidget(text("PRECH_ULI", 30), row++, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("PSČ, obec:"), this), row, 0);
    QLineEdit* psc = text("PRECH_PSC", 5, Shape::Digits);
    psc->setMaximumWidth(60);
    g->addWidget(psc, row, 1);
    g->addWidget(text("PRECH_OBE", 30), row++, 2);
    g->addWidget(fields_->check(this, kPrac, QStringLiteral("PRECH_ANO"), QStringLiteral("Tisknout na samolepky")), row++,
                 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Výživné, exekuce:"), this), row++, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Počet vyživovaných osob:"), this), row, 0);
    QLineEdit* osob = text("POC_OSOB", 2, Shape::Digits);
    osob->setMaximumWidth(40);
    g->addWidget(osob, row++, 1);
    g->addWidget(new QLabel(QStringLiteral("(slouží pro výpočet nezabavitelné částky)"), this), row++, 0, 1, 3);
    g->addWidget(fields_->check(this, kPrac, QStringLiteral("ZAKLNEZ_NE"), QStringLiteral("NEZAPOČÍTÁVAT zákl. nezabavit. částku")),
                 row++, 0, 1, 3);
    g->addWidget(fields_->check(this, kPrac, QStringLiteral("CTYRI_N"), QStringLiteral("NEUPLATŇOVAT pravidlo čtyr exekucí ")),
                 row++, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("( starob., invali. druhého, třetího nebo sirotčí důch.) "), this), row++, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("( vyjímky starob., invali. II a III nebo sirotčí důch.) "), this), row++, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("E-mail:"), this), row, 0);
    g->addWidget(text("EMAIL", 45), row++, 1, 1, 2);
    g->addWidget(fields_->check(this, kPrac, QStringLiteral("PASKY_EML"), QStringLiteral("Posílat pásky, ELDP e-mailem")), row++,
                 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Heslo pro PDF - email:"), this), row, 0);
    QLineEdit* heslo = text("CHESLO_PDF", 20, Shape::Secret);
    g->addWidget(heslo, row++, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Rizika (max. 6 písmen - druhů):"), this), row, 0);
    QLineEdit* riz = text("ZATIZENI", 6, Shape::Upper);
    riz->setMaximumWidth(70);
    g->addWidget(riz, row++, 1);
    g->setColumnStretch(2, 1);
    right->addLayout(g);
    right->addStretch();
}

page_deti::~page_deti()
{
    deleteControls();
}

CardPage* makePageDeti(CardContext& context, QWidget* parent)
{
    auto* page = new page_deti(context, parent);
    if (const auto& dialog = page_deti::rokDialog())
        page->fmobd_58 = [page, dialog, &context] { return dialog(context.app, context.session.id(), page); };
    return page;
}

std::function<std::optional<int>(AppState&, int, QWidget*)>& page_deti::rokDialog()
{
    static std::function<std::optional<int>(AppState&, int, QWidget*)> dialog;
    return dialog;
}

void page_deti::load()
{
    DataSession& s = ctx().session;
    WorkArea* prac = s.area(kPrac);
    WorkArea* deti = s.area(QStringLiteral("DETI"));
    if (!deti) {
        UseOptions o;
        o.alias = QStringLiteral("DETI");
        o.select = false;
        deti = s.use(companyFile(ctx().app, QStringLiteral("DETI")), o);
    }
    if (!prac || !deti)
        return;
    std::optional<CompanySettings> dod;
    if (WorkArea* d = s.area(QStringLiteral("DOD")))
        dod = CompanySettings::read(*d);
    else
        dod = readCompanySettings(*ctx().app.vq);
    const CompanySettings company = dod.value_or(CompanySettings{});

    lists_ = std::make_unique<ChildrenLists>(s, *prac, *deti, *ctx().app.vq);
    lists_->setCredit({company.dzv_dite1, company.dzv_dite2, company.dzv_dite3}, company.dobdz);
    if (!lists_->open(ctx().employee))
        return;
    caption_->setText(QStringLiteral("Vypočítané daňové zvýhodnění pro období ") + periodText(company.dobdz)
                      + QStringLiteral(":"));

    children_->setRecordSource(lists_->detip());
    setColumns(children_, {
                              column(u"DJME"_s, u"Jméno dítěte"_s, 150, 0),
                              column(u"DNAR"_s, u"Dat.narození"_s, 80, 3),
                              column(u"DRODC"_s, u"Rodné číslo"_s, 90, 0),
                              column(u"DOOD"_s, u"Od"_s, 60, 2),
                              column(u"DODO"_s, u"Do"_s, 60, 2),
                              column(u"PORADI"_s, u"Poř."_s, 38, 1),
                              column(u"ZTPP"_s, u"ZTP/P"_s, 45, 2),
                          });
    for (int c : {3, 4}) {
        children_->setItemDelegateForColumn(c, new PeriodDelegate(children_));
    }
    ChildrenLists* lists = lists_.get();
    children_->setRowColours([lists](WorkArea& row) {
        GridRowColours c;
        if (lists->isMarked(row))
            c.background = QColor(255, 168, 168);
        return c;
    });
    // an edited cell: a typed order checked against the declaration, the credit recomputed
    children_->gridModel().setCellWriter([this](int column, const Value& v) {
        WorkArea* d = lists_->detip();
        const int f = children_->gridModel().fieldOf(column);
        if (!d || f < 0 || !d->replace(f, v))
            return false;
        if (d->fields().at(f).name == QLatin1String("PORADI"))
            lists_->orderEntered();
        if (lists_->prepoc_zv())
            fields_->load();
        return true;
    });
    connect(children_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!moving_)
            prepoc_zv();
    });
    children_->setEnabled(rec::get(*prac, PracF::cdeti).toInt64() != 0);

    spouse_->setRecordSource(lists_->manz());
    setColumns(spouse_, {
                            column(u"DJME"_s, u"Jméno manžela,manželky"_s, 150, 0),
                            column(u"DNAR"_s, u"Dat.narození"_s, 80, 3),
                            column(u"DRODC"_s, u"Rodné číslo"_s, 90, 0),
                            column(u"DOOD"_s, u"Od"_s, 60, 2),
                            column(u"DODO"_s, u"Do"_s, 60, 2),
                            column(u"ZTPP"_s, u"ZTP/P"_s, 45, 2),
                        });
    for (int c : {3, 4})
        spouse_->setItemDelegateForColumn(c, new PeriodDelegate(spouse_));
    fields_->load();
    children_->refresh();
    spouse_->refresh();
}

void page_deti::activated()
{
    // the tax page's declaration switch may have cleared the orders
    if (lists_)
        children_->gridModel().invalidateValues();
    fields_->load();
}

void page_deti::beforeSave()
{
    if (lists_)
        lists_->zmdeti();
}

void page_deti::afterSave(bool saved)
{
    if (saved && lists_ && !lists_->uloz())
        ctx().app.vq->chyba(1582, ctx().session.area(QStringLiteral("DETI"))
                                      ? ctx().session.area(QStringLiteral("DETI"))->lastError()
                                      : QString(),
                            QStringLiteral("FMPRACEDIT"));
}

void page_deti::refresh()
{
    moving_ = true;
    children_->gridModel().reload();
    children_->refresh();
    moving_ = false;
    fields_->load();
}

void page_deti::prepoc_zv()
{
    if (lists_ && lists_->prepoc_zv()) {
        moving_ = true;
        children_->gridModel().invalidateValues();
        moving_ = false;
        fields_->load();
    }
}

void page_deti::tisk(int which)
{
    WorkArea* d = lists_ ? lists_->detip() : nullptr;
    if (!d)
        return;
    DataSession& s = ctx().session;
    const int period = lists_->period();
    QString layout;
    auto vars = std::make_shared<expr::Variables>();
    if (which == 2) {
        WorkArea* prac = s.area(kPrac);
        const Decimal credit = prac ? rec::get(*prac, PracF::cdan_zv) : Decimal();
        if (!prehledDeti(s, *d, s.area(QStringLiteral("OPRAC")), ctx().employee, period, credit))
            return;
        layout = QStringLiteral("prehl_deti");
    } else {
        if (which == 1) {
            if (fmobd_58) {
                // closed without "Tisk": nothing is printed
                const std::optional<int> year = fmobd_58();
                if (!year)
                    return;
                rok58_ = *year;
            } else if (rok58_ == 0) {
                rok58_ = Period(period).year();
            }
            vars->set(QStringLiteral("_rok58"), Value(rok58_));
        }
        const bool any = tiskDeti(s, *d);
        layout = which == 1 ? QStringLiteral("potvrz_deti3")
                            : (any ? QStringLiteral("potvrz_deti") : QStringLiteral("potvrz_deti2"));
    }
    const int selected = s.currentSlot();
    s.select(kTiskDeti);
    print::tiskw(ctx().app, layout, {vars, nullptr});
    if (which != 2) {
        ctx().app.vq->closeReported(s, kTiskDeti, QStringLiteral("PAGE_DETI.TISK"));
        d->goTop();
    }
    s.select(selected);
    refresh();
    children_->setFocus();
}

void page_deti::pridej()
{
    if (!lists_)
        return;
    if (lists_->pridej())
        children_->setEnabled(true);
    refresh();
    children_->setFocus();
}

void page_deti::smaz()
{
    if (!lists_)
        return;
    lists_->smaz();
    refresh();
    children_->setFocus();
}

}  // namespace dufo::employees
