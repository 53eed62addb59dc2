#include "employees/ui/tax/page_dane.h"

#include "employees/tax/tax_page.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "settings/company_settings.h"
#include "forms/ui/fields/field_controls.h"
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

const QString kPrac = QStringLiteral("PRAC");
using Shape = FieldControls::Shape;

// A label that runs `click` when clicked.
class ClickLabel : public QLabel {
public:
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

// Runs `action` on a double click in the watched box.
class DoubleClick : public QObject {
public:
    DoubleClick(QWidget* box, std::function<void()> action) : QObject(box), action_(std::move(action))
    {
        box->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick) {
            action_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> action_;
};

QFrame* panel(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

QLabel* label(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

// A check box whose long caption wraps in a label beside it; a click on the label toggles it.
class CheckCaption : public QLabel {
public:
    CheckCaption(QCheckBox* box, QWidget* parent) : QLabel(box->text(), parent), box_(box)
    {
        setWordWrap(true);
        box->setText(QString());
        setToolTip(box->toolTip());
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && box_->isEnabled())
            box_->click();
    }

private:
    QCheckBox* box_;
};

QWidget* wrapped(QCheckBox* box, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    box->setParent(w);
    l->addWidget(box, 0, Qt::AlignTop);
    l->addWidget(new CheckCaption(box, w), 1);
    return w;
}

}  // namespace

page_dane::page_dane(CardContext& context, QWidget* parent)
    : CardPage(context, parent), fields_(std::make_unique<FieldControls>(context.session, *context.app.vq))
{
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(6, 6, 6, 6);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    root->addLayout(left, 1);
    root->addLayout(right, 1);

    auto text = [&](QWidget* p, const char* f, int width, Shape shape, const QString& tip, int decimals = 0) {
        QLineEdit* b = fields_->text(p, kPrac, QString::fromLatin1(f), width, shape, decimals);
        b->setToolTip(tip);
        b->setMaximumWidth(shape == Shape::Text ? 200 : 90);
        byField_[QString::fromLatin1(f)] = b;
        return b;
    };
    auto check = [&](QWidget* p, const char* f, const QString& caption, const QString& tip = QString()) {
        QCheckBox* c = fields_->check(p, kPrac, QString::fromLatin1(f), caption);
        if (!tip.isEmpty())
            c->setToolTip(tip);
        byField_[QString::fromLatin1(f)] = c;
        return c;
    };

    // --- income tax
    QFrame* tax = panel(this);
    auto* tg = new QGridLayout(tax);
    tg->setVerticalSpacing(2);
    tg->addWidget(label(QStringLiteral("Zdanění:"), tax), 0, 0);
    zdan_ = new vq_optiongroup(Qt::Horizontal, tax);
    zdan_->addOption(QStringLiteral("Podepsal prohlášení"));
    zdan_->addOption(QStringLiteral("Nepodepsal prohlášení"));
    connect(zdan_, &vq_optiongroup::valueChanged, this, [this](int v) { declarationSwitched(v); });
    tg->addWidget(zdan_, 0, 1, 1, 3);
    tg->addWidget(label(QStringLiteral("Sleva na  DP podle § 35ba (/měsíc):"), tax), 1, 0);
    tg->addWidget(label(QStringLiteral("Nastavit:"), tax), 1, 2, 1, 2);
    struct Credit {
        const char* field;
        const char* caption;
        const char* tip;
        const char* set;  // empty: only the zero mark
    };
    const Credit credits[] = {
        {"CODPOC", "- a) na poplatníka:", "Základní nezdanitelná měsíční částka", "2570"},
        {"CODPOCC", "- c) invalid.důchod (1. a 2. stupeň):", "Nezdanitelná měsíční částka na částečnou invaliditu", "210"},
        {"CODPOCI", "- d) invalid.důchod (3. stupeň):", "Nezdanitelná měsíční částka na plnou invaliditu", "420"},
        {"CODPOCP", "- e) držitel ZPP-P:", "Nezdanitelná měsíční částka pro držitele ZPP-P", "1345"},
        {"CODPOCH", "- úroky z hypotéky:", "Nezdanitelná měsíční částka na úroky z hypoték", ""},
        {"CODPOCM", "- b) na manžela, manželku (/rok):", "Roční odpočet na manžela, manželku", "24840"},
    };
    int row = 2;
    for (const Credit& c : credits) {
        const QString field = QString::fromLatin1(c.field);
        if (field == QLatin1String("CODPOCM")) {
            tg->addWidget(label(QStringLiteral("Roční odpočet"), tax), row, 0);
            tg->addWidget(label(QStringLiteral("2024 dítě do 3 let"), tax), row++, 1, 1, 3);
        }
        tg->addWidget(label(QString::fromUtf8(c.caption), tax), row, 0);
        tg->addWidget(text(tax, c.field, 5, Shape::Digits, QString::fromUtf8(c.tip)), row, 1);
        if (*c.set) {
            const int amount = QByteArray(c.set).toInt();
            auto* s = new ClickLabel(QString::fromLatin1(c.set), QStringLiteral("Kliknutím nastavit"),
                                     [this, field, amount] { putField(field, Value(amount)); }, tax);
            setLabels_[field] = s;
            tg->addWidget(s, row, 2);
        }
        auto* x = new ClickLabel(QStringLiteral(" X "), QStringLiteral("Vynulovat"),
                                 [this, field] { putField(field, Value(0)); }, tax);
        zeroLabels_[field] = x;
        tg->addWidget(x, row, 3);
        ++row;
    }
    tg->addWidget(label(QStringLiteral("Daňové zvýhodnění na děti (Kč/měs.):"), tax), row, 0);
    QLineEdit* zv = fields_->readOnly(tax, kPrac, QStringLiteral("CDAN_ZV"), 5, Shape::Digits);
    zv->setToolTip(QStringLiteral("Měsíční daňové zvýhodnění na děti"));
    zv->setMaximumWidth(90);
    byField_[QStringLiteral("CDAN_ZV")] = zv;
    tg->addWidget(zv, row, 1);
    tg->addWidget(label(QStringLiteral("(nastavte na záložce Děti)"), tax), row++, 2, 1, 2);
    tg->addWidget(label(QStringLiteral("(1, 0.5, 0.25)% poř. ceny auta (m. složka 401):"), tax), row, 0);
    tg->addWidget(text(tax, "CPRIPOC", 5, Shape::Digits, QStringLiteral("číslo mzdové složky")), row++, 1);
    tg->addWidget(check(tax, "COSAM", QStringLiteral("Osamělá osoba")), row, 0);
    tg->addWidget(check(tax, "CVYUCTD", QStringLiteral("Vypočítat DPZČ za rok"),
                        QStringLiteral("Výpočítat daňové přiznání ze závislé činnosti za rok")),
                  row++, 1, 1, 3);
    tg->setColumnStretch(0, 1);
    left->addWidget(tax);

    // --- health insurance
    QFrame* health = panel(this);
    auto* hg = new QGridLayout(health);
    hg->setVerticalSpacing(2);
    hg->addWidget(check(health, "CPSTAT", QStringLiteral("Nepočítat zdravotní pojištění z minimální mzdy"),
                        QStringLiteral("Zdravotní pojištění platí stát")),
                  0, 0, 1, 3);
    QCheckBox* odecet = check(health, "ZP_ODECET", QStringLiteral("Odpočet částky "),
                              QStringLiteral("Odpočet částky ze zakl. ZP(inval. důchodce a 50% post), zkontrolujte "
                                             "nastavení částky v informacích o firmě - hodnoty."));
    hg->addWidget(odecet, 1, 0);
    zp50_ = new QLineEdit(health);
    zp50_->setReadOnly(true);
    zp50_->setEnabled(false);
    zp50_->setMaximumWidth(70);
    hg->addWidget(zp50_, 1, 1);
    hg->addWidget(label(QStringLiteral("ze zákl. pro ZP (inval.důch. a 50% postiž.)"), health), 1, 2);
    QCheckBox* dopl = check(health, "CPDOPZPZA",
                            QStringLiteral("Doplatek ZP ve výši 13.5% z rozdílu HM a min VZZP hradi zaměstnavatel"),
                            QStringLiteral("Doplatek ZP ve výši 13.5% z rozdílu HM a min VZZP hradi zaměstnavatel "
                                           "- z důvodů uvedených v § 207 až § 209 zákoníku práce."));
    hg->addWidget(dopl, 2, 0, 1, 3);
    hg->addWidget(label(QStringLiteral("Druh zdrav.postižení:"), health), 3, 0);
    QComboBox* zps = fields_->codeChoice(health, kPrac, QStringLiteral("DRUH_ZPS"),
                                         {QStringLiteral("bez postižení"), QStringLiteral("ZPS"),
                                          QStringLiteral("1. a 2. stupeň"), QStringLiteral("3. stupeň")},
                                         {1, 2, 3, 4});
    byField_[QStringLiteral("DRUH_ZPS")] = zps;
    hg->addWidget(zps, 3, 1, 1, 2, Qt::AlignLeft);
    hg->setColumnStretch(2, 1);
    left->addWidget(health);

    // --- social insurance and its discounts
    QFrame* social = panel(this);
    auto* sg = new QGridLayout(social);
    sg->setVerticalSpacing(2);
    QCheckBox* zamsl = check(social, "CPZAMSLSP", QStringLiteral("Sleva na soc. pojistném  zaměstnavatele od 1.2.2023"),
                             QStringLiteral("Uplatnění slevy SP zaměstnavatelem pro okruh osob, musí být zaškrtnutý pro "
                                            "výpočet slevy"));
    connect(zamsl, &QCheckBox::clicked, this, [this](bool on) { discountChanged(on); });
    sg->addWidget(zamsl, 0, 0, 1, 4);
    sg->addWidget(label(QStringLiteral("( rozsah 8\u00a0až 30\u00a0hodin týdně (s\u00a0výjimkou osob mladších 21\u00a0let)"),
                        social),
                  1, 0, 1, 4);
    okruh_ = new vq_combobox(social);
    for (const auto& [caption, code] : okruh())
        okruh_->addItem(caption, code);
    connect(okruh_, &QComboBox::activated, this,
            [this](int i) { putField(QStringLiteral("SL_OKRUH"), Value(okruh_->itemData(i).toString())); });
    sg->addWidget(okruh_, 2, 0, 1, 4);
    sg->addWidget(label(QStringLiteral("uplatňovat slevu na poji. ode dne "), social), 3, 0);
    QLineEdit* od = text(social, "CDATSLOD", 10, Shape::Date, QStringLiteral("Zámer uplatnění slevy od"));
    sg->addWidget(od, 3, 1);
    sg->addWidget(label(QStringLiteral("skonč. uplat. slevy na poji. ke dni"), social), 4, 0);
    QLineEdit* dokdy = text(social, "CDATSLDO", 10, Shape::Date, QStringLiteral("Skončení upl. slevy ke dni"));
    sg->addWidget(dokdy, 4, 1);
    auto* buttons = new QHBoxLayout;
    struct Notice {
        const char* caption;
        const char* tip;
        int typ;
        const char* flag;
        const char* flagTip;
    };
    const Notice notices[] = {
        {"Upl. záměru", "Uplatnění slevy tiskopis, xml soubor", 1, "CPUP_SL", "Uplatnění - tisk, export proveden"},
        {"Konec záměru", "Skončení uplatnění slevy tiskopis, xml soubor", 2, "CPSK_SL", ""},
        {"Storno", "Storno uplatnění slevy tiskopis, xml soubor", 3, "CPST_SL", "Storno tisk, export proveden"},
    };
    discountControls_ << od << dokdy;
    for (const auto& [box, field] : {std::pair{od, QStringLiteral("CDATSLOD")}, std::pair{dokdy, QStringLiteral("CDATSLDO")}})
        new DoubleClick(box, [this, field] { pickDate(field); });
    for (const Notice& n : notices) {
        auto* b = new vq_commandbutton(QString::fromUtf8(n.caption), social);
        b->setToolTip(QString::fromUtf8(n.tip));
        connect(b, &QPushButton::clicked, this, [this, typ = n.typ] { sleva_sp(typ); });
        // each button with its read-only "done" mark right beside it, a gap before the next
        if (n.typ > 1)
            buttons->addSpacing(14);
        buttons->addWidget(b);
        buttons->addSpacing(3);
        QCheckBox* done = check(social, n.flag, QString(), QString::fromUtf8(n.flagTip));
        done->setEnabled(false);
        buttons->addWidget(done);
        discountControls_ << b;
    }
    buttons->addStretch();
    sg->addLayout(buttons, 5, 0, 1, 4);
    QCheckBox* duch = check(social, "CPDUCHSLSP",
                            QStringLiteral("Sleva 6.5% na sociál. poji. pro starobní důch.- zaměstnanec od 1.1.2025"),
                            QStringLiteral("Uplatnění slevy SP starobní důch. 6.5%"));
    connect(duch, &QCheckBox::clicked, this, [this](bool on) { discountChanged(on); });
    sg->addWidget(duch, 6, 0, 1, 4);
    QCheckBox* zach = check(social, "CPZACHSP",
                            QStringLiteral("SP 28,8 % z\u00a0vyměř. základu, kteří vykonávají práce zdra. záchranáře nebo "
                                           "člena jednotky hasičského záchr. sboru podniku"),
                            QStringLiteral("28.8% odvod soc. pojistění zaměstnavatelem"));
    sg->addWidget(wrapped(zach, social), 7, 0, 1, 4);
    QCheckBox* riz = check(social, "CPSP_IV",
                           QStringLiteral("SP 26,8 % z\u00a0vyměř. základu, kteří jeho zaměstnanci vykonávají činnost v "
                                          "rizikovém zaměstnání od 1.1.2025"),
                           QStringLiteral("26.8% odvod soc. pojistění zaměstnavatele pro něhož zaměstnanci vykonávají "
                                          "činnost v rizikovém zaměstnání"));
    sg->addWidget(wrapped(riz, social), 8, 0, 1, 4);
    sg->setColumnStretch(3, 1);
    left->addWidget(social);
    left->addStretch();

    // --- employer's contribution to old-age products
    QFrame* dpp = panel(this);
    auto* dg = new QGridLayout(dpp);
    dg->setVerticalSpacing(2);
    QCheckBox* cdpp = check(dpp, "CDPP", QStringLiteral("Příspěvek zam. na daň. produkty staří (mzd. složka 460)"));
    connect(cdpp, &QCheckBox::clicked, this, [this](bool on) { enableDpp(on); });
    dg->addWidget(cdpp, 0, 0, 1, 4);
    dg->addWidget(label(QStringLiteral("Příspěvek ve výši:"), dpp), 1, 0);
    dppControls_ << text(dpp, "CDPPPR", 2, Shape::Decimal,
                         QStringLiteral("Výše příspěvku - počet procent měsíčního základu sociálního pojištění"), 1);
    dg->addWidget(dppControls_.back(), 1, 1);
    dg->addWidget(label(QStringLiteral("% měs. základu sociálního pojištění"), dpp), 1, 2, 1, 2);
    dg->addWidget(label(QStringLiteral("Minimální částka:"), dpp), 2, 0);
    dppControls_ << text(dpp, "CDPPMIN", 5, Shape::Digits, QStringLiteral("Minimální nebo dohodnutá částka příspěvku"));
    dg->addWidget(dppControls_.back(), 2, 1);
    dg->addWidget(label(QStringLiteral("stálá"), dpp), 2, 2);
    dg->addWidget(label(QStringLiteral("(Pokud je zadáno 0%,\nzadejte dohodnutou částku)"), dpp), 2, 3);
    dg->addWidget(label(QStringLiteral("jednorázová "), dpp), 3, 0, Qt::AlignRight);
    dppControls_ << text(dpp, "CDPPMINJ", 5, Shape::Digits, QStringLiteral("Minimální nebo dohodnutá částka příspěvku"));
    dg->addWidget(dppControls_.back(), 3, 1);
    dg->addWidget(label(QStringLiteral("po uzavření měsíce se nuluje"), dpp), 3, 2, 1, 2);
    dg->addWidget(label(QStringLiteral("Maximální částka:"), dpp), 4, 0);
    dppControls_ << text(dpp, "CDPPMAX", 5, Shape::Digits, QStringLiteral("Maximální částka příspěvku"));
    dg->addWidget(dppControls_.back(), 4, 1);
    dg->addWidget(label(QStringLiteral("( 0 = bez omezení částky )"), dpp), 4, 2, 1, 2);
    dg->addWidget(label(QStringLiteral("Pojišťovna:"), dpp), 5, 0);
    QLineEdit* poj = text(dpp, "CDPPPOJ", 2, Shape::Digits, QStringLiteral("Číslo pojišťovny na penzijní připojištění"));
    connect(poj, &QLineEdit::editingFinished, this, [this] { dppInsurerLeft(); });
    new DoubleClick(poj, [this] { pickDppInsurer(true); });
    dppControls_ << poj;
    dg->addWidget(poj, 5, 1);
    dppName_ = new QLineEdit(dpp);
    dppName_->setEnabled(false);
    dppName_->setToolTip(QStringLiteral("Název pojišťovny"));
    dg->addWidget(dppName_, 5, 2, 1, 2);
    dg->addWidget(label(QStringLiteral("Specifický s.:"), dpp), 6, 0);
    dppControls_ << text(dpp, "CDPPSPE", 10, Shape::Digits, QStringLiteral("Specifický symbol"));
    dg->addWidget(dppControls_.back(), 6, 1);
    dg->addWidget(label(QStringLiteral("Variabilní s.:"), dpp), 7, 0);
    dppControls_ << text(dpp, "CDPPVAR", 10, Shape::Digits, QStringLiteral("Variabilní symbol"));
    dg->addWidget(dppControls_.back(), 7, 1);
    dg->addWidget(label(QStringLiteral("podle § 15a odst. 1 písm. "), dpp), 8, 0);
    QComboBox* prisp = fields_->codeChoice(
        dpp, kPrac, QStringLiteral("PRISP_15"),
        {QStringLiteral("a) zák. (penz. připojištění)"), QStringLiteral("b) zák (doplňk. penz. spoření)"),
         QStringLiteral("c) zák. (pen. pojištění)"), QStringLiteral("d) zák (živ. pojištění)"),
         QStringLiteral("e) zák. (dlouh. invest. produkt)")},
        {1, 2, 3, 4, 5});
    // item a) is shown but cannot be chosen
    if (auto* model = qobject_cast<QStandardItemModel*>(prisp->model()); model && model->item(0))
        model->item(0)->setEnabled(false);
    byField_[QStringLiteral("PRISP_15")] = prisp;
    dppControls_ << prisp;
    dg->addWidget(prisp, 8, 1, 1, 3, Qt::AlignLeft);
    dg->addWidget(label(QStringLiteral("Dat. uz. smlouvy"), dpp), 9, 0);
    dppControls_ << text(dpp, "DAT_15", 10, Shape::Date, QStringLiteral("Dat. uz. smlouvy"));
    dg->addWidget(dppControls_.back(), 9, 1);
    dg->setColumnStretch(3, 1);
    right->addWidget(dpp);

    // --- pension savings, shown only
    QFrame* sav = panel(this);
    auto* vg = new QGridLayout(sav);
    vg->setVerticalSpacing(2);
    QCheckBox* duchSpor = check(sav, "DUCH_SPOR", QStringLiteral("Důchod. spoření - od:"));
    vg->addWidget(duchSpor, 0, 0);
    QLineEdit* duchDat = text(sav, "DUCH_DAT", 10, Shape::Date, QString());
    vg->addWidget(duchDat, 0, 1);
    vg->addWidget(label(QStringLiteral("Č.smlouvy:"), sav), 0, 2);
    QLineEdit* duchSml = text(sav, "DUCH_SML", 10, Shape::Text, QString());
    vg->addWidget(duchSml, 0, 3);
    vg->addWidget(label(QStringLiteral("Pojišťovna:"), sav), 1, 0);
    QLineEdit* duchPoj = text(sav, "DUCH_CPOJ", 2, Shape::Digits, QString());
    vg->addWidget(duchPoj, 1, 1);
    duchName_ = new QLineEdit(sav);
    vg->addWidget(duchName_, 1, 2, 1, 2);
    for (QWidget* w : QList<QWidget*>{duchSpor, duchDat, duchSml, duchPoj, duchName_})
        w->setEnabled(false);
    right->addWidget(sav);

    // --- union and pay-out
    QFrame* pay = panel(this);
    auto* pg = new QGridLayout(pay);
    pg->setVerticalSpacing(2);
    const QString union_ = QStringLiteral("Člen odborové organizace (počítat příspěvky)");
    pg->addWidget(check(pay, "CLEN_OO", union_, union_), 0, 0, 1, 4);
    QCheckBox* cvyu = check(pay, "CVYU", QStringLiteral("Účet"), QStringLiteral("Pracovník má účet"));
    connect(cvyu, &QCheckBox::clicked, this, [this](bool on) { enableAccount(on); });
    pg->addWidget(cvyu, 1, 0);
    QLineEdit* cuct = text(pay, "CUCT", 23, Shape::Text, QStringLiteral("Bankovní účet"));
    pg->addWidget(cuct, 1, 1, 1, 3);
    pg->addWidget(label(QStringLiteral("Spec.s.:"), pay), 2, 0);
    pg->addWidget(text(pay, "CSPE", 10, Shape::Digits, QStringLiteral("Specifický symbol")), 2, 1);
    pg->addWidget(label(QStringLiteral("Var.s.:"), pay), 2, 2);
    pg->addWidget(text(pay, "CVAR", 10, Shape::Digits, QStringLiteral("Variabilní symbol")), 2, 3);
    pg->addWidget(label(QStringLiteral("Výše zálohy:"), pay), 3, 0);
    pg->addWidget(text(pay, "CZAL", 10, Shape::Digits, QStringLiteral("Výše měsíční zálohy")), 3, 1);
    pg->setColumnStretch(3, 1);
    right->addWidget(pay);
    right->addStretch();
}

page_dane::~page_dane()
{
    deleteControls();
}

CardPage* makePageDane(CardContext& context, QWidget* parent) { return new page_dane(context, parent); }

QLineEdit* page_dane::box(const QString& field) const
{
    auto it = byField_.find(field);
    return it == byField_.end() ? nullptr : qobject_cast<QLineEdit*>(it->second);
}

QCheckBox* page_dane::checkBox(const QString& field) const
{
    auto it = byField_.find(field);
    return it == byField_.end() ? nullptr : qobject_cast<QCheckBox*>(it->second);
}

QLabel* page_dane::setLabel(const QString& field) const
{
    auto it = setLabels_.find(field);
    return it == setLabels_.end() ? nullptr : it->second;
}

QLabel* page_dane::zeroLabel(const QString& field) const
{
    auto it = zeroLabels_.find(field);
    return it == zeroLabels_.end() ? nullptr : it->second;
}

int page_dane::zdanX() const { return zdan_->value(); }

void page_dane::putField(const QString& field, const Value& value)
{
    fields_->put(kPrac, field, value);
    fields_->load();
}

void page_dane::load()
{
    DataSession& s = ctx().session;
    WorkArea* prac = s.area(kPrac);
    if (!prac)
        return;
    std::optional<CompanySettings> dod;
    if (WorkArea* d = s.area(QStringLiteral("DOD")))
        dod = CompanySettings::read(*d);
    else
        dod = readCompanySettings(*ctx().app.vq);
    const CompanySettings company = dod.value_or(CompanySettings{});

    fields_->load();
    {
        const QSignalBlocker block(zdan_);
        zdan_->setValue(static_cast<int>(prac->value(u"CZDAN").value_or(Value()).integer()) + 1);
    }
    enableDeclaration();
    const bool dppOn = prac->value(u"CDPP").value_or(Value()).logical();
    enableDpp(dppOn);
    showDppInsurer();
    duchName_->clear();
    if (prac->value(u"DUCH_SPOR").value_or(Value()).logical()) {
        std::optional<QString> name;
        if (WorkArea* poj = s.area(QStringLiteral("POJ")))
            name = insurerName(*poj, static_cast<int>(prac->value(u"DUCH_CPOJ").value_or(Value()).integer()),
                               QStringLiteral("DUCH_SP"));
        duchName_->setText(name.value_or(QStringLiteral("???")));
    }
    enableAccount(prac->value(u"CVYU").value_or(Value()).logical());
    discountEnabled_ = employerDiscountEnabled(company.dobdz);
    if (QCheckBox* c = checkBox(QStringLiteral("CPZAMSLSP")))
        c->setEnabled(discountEnabled_);
    okruh_->setEnabled(true);
    const QString code = prac->value(u"SL_OKRUH").value_or(Value()).text().left(1);
    const int at = okruh_->findData(code.isEmpty() ? QStringLiteral(" ") : code);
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
    const bool signedOn = prac && prac->value(u"CZDAN").value_or(Value()).integer() == 0;
    for (const QString& f : declarationFields())
        if (QWidget* w = byField_[f])
            w->setEnabled(signedOn);
}

void page_dane::declarationSwitched(int option)
{
    WorkArea* prac = ctx().session.area(kPrac);
    if (!prac || option < 1)
        return;
    prepniZdaneni(ctx().session, *prac, option);
    enableDeclaration();
    fields_->load();
}

void page_dane::enableDpp(bool on)
{
    for (QWidget* w : dppControls_)
        w->setEnabled(on);
}

void page_dane::enableAccount(bool on)
{
    for (const char* f : {"CUCT", "CSPE", "CVAR"})
        if (QWidget* w = byField_[QString::fromLatin1(f)])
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
    putField(field, Value(pickers::fmkalendar(ctx().app, now.isValid() ? now : QDate::currentDate(), now, true, false)));
}

void page_dane::pickDppInsurer(bool preset)
{
    DataSession& s = ctx().session;
    WorkArea* prac = s.area(kPrac);
    WorkArea* poj = s.area(QStringLiteral("POJ"));
    if (!prac || !poj)
        return;
    const QString filter = poj->filterText();
    poj->setFilter(QStringLiteral("JDPP"));
    db_cl = true;
    const Value number = prac->value(u"CDPPPOJ").value_or(Value());
    const bool opened = pickers::fmvybstr(ctx().app, QStringLiteral("POJ"), QStringLiteral("JCIS"), QStringLiteral("JNAZ"),
                                          preset ? number : Value());
    db_cl = false;
    if (opened && !poj->eof())
        putField(QStringLiteral("CDPPPOJ"), Value(poj->value(u"JCIS").value_or(Value()).integer()));
    if (filter.isEmpty())
        poj->clearFilter();
    else
        poj->setFilter(filter);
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
    const int number = static_cast<int>(prac->value(u"CDPPPOJ").value_or(Value()).integer());
    if (number != 0 && !insurerName(*poj, number, QStringLiteral("JDPP")))
        pickDppInsurer(false);
    else
        showDppInsurer();
}

void page_dane::sleva_sp(int typ)
{
    WorkArea* prac = ctx().session.area(kPrac);
    if (!prac || !slevaSpReady(*ctx().app.vq, *prac, typ))
        return;
    ctx().app.shared_datasession = ctx().session.id();
    if (fmsl_sp)
        fmsl_sp(typ);
    fields_->load();
}

}  // namespace dufo::employees
