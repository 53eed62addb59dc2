/*
 * Prepares, computes and prints the values of the employment certificate. priprav_zapocet() fills
 * ZapocetValues from the tables; fmzapoc_logic then works on that same object by reference, so
 * what the dialog stores there is what gets calculated and printed. otevri() must come first,
 * because vypocet() does nothing until the payroll object exists. For a print, the values go out
 * as named variables and the deductions and garnishments as a second set of names. The functions
 * share the session's work areas, so they put back the orders they change in NEMDATA, POJ and
 * TRVDATA, and select DOD again after printing.
 */
#include "certificates/hub/zapocet.h"

#include "payroll/tables/prac_tables.h"
#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "routines/registration.h"
#include "routines/texts.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <map>

namespace dufo::certificates {

namespace {

const QString kXTisk = QStringLiteral("X_TiskZ");
const QString kPrac = QStringLiteral("PRAC");
const QString kDod = QStringLiteral("DOD");
const QString kBlanks66 = QString(66, QLatin1Char(' '));
const QString kXs = QStringLiteral("XXXXXXXXXX");

// These four readers replace a value the area does not give by zero, an empty Value or false, so
// the code below reads fields without checking each one.
Decimal dec(WorkArea& a, QStringView f) { return a.value(f).value_or(Value(0)).number(); }
QString text(WorkArea& a, QStringView f) { return a.value(f).value_or(Value()).text(); }
QDate date(WorkArea& a, QStringView f) { return a.value(f).value_or(Value()).date(); }
bool flag(WorkArea& a, QStringView f) { return a.value(f).value_or(Value(false)).logical(); }

// `in` of the layouts: the garnishment rows and the figures of the dialog's payroll object.
using ZapocetIn = print::NamedValues;

}  // namespace

QString ukonct_text(int code)
{
    switch (code) {
    case 1: return QStringLiteral("dohodou");
    case 2: return QStringLiteral("výpovědí");
    case 3: return QStringLiteral("okamžitým zrušením");
    case 4: return QStringLiteral("zrušením ve zkušební době");
    default: return {};
    }
}

// The limit is 7.5 hours a day: 7.5 is still full time, 7.49 already gives the shortened text with
// its hours.
QString uvazek(const Decimal& chodd)
{
    if (chodd >= Decimal::parse(u"7.5").value())
        return QStringLiteral("plná");
    return QStringLiteral("zkrácená na ") + chodd.format(2, false).trimmed() + QStringLiteral(" hod.");
}

int ctvrtleti(int period)
{
    // The period is year and month as one number: 202405 gives month 5 and (5 - 1) / 3 + 1 = 2.
    // Months from 13 up count as quarter 1. For a period that is not negative the result stays
    // within 1 to 4, which the index into the quarter fields relies on.
    const int m = period % 100;
    return m >= 13 ? 1 : (m - 1) / 3 + 1;
}

// Fails when PRAC or DOD is not open or the employee is not found; z has been reset by then. On
// success PRAC stays in the CCIS order on the employee's record.
bool priprav_zapocet(AppState& app, DataSession& s, qint64 ccis, ZapocetValues& z)
{
    z = ZapocetValues{};
    z.qcislo = ccis;
    WorkArea* prac = s.area(kPrac);
    WorkArea* dod = s.area(kDod);
    if (!prac || !dod)
        return false;
    prac->setOrder(QStringLiteral("CCIS"));
    if (!prac->seek(Value(Decimal(ccis))))
        return false;
    const int dobdz = static_cast<int>(dec(*dod, u"DOBDZ").toInt64());

    // the spells ended in the year up to the current period, the last one taken first
    if (WorkArea* nem = s.area(QStringLiteral("NEMDATA"))) {
        const QString order = nem->order();
        // The order is changed for the walk and restored after it, since other code uses the same
        // work area.
        nem->setOrder(QString());
        for (nem->goTop(); !nem->eof(); nem->skip()) {
            const int slm = static_cast<int>(dec(*nem, u"DSLM").toInt64());
            const int obd = static_cast<int>(dec(*nem, u"DOBD").toInt64());
            // Takes finished spells of this employee with one of the two codes. The period bounds
            // are inclusive: with 202405 as the current period, records from 202305 to 202405
            // pass.
            if (dec(*nem, u"DPRAC").toInt64() != ccis || !flag(*nem, u"UKON") || (slm != 610 && slm != 641)
                || obd < dobdz - 100 || obd > dobdz)
                continue;
            const QDate od = date(*nem, u"DATOD"), doo = date(*nem, u"DATDO");
            // A record with the same start as the spell just taken is skipped, so the first of
            // such neighbours is kept. Only the latest one taken is compared, not all eight.
            if (z.nemoc[0].od.isValid() && od == z.nemoc[0].od)
                continue;
            // Frees place 0 by moving the spells down. It runs from the end so that no spell is
            // overwritten before it is copied; a ninth spell pushes the earliest taken one out.
            for (int i = 7; i > 0; --i)
                z.nemoc[static_cast<size_t>(i)] = z.nemoc[static_cast<size_t>(i - 1)];
            // Both end days count: from the 1st to the 10th is 10 days.
            z.nemoc[0] = {od, doo, static_cast<int>(od.daysTo(doo)) + 1};
        }
        nem->setOrder(order);
    }
    prac->seek(Value(Decimal(ccis)));

    const QDate today = app.datum.isValid() ? app.datum : QDate::currentDate();
    z.pdatod = date(*prac, u"CDATZ");
    const QDate cdatk = date(*prac, u"CDATK");
    // An employee without a leaving date is certified up to the program's date, or the system date
    // if that one is not set.
    z.pdatdo = cdatk.isValid() ? cdatk : today;
    // The third argument chooses the part of the span: true gives the years, false the remaining
    // days.
    z.proky = rokdny(z.pdatod, z.pdatdo, true, app.datum);
    z.pdny = rokdny(z.pdatod, z.pdatdo, false, app.datum);

    if (WorkArea* poj = s.area(QStringLiteral("POJ"))) {
        const QString order = poj->order();
        poj->setOrder(QStringLiteral("JCIS"));
        // The name is cut or padded to exactly 20 characters and the code right-aligned to 4, so
        // code 111 ends the text as "( 111)". Without a match the text stays as the reset left it.
        if (poj->seek(Value(dec(*prac, u"CPOJ"))))
            z.dzpoj = text(*poj, u"JNAZ").leftJustified(20, QLatin1Char(' '), true) + QStringLiteral("  (")
                      + QStringLiteral("%1").arg(dec(*poj, u"JKOD").toInt64(), 4) + QLatin1Char(')');
        poj->setOrder(order);
    }
    z.dalsdel1 = z.dalsdel2 = z.dalsdel3 = z.kvalif1 = z.kvalif2 = kBlanks66;
    z.podstup = z.podchod = kXs;

    // Chooses the period whose quarterly average applies: the month of leaving, but no later than
    // the current period. Leaving in 202408 while the current period is 202405 gives 202405,
    // quarter 2 and so CPRUH2.
    int konec = cdatk.isValid() ? cdatk.year() * 100 + cdatk.month() : dobdz;
    if (konec > dobdz)
        konec = dobdz;
    static const char16_t* const quarter[] = {u"CPRUH1", u"CPRUH2", u"CPRUH3", u"CPRUH4"};
    z.hprum = dec(*prac, quarter[ctvrtleti(konec) - 1]);
    z.chodd = dec(*prac, u"CHODD");
    // Hourly average times weeks a month, five days and hours a day, rounded to whole units: 200 x
    // 4.348 x 5 x 8 = 34784.
    z.ccastka = (z.hprum * Decimal::parse(u"4.348").value() * Decimal(5) * z.chodd).round(0);

    z.ppdatum = app.ddatum;
    z.druh_prace = text(*prac, u"CZAR").trimmed();
    z.kvalifikace = text(*prac, u"CKVAL").trimmed();
    z.pp_doba = flag(*prac, u"CDURC") ? QStringLiteral("určitou") : QStringLiteral("neurčitou");
    const int cpom = static_cast<int>(dec(*prac, u"CPOM").toInt64());
    // Codes up to 1, zero included, are plain employment; for the others dpom() supplies the text.
    z.pp_druh = cpom <= 1 ? QStringLiteral("pracovní poměr") : dpom(cpom, flag(*prac, u"M_ROZSAH"));
    z.pp_uvazek = uvazek(z.chodd);
    return true;
}

fmzapoc_logic::fmzapoc_logic(AppState& app, DataSession& s, ZapocetValues& values) : z(values), app_(app), s_(s) {}
// Defined here, where PracTables is a complete type, as deleting it through the unique_ptr
// requires.
fmzapoc_logic::~fmzapoc_logic() = default;

// Loads the payroll object, computes the figures and collects the garnishments. It returns true
// even when TRVDATA is not open; the rows are then blank.
bool fmzapoc_logic::otevri()
{
    prac_ = std::make_unique<PracTables>(app_, s_);
    prac_->nacti(z.qcislo, kPrac);
    vypocet();
    WorkArea* prac = s_.area(kPrac);
    if (prac) {
        prac->setOrder(QStringLiteral("CCIS"));
        prac->seek(Value(Decimal(z.qcislo)));
    }
    // Clearing all the rows first keeps garnishments of an earlier call out of the places the new
    // ones do not fill.
    for (size_t i = 0; i < srazky.size(); ++i)
        srazky[i] = Srazka{};
    pocetSrazek = 0;
    if (WorkArea* trv = s_.area(QStringLiteral("TRVDATA"))) {
        const QString order = trv->order();
        trv->setOrder(QString());
        // Stops at 15 rows, the size of the table in the dialog and of the printed set; further
        // records are not read.
        for (trv->goTop(); !trv->eof() && pocetSrazek < 15; trv->skip()) {
            // Only valid garnishments of this employee are listed: EXEKUCE must be set and NEPLAT
            // must not.
            if (dec(*trv, u"DPRAC").toInt64() != prac_->ccis.toInt64() || !flag(*trv, u"EXEKUCE") || flag(*trv, u"NEPLAT"))
                continue;
            Srazka& r = srazky[static_cast<size_t>(pocetSrazek++)];
            const int typ = static_cast<int>(dec(*trv, u"TRV_TYP").toInt64());
            static const char* const kinds[] = {"Výživné", "Výživné-dopl.", "Přednostní", "Nepřednostní"};
            r.druh = typ >= 0 && typ <= 3 ? QString::fromUtf8(kinds[typ]) : QString();
            r.vyse = dec(*trv, u"POHL_ZBYT");
            // The amount already deducted is the total less what remains: 50000 in total with
            // 32000 left gives 18000.
            r.srazeno = dec(*trv, u"POHL_CELK") - r.vyse;
            // A monthly amount is filled in for type 0 only; the other types show zero.
            r.mesicne = typ == 0 ? dec(*trv, u"VYZ_BEZNE") : Decimal();
            r.vydal = text(*trv, u"VYDAL").trimmed();
            r.veritel = text(*trv, u"VERITEL").trimmed();
            r.cislo_j = text(*trv, u"CISLO_J").trimmed();
        }
        trv->setOrder(order);
    }
    if (pocetSrazek > 0)
        app_.vq->info(QStringLiteral("Pracovníkovi se sráží ze mzdy na základě rozhodnutí (EXEKUCE)\nDoplňte si údaje na "
                                     "záložce 'Srážky ze mzdy - sestava zobrazuje pouze 15 záznamů'."),
                      app_.msgcap);
    return true;
}

void fmzapoc_logic::rokydny()
{
    z.proky = rokdny(z.pdatod, z.pdatdo, true, app_.datum);
    z.pdny = rokdny(z.pdatod, z.pdatdo, false, app_.datum);
}

// Recomputes the deductions and the net average from the gross amount in z.ccastka. S600 is
// rounded before S596 is subtracted: 27350.40 and 1267 give 27350 - 1267 = 26083.
void fmzapoc_logic::vypocet()
{
    if (!prac_)
        return;
    PracTables& p = *prac_;
    p.vypocetPotvrzeni(z.ccastka);
    s550 = p.S550;
    s560 = p.S560;
    s590 = p.S590;
    // the net average leaves the tax bonus out
    z.pprumv = p.S600.round(0) - p.S596;
}

void fmzapoc_logic::nemdny(int i)
{
    Nemoc& n = z.nemoc[static_cast<size_t>(i)];
    // A spell of a single day counts as 1; a missing date or an end before the start gives 0
    // rather than a negative count.
    n.dny = n.od.isValid() && n.doo.isValid() && n.od <= n.doo ? static_cast<int>(n.od.daysTo(n.doo)) + 1 : 0;
}

void fmzapoc_logic::vym_nemoc(int i)
{
    // Moves the later spells up by one and blanks the last place, so no gap is left. i must be 0
    // to 7; for 7 the loop does not run and only the blanking happens.
    for (int k = i; k < 7; ++k)
        z.nemoc[static_cast<size_t>(k)] = z.nemoc[static_cast<size_t>(k + 1)];
    z.nemoc[7] = Nemoc{};
}

// Builds a new set on each print, so it carries the values stored last. The names are the link to
// the print layouts and must not change on their own.
std::shared_ptr<expr::Variables> fmzapoc_logic::promenne() const
{
    auto v = std::make_shared<expr::Variables>();
    auto set = [&](const char* name, const Value& value) { v->set(QString::fromLatin1(name), value); };
    set("qcislo", Value(Decimal(z.qcislo)));
    set("pdatod", Value(z.pdatod));
    set("pdatdo", Value(z.pdatdo));
    set("proky", Value(Decimal(z.proky)));
    set("pdny", Value(Decimal(z.pdny)));
    set("dzpoj", Value(z.dzpoj));
    set("pduch", Value(z.pduch));
    set("pduchc", Value(z.pduchc));
    set("pvol2", Value(z.pvol2));
    set("ppdatum", Value(z.ppdatum));
    set("pp_druh", Value(z.pp_druh));
    set("pp_doba", Value(z.pp_doba));
    set("pp_uvazek", Value(z.pp_uvazek));
    set("dalsdel1", Value(z.dalsdel1));
    set("dalsdel2", Value(z.dalsdel2));
    set("dalsdel3", Value(z.dalsdel3));
    set("kvalif1", Value(z.kvalif1));
    set("kvalif2", Value(z.kvalif2));
    set("vyucn", Value(Decimal(z.vyucn)));
    set("prac_doba", Value(z.prac_doba));
    set("podstup", Value(z.podstup));
    set("podchod", Value(z.podchod));
    set("hprum", Value(z.hprum));
    set("ccastka", Value(z.ccastka));
    set("pprumv", Value(z.pprumv));
    set("druh_vyd", Value(Decimal(z.druh_vyd)));
    set("druh_prace", Value(z.druh_prace));
    set("kvalifikace", Value(z.kvalifikace));
    set("doba_1993", Value(z.doba_1993));
    set("pukonc", Value(z.pukonc));
    for (int i = 0; i < 8; ++i) {
        const Nemoc& n = z.nemoc[static_cast<size_t>(i)];
        // The printed names count from 1, the array from 0: nemod1 is z.nemoc[0].
        v->set(QStringLiteral("nemod%1").arg(i + 1), Value(n.od));
        v->set(QStringLiteral("nemdo%1").arg(i + 1), Value(n.doo));
        v->set(QStringLiteral("nemdny%1").arg(i + 1), Value(Decimal(n.dny)));
    }
    return v;
}

bool fmzapoc_logic::print(const QString& layout)
{
    auto in = std::make_shared<ZapocetIn>();
    in->values[QStringLiteral("S550")] = Value(s550);
    in->values[QStringLiteral("S560")] = Value(s560);
    in->values[QStringLiteral("S590")] = Value(s590);
    // All 15 rows are passed, also the blank ones, so every numbered name has a value whatever the
    // number of garnishments.
    for (int i = 0; i < 15; ++i) {
        const Srazka& r = srazky[static_cast<size_t>(i)];
        const QString n = QString::number(i + 1);
        in->values[QStringLiteral("SRZ_DRUH") + n] = Value(r.druh);
        in->values[QStringLiteral("SRZ_VYSE") + n] = Value(r.vyse);
        in->values[QStringLiteral("SRZ_SRAZENO") + n] = Value(r.srazeno);
        in->values[QStringLiteral("SRZ_MESICNE") + n] = Value(r.mesicne);
        in->values[QStringLiteral("SRZ_VYDAL") + n] = Value(r.vydal);
        in->values[QStringLiteral("SRZ_VERITEL") + n] = Value(r.veritel);
        in->values[QStringLiteral("SRZ_CISLO_J") + n] = Value(r.cislo_j);
    }
    // The cursor with one blank row is made at the first print and reused later. It is selected
    // before tiskw(), which moves the session away from the area selected until then.
    WorkArea* x = s_.area(kXTisk);
    if (!x) {
        x = s_.createCursor(kXTisk, {{QStringLiteral("TISK"), 'C', 20, 0}});
        if (!x || !x->appendBlank())
            return false;
    }
    x->goTop();
    s_.select(kXTisk);
    const bool printed = print::tiskw(app_, layout, {promenne(), in});
    return printed;
}

// The list of sickness spells is offered whatever the result of the first print, and the return
// value speaks for the certificate alone.
bool fmzapoc_logic::tisk()
{
    z.pukonc.clear();
    const bool printed = print(QStringLiteral("r15zapoc"));
    if (app_.vq->jistota(QStringLiteral("Chcete tisknout přehled neschopností ?"), true))
        print(QStringLiteral("r0zapoc"));
    naDod();
    return printed;
}

bool fmzapoc_logic::tiskPrumer()
{
    const bool printed = print(QStringLiteral("r0zapoc_pr"));
    naDod();
    return printed;
}

// print() leaves its own cursor selected, so after printing the session goes back to DOD on its
// first record.
void fmzapoc_logic::naDod()
{
    if (WorkArea* d = s_.area(kDod)) {
        s_.select(kDod);
        d->goTop();
    }
}

}  // namespace dufo::certificates
