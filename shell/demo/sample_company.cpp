/*
 * Generates a whole company for one period: the settings row, the code lists, then employees with
 * their children, wage rows, sick pay and deductions. Variety comes from two sources: remainders
 * of the employee index give fixed patterns, and one Random passed through the whole loop gives
 * the rest, so each added, removed or moved draw changes what follows it. makeCompany() repairs
 * the tables through the session, closes them there and then fills them through exclusive Fillers.
 * openCompany() opens them in the session afterwards, and prepareInstallation() sets up the
 * folders that both depend on.
 */
#include "shell/demo/sample_company.h"

#include "dictionary/repair.h"
#include "dictionary/soubory.h"
#include "monthly/entry/component_rules.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "platform/value/dates.h"
#include "routines/calendar.h"
#include "routines/texts.h"
#include "settings/year/year_values.h"
#include "vq_class/app_state.h"
#include "vq_class/folders.h"
#include "vq_class/vq_proc.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <optional>

namespace dufo::sample {

namespace {

// A small generator of our own, so that the data are the same on every platform.
class Random {
public:
    // The arithmetic is unsigned and wraps by definition. The added constant gives seed 0 a state
    // other than zero, which next() needs, since shifts and exclusive-ors turn zero into zero
    // again.
    explicit Random(std::uint32_t seed) : s_(seed * 2654435761u + 0x9E3779B9u) {}
    std::uint32_t next()
    {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    // Both ends are included, and lo must not exceed hi. Equal ends return that value but still
    // use up one number of the sequence.
    int between(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint32_t>(hi - lo + 1)); }
    // With 35 the numbers 1 to 35 of 1 to 100 count as a hit, so 0 never hits and 100 always does.
    bool chance(int percent) { return between(1, 100) <= percent; }

private:
    std::uint32_t s_;
};

// One company table opened exclusively and appended to record by record.
class Filler {
public:
    bool open(const AppState& app, const char* key, QString* error)
    {
        // open() must succeed before any other method but close() is used, since the others go
        // straight to the table or the builder. After that each record runs start(), set() for its
        // fields, add().
        const QString name = companyFile(app, QString::fromLatin1(key));
        const auto path = paths::resolveExisting(name, app.startFolder, QStringLiteral("dbf"));
        if (!path) {
            if (error)
                *error = QStringLiteral("no table ") + name;
            return false;
        }
        TableOptions o;
        o.share = ShareMode::Exclusive;
        table_ = Table::open(*path, o, error);
        if (!table_)
            return false;
        builder_ = std::make_unique<RecordBuilder>(*table_);
        return true;
    }
    int field(const char* name) const { return table_->fieldIndex(QString::fromLatin1(name)); }
    void start() { builder_->start(); }
    void set(int field, const Value& v) { builder_->set(field, v); }
    // Looks the name up on each call. The larger tables are therefore filled through indexes taken
    // once with field().
    void set(const char* name, const Value& v) { builder_->set(field(name), v); }
    bool add() { return builder_->append(); }
    Table& table() { return *table_; }
    // Gives false for a Filler that was never opened.
    bool close() { return table_ && table_->close(); }

private:
    std::unique_ptr<Table> table_;
    // Declared after the table it was built on, so it is destroyed first.
    std::unique_ptr<RecordBuilder> builder_;
};

Value num(qint64 n) { return Value(Decimal(n)); }

struct Component {
    int lcis;
    const char* lnaz;
    const char* ltyp;
    // The two pairs of accounts go to LUMDA, LUDAL and LUMDA2; a zero is written as a number like
    // any other. Only the two employer insurance entries, 500 and 510, fill umda2.
    int lsku, umda, udal, umda2, odmena;
    bool prumerNe;
};

// The code list: the company's own components and the computed ones, with their accounts.
const Component kComponents[] = {
    {100, "Měsíční mzda", "M", 0, 521, 331, 0, 0, false},
    {110, "Hodinová mzda", "H", 0, 521, 331, 0, 0, false},
    {150, "Dovolená", "N", 0, 521, 331, 0, 0, false},
    {155, "Proplacená dovolená", "N", 0, 521, 331, 0, 0, false},
    {160, "Svátek", "N", 0, 521, 331, 0, 0, false},
    {170, "Překážky v práci", "N", 0, 521, 331, 0, 0, false},
    {180, "Náhrada - jiná", "N", 0, 521, 331, 0, 0, false},
    {200, "Náhrada mzdy", "S", 0, 521, 331, 0, 0, false},
    {310, "Příplatek za odpolední", "P", 0, 521, 331, 0, 0, false},
    {320, "Příplatek za přesčas", "S", 0, 521, 331, 0, 0, false},
    {330, "Čtvrtletní odměna", "S", 0, 521, 331, 0, 1, false},
    {340, "Roční odměna", "S", 0, 521, 331, 0, 3, false},
    {350, "Jubilejní odměna", "S", 0, 521, 331, 0, 0, true},
    {400, "Hrubá mzda", "S", 0, 0, 0, 0, 0, false},
    {401, "Osobní automobil", "S", 0, 0, 0, 0, 0, false},
    {460, "Penzijní připojištění", "S", 0, 524, 379, 0, 0, false},
    {465, "Dodanění penz.a živ.poj.", "S", 0, 0, 0, 0, 0, false},
    {470, "Živ.poj - osvobozené od DP", "S", 0, 524, 379, 0, 0, false},
    {480, "Základ srážkové daně", "S", 0, 0, 0, 0, 0, false},
    {490, "Základ daně", "S", 0, 0, 0, 0, 0, false},
    {492, "Základ z dalších PP", "S", 0, 0, 0, 0, 0, false},
    {493, "Základ 7% zvýšení", "S", 0, 0, 0, 0, 0, false},
    {494, "Základ 23% DP", "S", 0, 0, 0, 0, 0, false},
    {495, "Základ SP", "S", 0, 0, 0, 0, 0, false},
    {496, "Základ ZP", "S", 0, 0, 0, 0, 0, false},
    {497, "Základ SP (po krácení MVZ)", "S", 0, 0, 0, 0, 0, false},
    {498, "Základ pro zdrav.poj.", "S", 0, 0, 0, 0, 0, false},
    {500, "SP zaměstnavatel", "S", 0, 524, 336, 527, 0, false},
    {501, "Sleva SP zaměstnavatel", "S", 0, 336, 524, 0, 0, false},
    {510, "ZP zaměstnavatel", "S", 0, 524, 336, 527, 0, false},
    {550, "SP zaměstnanec", "S", 0, 331, 336, 0, 0, false},
    {551, "Sleva SP 6.5% star.důch. ze mzdy", "S", 0, 336, 331, 0, 0, false},
    {555, "Důchodové spoření", "S", 0, 0, 0, 0, 0, false},
    {560, "ZP zaměstnanec", "S", 0, 331, 336, 0, 0, false},
    {571, "Sleva DP-základní", "S", 0, 0, 0, 0, 0, false},
    {572, "Sleva DP-část.invalidita", "S", 0, 0, 0, 0, 0, false},
    {573, "Sleva DP-plná invalidita", "S", 0, 0, 0, 0, 0, false},
    {574, "Sleva DP- ZTP/P", "S", 0, 0, 0, 0, 0, false},
    {575, "Sleva DP-přípr.povolání", "S", 0, 0, 0, 0, 0, false},
    {579, "Sleva DP-§ 35ba celkem", "S", 0, 0, 0, 0, 0, false},
    {580, "Daň.zvýhod.-děti", "S", 0, 0, 0, 0, 0, false},
    {581, "Vypočt.zál.na DP", "S", 0, 0, 0, 0, 0, false},
    {582, "Sleva na dani-vlastní", "S", 0, 0, 0, 0, 0, false},
    {585, "Daň po slevě", "S", 0, 0, 0, 0, 0, false},
    {586, "Sleva na dani-děti", "S", 0, 0, 0, 0, 0, false},
    {590, "Sražená záloha", "S", 0, 331, 342, 0, 0, false},
    {591, "Srážková daň", "S", 0, 331, 342, 0, 0, false},
    {596, "Daňový bonus", "S", 0, 342, 331, 0, 0, false},
    {600, "Čistá mzda", "S", 0, 0, 0, 0, 0, false},
    {641, "Nemoc", "S", 0, 521, 331, 0, 0, false},
    {651, "Komp. karanténa - IZOLAČKA", "S", 0, 521, 331, 0, 0, false},
    {700, "Záloha", "S", 0, 331, 335, 0, 0, false},
    {750, "Stravenky", "S", 0, 331, 379, 0, 0, false},
    {760, "Exekuce", "S", 0, 331, 379, 0, 0, false},
    {761, "Výživné", "S", 0, 331, 379, 0, 0, false},
    {770, "Spoření", "S", 0, 331, 379, 0, 0, false},
    {781, "Doplatek ZP", "S", 0, 331, 336, 0, 0, false},
    {782, "Odvod ZP do min.mzdy", "S", 0, 331, 336, 0, 0, false},
    {788, "ZP neodvedené", "S", 0, 331, 336, 0, 0, false},
    {850, "Cestovné", "S", 0, 379, 331, 0, 0, false},
    {899, "Přeplatek daně", "S", 0, 342, 331, 0, 0, false},
    {900, "K výplatě", "S", 0, 0, 0, 0, 0, false},
};

// The kind letter of a component of the code list.
QString kindOf(int lcis)
{
    // A linear search is enough for a list this short. A code that is not in it is treated as kind
    // S.
    for (const Component& c : kComponents)
        if (c.lcis == lcis)
            return QString::fromLatin1(c.ltyp);
    return QStringLiteral("S");
}

// Surnames in their men's and women's forms, and first names of men and of women.
struct Surname {
    const char* man;
    const char* woman;
};
// The two forms are kept side by side so that one drawn index serves both; only the drawn sex
// decides which is read.
const Surname kSurnames[] = {{"Novák", "Nováková"},       {"Svoboda", "Svobodová"}, {"Novotný", "Novotná"},
                             {"Dvořák", "Dvořáková"},     {"Černý", "Černá"},       {"Procházka", "Procházková"},
                             {"Kučera", "Kučerová"},      {"Veselý", "Veselá"},     {"Horák", "Horáková"},
                             {"Němec", "Němcová"},        {"Marek", "Marková"},     {"Pokorný", "Pokorná"},
                             {"Pospíšil", "Pospíšilová"}, {"Hájek", "Hájková"},     {"Jelínek", "Jelínková"},
                             {"Král", "Králová"},         {"Růžička", "Růžičková"}, {"Beneš", "Benešová"}};
const char* const kMenNames[] = {"Jan", "Petr", "Tomáš", "Pavel", "Jiří", "Martin", "Lukáš", "Zdeněk"};
const char* const kWomenNames[] = {"Eva", "Marie", "Jana", "Lucie", "Hana", "Kateřina", "Věra"};

// A birth number of the date: YYMMDD (a woman's month plus 50), a slash, three digits of the
// order and the check digit that makes the ten digits divisible by 11.
QString birthNumber(const QDate& born, bool woman, int order)
{
    // Adding 50 to the month moves it two decimal places up with it: 1 January 1960 gives 600101
    // for a man and 605101 for a woman.
    const qint64 date = qint64(born.year() % 100) * 10000 + (born.month() + (woman ? 50 : 0)) * 100 + born.day();
    const qint64 nine = date * 1000 + order % 1000;
    // The check digit is the remainder of the nine digits by 11, with a remainder of 10 written as
    // 0. For 600101 and order 0 the remainder of 600101000 is 4, which gives 600101/0004; for a
    // woman it is 9, giving 605101/0009.
    const int check = int(nine % 11) % 10;
    return QStringLiteral("%1/%2%3").arg(date, 6, 10, QLatin1Char('0')).arg(order % 1000, 3, 10, QLatin1Char('0')).arg(check);
}

// The health insurers of the company, by code.
const std::pair<int, const char*> kInsurers[] = {{11, "VZP ČR"}, {13, "VOZP"}, {17, "ČPZP"}, {21, "OZP"}, {27, "ZPŠ"}};

// Employment types in a cycle of twenty: main employments most of them, one further employment
// of the employee before it, and every other type once.
int typeOf(int i)
{
    // Type 0 stands at every even place and the other types at the odd ones. Conditions on the
    // index in makeCompany() therefore also select types: i % 10 == 2, for example, meets only
    // type 0. The further employment at place 19 follows a type 0 at 18.
    static const int cycle[20] = {0, 10, 0, 3, 0, 5, 0, 2, 0, 9, 0, 4, 0, 8, 0, 7, 0, 6, 0, 1};
    return cycle[i % 20];
}

// The settings row: the company's own roles of components, and the legal values, holidays and
// working days of the period's year as the year program and the calendar give them.
bool settings(const AppState& app, const CompanyOptions& o, QString* error)
{
    // An invalid period becomes year 0, which has no values, so it ends in the same refusal as a
    // year the program lacks.
    const int year = period::isValid(o.period) ? period::year(o.period) : 0;
    const std::optional<YearValues> y = yearValues(year);
    if (!y) {
        if (error)
            *error = QStringLiteral("Program neobsahuje hodnoty roku %1.").arg(year);
        return false;
    }
    // The holidays are parsed from the same text that goes into DSVAT, so the counted DNUS matches
    // the stored list.
    const Holidays holidays = Holidays::fromSettings(o.period, y->dsvat);
    const QDate first = period::firstDay(o.period);
    const QDate last = period::lastDay(o.period);
    // The component numbers given here, 150, 155, 160, 170 and 180, must exist in the code list
    // above. DNUM and DNUS are counted for the period itself, while legalValueFields() below adds
    // the amounts of the year.
    std::vector<std::pair<QString, Value>> values = {
        {QStringLiteral("DNA1"), Value(QStringLiteral("Vzorová firma s.r.o."))},
        {QStringLiteral("DICO"), Value(QStringLiteral("12345678"))},
        {QStringLiteral("DOBDZ"), num(o.period)},
        {QStringLiteral("DDOV"), num(150)},
        {QStringLiteral("DDOVP"), num(155)},
        {QStringLiteral("DSVA"), num(160)},
        {QStringLiteral("DPREN"), num(170)},
        {QStringLiteral("DNAHO"), Value(QStringLiteral("180"))},
        {QStringLiteral("DNUM"), num(pracdnu(o.period))},
        {QStringLiteral("DNUS"), num(pdnu(first, last, kHolidayDay, &holidays))},
        {QStringLiteral("DNU_DOVOL"), num(y->defaultHoliday)},
        {QStringLiteral("DNASTAV"), num(year)},
        {QStringLiteral("VER_STRU"), num(VERZE_STRUKTUR)},
    };
    for (const auto& field : legalValueFields(*y))
        values.push_back(field);
    if (y->guaranteedCheckOff)
        values.emplace_back(QStringLiteral("A_ZARUCENA"), Value(false));

    Filler dod;
    if (!dod.open(app, "DOD", error))
        return false;
    FieldValues fv;
    // A field the table does not have is passed over without an error, so the row is filled as far
    // as the structure allows.
    for (const auto& [name, v] : values)
        if (const int i = dod.table().fieldIndex(name); i >= 0)
            fv.emplace_back(i, v);
    Table& t = dod.table();
    // The settings table holds one row: an existing first record is overwritten, and a new one is
    // added only to an empty table.
    const bool ok = t.recordCount() > 0 ? t.replace(1, fv) : t.append(fv).has_value();
    if (!ok && error)
        *error = t.lastError();
    return ok && dod.close();
}

bool codeLists(const AppState& app, QString* error)
{
    Filler slm;
    if (!slm.open(app, "SLM", error))
        return false;
    // The indexes are looked up once, ahead of the loop over the whole code list.
    const int lcis = slm.field("LCIS"), lnaz = slm.field("LNAZ"), ltyp = slm.field("LTYP"),
              lsku = slm.field("LSKU"), umda = slm.field("LUMDA"), udal = slm.field("LUDAL"),
              umda2 = slm.field("LUMDA2"), odmena = slm.field("ODMENA_OBD"), prumer = slm.field("PRUMER_NE");
    for (const Component& c : kComponents) {
        slm.start();
        slm.set(lcis, num(c.lcis));
        slm.set(lnaz, Value(QString::fromUtf8(c.lnaz)));
        slm.set(ltyp, Value(QString::fromLatin1(c.ltyp)));
        slm.set(lsku, num(c.lsku));
        slm.set(umda, num(c.umda));
        slm.set(udal, num(c.udal));
        slm.set(umda2, num(c.umda2));
        slm.set(odmena, num(c.odmena));
        slm.set(prumer, Value(c.prumerNe));
        if (!slm.add())
            return false;
    }
    Filler poj;
    if (!poj.open(app, "POJ", error))
        return false;
    // These codes and names are also what makeCompany() copies into CPOJ and CPOJ_TX of an
    // employee, so each drawn insurer has its row here.
    for (const auto& [code, name] : kInsurers) {
        poj.start();
        poj.set("JCIS", num(code));
        poj.set("JNAZ", Value(QString::fromUtf8(name)));
        poj.add();
    }
    Filler str;
    if (!str.open(app, "STR", error))
        return false;
    // Five centres are made because makeCompany() assigns the numbers 1 to 5.
    for (int i = 1; i <= 5; ++i) {
        str.start();
        str.set("SCIS", num(i));
        str.set("SNAZ", Value(QStringLiteral("Středisko %1").arg(i)));
        str.add();
    }
    return slm.close() && poj.close() && str.close();
}

}  // namespace

bool makeCompany(AppState& app, const CompanyOptions& o, CompanyFigures* figures, QString* error)
{
    CompanyFigures fig;
    // The period is put into the application state before the repair and the fill.
    app.obdobi = Period(o.period);
    oprsoub(*app.vq, COMPANY_TABLES);
    // The repair works through the session. Its tables have to be closed there before the Fillers
    // open them exclusively.
    if (!app.vq->session().closeAll()) {
        if (error)
            *error = app.vq->session().lastError();
        return false;
    }
    // The settings row comes first because it also checks the year: everything below may rely on
    // the period having year values.
    if (!settings(app, o, error) || !codeLists(app, error))
        return false;

    Filler prac, deti, trv, nem, mes, zal;
    if (!prac.open(app, "PRAC", error) || !deti.open(app, "DETI", error) || !trv.open(app, "TRVDATA", error)
        || !nem.open(app, "NEMDATA", error) || !mes.open(app, "MESDATA", error) || !zal.open(app, "ZALDATA", error))
        return false;

    // Each name stands for a position in pn, so the enum and the array must keep the same order.
    // PN comes last and is thereby the number of fields.
    enum P { CCIS, CCISH, CPRI, CJME, CRODC, CNAR, CDATZ, CDATK, CVYR, AGENTURA, CSTR, CNAKL, CHODD, CHODT, CPOM,
             CPOM_SP, CPOM_ZP, CPOM_SD, CZDAN, CPOJ, CODPOC, CDAN_ZV, CPRIPOC, CZAL, CUCT, CSPE, CVAR,
             CPRUH1, CPRUH2, CPRUH3, CPRUH4, CPZAMSLSP, CPDUCHSLSP, CDPP, CDPPPR, M_ROZSAH, IS_POHLAVI,
             DOCH_TYPM, DOCH_CAST, DOCH_SLM, DOCH_SLMP, CPOJ_TX, CPOM_TX, CZDAN_TX, PN };
    const char* pn[PN] = {"CCIS", "CCISH", "CPRI", "CJME", "CRODC", "CNAR", "CDATZ", "CDATK", "CVYR", "AGENTURA",
                          "CSTR", "CNAKL", "CHODD", "CHODT", "CPOM", "CPOM_SP", "CPOM_ZP", "CPOM_SD", "CZDAN",
                          "CPOJ", "CODPOC", "CDAN_ZV", "CPRIPOC", "CZAL", "CUCT", "CSPE", "CVAR",
                          "CPRUH1", "CPRUH2", "CPRUH3", "CPRUH4", "CPZAMSLSP", "CPDUCHSLSP", "CDPP", "CDPPPR",
                          "M_ROZSAH", "IS_POHLAVI", "DOCH_TYPM", "DOCH_CAST", "DOCH_SLM", "DOCH_SLMP", "CPOJ_TX", "CPOM_TX", "CZDAN_TX"};
    int pf[PN];
    for (int i = 0; i < PN; ++i)
        pf[i] = prac.field(pn[i]);
    enum M { DPRAC, DSTR, DSLM, DNAKL, DATOD, DATDO, DHOD, DDNU, DPROC, DCENA, DCASTKA, MN };
    const char* mn[MN] = {"DPRAC", "DSTR", "DSLM", "DNAKL", "DATOD", "DATDO", "DHOD", "DDNU", "DPROC",
                          "DCENA", "DCASTKA"};
    // Monthly and standing rows share the field names but may hold them at different positions, so
    // each table gets its own set of indexes.
    int mf[MN], zf[MN];
    for (int i = 0; i < MN; ++i) {
        mf[i] = mes.field(mn[i]);
        zf[i] = zal.field(mn[i]);
    }

    Random rnd(o.seed);
    const QDate first = period::firstDay(o.period);
    // The last day of the period caps employment, sickness and the dated wage rows below.
    const QDate last = period::lastDay(o.period);
    // The period's calendar as the settings row holds it.
    const Holidays holidays = Holidays::fromSettings(o.period, yearValues(period::year(o.period))->dsvat);
    const int dnum = pracdnu(o.period);
    // Monthly credit for the first, second and third child, used for the child rows and for their
    // sum on the employee.
    const int dz[3] = {1267, 1860, 2320};

    for (int i = 0; i < o.employees; ++i) {
        const qint64 ccis = i + 1;
        const int cpom = typeOf(i);
        // A further employment refers to the employee just before it, so the first one can never
        // be one.
        const bool further = cpom == 1 && i > 0;
        const bool agreement = cpom == 2 || cpom == 3;
        // The remainder keeps the centre within the five rows of STR: employee 4 gets centre 5 and
        // employee 5 gets centre 1.
        const int centre = 1 + static_cast<int>(ccis % 5);
        const Decimal hodd = cpom == 4 ? Decimal(4) : Decimal(8);
        // The wage type: a monthly salary for most full-time employments, an hourly wage for
        // agreements, further and part-time employments, student practice and some others.
        const bool monthly = !agreement && cpom != 1 && cpom != 4 && cpom != 6 && (cpom != 0 || rnd.chance(60));
        const int rate = agreement ? rnd.between(150, 300) : rnd.between(160, 420);
        // Whole hundreds from 24000 to 65000. Both rate and salary are drawn for everyone,
        // whichever of them is used.
        const int salary = rnd.between(240, 650) * 100;
        // The hourly average of the previous quarters: about what the wage gives an hour.
        const Decimal average = (monthly ? Decimal(salary).divide(Decimal(174), 0) : Decimal(rate))
            + Decimal::fromMantissa(rnd.between(0, 2000), 2);
        // With 60 employees this meets only i = 41, and the next line only i = 17, so the default
        // demo has one of each.
        const bool former = i % 97 == 41;  // left the month before: not computed
        const bool leaves = i % 89 == 17;  // leaves in the month

        prac.start();
        prac.set(pf[CCIS], num(ccis));
        if (further)
            prac.set(pf[CCISH], num(ccis - 1));
        const bool woman = rnd.chance(45);
        const Surname& name = kSurnames[rnd.between(0, int(std::size(kSurnames)) - 1)];
        const QString surname = QString::fromUtf8(woman ? name.woman : name.man);
        const char* firstName = woman ? kWomenNames[rnd.between(0, int(std::size(kWomenNames)) - 1)]
                                      : kMenNames[rnd.between(0, int(std::size(kMenNames)) - 1)];
        prac.set(pf[CPRI], Value(surname));
        prac.set(pf[CJME], Value(QString::fromUtf8(firstName)));
        prac.set(pf[IS_POHLAVI], Value(QString::fromLatin1(woman ? "Z" : "M")));
        // The remainders keep the date valid: years 1960 to 2004, and days up to 28, which every
        // month has. For i = 10 the result is 27 March 1985.
        const QDate born(1960 + (i * 7) % 45, 1 + (i * 5) % 12, 1 + (i * 11) % 28);
        prac.set(pf[CNAR], Value(born));
        prac.set(pf[CRODC], Value(birthNumber(born, woman, i)));
        // About three in a hundred start on the 15th of the period, which shortens their month;
        // the others start on the first day of some month from 2005 to 2024.
        const QDate started = rnd.chance(3) ? first.addDays(14) : QDate(rnd.between(2005, 2024), rnd.between(1, 12), 1);
        prac.set(pf[CDATZ], Value(started));
        QDate ended;
        // The last day of the month before the period. Someone who leaves during the month ends on
        // the 21st instead.
        if (former)
            ended = first.addDays(-1);
        else if (leaves)
            ended = first.addDays(20);
        // The leaving date and the CVYR mark are set together, and both are left out for someone
        // who stays.
        if (ended.isValid()) {
            prac.set(pf[CDATK], Value(ended));
            prac.set(pf[CVYR], Value(true));
        }
        if (i % 211 == 100)
            prac.set(pf[AGENTURA], Value(true));
        prac.set(pf[CSTR], num(centre));
        prac.set(pf[CNAKL], num(centre));
        prac.set(pf[CHODD], Value(hodd));
        // Five working days a week: 40 hours, or 20 for type 4.
        prac.set(pf[CHODT], Value(hodd * 5));
        prac.set(pf[CPOM], num(cpom));
        if (cpom == 7 || cpom == 10) {
            prac.set(pf[CPOM_SP], Value(true));
            prac.set(pf[CPOM_ZP], Value(true));
        }
        // Type 10 comes at every i % 20 == 1, so this picks every second one of them: 1, 41, 81.
        if (cpom == 10 && i % 40 == 1)
            prac.set(pf[CPOM_SD], Value(true));
        // Both branches draw exactly once, so the sequence does not depend on the type here.
        // Agreements and further employments are signed far less often.
        const bool signedDeclaration = !further && !agreement ? rnd.chance(90) : rnd.chance(30);
        // The code runs against the flag: 0 is stored for a signed declaration and 1 for an
        // unsigned one.
        prac.set(pf[CZDAN], num(signedDeclaration ? 0 : 1));
        // The upper bound 4 is the last index of kInsurers and must follow its length.
        const auto& insurer = kInsurers[static_cast<std::size_t>(rnd.between(0, 4))];
        prac.set(pf[CPOJ], num(insurer.first));
        // the texts the employee card writes beside the codes, which the lists show
        prac.set(pf[CPOJ_TX], Value(QString::fromUtf8(insurer.second)));
        prac.set(pf[CPOM_TX], Value(dpom(cpom)));
        prac.set(pf[CZDAN_TX], Value(ddan(signedDeclaration ? 0 : 1)));
        if (signedDeclaration)
            prac.set(pf[CODPOC], num(2570));
        int children = 0;
        // Child rows need a signed declaration and a type 0 employment; the draw is made only when
        // both hold.
        if (signedDeclaration && cpom == 0 && rnd.chance(35)) {
            children = rnd.between(1, 3);
            int credit = 0;
            for (int k = 0; k < children; ++k) {
                deti.start();
                // The number joins employee and child, so the second child of employee 5 gets
                // D000000051. It stays unique because there are at most three children to a factor
                // of ten.
                deti.set("DETI_ID", Value(QStringLiteral("D%1").arg(ccis * 10 + k, 9, 10, QLatin1Char('0'))));
                deti.set("DCIS", num(ccis));
                deti.set("DJME", Value(QStringLiteral("Dítě %1").arg(k + 1)));
                deti.set("DNAR", Value(QDate(2010 + k * 3, 5, 10)));
                deti.set("DOOD", num(201001));
                deti.set("DODO", num(203012));
                deti.set("PORADI", num(k + 1));
                deti.set("DCASTKA", num(dz[std::min(k, 2)]));
                deti.add();
                // The employee's CDAN_ZV is the sum of the amounts in the child rows, so the two
                // tables agree: three children give 1267 + 1860 + 2320 = 5447.
                credit += dz[std::min(k, 2)];
            }
            prac.set(pf[CDAN_ZV], num(credit));
            fig.children += children;
        }
        // A company car: the executives, and one employee now and then.
        if (cpom == 8 || (cpom == 0 && i % 53 == 6))
            prac.set(pf[CPRIPOC], num(rnd.between(600, 5000)));
        // Only even indexes are type 0, so this falls on i = 4, 22, 40 and so on.
        if (cpom == 0 && i % 9 == 4)
            prac.set(pf[CZAL], num(2000));
        prac.set(pf[CUCT], Value(QStringLiteral("%1/0100").arg(100000 + ccis)));
        prac.set(pf[CSPE], num(ccis));
        prac.set(pf[CVAR], num(o.period));
        // All four quarters get the same average, which also prices the leave, holiday and
        // obstacle rows below.
        for (int q : {CPRUH1, CPRUH2, CPRUH3, CPRUH4})
            prac.set(pf[q], Value(average));
        if (i % 25 == 6)
            prac.set(pf[CPZAMSLSP], Value(true));
        if (i % 60 == 8)
            prac.set(pf[CPDUCHSLSP], Value(true));
        if (cpom == 0 && i % 30 == 10) {
            prac.set(pf[CDPP], Value(true));
            prac.set(pf[CDPPPR], num(3));
        }
        if (cpom == 4 && i % 2 == 1)
            prac.set(pf[M_ROZSAH], Value(true));
        // The base component decides the attendance settings, the standing row and the kind of
        // wage rows, so all of them follow the one choice between 100 and 110.
        const int baseComponent = monthly ? 100 : 110;
        const Decimal basePrice = monthly ? Decimal(salary) : Decimal(rate);
        if (cpom != 9) {
            prac.set(pf[DOCH_TYPM], Value(QString::fromLatin1(monthly ? "M" : "H")));
            prac.set(pf[DOCH_CAST], Value(basePrice));
            prac.set(pf[DOCH_SLM], num(baseComponent));
            prac.set(pf[DOCH_SLMP], num(320));
        }
        if (!prac.add()) {
            if (error)
                *error = prac.table().lastError();
            return false;
        }
        // Counted before the next test, so the figure includes those who are only registered or
        // already gone.
        ++fig.employees;
        // Everything after this point is skipped for them: the standing row, wage rows, sick pay
        // and permanent deductions.
        if (cpom == 9 || former)
            continue;  // registered only, or gone: no pay

        // The standing row of the wage, as the standing components keep it: the rate alone.
        zal.start();
        zal.set(zf[DPRAC], num(ccis));
        zal.set(zf[DSTR], num(centre));
        zal.set(zf[DSLM], num(baseComponent));
        zal.set(zf[DNAKL], num(centre));
        zal.set(zf[DCENA], Value(basePrice));
        if (!zal.add()) {
            if (error)
                *error = zal.table().lastError();
            return false;
        }

        // Wage rows of the month.
        auto row = [&](int dslm, const QDate& from, const QDate& to, const Decimal& hours, const Decimal& days,
                       const Decimal& percent, const Decimal& price, const Decimal& amount) {
            // Completes one monthly record and counts it. The employee and the centre come from
            // the loop; an invalid date, passed as {}, leaves its field unset, which is how rows
            // for the whole month are written.
            mes.start();
            mes.set(mf[DPRAC], num(ccis));
            mes.set(mf[DSTR], num(centre));
            mes.set(mf[DSLM], num(dslm));
            mes.set(mf[DNAKL], num(centre));
            if (from.isValid())
                mes.set(mf[DATOD], Value(from));
            if (to.isValid())
                mes.set(mf[DATDO], Value(to));
            mes.set(mf[DHOD], Value(hours));
            mes.set(mf[DDNU], Value(days));
            mes.set(mf[DPROC], Value(percent));
            mes.set(mf[DCENA], Value(price));
            mes.set(mf[DCASTKA], Value(amount));
            mes.add();
            ++fig.wageRows;
        };
        // The amount of a row of a component priced by its kind, as the entry of wage rows counts it.
        const auto priced = [&](int dslm, const Decimal& days, const Decimal& hours, const Decimal& price) {
            // Hands the values to the same vypoc() that the entry of wage rows uses, with the
            // employee's daily hours and average and the month's working days as context. The
            // sample amounts thus follow the program's own pricing and are not worked out a second
            // time here.
            entry::RowValues r;
            r.slm = dslm;
            r.typ = kindOf(dslm);
            r.dnu = days;
            r.hod = hours;
            r.cena = price;
            entry::RowContext c;
            c.chodd = hodd;
            c.dnum = dnum;
            c.pruh = average;
            entry::vypoc(r, c);
            return r.castka;
        };

        // The days of the month in employment, the sickness among them.
        const QDate from = std::max(first, started);
        const QDate to = ended.isValid() ? std::min(last, ended) : last;
        QDate sickFrom, sickTo;
        if (i % 10 == 2) {
            // Sickness begins in the first eleven days, but not before the employment, and is cut
            // off where the employment or the month ends. Such a cut can leave the end before the
            // beginning, which is why the sick-pay item tests the order again.
            sickFrom = std::max(from, first.addDays(rnd.between(0, 10)));
            sickTo = std::min(to, sickFrom.addDays(rnd.between(2, 12)));
        }
        const auto sick = [&](const QDate& d) { return sickFrom.isValid() && d >= sickFrom && d <= sickTo; };
        // Only days that are neither weekend, holiday nor sickness are collected, in date order.
        // Wages use the front of this list and leave uses its end.
        std::vector<QDate> workdays;
        for (QDate d = from; d <= to; d = d.addDays(1))
            if (ptyp_dne(d, &holidays) == kWorkingDay && !sick(d))
                workdays.push_back(d);
        // An agreement aims at a fifth of the asked rows, but at least three. With wageRows at 0
        // that is 3, and the next lines turn it into a single working day; with 100 it is 20,
        // giving up to ten days.
        const int target = agreement ? std::max(3, o.wageRows / 5) : o.wageRows;
        const int available = static_cast<int>(workdays.size());
        const int days = agreement ? std::min(available, std::max(1, target - 10)) : available;
        // Zero to two days, never more than there are. An agreement has no leave and makes no
        // draw.
        const int leave = agreement ? 0 : std::min(days, rnd.between(0, 2));
        const int worked = days - leave;
        // The salary is spread over the hours of a full month: with 20 days of 8 hours, 32000
        // gives 200 an hour.
        const Decimal hourly = monthly ? Decimal(salary).divide(Decimal(dnum) * hodd, 2) : Decimal(rate);
        int rows = 0;
        if (monthly) {
            // A monthly salary is one undated row for all worked days. An hourly wage gets one
            // dated row for each day instead.
            row(100, {}, {}, hodd * worked, worked, 0, salary, priced(100, worked, hodd * worked, salary));
            ++rows;
        } else {
            for (int d = 0; d < worked; ++d, ++rows) {
                const QDate day = workdays[static_cast<std::size_t>(d)];
                row(110, day, day, hodd, 1, 0, rate, priced(110, 1, hodd, rate));
            }
        }
        // Agreements end here, so they get neither the extras below nor sick-pay items nor
        // permanent deductions.
        if (agreement)
            continue;
        // Continues where the worked days stopped: with 19 days and 2 of leave, indexes 17 and 18
        // become leave, so no day is both worked and taken off.
        for (int d = worked; d < days; ++d, ++rows) {
            const QDate day = workdays[static_cast<std::size_t>(d)];
            row(150, day, day, hodd, 1, 0, average, priced(150, 1, hodd, average));
        }
        // The count covers only the days in employment, and without a holiday among them no row is
        // written.
        if (const int feast = pdnu(from, to, kHolidayDay, &holidays); feast > 0) {
            row(160, {}, {}, hodd * feast, feast, 0, average, priced(160, feast, hodd * feast, average));
            ++rows;
        }
        if (const int overtime = rnd.between(0, 12); overtime > 0) {
            // The amount is worked out here, not by priced(): 4 hours at 200 with the factor 1.25
            // make 1000.
            row(320, {}, {}, overtime, 0, 25, hourly, (hourly * overtime * Decimal::fromMantissa(125, 2)).round(0));
            ++rows;
        }
        // The amount is an argument and is therefore drawn before the chance is. Both numbers
        // leave the sequence even when no row is written.
        const auto sometimes = [&](int percent, int dslm, int amount) {
            if (rnd.chance(percent)) {
                row(dslm, {}, {}, 0, 0, 0, 0, amount);
                ++rows;
            }
        };
        sometimes(20, 330, rnd.between(1000, 8000));
        sometimes(5, 340, rnd.between(5000, 20000));
        sometimes(4, 350, 5000);
        for (int obstacle : {170, 180})
            if (rnd.chance(10)) {  // half a day at the doctor's, a funeral ...
                // Half a working day: 4 hours of 8, or 2 of 4. The days stay at 0.
                const Decimal hours = hodd.divide(Decimal(2), 2);
                row(obstacle, {}, {}, hours, 0, 0, average, priced(obstacle, 0, hours, average));
                ++rows;
            }
        if (worked > 0) {
            // Vouchers go by days actually worked, so leave, sickness and holidays bring none: 17
            // days at 90 make 1530.
            row(750, {}, {}, 0, worked, 0, 90, 90 * worked);
            ++rows;
        }
        sometimes(30, 850, rnd.between(200, 2500));
        // Pads the month up to the asked number of rows for load. It adds nothing when the real
        // rows already reach the target, and so nothing at all for wageRows = 0.
        for (; rows < target; ++rows)
            row(320, {}, {}, 1, 0, 25, hourly, hourly.divide(Decimal(4), 0));

        // Sick-pay items of the period.
        const Value sickName(QString(surname + QLatin1Char(' ') + QString::fromUtf8(firstName)).left(20));
        // Both tests are needed: the first is false for those who are not sick, the second for a
        // sickness that the end of employment has cut away.
        if (sickFrom.isValid() && sickFrom <= sickTo) {
            nem.start();
            nem.set("ID", Value(QStringLiteral("N%1").arg(ccis, 9, 10, QLatin1Char('0'))));
            nem.set("DOBD", num(o.period));
            nem.set("DPRAC", num(ccis));
            nem.set("DJMP", sickName);
            nem.set("DSLM", num(641));
            nem.set("DSLN", Value(QStringLiteral("Nemoc")));
            nem.set("DATOD", Value(sickFrom));
            nem.set("DATDO", Value(sickTo));
            // Calendar days with both ends included, so the 5th to the 9th counts as 5. HOD_CELKEM
            // below counts only the working days among them.
            nem.set("DDNU", num(sickFrom.daysTo(sickTo) + 1));
            nem.set("DPROC", num(60));
            nem.set("DPRUM", Value(average));
            nem.set("DCASTKA", num(rnd.between(800, 6000)));
            nem.set("HOD_CELKEM", Value(hodd * pdnu(sickFrom, sickTo, kWorkingDay, &holidays)));
            // A sickness that reaches the last day of the month is left open; one that ends
            // earlier is marked as finished.
            nem.set("UKON", Value(sickTo < last));
            if (i % 50 == 12) {
                nem.set("KARANTENA", Value(true));
                nem.set("IZOLACKA", Value(true));
                nem.set("IZ_OD", Value(sickFrom));
                nem.set("IZ_DO", Value(sickFrom.addDays(4)));
                nem.set("DCASTKA_IZ", num(1500));
            }
            nem.add();
            ++fig.sickItems;
        }
        // The letter P keeps this ID apart from the N items. It is not counted in sickItems, which
        // covers the period's own items only.
        if (i % 10 == 5) {  // an item of the previous period: not taken
            nem.start();
            nem.set("ID", Value(QStringLiteral("P%1").arg(ccis, 9, 10, QLatin1Char('0'))));
            nem.set("DOBD", num(period::previous(o.period)));
            nem.set("DPRAC", num(ccis));
            nem.set("DJMP", sickName);
            nem.set("DSLM", num(641));
            nem.set("DSLN", Value(QStringLiteral("Nemoc")));
            nem.set("DCASTKA", num(900));
            nem.add();
        }

        // Permanent deductions, garnishments and employer-paid insurance.
        auto permanent = [&](const char* id, int dslm, int kind, bool computed, const Value& amount) {
            // Starts and fills a record but does not append it, so that the caller can set the
            // fields of its own kind first. Each call must be followed by trv.add(), or the record
            // is lost at the next start().
            trv.start();
            // The leading letter keeps several deductions of one employee apart: i = 4 gets
            // Z000000005 and X000000005.
            trv.set("TRV_ID", Value(QStringLiteral("%1%2").arg(QString::fromLatin1(id)).arg(ccis, 9, 10, QLatin1Char('0'))));
            trv.set("DPRAC", num(ccis));
            trv.set("DSTR", num(centre));
            trv.set("DNAKL", num(centre));
            trv.set("DSLM", num(dslm));
            trv.set("TRV_TYP", num(kind));
            trv.set("POCITAT", Value(computed));
            trv.set("DCASTKA", amount);
            trv.set("DAT_DOR", Value(QDate(2024, 1 + static_cast<int>(ccis % 12), 5)));
            trv.set("DSRU", Value(QStringLiteral("%1/0800").arg(200000 + ccis)));
            trv.set("DSRV", num(ccis));
            ++fig.permanentRows;
            return true;
        };
        // The fixed amount is 0 and POCITAT is set; what matters for this row is the remaining
        // debt in POHL_ZBYT.
        if (i % 8 == 3) {
            permanent("E", 760, 3, true, num(0));
            trv.set("POHL_ZBYT", num(rnd.between(5000, 90000)));
            trv.add();
        }
        if (i % 12 == 5) {
            permanent("V", 761, 0, true, num(0));
            trv.set("VYZ_BEZNE", num(3000));
            // Every second of these employees has arrears: i = 5 and 29 get 6000, while 17 gets 0.
            trv.set("VYZ_NEDOPL", num(i % 24 == 5 ? 6000 : 0));
            trv.add();
        }
        if (i % 6 == 1) {
            permanent("S", 770, 3, false, num(500));
            trv.add();
        }
        if (i % 15 == 4) {
            permanent("Z", 470, 0, false, num(1000));
            trv.add();
        }
        // The same component as the S row but marked NEPLAT, so the data also hold a deduction
        // with that mark.
        if (i % 45 == 4) {
            permanent("X", 770, 3, false, num(300));
            trv.set("NEPLAT", Value(true));
            trv.add();
        }
    }
    // The chain stops at the first table that does not close, and the result is then false.
    const bool closed = prac.close() && deti.close() && trv.close() && nem.close() && mes.close() && zal.close();
    // The figures are handed over even when a close failed, but not on the earlier returns, which
    // leave the caller's object untouched.
    if (figures)
        *figures = fig;
    return closed;
}

bool openCompany(AppState& app, QString* error)
{
    vq_proc& vq = *app.vq;
    // Each table is opened under its key as the alias, which the calls to area() below rely on.
    // After a failure the tables opened so far stay open in the session.
    for (const char* key : {"DOD", "PRAC", "SLM", "MESDATA", "NEMDATA", "TRVDATA", "ROKDATA", "OPRAC",
                            "POJ", "STR", "DETI"}) {
        const QString alias = QString::fromLatin1(key);
        if (!openTable(app, alias, {.inCompanyFolder = true})) {
            if (error)
                *error = QStringLiteral("cannot open ") + alias;
            return false;
        }
    }
    DataSession& s = vq.session();
    // The orders are set once all tables are open, and each is named after the number field of its
    // table. DOD needs none: it is only placed on its first record.
    s.area(QStringLiteral("PRAC"))->setOrder(QStringLiteral("CCIS"));
    s.area(QStringLiteral("OPRAC"))->setOrder(QStringLiteral("CCIS"));
    s.area(QStringLiteral("SLM"))->setOrder(QStringLiteral("LCIS"));
    s.area(QStringLiteral("POJ"))->setOrder(QStringLiteral("JCIS"));
    s.area(QStringLiteral("DOD"))->goTop();
    return true;
}

bool prepareInstallation(AppState& app, const QString& root)
{
    // mkpath() also succeeds for a folder that exists, so a root that was prepared before can be
    // prepared again.
    for (const char* sub : {"DATA_NAST", "DATA", "PRAC"})
        if (!QDir(root).mkpath(QString::fromLatin1(sub)))
            return false;
    app.startFolder = root;
    // The two table folders end with a slash, while startFolder and the PRAC entry of the search
    // path do not.
    app.ccfnas = root + QStringLiteral("/DATA_NAST/");
    app.ccfcis = root + QStringLiteral("/DATA/");
    app.searchPath = {root + QStringLiteral("/PRAC"), app.ccfcis};
    return true;
}

}  // namespace dufo::sample
