// fmvypr's logic: opening, the paths, and choosing the items.

#include "bank/payment_order.h"

#include "bank/bank_formats.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/export/authority/file_names.h"
#include "vq_class/folders.h"

namespace dufo::bank {

namespace {

QString joined(const QString& folder, const QString& name)
{
    // A blank folder gives the bare name; adding the separator anyway would point to the root
    // directory.
    if (folder.isEmpty())
        return name;
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString shortPart(const QString& shortName)
{
    const QString t = shortName.trimmed();
    return t.isEmpty() ? QString() : authority::safeFileName(t) + QLatin1Char('_');
}

}  // namespace

QString bankFilePath(const QString& folder, const QString& shortName, int period, const QString& extension)
{
    // The period is filled to six digits, so 1234 appears as 001234. The extension must bring its
    // own dot.
    return joined(folder, QStringLiteral("PRIKAZ_MZDY_") + shortPart(shortName)
                              + QStringLiteral("%1").arg(period, 6, 10, QLatin1Char('0')) + extension);
}

QString pkbFilePath(const QString& folder, const QString& shortName)
{
    const QString t = shortName.trimmed();
    return joined(folder, QStringLiteral("MZDY") + (t.isEmpty() ? QString() : QLatin1Char('_') + authority::safeFileName(t))
                              + QStringLiteral(".PKB"));
}

PaymentOrder::PaymentOrder(AppState& app, DataSession& session) : app_(app), session_(session) {}

// Moves to the first row and refreshes it, so callers see values another workstation may have
// saved, the file counter among them. Null when DOD is not open.
WorkArea* PaymentOrder::dod()
{
    WorkArea* d = session_.area(QStringLiteral("DOD"));
    if (d) {
        d->goTop();
        d->refresh();
    }
    return d;
}

bool PaymentOrder::Init()
{
    pomss1_ = session_.area(QStringLiteral("POMSS1"));
    WorkArea* d = dod();
    if (!pomss1_ || !d)
        return false;
    const CompanySettings s = CompanySettings::read(*d);
    const auto format = bankFormat(s.dbanka);
    // Without a known bank the button is off and exp_soubor holds a message instead of a path, so
    // exportEnabled has to be checked before the path is used.
    exportEnabled = format.has_value();
    exportCaption = format ? format->caption : kNoBankCaption;
    exp_soubor = format ? bankFilePath(folderOnDisk(app_, s.dbsoub), s.zkr_fm, s.dobdz, format->extension) : kNoBankFile;
    // A counter of 0 means no number has been stored yet, and numbering starts at 1.
    exp_cislo = s.dbucis == 0 ? 1 : s.dbucis;
    datum = QDate::currentDate();
    // The choosing methods move celkem by the amount that changes instead of summing the list
    // again, so zero fits a list that opens with nothing chosen.
    celkem = Decimal();
    castka1 = Decimal();
    pomss1_->goTop();
    return true;
}

// Also false before Init() has found POMSS1, which lets the methods below start with this one
// test.
bool PaymentOrder::hasCurrent() const { return pomss1_ && !pomss1_->eof() && pomss1_->recordCount() > 0; }

bool PaymentOrder::chosen() const
{
    const auto v = hasCurrent() ? pomss1_->value(u"VYBER") : std::nullopt;
    return v && v->logical();
}

bool PaymentOrder::done() const
{
    const auto v = hasCurrent() ? pomss1_->value(u"TISK") : std::nullopt;
    // TISK holds -1 for a finished item; markDone() writes it, and an added payment starts with 0.
    return v && v->integer() == -1;
}

namespace {

Decimal amountOf(WorkArea& a)
{
    const auto v = a.value(u"CAST");
    return v ? v->number() : Decimal();
}

}  // namespace

void PaymentOrder::oznac()
{
    if (!hasCurrent())
        return;
    // The total grows only when the mark really changed and was saved, so "+" on a chosen item
    // adds nothing. The list moves on either way, and after the last row there may be no current
    // item.
    if (!chosen() && pomss1_->replace(u"VYBER", Value(true)))
        celkem += amountOf(*pomss1_);
    pomss1_->skip();
}

void PaymentOrder::odznac()
{
    if (!hasCurrent())
        return;
    if (chosen() && pomss1_->replace(u"VYBER", Value(false)))
        celkem -= amountOf(*pomss1_);
    pomss1_->skip();
}

void PaymentOrder::vyber()
{
    if (!hasCurrent())
        return;
    // Read before the write, because afterwards chosen() would give the new state. The list stays
    // on the row.
    const bool on = !chosen();
    if (pomss1_->replace(u"VYBER", Value(on)))
        celkem += on ? amountOf(*pomss1_) : -amountOf(*pomss1_);
}

void PaymentOrder::vse()
{
    if (!hasCurrent())
        return;
    const qint64 at = pomss1_->recno();
    // Finished items are passed over here, though oznac() and vyber() can still choose one singly.
    // The walk leaves the list at its end, hence the saved row number.
    for (bool on = pomss1_->goTop(); on && !pomss1_->eof(); on = pomss1_->skip())
        if (!chosen() && !done() && pomss1_->replace(u"VYBER", Value(true)))
            celkem += amountOf(*pomss1_);
    pomss1_->go(at);
}

void PaymentOrder::nic()
{
    if (!hasCurrent())
        return;
    const qint64 at = pomss1_->recno();
    for (bool on = pomss1_->goTop(); on && !pomss1_->eof(); on = pomss1_->skip())
        if (chosen() && pomss1_->replace(u"VYBER", Value(false)))
            celkem -= amountOf(*pomss1_);
    pomss1_->go(at);
}

bool PaymentOrder::setAmount(const Decimal& amount)
{
    if (!hasCurrent())
        return false;
    // The old amount must be read before it is overwritten: changing a chosen item from 500 to 650
    // adds 150 to celkem. When the write fails, neither the total nor castka1 changes.
    const Decimal before = amountOf(*pomss1_);
    if (!pomss1_->replace(u"CAST", Value(amount)))
        return false;
    if (chosen())
        celkem += amount - before;
    castka1 = amount;
    return true;
}

void PaymentOrder::jinePlatby(const std::function<bool()>& pick)
{
    WorkArea* jp = session_.area(QStringLiteral("JPLATBY"));
    if (!jp || !pomss1_)
        return;
    jp->goTop();
    // A missing callback, a cancelled window and an empty JPLATBY all end here without a change.
    if (!pick || !pick() || jp->eof())
        return;
    const auto v = [jp](const char16_t* name) { return jp->value(QStringView(name)).value_or(Value()); };
    const Decimal cast = v(u"CASTKA").number();
    // The payment is added as already chosen and not yet done, so its amount joins the total, but
    // only after the row was saved.
    if (!pomss1_->append({{pomss1_->fieldIndex(u"CAST"), Value(cast)},
                          {pomss1_->fieldIndex(u"UCET"), Value(v(u"UCET").text())},
                          {pomss1_->fieldIndex(u"POPIS"), Value(v(u"POPIS").text())},
                          {pomss1_->fieldIndex(u"VARS"), Value(v(u"VS").number())},
                          {pomss1_->fieldIndex(u"KONS"), Value(v(u"KS").number())},
                          {pomss1_->fieldIndex(u"SPEC"), Value(v(u"SS").number())},
                          {pomss1_->fieldIndex(u"TISK"), Value(Decimal(0))},
                          {pomss1_->fieldIndex(u"VYBER"), Value(true)}}))
        return;
    celkem += cast;
}

// A number outside 1 to the record count, such as a position past the end, leads to the first row.
// POMSS1 must be open.
void PaymentOrder::back(qint64 recno)
{
    if (recno > 0 && recno <= pomss1_->recordCount())
        pomss1_->go(recno);
    else
        pomss1_->goTop();
}

}  // namespace dufo::bank
