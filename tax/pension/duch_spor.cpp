/*
 * Collects one period's pension savings per employee into the result set xDUCH_SPOR, then either
 * prints it or turns it into a document file. vytvorDuchSpor reads PRAC0 first to learn who saves,
 * then adds the pay rows of VYPLATY for those people, so the second loop depends on the first.
 * duch_spor reads the company settings from DOD, builds the set and branches on soubor: the print
 * gets a sort tag and a date variable, the file goes through duchod_sporeni and ulozDokument. A
 * step that fails ends the run with nullptr or false.
 */
#include "tax/pension/duch_spor.h"

#include "tax/pension/duchod_sporeni.h"

#include "outputs/panel/tiskv.h"
#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/period.h"
#include "routines/calendar.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <map>

namespace dufo::tax::pension {

namespace {

const QString kAlias = QStringLiteral("xDUCH_SPOR");
const QString kProgram = QStringLiteral("TISKV.DUCH_SPOR");

Value num(const Decimal& d) { return Value(d); }

struct Soucty {
    Decimal hruba, zakls, castka_sp, oprava_sp;
};

struct Pracovnik {
    QString cpri, cjme, crodc, duch_sml;
};

// Returns false in every case, so a bool function can report and leave in one statement.
bool chyba(outputs::tiskv& panel, const QString& text)
{
    panel.app.vq->chyba(0, text, kProgram);
    return false;
}

}  // namespace

WorkArea* vytvorDuchSpor(outputs::tiskv& panel)
{
    if (!panel.vyplaty())
        return nullptr;
    DataSession& s = panel.session;
    WorkArea* prac0 = s.area(QStringLiteral("PRAC0"));
    WorkArea* vyplaty = s.area(QStringLiteral("VYPLATY"));
    if (!prac0 || !vyplaty) {
        chyba(panel, QStringLiteral("Nejsou načteny výplaty období."));
        return nullptr;
    }

    // The employees of PRAC0 with pension savings (POM4's flag) and those listed without rows.
    const Period period(panel.obdobi);
    const QDate first = period.firstDay(), last = period.lastDay();
    // A key enters pom only after it is in sporici, which is what lets the output loop use at()
    // without a check.
    std::map<qint64, Pracovnik> sporici;
    std::map<qint64, Soucty> pom;
    const auto v = [](WorkArea& a, const char* f) { return a.value(QString::fromLatin1(f)).value_or(Value()); };
    for (bool more = prac0->goTop(); more && !prac0->eof(); more = prac0->skip(1)) {
        if (!v(*prac0, "DUCH_SPOR").logical())
            continue;
        const qint64 ccis = v(*prac0, "CCIS").integer();
        // Filled before the dates are tested, so a saver outside the period still gets a row if
        // VYPLATY holds one of the amounts below. For a repeated CCIS, emplace keeps the first
        // record.
        sporici.emplace(ccis, Pracovnik{v(*prac0, "CPRI").text(), v(*prac0, "CJME").text(), v(*prac0, "CRODC").text(),
                                        v(*prac0, "DUCH_SML").text()});
        const EmployeeDates dates{int(v(*prac0, "CPOM").integer()), v(*prac0, "CVYR").logical(), v(*prac0, "CDATZ").date(),
                                  v(*prac0, "CDATK").date()};
        // The bare index creates an entry of zeros, which lists the employee even without any pay
        // row.
        if (!v(*prac0, "AGENTURA").logical() && podminka(dates, first, last))
            pom[ccis];
    }
    for (bool more = vyplaty->goTop(); more && !vyplaty->eof(); more = vyplaty->skip(1)) {
        const Decimal castka = v(*vyplaty, "DCASTKA").number();
        const qint64 ccis = v(*vyplaty, "DPRAC").integer();
        if (castka.isZero() || !sporici.count(ccis))
            continue;
        switch (v(*vyplaty, "DSLM").integer()) {
        case 400: pom[ccis].hruba = pom[ccis].hruba + castka; break;
        case 497: pom[ccis].zakls = pom[ccis].zakls + castka; break;
        case 555: pom[ccis].castka_sp = pom[ccis].castka_sp + castka; break;
        // 792 lowers the correction and 892 raises it: 300 under 792 and 500 under 892 leave 200
        // in PREPLATEK.
        case 792: pom[ccis].oprava_sp = pom[ccis].oprava_sp - castka; break;
        case 892: pom[ccis].oprava_sp = pom[ccis].oprava_sp + castka; break;
        default: break;
        }
    }
    vyplaty->goTop();

    // The set of an earlier run is closed first, so that the alias is free for createCursor.
    if (!s.close(kAlias)) {
        chyba(panel, s.lastError());
        return nullptr;
    }
    WorkArea* x = s.createCursor(kAlias, {{QStringLiteral("PORADI"), 'N', 5, 0},   {QStringLiteral("CCIS"), 'N', 10, 0},
                                          {QStringLiteral("CRODC"), 'C', 11, 0},   {QStringLiteral("PRIJMENI"), 'C', 30, 0},
                                          {QStringLiteral("JMENO"), 'C', 20, 0},   {QStringLiteral("DUCH_SML"), 'C', 10, 0},
                                          {QStringLiteral("ZAKLAD"), 'N', 10, 0},  {QStringLiteral("ZALOHA"), 'N', 10, 0},
                                          {QStringLiteral("PREPLATEK"), 'N', 10, 0}});
    if (!x) {
        chyba(panel, s.lastError());
        return nullptr;
    }
    int poradi = 0;
    // The map runs by ascending CCIS, so PORADI numbers the rows in that order, also when the
    // print is later sorted by name.
    for (const auto& [ccis, sum] : pom) {
        const Pracovnik& p = sporici.at(ccis);
        // The first number of each pair is the column's position in the createCursor list above;
        // both must change together. Amounts are rounded because their columns have no decimals.
        if (!x->append({{0, num(++poradi)},
                        {1, num(ccis)},
                        {2, Value(p.crodc.left(11))},
                        {3, Value(p.cpri)},
                        {4, Value(p.cjme.left(20))},
                        {5, Value(p.duch_sml)},
                        {6, num(sum.zakls.round(0))},
                        {7, num(sum.castka_sp.round(0))},
                        {8, num(sum.oprava_sp.round(0))}})) {
            chyba(panel, x->lastError());
            return nullptr;
        }
    }
    x->goTop();
    return x;
}

bool duch_spor(outputs::tiskv& panel, bool soubor, const DatumHlaseni& datum)
{
    AppState& app = panel.app;
    WorkArea* dodArea = panel.session.area(QStringLiteral("DOD"));
    if (!dodArea) {
        app.vq->stop(QStringLiteral("Není otevřena tabulka DOD."));
        return false;
    }
    dodArea->goTop();
    const CompanySettings dod = CompanySettings::read(*dodArea);
    WorkArea* x = vytvorDuchSpor(panel);
    if (!x)
        return false;

    if (!soubor) {
        auto vars = panel.variables();
        // Without a callback the variable is still set, to an empty date.
        vars->set(QStringLiteral("ldDatum1"), Value(datum ? datum() : QDate()));
        // a_tridit chooses the order of the print: by surname and first name, otherwise by CCIS.
        const QString tag = dod.a_tridit ? QStringLiteral("JMENA") : QStringLiteral("CCIS");
        const QString key = dod.a_tridit ? QStringLiteral("PRIJMENI+JMENO") : QStringLiteral("CCIS");
        if (!x->table().createTag({tag, key, QString(), false, false}) || !x->setOrder(tag))
            return chyba(panel, x->lastError());
        x->goTop();
        outputs::tiskv::InSession in(panel);
        panel.session.select(dodArea->slot());
        // Selected last, so xDUCH_SPOR is the current area when the print starts.
        panel.session.select(x->slot());
        return print::tiskw(app, QStringLiteral("R1DUCH_SPOR"), {vars, nullptr});
    }

    const Period period(panel.obdobi);
    duchod_sporeni w;
    w.rok = period.year();
    w.mesic = period.month();
    w.nasledne = panel.chk_nasledne;
    QString error;
    if (!w.generuj(radky(*x), dod, &error)) {
        app.vq->stop(QStringLiteral("Soubor nebyl vytvořen: ") + error);
        return false;
    }
    // The prefix depends on nasledne, which was taken from the panel above; the period is padded
    // with zeros to six digits.
    const QString name = nazevSouboru(w.nasledne ? QStringLiteral("PDSNA1") : QStringLiteral("PDSHL1"),
                                      QStringLiteral("%1").arg(panel.obdobi, 6, 10, QLatin1Char('0')), dod.zkr_fm,
                                      QDate::currentDate());
    return ulozDokument(app, dod, name, w.txt);
}

}  // namespace dufo::tax::pension
