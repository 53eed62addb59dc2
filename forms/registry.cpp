// The window registry.
#include "forms/registry.h"

#include "platform/table/engine/session.h"
#include "platform/value/runtime.h"
#include "forms/frm_admin.h"
#include "forms/registered_window.h"
#include "vq_class/app_state.h"
#include "vq_class/users/sprava.h"
#include "vq_class/vq_proc.h"

namespace dufo::forms {

namespace {

const QString kCaption = QStringLiteral("ZO-zizodo: FRM_REG");

RegistryEntry fixed(const char* code, const char* title)
{
    return {QString::fromUtf8(code), QString::fromUtf8(title), TitleRule::Fixed, PassedOn::Nothing, {}};
}

RegistryEntry entry(const char* code, const char* title, TitleRule rule, PassedOn passed)
{
    return {QString::fromUtf8(code), QString::fromUtf8(title), rule, passed, {}};
}

std::vector<RegistryEntry> makeTable()
{
    using R = TitleRule;
    using P = PassedOn;
    std::vector<RegistryEntry> t = {
        fixed("FMINFO", "Nastavení údajů o firmě"),
        fixed("FMSLOZKYM", "Složky mzdy"),
        fixed("FMPOJ", "Seznam pojišťoven"),
        fixed("FMSTRED", "Seznam středisek"),
        fixed("FMLINKY", "Seznam výrobních linek"),
        fixed("FMSMLOUVY", "Nastavení tiskopisů smluv"),
        fixed("FMRIZIKA", "Rizikové faktory"),
        fixed("FMSEST", "Nastavení sestav"),
        fixed("FMZARAZENI", "Pracovní zařazení"),
        fixed("FMBENEFITY", "Zaměstnanecké benefity"),
        fixed("FMPRAC", "Pracovníci"),
        fixed("FMVYPLATY", "Zadání a výpočet výplat"),
        fixed("FMZADEJSL", "Zadání mzdové složky"),
        {QStringLiteral("FMNEMDATA"), QStringLiteral("Dočasné prac. neschopnosti pracovníka "),
         R::FirstWhenGiven, P::FirstWhenGiven, QStringLiteral("Dočasné prac. neschopnosti")},
        entry("FMKALKUL", "Mzdová kalkulačka", R::Fixed, P::First),
        fixed("FMIMP_DOCH", "Import dat z docházky"),
        entry("FMPRACEDIT", "Oprava údajů pracovníka ", R::First, P::First),
        entry("FMTRVSRAZ", "Trvalé srážky pracovníka ", R::First, P::First),
        entry("FMMESDATA", "Měsíční data pracovníka ", R::First, P::First),
        entry("FMSTDATA", "Stálé složky mzdy pracovníka ", R::First, P::First),
        entry("FMPRNEM", "Zadání podkladů pro půměry pracovníka ", R::First, P::First),
        fixed("FMBENLIMPR", "Nastavení výše benefitů"),
        fixed("FMTISKBEN", "Tiskové sestavy benefitů"),
        entry("FMSMLOUVA", "Nastavení tiskopisu smlouvy ", R::First, P::First),
        entry("FMSMLOUVAPR", "Oprava smlouvy pracovníka ", R::FirstSecond, P::Both),
        fixed("FMMZDLIST", "Mzdové listy"),
        fixed("FMARCHIV", "Archiv výplat"),
        fixed("FMSTATIS", "Statistiky"),
        fixed("FMPOTVRZ", "Potvrzení"),
        fixed("FMNEMOC", "Dočasné pracovní neschopnosti"),
        fixed("FMELDZ1", "Evid.listy důchod.pojištění"),
        entry("FMELDP", "Evidenční listy ", R::First, P::Both),
        fixed("FMPOVRUC", "Výpočet zákonného pojištění"),
        fixed("FMDPP", "Příspěvky na penzijní připojištění"),
        fixed("FMCSSZ", "ONZ - Přihlášky a odhlášky na ČSSZ"),
        entry("FMCSSZ1", "Hlášení na ČSSZ - dávka: ", R::First, P::First),
        fixed("FMOSDPP", "Oprav, storno výkaz příjmů DPP"),
        fixed("FMDANE", "Výpočet daně z příjmů FO"),
        fixed("FMVYUC", "Vyúčtování daně z příjmů FO"),
        fixed("FMVYUCT_DS", "Vyúčtování pojistného na důchodové spoření"),
        fixed("FMEXPOBD", "Export dat za období"),
        fixed("FMISPV", "Export dat pro ISPV"),
        fixed("FMPRUM", "Hodinové průměry"),
        fixed("FMEXPDAT", "Export dat do XLS"),
        fixed("FMANTIVIR", "Program Antivirus"),
        fixed("FMEXPORT", "Export do učetnictví"),
        fixed("FMHLAK", "Deník"),
        fixed("FMPRG_NAST", "Nastavení programu"),
        fixed("FM_DCESTY", "Nastavení ostatních cest"),
        fixed("FMADMIN", "Administrátorské činnosti"),
        entry("FMEDIT_MZDY", "Úprava mzdového listu pracovníka ", R::EmployeePeriod, P::Both),
        fixed("FMKERU", "KERU - výkony po linkách"),
        fixed("FMKERU_MA", "KERU - výkony po linkách z TORGELU"),
        entry("FMFILTR1", "Filtr ", R::FirstSecond, P::Both),
        entry("FMPOHL1", "Pohled ", R::FirstSecond, P::Both),
    };
    return t;
}

bool given(const Value& v)
{
    if (v.isNull() || v.isEmpty())
        return false;
    if (v.isNumeric())
        return v.number() != Decimal(0);
    if (v.type() == Value::Type::Logical)
        return v.logical();
    return true;
}

// Puts the caller's exact setting back, in the caller's session, on every way out.
class ExactGuard {
public:
    explicit ExactGuard(AppState& app) : app_(app), session_(app.vq->session().id())
    {
        DataSession& s = app.vq->session();
        exact_ = s.settings().exact;
        s.settings().exact = true;
    }
    ~ExactGuard()
    {
        if (DataSession* s = app_.sessions->session(session_))
            s->settings().exact = exact_;
    }

private:
    AppState& app_;
    int session_;
    bool exact_ = false;
};

class UpdateHold {
public:
    explicit UpdateHold(WindowMaker& maker) : maker_(maker) { maker_.holdUpdates(true); }
    ~UpdateHold() { maker_.holdUpdates(false); }

private:
    WindowMaker& maker_;
};

}  // namespace

const std::vector<RegistryEntry>& registryTable()
{
    static const std::vector<RegistryEntry> table = makeTable();
    return table;
}

const RegistryEntry* findRegistryEntry(const QString& code)
{
    const QString key = rt::alltrim(code).toUpper();
    for (const RegistryEntry& e : registryTable())
        if (e.code == key)
            return &e;
    return nullptr;
}

QString titleNumber(const Value& v)
{
    if (v.isNull())
        return QString();
    if (v.isNumeric())
        return rt::alltrim(rt::str(v.number()));
    return rt::alltrim(v.toText());
}

QString registryTitle(const RegistryEntry& e, const Value& first, const Value& second)
{
    switch (e.rule) {
    case TitleRule::Fixed:
        return e.title;
    case TitleRule::First:
        return e.title + titleNumber(first);
    case TitleRule::FirstWhenGiven:
        return given(first) ? e.title + titleNumber(first) : e.alternative;
    case TitleRule::FirstSecond:
        return e.title + titleNumber(first) + QStringLiteral(" (") + titleNumber(second) + QLatin1Char(')');
    case TitleRule::EmployeePeriod: {
        const QString n = first.isNumeric() ? rt::alltrim(rt::str(first.number(), 5)) : titleNumber(first);
        return e.title + n + QStringLiteral(" za období ") + rt::transform(second, QStringLiteral("9999/99"));
    }
    }
    return e.title;
}

QList<Value> registryArguments(const RegistryEntry& e, const Value& first, const Value& second)
{
    switch (e.passed) {
    case PassedOn::Nothing:
        return {};
    case PassedOn::First:
        return first.isNull() ? QList<Value>{} : QList<Value>{first};
    case PassedOn::FirstWhenGiven:
        return given(first) ? QList<Value>{first} : QList<Value>{};
    case PassedOn::Both:
        return {first, second};
    }
    return {};
}

RegisteredWindow* frm_reg(AppState& app, frm_admin& forms, WindowMaker& maker, const Value& code,
                          const Value& first, const Value& second)
{
    ExactGuard exact(app);
    if (code.type() != Value::Type::Text) {
        app.vq->stop(QStringLiteral("Název registrovaného formuláře není text"), kCaption);
        return nullptr;
    }
    const QString key = rt::alltrim(code.text()).toUpper();
    const RegistryEntry* e = findRegistryEntry(key);
    if (!e) {
        app.vq->stop(QStringLiteral("Neznámý název registrovaného formuláře: ") + key, kCaption);
        return nullptr;
    }
    // The administrator's windows: refused here, whoever calls.
    if (const auto gate = spravaOkna(e->code); gate && !smi_spravovat(app, *gate))
        return nullptr;
    const QString title = registryTitle(*e, first, second);
    if (const int slot = forms.index(title)) {
        RegisteredWindow* open = forms.form(slot);
        if (e->code == QLatin1String("FMKALKUL"))
            open->iprac(first);
        open->bringForward();
        app.vq->wait(QStringLiteral("Formulář existuje."), 2000);
        return open;
    }
    RegisteredWindow* window = nullptr;
    {
        UpdateHold hold(maker);
        window = maker.create(*e, title, registryArguments(*e, first, second));
    }
    if (window)
        forms.login(window, title);
    return window;
}

}  // namespace dufo::forms
