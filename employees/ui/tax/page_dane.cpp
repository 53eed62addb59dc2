/*
 * Builds and runs the card page on which an employee's income tax, insurance, contribution and
 * pay-out settings in PRAC are edited. The constructor describes the rows as data, lets the page
 * layout turn them into controls, and then connects the extra behaviour, so lookups by field name
 * work only from that point on. load() goes from the record to the controls and also sets what
 * depends on it: enabled states, insurer names and company values. Clicks and pickers go the other
 * way, changing PRAC first and then reloading the controls from it. POJ supplies the insurer
 * names, and its filter is put back after a pick.
 */
#include "employees/ui/tax/page_dane.h"

#include "cssz/discount/ui/fmsl_sp.h"
#include "employees/tax/tax_page.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "settings/company_settings.h"
#include "forms/ui/fields/page_layout.h"
#include "forms/ui/pickers/fmkalendar.h"
#include "forms/ui/pickers/fmvybstr.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/vq_proc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace dufo::employees {

namespace {

// The work area that the layout binds its fields to and that putField() writes to. A field name on
// this page, such as CDPP, means a column of this area.
const QString kPrac = QStringLiteral("PRAC");
using Shape = FieldControls::Shape;

// A label that runs `click` when clicked.
class ClickLabel : public QLabel {
public:
    // The callback is kept for the life of the label, so whatever it captures must live at least
    // as long. It may be empty, in which case a click does nothing.
    ClickLabel(const QString& text, const QString& tip, std::function<void()> click, QWidget* parent)
        : QLabel(text, parent), click_(std::move(click))
    {
        setToolTip(tip);
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(QStringLiteral("color: #0000c0;"));
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && click_)
            click_();
    }

private:
    std::function<void()> click_;
};

}  // namespace

// fields_ is made first because the layout binds its controls to it. The rows below are
// descriptions: the widget lambdas receive their parent when the layout builds them, so members
// such as zdan_ and okruh_ stay null until then.
page_dane::page_dane(CardContext& context, QWidget* parent)
    : CardPage(context, parent), fields_(std::make_unique<FieldControls>(context.session, *context.app.vq))
{
    using namespace forms::page;
    // a text box at most as wide as its kind needs
    const auto input = [](const char* field, int width, Shape shape, const QString& tip, int decimals = 0) {
        // The cap depends on the kind of box and not on the width passed in. The bank account
        // (Text, 23) may grow to 200, while a symbol (Digits, 10) stops at 90.
        return text(QString::fromLatin1(field), width, shape, tip, decimals).atMost(shape == Shape::Text ? 200 : 90);
    };
    const auto tick = [](const char* field, const QString& caption, const QString& tip = QString()) {
        return check(QString::fromLatin1(field), caption, tip);
    };

    // --- income tax
    QList<QList<forms::PageField>> tax = {
        {label(QStringLiteral("Zdanění:")), widget([this](QWidget* p) {
             // The group numbers its options from 1 while CZDAN counts from 0, so "Podepsal" is
             // option 1 and stands for CZDAN 0. load() and enableDeclaration() rely on this order
             // of the two options.
             zdan_ = new vq_optiongroup(Qt::Horizontal, p);
             zdan_->addOption(QStringLiteral("Podepsal prohlášení"));
             zdan_->addOption(QStringLiteral("Nepodepsal prohlášení"));
             connect(zdan_, &vq_optiongroup::valueChanged, this, [this](int v) { declarationSwitched(v); });
             return zdan_;
         }).spans(3)},
        {label(QStringLiteral("Sleva na  DP podle § 35ba (/měsíc):")), label(QStringLiteral("Nastavit:")).at(2).spans(2)},
    };
    struct Credit {
        const char* field;
        const char* caption;
        const char* tip;
        const char* set;  // empty: only the zero mark
    };
    // The table order is the order on the page. The last text is both the caption of the clickable
    // label and the amount it stores, so a new yearly amount is changed in one place.
    const Credit credits[] = {
        {"CODPOC", "- a) na poplatníka:", "Základní nezdanitelná měsíční částka", "2570"},
        {"CODPOCC", "- c) invalid.důchod (1. a 2. stupeň):", "Nezdanitelná měsíční částka na částečnou invaliditu", "210"},
        {"CODPOCI", "- d) invalid.důchod (3. stupeň):", "Nezdanitelná měsíční částka na plnou invaliditu", "420"},
        {"CODPOCP", "- e) držitel ZPP-P:", "Nezdanitelná měsíční částka pro držitele ZPP-P", "1345"},
        {"CODPOCH", "- úroky z hypotéky:", "Nezdanitelná měsíční částka na úroky z hypoték", ""},
        {"CODPOCM", "- b) na manžela, manželku (/rok):", "Roční odpočet na manžela, manželku", "24840"},
    };
    for (const Credit& c : credits) {
        const QString field = QString::fromLatin1(c.field);
        // The heading belongs directly above the spouse credit, so it is tied to that field and
        // moves with its row if the table is reordered.
        if (field == QLatin1String("CODPOCM"))
            tax.append({label(QStringLiteral("Roční odpočet")), label(QStringLiteral("2024 dítě do 3 let")).spans(3)});
        QList<forms::PageField> row = {label(QString::fromUtf8(c.caption)),
                                       input(c.field, 5, Shape::Digits, QString::fromUtf8(c.tip))};
        if (*c.set) {
            // The caption is parsed as a plain number, so "24840" gives 24840. It must hold digits
            // alone, because toInt() returns 0 for text such as "24 840" and the label would then
            // clear the field.
            const int amount = QByteArray(c.set).toInt();
            // The field name and amount are captured by value. The click comes long after the
            // constructor has returned, when the local table and the loop variable are gone.
            row.append(widget([this, field, amount, set = QString::fromLatin1(c.set)](QWidget* p) {
                auto* s = new ClickLabel(set, QStringLiteral("Kliknutím nastavit"), [this, field, amount] {
                    putField(field, Value(amount));
                }, p);
                setLabels_[field] = s;
                return s;
            }));
        }
        // The column is fixed at 3 (label 0, box 1, amount 2), so the marks line up under each
        // other even in a row that has no amount label.
        row.append(widget([this, field](QWidget* p) {
                       auto* x = new ClickLabel(QStringLiteral(" X "), QStringLiteral("Vynulovat"),
                                                [this, field] { putField(field, Value(0)); }, p);
                       // Kept by field name so that zeroLabel() can find the mark. The map does
                       // not own the label, which is a child of the widget passed in as parent.
                       zeroLabels_[field] = x;
                       return x;
                   }).at(3));
        tax.append(row);
    }
    // The amount is read-only here because it comes from the children page. activated() reloads it
    // when the user returns to this page.
    tax.append({label(QStringLiteral("Daňové zvýhodnění na děti (Kč/měs.):")),
                readOnly(QStringLiteral("CDAN_ZV"), 5, Shape::Digits, QStringLiteral("Měsíční daňové zvýhodnění na děti"))
                    .atMost(90),
                label(QStringLiteral("(nastavte na záložce Děti)")).spans(2)});
    tax.append({label(QStringLiteral("(1, 0.5, 0.25)% poř. ceny auta (m. složka 401):")),
                input("CPRIPOC", 5, Shape::Digits, QStringLiteral("číslo mzdové složky"))});
    tax.append({tick("COSAM", QStringLiteral("Osamělá osoba")),
                tick("CVYUCTD", QStringLiteral("Vypočítat DPZČ za rok"),
                     QStringLiteral("Výpočítat daňové přiznání ze závislé činnosti za rok"))
                    .spans(3)});

    // --- health insurance
    const QList<QList<forms::PageField>> health = {
        {tick("CPSTAT", QStringLiteral("Nepočítat zdravotní pojištění z minimální mzdy"),
              QStringLiteral("Zdravotní pojištění platí stát"))
             .spans(3)},
        {tick("ZP_ODECET", QStringLiteral("Odpočet částky "),
              QStringLiteral("Odpočet částky ze zakl. ZP(inval. důchodce a 50% post), zkontrolujte nastavení částky v "
                             "informacích o firmě - hodnoty.")),
         widget([this](QWidget* p) {
             // Not bound to PRAC: load() fills it from the company settings, so the box is the
             // same for all employees and cannot be edited here.
             zp50_ = new QLineEdit(p);
             zp50_->setReadOnly(true);
             zp50_->setEnabled(false);
             zp50_->setMaximumWidth(70);
             return zp50_;
         }),
         label(QStringLiteral("ze zákl. pro ZP (inval.důch. a 50% postiž.)"))},
        {tick("CPDOPZPZA", QStringLiteral("Doplatek ZP ve výši 13.5% z rozdílu HM a min VZZP hradi zaměstnavatel"),
              QStringLiteral("Doplatek ZP ve výši 13.5% z rozdílu HM a min VZZP hradi zaměstnavatel - z důvodů uvedených "
                             "v § 207 až § 209 zákoníku práce."))
             .spans(3)},
        {label(QStringLiteral("Druh zdrav.postižení:")),
         codeList(QStringLiteral("DRUH_ZPS"),
                  {QStringLiteral("bez postižení"), QStringLiteral("ZPS"), QStringLiteral("1. a 2. stupeň"),
                   QStringLiteral("3. stupeň")},
                  {1, 2, 3, 4})
             .spans(2)
             .aligned(Qt::AlignLeft)},
    };

    // --- social insurance and its discounts; each notice button with its read-only "done" mark
    // right beside it, a gap before the next
    struct Notice {
        const char* caption;
        const char* tip;
        // Ties the whole strip together: it is passed to sleva_sp() and forms the control name, so
        // typ 2 gives "notice2". The constructor later looks up the names for 1 to 3, so a changed
        // number must be changed there too.
        int typ;
        // The PRAC field shown as the mark beside the button. The mark is switched off for input,
        // so a click on it cannot claim that a notice was made.
        const char* flag;
        const char* flagTip;
    };
    const Notice notices[] = {
        {"Upl. záměru", "Uplatnění slevy tiskopis, xml soubor", 1, "CPUP_SL", "Uplatnění - tisk, export proveden"},
        {"Konec záměru", "Skončení uplatnění slevy tiskopis, xml soubor", 2, "CPSK_SL", ""},
        {"Storno", "Storno uplatnění slevy tiskopis, xml soubor", 3, "CPST_SL", "Storno tisk, export proveden"},
    };
    QList<forms::PageField> noticeStrip;
    for (const Notice& n : notices) {
        // The gap separates one button and its mark from the next pair, so the first pair goes
        // without it.
        if (n.typ > 1)
            noticeStrip << gap(14);
        // typ is copied into the handler because n refers to a local table. The name is what lets
        // the constructor find the button again, since its caption is not a field name.
        noticeStrip << button(QString::fromUtf8(n.caption), QString::fromUtf8(n.tip), [this, typ = n.typ] { sleva_sp(typ); })
                           .named(QStringLiteral("notice%1").arg(n.typ))
                    << gap(3) << tick(n.flag, QString(), QString::fromUtf8(n.flagTip)).off();
    }
    noticeStrip << stretch();
    const QList<QList<forms::PageField>> social = {
        {tick("CPZAMSLSP", QStringLiteral("Sleva na soc. pojistném  zaměstnavatele od 1.2.2023"),
              QStringLiteral("Uplatnění slevy SP zaměstnavatelem pro okruh osob, musí být zaškrtnutý pro výpočet slevy"))
             .spans(4)},
        {label(QStringLiteral("( rozsah 8\u00a0až 30\u00a0hodin týdně (s\u00a0výjimkou osob mladších 21\u00a0let)")).spans(4)},
        {widget([this](QWidget* p) {
             // This list is not bound through fields_, so both directions are handled by hand: the
             // handler below stores the code, and load() selects the entry that matches the
             // record.
             okruh_ = new vq_combobox(p);
             for (const auto& [caption, code] : okruh())
                 okruh_->addItem(caption, code);
             // activated is emitted for a choice by the user and not for setCurrentIndex(), so
             // load() can select an entry without writing to the record.
             connect(okruh_, &QComboBox::activated, this,
                     [this](int i) { putField(QStringLiteral("SL_OKRUH"), Value(okruh_->itemData(i).toString())); });
             return okruh_;
         }).spans(4)},
        {label(QStringLiteral("uplatňovat slevu na poji. ode dne ")),
         input("CDATSLOD", 10, Shape::Date, QStringLiteral("Zámer uplatnění slevy od"))},
        {label(QStringLiteral("skonč. uplat. slevy na poji. ke dni")),
         input("CDATSLDO", 10, Shape::Date, QStringLiteral("Skončení upl. slevy ke dni"))},
        {strip(noticeStrip).spans(4)},
        {tick("CPDUCHSLSP", QStringLiteral("Sleva 6.5% na sociál. poji. pro starobní důch.- zaměstnanec od 1.1.2025"),
              QStringLiteral("Uplatnění slevy SP starobní důch. 6.5%"))
             .spans(4)},
        {tick("CPZACHSP",
              QStringLiteral("SP 28,8 % z\u00a0vyměř. základu, kteří vykonávají práce zdra. záchranáře nebo člena jednotky "
                             "hasičského záchr. sboru podniku"),
              QStringLiteral("28.8% odvod soc. pojistění zaměstnavatelem"))
             .wrapped()
             .spans(4)},
        {tick("CPSP_IV",
              QStringLiteral("SP 26,8 % z\u00a0vyměř. základu, kteří jeho zaměstnanci vykonávají činnost v rizikovém "
                             "zaměstnání od 1.1.2025"),
              QStringLiteral("26.8% odvod soc. pojistění zaměstnavatele pro něhož zaměstnanci vykonávají činnost v "
                             "rizikovém zaměstnání"))
             .wrapped()
             .spans(4)},
    };

    // --- employer's contribution to old-age products
    const QString minimum = QStringLiteral("Minimální nebo dohodnutá částka příspěvku");
    // The code list pairs captions and codes by position: choosing "b) zák (doplňk. penz.
    // spoření)" stores 2 in PRISP_15. Inserting a caption in the middle without its code would
    // shift the meaning of stored values.
    const QList<QList<forms::PageField>> dpp = {
        {tick("CDPP", QStringLiteral("Příspěvek zam. na daň. produkty staří (mzd. složka 460)")).spans(4)},
        {label(QStringLiteral("Příspěvek ve výši:")),
         input("CDPPPR", 2, Shape::Decimal,
             QStringLiteral("Výše příspěvku - počet procent měsíčního základu sociálního pojištění"), 1),
         label(QStringLiteral("% měs. základu sociálního pojištění")).spans(2)},
        {label(QStringLiteral("Minimální částka:")), input("CDPPMIN", 5, Shape::Digits, minimum),
         label(QStringLiteral("stálá")), label(QStringLiteral("(Pokud je zadáno 0%,\nzadejte dohodnutou částku)"))},
        {label(QStringLiteral("jednorázová ")).aligned(Qt::AlignRight), input("CDPPMINJ", 5, Shape::Digits, minimum),
         label(QStringLiteral("po uzavření měsíce se nuluje")).spans(2)},
        {label(QStringLiteral("Maximální částka:")),
         input("CDPPMAX", 5, Shape::Digits, QStringLiteral("Maximální částka příspěvku")),
         label(QStringLiteral("( 0 = bez omezení částky )")).spans(2)},
        {label(QStringLiteral("Pojišťovna:")),
         input("CDPPPOJ", 2, Shape::Digits, QStringLiteral("Číslo pojišťovny na penzijní připojištění")),
         widget([this](QWidget* p) {
             // Shows the name that goes with CDPPPOJ. It has no field of its own and is filled by
             // showDppInsurer(), which must run whenever the number changes.
             dppName_ = new QLineEdit(p);
             dppName_->setEnabled(false);
             dppName_->setToolTip(QStringLiteral("Název pojišťovny"));
             return dppName_;
         }).spans(2)},
        {label(QStringLiteral("Specifický s.:")), input("CDPPSPE", 10, Shape::Digits, QStringLiteral("Specifický symbol"))},
        {label(QStringLiteral("Variabilní s.:")), input("CDPPVAR", 10, Shape::Digits, QStringLiteral("Variabilní symbol"))},
        {label(QStringLiteral("podle § 15a odst. 1 písm. ")),
         codeList(QStringLiteral("PRISP_15"),
                  {QStringLiteral("a) zák. (penz. připojištění)"), QStringLiteral("b) zák (doplňk. penz. spoření)"),
                   QStringLiteral("c) zák. (pen. pojištění)"), QStringLiteral("d) zák (živ. pojištění)"),
                   QStringLiteral("e) zák. (dlouh. invest. produkt)")},
                  {1, 2, 3, 4, 5})
             .spans(3)
             .aligned(Qt::AlignLeft)},
        {label(QStringLiteral("Dat. uz. smlouvy")), input("DAT_15", 10, Shape::Date, QStringLiteral("Dat. uz. smlouvy"))},
    };

    // --- pension savings, shown only
    const QList<QList<forms::PageField>> savings = {
        {tick("DUCH_SPOR", QStringLiteral("Důchod. spoření - od:")).off(), input("DUCH_DAT", 10, Shape::Date, QString()).off(),
         label(QStringLiteral("Č.smlouvy:")), input("DUCH_SML", 10, Shape::Text, QString()).off()},
        {label(QStringLiteral("Pojišťovna:")), input("DUCH_CPOJ", 2, Shape::Digits, QString()).off(),
         widget([this](QWidget* p) {
             // The savings insurer cannot be changed on this page, so filling the name once in
             // load() is enough.
             duchName_ = new QLineEdit(p);
             duchName_->setEnabled(false);
             return duchName_;
         }).spans(2)},
    };

    // --- union and pay-out
    const QString union_ = QStringLiteral("Člen odborové organizace (počítat příspěvky)");
    const QList<QList<forms::PageField>> pay = {
        {tick("CLEN_OO", union_, union_).spans(4)},
        {tick("CVYU", QStringLiteral("Účet"), QStringLiteral("Pracovník má účet")),
         input("CUCT", 23, Shape::Text, QStringLiteral("Bankovní účet")).spans(3)},
        {label(QStringLiteral("Spec.s.:")), input("CSPE", 10, Shape::Digits, QStringLiteral("Specifický symbol")),
         label(QStringLiteral("Var.s.:")), input("CVAR", 10, Shape::Digits, QStringLiteral("Variabilní symbol"))},
        {label(QStringLiteral("Výše zálohy:")), input("CZAL", 10, Shape::Digits, QStringLiteral("Výše měsíční zálohy"))},
    };

    // From here on the controls exist. Everything below looks them up through layout_, so it
    // cannot be moved above this statement.
    layout_ = std::make_unique<forms::PageLayout>(
        *this, *fields_, kPrac,
        QList<forms::PageColumn>{{{{tax, 0}, {health, 2}, {social, 3}}, 1}, {{{dpp, 3}, {savings}, {pay, 3}}, 1}});

    // what the controls do beyond their fields
    connect(checkBox(QStringLiteral("CPZAMSLSP")), &QCheckBox::clicked, this, [this](bool on) { discountChanged(on); });
    connect(checkBox(QStringLiteral("CPDUCHSLSP")), &QCheckBox::clicked, this, [this](bool on) { discountChanged(on); });
    // clicked comes from the user and not from setChecked(), so reloading the fields does not run
    // these handlers. That is why load() has to call enableDpp() and enableAccount() itself.
    connect(checkBox(QStringLiteral("CDPP")), &QCheckBox::clicked, this, [this](bool on) { enableDpp(on); });
    connect(checkBox(QStringLiteral("CVYU")), &QCheckBox::clicked, this, [this](bool on) { enableAccount(on); });
    for (const char* f : {"CDATSLOD", "CDATSLDO"}) {
        const QString field = QString::fromLatin1(f);
        // The field name is captured by value, so each of the two date boxes opens the calendar
        // for its own date.
        onDoubleClick(box(field), [this, field] { pickDate(field); });
        discountControls_ << box(field);
    }
    for (int typ = 1; typ <= 3; ++typ)
        discountControls_ << layout_->find(QStringLiteral("notice%1").arg(typ));
    QLineEdit* poj = box(QStringLiteral("CDPPPOJ"));
    // editingFinished comes on Enter and also when the box loses the focus, which happens when a
    // picker opens over it. db_cl keeps that second case from starting another lookup.
    connect(poj, &QLineEdit::editingFinished, this, [this] { dppInsurerLeft(); });
    onDoubleClick(poj, [this] { pickDppInsurer(true); });
    // item a) is shown but cannot be chosen
    auto* prisp = layout_->get<QComboBox>(QStringLiteral("PRISP_15"));
    // Single entries can be disabled through QStandardItemModel, which QComboBox uses by default.
    // With another model or an empty list the step is skipped. The entry stays in the list, so a
    // stored code 1 still has a caption.
    if (auto* model = qobject_cast<QStandardItemModel*>(prisp->model()); model && model->item(0))
        model->item(0)->setEnabled(false);
    // The CDPP tick is left out on purpose of the rule itself: it has to stay enabled, or a
    // contribution once switched off could not be switched on again.
    for (const char* f : {"CDPPPR", "CDPPMIN", "CDPPMINJ", "CDPPMAX", "CDPPPOJ", "CDPPSPE", "CDPPVAR", "PRISP_15", "DAT_15"})
        dppControls_ << layout_->find(QString::fromLatin1(f));
}

page_dane::~page_dane()
{
    // Must be called here, while fields_ and layout_ still exist. Members are destroyed before the
    // base class, so controls left to QWidget's own clean-up would outlive the two objects they
    // were built with.
    deleteControls();
}

CardPage* makePageDane(CardContext& context, QWidget* parent)
{
    // The page belongs to its Qt parent; the pointer returned is not for the caller to delete
    // while that parent lives.
    auto* page = new page_dane(context, parent);
    // The dialog is attached here and not in the constructor, so a page built directly has an
    // empty fmsl_sp and sleva_sp() opens nothing. The lambda is stored in the page it points to,
    // and it holds app by reference, so app must outlive the page.
    page->fmsl_sp = [&app = context.app, page](int typ) { cssz::otevri_fmsl_sp(app, typ, page); };
    return page;
}

QLineEdit* page_dane::box(const QString& field) const
{
    return layout_->get<QLineEdit>(field);
}

QCheckBox* page_dane::checkBox(const QString& field) const
{
    return layout_->get<QCheckBox>(field);
}

QLabel* page_dane::setLabel(const QString& field) const
{
    auto it = setLabels_.find(field);
    // Null for a field that has no preset amount or is not a credit at all, so callers have to
    // test the result.
    return it == setLabels_.end() ? nullptr : it->second;
}

QLabel* page_dane::zeroLabel(const QString& field) const
{
    auto it = zeroLabels_.find(field);
    return it == zeroLabels_.end() ? nullptr : it->second;
}

// Gives the option number on screen, 1 for signed and 2 for not signed, which is one more than the
// stored CZDAN.
int page_dane::zdanX() const { return zdan_->value(); }

void page_dane::putField(const QString& field, const Value& value)
{
    // The record is changed first, because the reload that follows copies PRAC back into the
    // controls. Reloading in the other order would leave the old value on screen. Names derived
    // from a field, such as dppName_, have to be refreshed by the caller.
    fields_->put(kPrac, field, value);
    fields_->load();
}

void page_dane::load()
{
    DataSession& s = ctx().session;
    WorkArea* prac = s.area(kPrac);
    // Without an open employee record the controls keep what they showed before.
    if (!prac)
        return;
    // An open DOD area takes precedence over reading the settings through the connection.
    std::optional<CompanySettings> dod;
    if (WorkArea* d = s.area(QStringLiteral("DOD")))
        dod = CompanySettings::read(*d);
    else
        dod = readCompanySettings(*ctx().app.vq);
    // If no settings were found, default ones take their place, so the code below needs no further
    // test.
    const CompanySettings company = dod.value_or(CompanySettings{});

    fields_->load();
    {
        // Filling in the stored choice must not count as a switch by the user:
        // declarationSwitched() would run prepniZdaneni() on the record merely because the page
        // was loaded.
        const QSignalBlocker block(zdan_);
        // CZDAN 0 selects option 1 and CZDAN 1 selects option 2.
        zdan_->setValue(static_cast<int>(prac->value(u"CZDAN").value_or(Value()).integer()) + 1);
    }
    enableDeclaration();
    const bool dppOn = prac->value(u"CDPP").value_or(Value()).logical();
    enableDpp(dppOn);
    showDppInsurer();
    // Cleared before the test, so the insurer of the employee shown before does not remain when
    // this one has no pension savings.
    duchName_->clear();
    if (prac->value(u"DUCH_SPOR").value_or(Value()).logical()) {
        std::optional<QString> name;
        if (WorkArea* poj = s.area(QStringLiteral("POJ")))
            name = insurerName(*poj, static_cast<int>(prac->value(u"DUCH_CPOJ").value_or(Value()).integer()),
                               QStringLiteral("DUCH_SP"));
        duchName_->setText(name.value_or(QStringLiteral("???")));
    }
    enableAccount(prac->value(u"CVYU").value_or(Value()).logical());
    // Whether the employer's discount can be ticked is decided by the company settings, not by the
    // employee's record.
    discountEnabled_ = employerDiscountEnabled(company.dobdz);
    if (QCheckBox* c = checkBox(QStringLiteral("CPZAMSLSP")))
        c->setEnabled(discountEnabled_);
    okruh_->setEnabled(true);
    // Just the first character counts as the code, and an empty field is looked up as a single
    // space.
    const QString code = prac->value(u"SL_OKRUH").value_or(Value()).text().left(1);
    const int at = okruh_->findData(code.isEmpty() ? QStringLiteral(" ") : code);
    // A code that is not in the list selects the first entry on screen. The record keeps its own
    // code until the user picks an entry.
    okruh_->setCurrentIndex(at < 0 ? 0 : at);
    // the company's deduction rather than a fixed amount
    zp50_->setText(company.zp_odecet.toString(0));
}

void page_dane::activated()
{
    // the child credit may have been recomputed on the children page
    fields_->load();
}

void page_dane::enableDeclaration()
{
    WorkArea* prac = ctx().session.area(kPrac);
    // CZDAN 0 means a signed declaration. Without a record the answer is false and the dependent
    // controls are disabled.
    const bool signedOn = prac && prac->value(u"CZDAN").value_or(Value()).integer() == 0;
    // The list of fields is kept outside this page, so a name that has no control here is passed
    // over.
    for (const QString& f : declarationFields())
        if (QWidget* w = layout_->find(f))
            w->setEnabled(signedOn);
}

void page_dane::declarationSwitched(int option)
{
    WorkArea* prac = ctx().session.area(kPrac);
    // Option numbers start at 1, so anything lower means that nothing is chosen and the record is
    // left alone.
    if (!prac || option < 1)
        return;
    // The record has to be switched first, because enableDeclaration() reads CZDAN back from it.
    // The reload at the end shows whatever fields the switch has changed.
    prepniZdaneni(ctx().session, *prac, option);
    enableDeclaration();
    fields_->load();
}

// The state is passed in and not read from PRAC, so a click takes effect at once and does not
// depend on the tick having been stored already.
void page_dane::enableDpp(bool on)
{
    for (QWidget* w : dppControls_)
        w->setEnabled(on);
}

void page_dane::enableAccount(bool on)
{
    // The advance (CZAL) is not in this list, so it stays editable for an employee without an
    // account.
    for (const char* f : {"CUCT", "CSPE", "CVAR"})
        if (QWidget* w = layout_->find(QString::fromLatin1(f)))
            w->setEnabled(on);
}

void page_dane::discountChanged(bool on)
{
    okruh_->setEnabled(on);
    for (QWidget* w : discountControls_)
        w->setEnabled(true);
}

void page_dane::showDppInsurer()
{
    WorkArea* prac = ctx().session.area(kPrac);
    WorkArea* poj = ctx().session.area(QStringLiteral("POJ"));
    // Cleared before the checks, so an old name never stays beside a number that is zero, unknown
    // or cannot be looked up.
    dppName_->clear();
    if (!prac || !poj)
        return;
    const int number = static_cast<int>(prac->value(u"CDPPPOJ").value_or(Value()).integer());
    if (std::optional<QString> name = insurerName(*poj, number, QStringLiteral("JDPP")))
        dppName_->setText(*name);
}

void page_dane::pickDate(const QString& field)
{
    WorkArea* prac = ctx().session.area(kPrac);
    if (!prac)
        return;
    const QDate now = prac->value(field).value_or(Value()).date();
    // The calendar starts at the stored date, or at today's when the field holds none. The stored
    // date also goes along unchanged as the third argument. The date that comes back is written as
    // it is.
    putField(field, Value(pickers::fmkalendar(ctx().app, now.isValid() ? now : QDate::currentDate(), now, true, false)));
}

void page_dane::pickDppInsurer(bool preset)
{
    DataSession& s = ctx().session;
    WorkArea* prac = s.area(kPrac);
    WorkArea* poj = s.area(QStringLiteral("POJ"));
    if (!prac || !poj)
        return;
    // POJ is shared within the session, so the filter found here is remembered and put back at the
    // end.
    const QString filter = poj->filterText();
    poj->setFilter(QStringLiteral("JDPP"));
    // Set before the dialog opens, because opening it takes the focus from the number box. Its
    // editingFinished would otherwise reach dppInsurerLeft() and could open a second picker over
    // this one. This holds for both ways in, by double click and by leaving the box.
    db_cl = true;
    const Value number = prac->value(u"CDPPPOJ").value_or(Value());
    const bool opened = pickers::fmvybstr(ctx().app, QStringLiteral("POJ"), QStringLiteral("JCIS"), QStringLiteral("JNAZ"),
                                          preset ? number : Value());
    db_cl = false;
    // The picked insurer is the row on which POJ now stands, so it must be read before the filter
    // changes and possibly moves the row. At the end of the table there is no row to take, and the
    // old number stays.
    if (opened && !poj->eof())
        putField(QStringLiteral("CDPPPOJ"), Value(poj->value(u"JCIS").value_or(Value()).integer()));
    // No filter before means clearing it now; otherwise JDPP would go on hiding rows from other
    // users of POJ.
    if (filter.isEmpty())
        poj->clearFilter();
    else
        poj->setFilter(filter);
    // Runs even when nothing was picked, so the name always fits the number in the record.
    showDppInsurer();
}

void page_dane::dppInsurerLeft()
{
    if (db_cl)
        return;
    WorkArea* prac = ctx().session.area(kPrac);
    WorkArea* poj = ctx().session.area(QStringLiteral("POJ"));
    if (!prac || !poj)
        return;
    // The number is taken from the record and not from the box, so the typed value must have been
    // stored by the time this runs.
    const int number = static_cast<int>(prac->value(u"CDPPPOJ").value_or(Value()).integer());
    // Zero means no insurer and just empties the name. A number unknown among the JDPP rows opens
    // the picker without a preset, as there is no row to start on. A known number shows its name.
    if (number != 0 && !insurerName(*poj, number, QStringLiteral("JDPP")))
        pickDppInsurer(false);
    else
        showDppInsurer();
}

void page_dane::sleva_sp(int typ)
{
    WorkArea* prac = ctx().session.area(kPrac);
    // slevaSpReady() decides whether this kind of notice can be made from the record; if not, no
    // dialog opens and the session is not shared.
    if (!prac || !slevaSpReady(*ctx().app.vq, *prac, typ))
        return;
    // The dialog is given the app and not the session, so the card's session id has to be in place
    // before the call.
    ctx().app.shared_datasession = ctx().session.id();
    if (fmsl_sp)
        fmsl_sp(typ);
    // Shows what the dialog may have changed in the record, such as the marks beside the buttons,
    // which cannot be ticked by hand.
    fields_->load();
}

}  // namespace dufo::employees
