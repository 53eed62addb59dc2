/*
 * Shows six boxes of wage-component numbers and prints the claim list of a regime for the chosen
 * period. The company row DOD is the real store: Init fills the boxes from it, uloz writes a box
 * back when its editing ends, and tiskni reads the settings from DOD again, not from the boxes.
 * vyber fills a box from the picker and stores it the same way. usefiles must have opened the
 * tables before any of this works. One index from 0 to 5 ties together a box, its DOD field, its
 * picker range and its place in a frame.
 */
#include "cssz/antivirus/ui/fmantivir.h"

#include "cssz/antivirus/ui/declarations.h"
#include "forms/frm_admin.h"
#include "forms/ui/escape.h"
#include "forms/ui/pickers/fmvyber.h"
#include "forms/ui/screen_stage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/vq_proc.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::cssz {

namespace {

// The picker's range of each box.
const std::array<const char*, 6> kRozsah{"640-670", "201-399", "201-399", "201-399", "201-399", "201-399"};

// A box knows its window and its index, so a double click can open the picker with the range that
// belongs to it.
class SlozkaBox : public vq_tbox {
public:
    SlozkaBox(fmantivir& w, int i, QWidget* parent) : vq_tbox(parent), w_(w), i_(i)
    {
        setInputMask(QStringLiteral("999"));
        setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    }

protected:
    // The base handler is not called, so the double click serves the picker alone.
    void mouseDoubleClickEvent(QMouseEvent*) override { w_.vyber(i_); }

private:
    fmantivir& w_;
    int i_;
};

}  // namespace

AntivirObdobi::AntivirObdobi(QWidget* parent) : obdobi(parent)
{
    // The spinner has two lower limits: this one bounds typed values, while stepBy and stepEnabled
    // hold the arrows to the later kAntivirPrvniSipkou.
    setMinimum(kAntivirPrvniPsane);
}

void AntivirObdobi::stepBy(int steps)
{
    // The next value comes from antivirKrok because adding to a number made of year and month
    // would not turn the year after December: 202012 + 1 is 202013, not 202101.
    const int next = antivirKrok(value(), steps);
    setValue(std::clamp(next, kAntivirPrvniSipkou, maximum()));
}

QAbstractSpinBox::StepEnabled AntivirObdobi::stepEnabled() const
{
    StepEnabled e = StepNone;
    // Strictly greater, so the down arrow is off on 202003 and also on a typed 202002, where the
    // lower limit of stepBy would move the value up instead of down.
    if (value() > kAntivirPrvniSipkou)
        e |= StepDownEnabled;
    if (value() < maximum())
        e |= StepUpEnabled;
    return e;
}

// The order is a contract: kRozsah, boxes_ and the index numbers given to the frames follow it, so
// a change here must be made there too. Index 0, for instance, is A_ANT60 with the range 640-670.
const std::array<const char*, 6>& fmantivir::pole()
{
    static const std::array<const char*, 6> p{"A_ANT60", "A_ANT100", "B_ANT100", "B_ANT80", "B_ANT60", "A_ANT100P"};
    return p;
}

fmantivir::fmantivir(forms::Desktop& desktop) : frmparent(desktop)
{
    forms::onEscape(*this, [this] { release_form(); });
    setWindowTitle(QStringLiteral("Program Antivirus"));
    obd_ = new AntivirObdobi(this);
    obd_->setObjectName(QStringLiteral("obdobi"));
    // The boxes have to exist before the frames are built, since the frame helper only places them
    // in its grid.
    for (int i = 0; i < 6; ++i) {
        boxes_[std::size_t(i)] = new SlozkaBox(*this, i, this);
        boxes_[std::size_t(i)]->setObjectName(QString::fromLatin1(pole()[std::size_t(i)]).toLower());
        // There is no save button: leaving a box stores it. Setting the text from code does not
        // emit editingFinished, so filling the boxes in Init writes nothing back.
        connect(boxes_[std::size_t(i)], &QLineEdit::editingFinished, this, [this, i] { uloz(i); });
    }
    const auto label = [this](const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        return l;
    };
    // Builds the frame of one regime from pairs of box index and text, one grid line for each
    // pair, with the print button in the first line.
    const auto frame = [&](const char* title, std::initializer_list<std::pair<int, const char*>> rows, AntivirRezim r) {
        auto* g = new QGroupBox(QString::fromUtf8(title), this);
        auto* grid = new QGridLayout(g);
        int line = 0;
        for (const auto& [i, text] : rows) {
            auto* l = new QLabel(QString::fromUtf8(text), g);
            grid->addWidget(boxes_[std::size_t(i)], line, 0, Qt::AlignTop);
            grid->addWidget(l, line, 1);
            ++line;
        }
        grid->setColumnStretch(1, 1);
        auto* b = new QPushButton(QStringLiteral("Tisk sestavy"), g);
        // In a dialog, Enter typed in a box would otherwise press an auto-default button and start
        // the print.
        b->setAutoDefault(false);
        // The regime's numeric value is the index, so the values of AntivirRezim used here must
        // stay within 0 to 2, the size of tisk_.
        tisk_[std::size_t(r)] = b;
        grid->addWidget(b, 0, 2, Qt::AlignTop | Qt::AlignRight);
        connect(b, &QPushButton::clicked, this, [this, r] { tiskni(r); });
        return g;
    };
    auto* top = new QHBoxLayout;
    top->addWidget(label("zadejte uzavřené období"));
    top->addWidget(obd_);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(label("Nastavte čísla mzdových složek (vyberte dvojklikem):"));
    layout->addWidget(frame("Antivirus A - NUCENÉ OMEZENÍ PROVOZU A KARANTÉNA",
                            {{0, "v případě karantény pobírá zaměstnanec náhradu mzdy 60 % průměrného redukovaného "
                                 "výdělku:"},
                             {1, "v případě uzavření provozu nařízením vlády pobírá zaměstnanec náhradu 100 % mzdy"}},
                            AntivirRezim::A));
    layout->addWidget(frame("Antivirus B - SOUVISEJÍCÍ HOSPODÁŘSKÉ POTÍŽE",
                            {{2, "Překážky v práci na straně zaměstnavatele z důvodu nařízení karantény či péče o dítě  "
                                 "u významné\nčásti zaměstnanců (30 % a více) – zaměstnanec pobírá náhradu mzdy 100 % "
                                 "průměrného výdělku"},
                             {3, "Omezení dostupnosti vstupů (surovin, výrobků, služeb) nezbytných k činnosti - "
                                 "zaměstnanec pobírá \n náhradu mzdy 80 % průměrného výdělku"},
                             {4, "Omezení poptávky po službách, výrobcích a jiných produktech firmy - zaměstnanec "
                                 "pobírá náhradu \nmzdy 60 % průměrného výdělku"}},
                            AntivirRezim::B));
    layout->addWidget(frame("Antivirus A PLUS Nucené uzavření provozovny od 1.10.2020 ",
                            {{5, "v případě uzavření provozu nařízením vlády pobírá zaměstnanec náhradu 100 % mzdy"}},
                            AntivirRezim::APlus));
    konec_ = new QPushButton(QStringLiteral("Konec"), this);
    konec_->setAutoDefault(false);
    connect(konec_, &QPushButton::clicked, this, [this] { release_form(); });
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(konec_);
    layout->addLayout(bottom);
}

bool fmantivir::usefiles()
{
    // If one table cannot be opened, uklid runs and the window is refused; the other methods count
    // on DOD and SLM being there.
    for (const char* t : {"DOD", "SLM", "ROKDATA", "NEMDATA", "PRAC"})
        if (!openTable(app(), QString::fromLatin1(t))) {
            uklid();
            return false;
        }
    session().area(QStringLiteral("PRAC"))->setOrder(QStringLiteral("CCIS"));
    session().area(QStringLiteral("SLM"))->setOrder(QStringLiteral("LCIS"));
    return true;
}

bool fmantivir::Init(const QList<Value>&)
{
    WorkArea* dod = session().area(QStringLiteral("DOD"));
    dod->goTop();
    const int first = antivirObdobi(app().obdobi.toInt());
    // The maximum is set before the value, as a spin box limits a value to its current range. It
    // is kept from falling below the constructor's minimum: for a first period of 202001 it
    // becomes 202002.
    obd_->setMaximum(std::max(first, kAntivirPrvniPsane));
    obd_->setValue(first);
    for (int i = 0; i < 6; ++i) {
        const auto v = dod->value(QString::fromLatin1(pole()[std::size_t(i)]));
        // A field that cannot be read counts as 0; the number is padded to three places to fit the
        // mask, so 0 is shown as two blanks and a zero.
        const int n = v ? v->number().toInt() : 0;
        boxes_[std::size_t(i)]->setText(QString::number(n).rightJustified(3, u' '));
    }
    return true;
}

// Writes one box into the company row at once. The box keeps its text even when the write fails;
// only the error is shown.
void fmantivir::uloz(int i)
{
    WorkArea* dod = session().area(QStringLiteral("DOD"));
    if (!dod || !dod->goTop() || dod->eof())
        return;
    const QString field = QString::fromLatin1(pole()[std::size_t(i)]);
    // An empty box is stored as 0, because toInt gives 0 for text that is no number.
    const Value v(Decimal(boxes_[std::size_t(i)]->text().trimmed().toInt()));
    const auto was = dod->value(field);
    // An unchanged number causes no write. This matters for tiskni, which calls this method for
    // the six boxes before each print.
    if (was && was->number() == v.number())
        return;
    // stored at once: the company row is shared by every window
    if (!dod->replace(field, v)) {
        app().vq->chyba(0, dod->table().lastError(), QStringLiteral("FMANTIVIR"), true);
        return;
    }
    // With buffering on, replace alone leaves the change in the buffer, so it is written out here.
    // If that fails, the revert drops it, and the row does not go on holding a value that was
    // never stored.
    if (dod->buffering() != Buffering::None) {
        if (const CommitResult r = dod->write(); !r) {
            dod->revert();
            app().vq->chyba(0, r.message, QStringLiteral("FMANTIVIR"), true);
        }
    }
}

void fmantivir::vyber(int i)
{
    // The range travels to the picker through aParam, so it has to be set before the picker is
    // opened.
    if (forms::frm_admin* fa = app().frm_app)
        fa->aParam = {Value(QString::fromLatin1(kRozsah[std::size_t(i)]))};
    // The picker is given this window's data session; the chosen component is then read from the
    // current row of SLM in that same session.
    app().shared_datasession = dataSession();
    if (!pickers::fmvyber(app(), boxes_[std::size_t(i)]->text().trimmed().toInt()))
        return;
    if (WorkArea* slm = session().area(QStringLiteral("SLM"))) {
        const auto n = slm->value(u"LCIS");
        boxes_[std::size_t(i)]->setText(QString::number(n ? n->number().toInt() : 0).rightJustified(3, u' '));
        // setText does not emit editingFinished, so the picked number has to be stored explicitly.
        uloz(i);
    }
}

void fmantivir::tiskni(AntivirRezim r)
{
    // The list is computed from DOD, so the boxes are stored first; a number still being edited
    // would otherwise be missing from the print.
    for (int i = 0; i < 6; ++i)
        uloz(i);
    WorkArea* dod = session().area(QStringLiteral("DOD"));
    dod->goTop();
    tiskAntivir(app(), session(), r, obd_->value(), CompanySettings::read(*dod));
}

forms::WindowDeclaration fmantivirWindow()
{
    const QString code = QStringLiteral("FMANTIVIR");
    // The window goes into the registry under its code with a fixed title, and the same code names
    // its screen.
    return forms::registryWindow<fmantivir>({code, QStringLiteral("Program Antivirus"), forms::TitleRule::Fixed,
                                             forms::PassedOn::Nothing, {}, std::nullopt},
                                            {forms::mainWindowScreen(code, 20, 20)});
}

forms::WindowDeclarations antivirusWindows()
{
    return {fmantivirWindow()};
}

}  // namespace dufo::cssz
