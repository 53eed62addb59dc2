/*
 * Builds the item behind the entry form and takes it from opening to closing. create makes the
 * item, its attachment and the day plan; open then fills the item from its stored row, the chosen
 * employee or the current notification in XML_DATA. save recalculates, stores the item and after
 * it a new attachment, while closing offers to store a changed amount. The work areas are shared
 * with the rest of the data session, so searches matter for the row they leave current as well as
 * for their result.
 */
#include "sickness/entry/nem09_item.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/runtime.h"
#include "records/nem_pril.h"
#include "records/prac.h"
#include "sickness/entry/nem09_rules.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::sickness {

using NemF = rec::NEMDATA::F;
using PracF = rec::PRAC::F;

namespace {

// The fields of the current notification of XML_DATA.
struct Notification {
    WorkArea* a;
    // Without an open XML_DATA, or without the field, this gives an empty value, so the fill
    // methods need no checks of their own.
    Value get(const char* name) const { return a ? a->value(QString::fromLatin1(name)).value_or(Value()) : Value(); }
    QString text(const char* name) const { return rt::alltrim(get(name).text()); }
    QDate date(const char* name) const { return get(name).date(); }
    // A date as the texts of the item write it.
    QString dateText(const char* name) const
    {
        // A missing date becomes an empty text; 5 March 2025 becomes 05.03.2025.
        const QDate d = date(name);
        return d.isNull() ? QString() : d.toString(QStringLiteral("dd.MM.yyyy"));
    }
    // Just an "A" counts as yes; blank and other texts count as no.
    bool yes(const char* name) const { return text(name) == QLatin1String("A"); }
};

// The blank in the middle stays even when one of the names is empty.
QString joined(const QString& surname, const QString& name)
{
    return rt::alltrim(surname) + QLatin1Char(' ') + rt::alltrim(name);
}

// A new item of a benefit notification. It starts empty: the working date that a fresh record
// object holds would stand in every date of it (paid-until, the isolation, the days worked during
// the incapacity).
void startBenefit(nemoc2009& n, const Notification& x, int component, const QString& notifikace)
{
    n.nuluj();
    n.dslm = component;
    n.dcislo = x.text("CISLO_R");
    n.dobd = n.openPeriod();
    n.notifikace = notifikace;
    n.dprac = x.get("CCIS").number();
    n.djmp = joined(x.text("PRIJMENI"), x.text("JMENO"));
    n.datod = x.date("DATUM_OD");
    // The end stays empty: a benefit notification opens the item without one.
    n.datdo = QDate();
}

}  // namespace

bool seekBy(WorkArea& area, const QString& tag, const Value& key)
{
    const QString before = area.order();
    const bool found = area.setOrder(tag) && area.seek(key) && !area.eof();
    // The row number is taken before the caller's order is put back and gone to afterwards, so the
    // caller gets its own order with the found row current. After a failed search the former row
    // is not restored.
    const qint64 at = area.recno();
    area.setOrder(before);
    if (found)
        area.go(at);
    return found;
}

Nem09Item::Nem09Item(AppState& app, DataSession& session) : app_(app), session_(session) {}

// The constructor leaves the plan, the item and the attachment unset, and other methods use them
// without a check. A failure of either record object therefore gives no item at all.
std::unique_ptr<Nem09Item> Nem09Item::create(AppState& app, DataSession& session)
{
    std::unique_ptr<Nem09Item> item(new Nem09Item(app, session));
    item->plan_ = std::make_unique<DayPlan>(app, session);
    item->nemoc_ = nemoc2009::create(app, session);
    if (!item->nemoc_)
        return nullptr;
    item->pril_ = nem_pril::create(app, session);
    if (!item->pril_)
        return nullptr;
    return item;
}

WorkArea* Nem09Item::area(const char* alias) const
{
    return session_.area(QString::fromLatin1(alias));
}

void Nem09Item::open(const Nem09Call& call)
{
    nemoc2009& n = *nemoc_;
    // findAttachment sets these two but does not clear them, so values of an item opened before
    // have to go first.
    n.pril_ano = false;
    id_prilohy.clear();
    const BenefitKind kind = benefitKindOf(call.druh);
    const bool existing = !call.novy;
    // The stored row is loaded first, so that the notification then overwrites just the fields it
    // brings.
    if (existing)
        n.nacti();
    // Care and maternity read the notification whether or not the call is marked as an import; the
    // flag matters for sickness alone.
    if (kind == BenefitKind::Care)
        fillCare(call.novy);
    else if (kind == BenefitKind::Maternity)
        fillMaternity(call.novy);
    else if (call.novy) {
        n.nova();
        if (call.fromImport)
            fillSickNote(true);
        // The employee comes from PRAC and not from the notification, and findEmployee has to
        // leave PRAC on the right row for takeEmployee.
        if (call.prac != 0 && findEmployee(call.prac))
            takeEmployee();
    } else if (call.fromImport) {
        fillSickNote(false);
    }
    // Needs the item's ID, which nacti has loaded by now; a new item has no stored attachment to
    // look for.
    if (existing)
        findAttachment();
}

void Nem09Item::fillCare(bool isNew)
{
    nemoc2009& n = *nemoc_;
    const Notification x{area("XML_DATA")};
    const QString podani = x.text("POZNAMKA");
    // A duration notice only confirms that care goes on. For a stored item it sets os_t and a note
    // and leaves the dates alone, and it does not touch the reason for care.
    const bool duration = podani == QLatin1String("/PodaniPtNp");
    const QString notifikace = podani + QLatin1Char(' ') + x.dateText("DATUM_V");
    if (isNew) {
        startBenefit(n, x, kOsetrovani, notifikace);
        n.pozn_cssz = QStringLiteral("Oš.osoba: ") + joined(x.text("OS_PRIJMEN"), x.text("OS_JMENO"));
        n.os_jme = x.text("OS_JMENO");
        n.os_pri = x.text("OS_PRIJMEN");
        n.os_rodc = x.text("OS_RDC");
        n.os_datna = x.date("OS_DAT_NAR");
    } else {
        if (!duration) {
            n.datod = x.date("DATUM_OD");
            n.datdo = x.date("DATUM_DO");
        } else {
            n.os_t = true;
            n.poznamka = QStringLiteral("Trvani ke dni: ") + x.dateText("DATUM_T");
        }
        n.notifikace = notifikace;
    }
    if (!duration) {
        // The first reason marked wins, in this order; with none marked the item keeps the reason
        // it had.
        if (x.yes("ONEMOCNELA")) {
            n.poznamka = QStringLiteral("Onemocněla=Ano");
            n.os_druh_n = 1;
        } else if (x.yes("KARANTENA")) {
            n.poznamka = QStringLiteral("Karantena=Ano");
            n.os_druh_n = 2;
        } else if (x.yes("NEMUZE")) {
            n.poznamka = QStringLiteral("Nemuze pečovat=Ano");
            n.os_druh_n = 3;
        }
    }
    if (podani == QLatin1String("/PodaniRpop1"))
        n.os_v = true;
    if (podani == QLatin1String("/PodaniRpop2"))
        n.os_u = true;
}

void Nem09Item::fillMaternity(bool isNew)
{
    nemoc2009& n = *nemoc_;
    const Notification x{area("XML_DATA")};
    const QString notifikace = x.text("POZNAMKA") + QLatin1Char(' ') + x.dateText("DATUM_V");
    // A stored item takes over just the start date and the notification text; its employee, end
    // and notes stay.
    if (!isNew) {
        n.datod = x.date("DATUM_OD");
        n.notifikace = notifikace;
        return;
    }
    startBenefit(n, x, kMaterska, notifikace);
    n.pozn_cssz = QStringLiteral("Pen.pomoc pro: ") + joined(x.text("PRIJMENI"), x.text("JMENO"));
    n.poznamka = QStringLiteral("D.porodu (před. datum): ") + x.dateText("DATUM_P") + QLatin1Char(' ')
                 + x.dateText("DATUM_PP");
}

void Nem09Item::fillSickNote(bool isNew)
{
    nemoc2009& n = *nemoc_;
    const Notification x{area("XML_DATA")};
    const int tagg = int(x.get("TAGG").number().toInt64());
    // A new item takes the code from the notification, while a stored one keeps its own and uses
    // it in the text.
    const QString kod = rt::alltrim(isNew ? x.text("KOD_N") : n.kod_n);
    if (isNew) {
        n.dcislo = x.text("CISLO_R");
        // The end equals the start until a later notification brings another date.
        n.datod = n.datdo = x.date("NEMOC_OD");
        n.pozn_cssz = x.text("POZNAMKA");
        n.kod_n = kod;
        if (tagg == 1)
            n.notifikace = QStringLiteral("VznikDPNOznam ") + kod;
        else if (tagg == 2)
            n.notifikace = QStringLiteral("VznikDPNInfo ") + kod;
        n.pr_uraz = x.yes("URAZ");
        n.pr_uraz_jo = x.yes("URAZ_JO");
        n.pr_uraz_al = x.yes("URAZ_ALK");
        return;
    }
    // Each kind of message changes its own fields and leaves the rest of the stored item; a number
    // not listed changes nothing.
    switch (tagg) {
    case 2:
        n.notifikace = QStringLiteral("VznikDPNInfo ") + kod;
        n.pozn_cssz = x.text("POZNAMKA");
        n.dcislo = x.text("CISLO_R");
        n.datod = n.datdo = x.date("NEMOC_OD");
        break;
    case 3:
        n.notifikace = QStringLiteral("TrvaniDpnInfo ") + kod;
        // The end moves forward with each confirmation to the date confirmed last.
        n.datdo = x.date("TRVANI");
        n.poznamka = QStringLiteral("Datum vystavení (trvání) ") + x.dateText("TRVANI");
        n.pozn_cssz = x.text("POZNAMKA");
        break;
    case 4:
        n.pozn_cssz = x.text("POZNAMKA");
        n.datdo = x.date("NEMOC_DO");
        n.notifikace = QStringLiteral("UkonceniDpnInfo ") + kod;
        break;
    case 5:
        n.pozn_cssz = x.text("POZNAMKA");
        n.datod = x.date("NEMOC_OD");
        // A change without an end date must not erase the end the item already has.
        if (!x.date("NEMOC_DO").isNull())
            n.datdo = x.date("NEMOC_DO");
        n.notifikace = QStringLiteral("ZmenaDPNInfo ") + kod;
        break;
    default:
        break;
    }
}

void Nem09Item::findAttachment()
{
    WorkArea* np = area("NEM_PRIL");
    // An item without an ID is not searched for, since a blank key could match an attachment that
    // belongs to no item.
    const QString id = rt::rtrimBlanks(nemoc_->id);
    if (!np || id.isEmpty())
        return;
    if (seekBy(*np, QStringLiteral("ID_NEM"), Value(id))) {
        nemoc_->pril_ano = true;
        id_prilohy = rt::rtrimBlanks(np->value(rec::NEM_PRIL::F::id).value_or(Value()).text());
    }
}

PlanInputs Nem09Item::recompute(QStringView changed)
{
    return plan_->prepoc_hod(*nemoc_, changed);
}

Nem09Item::Saved Nem09Item::save()
{
    nemoc2009& n = *nemoc_;
    if (n.dslm.isZero()) {
        app_.vq->warning(QStringLiteral("Nemáte vyplněné číslo položky !"));
        return Saved::NoComponent;
    }
    // Recalculated right before storing, so the row holds results that match the fields as they
    // are now.
    n.prepocet();
    if (!n.uloz())
        return Saved::Refused;
    // The attachment carries the item's ID, the key findAttachment searches by. The test for an
    // empty id_prilohy keeps a second save from storing it twice. If storing it fails, the item
    // still counts as saved and the next save tries again.
    if (n.pril_ano && rt::alltrim(id_prilohy).isEmpty()) {
        pril_->id_nem = n.id;
        if (pril_->uloz())
            id_prilohy = rt::rtrimBlanks(pril_->id);
    }
    recnX_ = n.recno();
    return Saved::Yes;
}

void Nem09Item::closing()
{
    if (asked_)
        return;
    // Set before the question, so closing again, even while it is shown, does not ask twice.
    asked_ = true;
    WorkArea* nem = area("NEMDATA");
    if (!nem || !amountChanged(*nemoc_, nemoc_->openPeriod(), *nem))
        return;
    const ui::Answer a = app_.vq->zprava({QStringLiteral("Došlo ke změně dat v částce, uložit ?"), QStringLiteral("Dotaz"),
                                          ui::Icon::Exclamation, ui::Buttons::YesNo, ui::Answer::Yes});
    if (a != ui::Answer::Yes)
        return;
    // Writes the amount and the reduced average and nothing else; other unsaved changes of the
    // item are not stored here.
    if (!nem->replace({{nem->fieldIndex(NemF::dcastka), Value(nemoc_->dcastka)},
                       {nem->fieldIndex(NemF::dprum_red), Value(nemoc_->dprum_red)}}))
        app_.vq->oznam(nem->lastError());
}

// Works on the current row of PRAC and does nothing at its end.
void Nem09Item::takeEmployee()
{
    WorkArea* prac = area("PRAC");
    if (!prac || prac->eof())
        return;
    nemoc_->dprac = prac->value(PracF::ccis).value_or(Value()).number();
    nemoc_->djmp = joined(prac->value(PracF::cpri).value_or(Value()).text(),
                          prac->value(PracF::cjme).value_or(Value()).text());
}

// Success leaves PRAC on the employee's row, which takeEmployee and dailyHours depend on. The
// number 0 stands for no employee and is not searched for.
bool Nem09Item::findEmployee(qint64 ccis)
{
    WorkArea* prac = area("PRAC");
    return prac && ccis != 0 && seekBy(*prac, QStringLiteral("CCIS"), Value(Decimal(ccis)));
}

// Moves PRAC to the item's employee; an unknown one gives 0 hours.
Decimal Nem09Item::dailyHours()
{
    if (!findEmployee(nemoc_->dprac.toInt64()))
        return Decimal(0);
    return area("PRAC")->value(PracF::chodd).value_or(Value()).number();
}

}  // namespace dufo::sickness
