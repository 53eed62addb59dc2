#include "cssz/eldp/eldp09.h"

#include "cssz/eldp/eldp_tables.h"

#include "platform/table/engine/session.h"
#include "routines/registration.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <array>

namespace dufo::cssz {

namespace {

using E = rec::ELDP;
const QString CR = QStringLiteral("\r");

constexpr std::array<QString E::*, 3> kKod{&E::kod1, &E::kod2, &E::kod3};
constexpr std::array<QString E::*, 3> kMr{&E::mr1, &E::mr2, &E::mr3};
constexpr std::array<QDate E::*, 3> kDod{&E::dod1, &E::dod2, &E::dod3};
constexpr std::array<QDate E::*, 3> kDdo{&E::ddo1, &E::ddo2, &E::ddo3};
constexpr std::array<Decimal E::*, 3> kDni{&E::dni1, &E::dni2, &E::dni3};
constexpr std::array<Decimal E::*, 3> kVyldob{&E::vyldob1, &E::vyldob2, &E::vyldob3};
constexpr std::array<Decimal E::*, 3> kVymzak{&E::vymzak1, &E::vymzak2, &E::vymzak3};
constexpr std::array<Decimal E::*, 3> kDobod{&E::dobod1, &E::dobod2, &E::dobod3};
constexpr bool E::*kTick[3][13] = {
    {&E::n1_1, &E::n1_2, &E::n1_3, &E::n1_4, &E::n1_5, &E::n1_6, &E::n1_7, &E::n1_8, &E::n1_9, &E::n1_10, &E::n1_11,
     &E::n1_12, &E::n1_13},
    {&E::n2_1, &E::n2_2, &E::n2_3, &E::n2_4, &E::n2_5, &E::n2_6, &E::n2_7, &E::n2_8, &E::n2_9, &E::n2_10, &E::n2_11,
     &E::n2_12, &E::n2_13},
    {&E::n3_1, &E::n3_2, &E::n3_3, &E::n3_4, &E::n3_5, &E::n3_6, &E::n3_7, &E::n3_8, &E::n3_9, &E::n3_10, &E::n3_11,
     &E::n3_12, &E::n3_13},
};

bool lineOk(int line) { return line >= 1 && line <= 3; }

bool within(const QDate& d, const QDate& from, const QDate& to)
{
    return d.isValid() && from.isValid() && to.isValid() && d >= from && d <= to;
}

}  // namespace

std::unique_ptr<eldp09> eldp09::create(AppState& app, DataSession& session)
{
    WorkArea* eldp = session.area(QStringLiteral("ELDP"));
    if (!eldp) {
        app.vq->stop(QStringLiteral("Třída ELDP09.INIT(): není otevřena tabulka ELDP.DBF."), QStringLiteral("Upozornění ... "));
        return nullptr;
    }
    std::unique_ptr<eldp09> o(new eldp09(app, session));
    for (const FieldDef& f : eldp->fields())
        o->pole_pol << PoleInfo{f.name, QChar::fromLatin1(f.type)};
    return o;
}

eldp09::eldp09(AppState& app, DataSession& session) : app_(app), session_(session) {}

void eldp09::nuluj() { rec::Record<rec::ELDP>::nuluj(); }

bool eldp09::nacti()
{
    nuluj();
    WorkArea* eldp = session_.area(QStringLiteral("ELDP"));
    if (!eldp || eldp->eof())
        return false;
    const bool ok = rec::Record<rec::ELDP>::nacti(*eldp);
    if (typ.trimmed().isEmpty())
        typ = QStringLiteral("01");
    if (!vymzak1.isZero()) {
        const qint64 cislo = prac.toInt64();
        const auto pr = employee(session_, cislo);
        if (kod1.trimmed().isEmpty()) {
            const auto cs = employeeCssz(session_, cislo);
            if (pr && cs && !cs->jb_rel.trimmed().isEmpty())
                kod1 = cs->jb_rel.trimmed() + QStringLiteral("++");
            else if (pr) {
                const int pom = pr->cpom.toInt();
                kod1 = pom == 2 ? QStringLiteral("A++") : (pom == 8 || pom == 10) ? QStringLiteral("R++") : QStringLiteral("1++");
            } else
                kod1 = QStringLiteral("1++");
        }
        if (mr1.trimmed().isEmpty())
            mr1 = pr && pr->m_rozsah ? QStringLiteral("A") : QStringLiteral("N");
    }
    return ok;
}

bool eldp09::uloz()
{
    WorkArea* eldp = session_.area(QStringLiteral("ELDP"));
    if (!eldp || eldp->eof())
        return false;
    return rec::Record<rec::ELDP>::uloz(*eldp);
}

void eldp09::radky()
{
    it = 0;
    sdex = sinc = sdar = Decimal();
    bool* flags[3] = {&i1, &i2, &i3};
    for (int n = 1; n <= 3; ++n) {
        *flags[n - 1] = !kod(n).trimmed().isEmpty();
        if (!*flags[n - 1])
            continue;
        ++it;
        sdex += vyldob(n);
        sinc += vymzak(n);
        sdar += dobod(n);
    }
}

// --- the checks

bool icoPlatne(const QString& ico)
{
    if (ico.size() != 8)
        return false;
    int sum = 0;
    for (int i = 0; i < 8; ++i)
        if (!ico[i].isDigit() || ico[i].unicode() > '9')
            return false;
    for (int i = 0; i < 7; ++i)
        sum += (8 - i) * (ico[i].unicode() - '0');
    const int r = sum % 11;
    const int check = r == 0 ? 1 : r == 1 ? 0 : 11 - r;
    return ico[7].unicode() - '0' == check;
}

QString rodneCisloNalez(const QString& digits) { return birthNumberFault(checkBirthNumber(digits)); }

void eldp09::k_org()
{
    const CompanySettings dod = companyOf(session_);
    QString ico = dod.dico.trimmed();
    if (ico.size() > 8) {
        errK += QStringLiteral("Chybné IČO: ") + ico + CR;
    } else if (!ico.isEmpty()) {
        // A shorter IČO is the same number without its leading zeros.
        if (!icoPlatne(ico.rightJustified(8, QLatin1Char('0')))) {
            const ui::Answer a = app_.vq->zprava({QStringLiteral("Chybné IČO - pokračovat ?"), app_.msgcap, ui::Icon::Question,
                                                  ui::Buttons::YesNo, ui::Answer::No});
            if (a != ui::Answer::Yes)
                errK += QStringLiteral("Chybné IČO: ") + ico + CR;
        }
    }
    const QString vs = QString::number(dod.dvars);
    if (vs.size() < 8)
        errK += QStringLiteral("Chybný variabilní symbol: ") + vs + CR;
}

void eldp09::k_prac()
{
    const int r = rok.toInt();
    const int letos = QDate::currentDate().year();
    if (r > letos)
        errK += QStringLiteral("Chybný rok: %1 (větší jak aktuální)").arg(r) + CR;
    else if (r < 2004)
        errK += QStringLiteral("Chybný rok: %1 (menší jak 2004)").arg(r) + CR;
    if (typ.trimmed().size() != 2)
        errK += QStringLiteral("Chybný typ: ") + typ + QStringLiteral(" (chybná délka)") + CR;

    const auto pr = employee(session_, prac.toInt64());
    const QString rc = valrc(pr ? pr->crodc : QString());
    const QString nalez = rodneCisloNalez(rc);
    if (!nalez.isEmpty())
        errK += QStringLiteral("Chybné rodné číslo: ") + rc + nalez + CR;

    const QString t = typ.trimmed();
    if ((t == QLatin1String("51") || t == QLatin1String("52") || t == QLatin1String("53")) && !dre.isValid())
        errK += QStringLiteral("Nevyplněné datum opravného ELDP") + CR;

    const bool flags[3] = {i1, i2, i3};
    const QDate nastup = pr ? pr->cdatz : QDate();
    for (int n = 1; n <= 3; ++n) {
        if (!flags[n - 1])
            continue;
        const auto finding = [&]() -> QString {
            const QString k = kod(n).trimmed();
            if (k.size() != 3)
                return QStringLiteral("Chybný kód: ") + k + QStringLiteral(" (chybná délka)") + CR;
            const QDate od = dod(n), doo = ddo(n);
            if (!k.contains(QLatin1Char('P'), Qt::CaseInsensitive)) {
                if (k.startsWith(QLatin1Char('0')))
                    return QStringLiteral("Chybný kód '0'") + CR;
                const QString m = mr(n).trimmed();
                if (m != QLatin1String("A") && m != QLatin1String("N"))
                    return QStringLiteral("Malý rozsah - vyplňte A/N") + CR;
                if (!od.isValid() || !doo.isValid())
                    return QStringLiteral("Neúplaně vyplněný interval (Od - Do)") + CR;
                if (od > doo)
                    return QStringLiteral("Chybně vyplněný interval (Od - Do)") + CR;
                const Decimal oddo(dny_od_do(n));
                if (dni(n) > oddo)
                    return QStringLiteral("Počet započtených dnů je vyšší než dnů v intervalu Od - Do") + CR;
                int odecteno = 0;
                QString mimo;
                if (tick(n, 13)) {
                    odecteno = dny_mes(13, r);
                } else {
                    for (int m = 1; m <= 12; ++m) {
                        if (!tick(n, m))
                            continue;
                        odecteno += dny_mes(m, r);
                        if (m < od.month() || m > doo.month())
                            mimo += QStringLiteral("Odečtený měsíc %1 mimo časový interval").arg(m) + CR;
                    }
                }
                if (!mimo.isEmpty())
                    return mimo;
                if ((!vyldob(n).isZero() || !dobod(n).isZero()) && dni(n) > oddo - Decimal(odecteno))
                    return QStringLiteral("Chybný počet započtených dnů (2)") + CR;
                const auto overlaps = [&](int later, int earlier) {
                    if (!flags[earlier - 1])
                        return false;
                    return within(dod(later), dod(earlier), ddo(earlier)) || within(ddo(later), dod(earlier), ddo(earlier));
                };
                const bool prekryv = (n == 2 && overlaps(2, 1)) || (n == 3 && (overlaps(2, 1) || overlaps(3, 1) || overlaps(3, 2)));
                if (prekryv)
                    return QStringLiteral("Chybně zadaný intervaly - doby se překrývají") + CR;
            } else {
                if (od.isValid() || doo.isValid())
                    return QStringLiteral("Zúčtování příjmů - vyplněný interval Od - Do") + CR;
                if (vymzak(n).isZero())
                    return QStringLiteral("Zúčtování příjmů - nevyplněný vyměřovací základ") + CR;
                bool ticked = false;
                for (int m = 1; m <= 13; ++m)
                    ticked = ticked || tick(n, m);
                if (!dni(n).isZero() || !vyldob(n).isZero() || !dobod(n).isZero() || ticked)
                    return QStringLiteral("Zúčtování příjmů - vyplněný povině prázdný údaj") + CR;
            }
            if (k.size() > 1 && k[1] == QLatin1Char('D')) {
                if (dni(n) >= Decimal(dny_od_do(n)) && dobod(n) > Decimal())
                    return QStringLiteral("Chyba v započtených dnech po dosažení důchodového věku") + CR;
            } else if (vyldob(n) > dni(n)) {
                return QStringLiteral("Počet vyloučených dob je větší než počet započtených dnů") + CR;
            }
            if (od.isValid() && nastup.isValid() && od < nastup)
                return QStringLiteral("Začátek průběhu pojištění před začátkem výdělečné činnosti") + CR;
            return QString();
        }();
        errK += finding;
    }
}

bool eldp09::hlaseni()
{
    // The findings end their lines with CR; the message shows them as lines.
    const auto ukaz = [this](const QString& text, const QString& caption) {
        app_.vq->stop(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')), caption);
        return false;
    };
    if (!err.isEmpty())
        return ukaz(QStringLiteral("Exportní soubor se nepodařilo nevytvořit - obsahuje nepřípustné znaky\" & ' < >") + CR + err,
                    QStringLiteral("Nepřípustné znaky"));
    if (!errtxtC.isEmpty())
        return ukaz(QStringLiteral("Exportní soubor se nepodařilo vytvořit - není vyplněno") + CR + errtxtC, QStringLiteral("Nevyplněné údaje"));
    if (!errtxtK.isEmpty())
        return ukaz(QStringLiteral("Exportní soubor se nepodařilo vytvořit - chybné údaje") + CR + errtxtK, QStringLiteral("Chybné údaje"));
    return true;
}

// --- days

int eldp09::dny_mes(int month, int year)
{
    if (month == 13)
        return QDate(year, 1, 1).daysTo(QDate(year + 1, 1, 1));
    if (month < 1 || month > 12)
        return 0;
    return QDate(year, month, 1).daysInMonth();
}

int eldp09::dny_od_do(int line) const
{
    const QDate od = dod(line), doo = ddo(line);
    if (!od.isValid() || !doo.isValid())
        return 0;
    return int(od.daysTo(doo)) + 1;
}

QStringList eldp09::valdat(int line)
{
    QStringList zpravy;
    if (!lineOk(line))
        return zpravy;
    const QDate od = dod(line), doo = ddo(line);
    qint64 dny = od.isValid() && doo.isValid() ? od.daysTo(doo) + 1 : 0;
    const int r = rok.toInt();
    for (int m = 1; m <= 13; ++m) {
        if (!tick(line, m))
            continue;
        if (m == 13) {
            if (od == QDate(r, 1, 1) && doo == QDate(r, 12, 31)) {
                dny = 0;
                for (int k = 1; k <= 12; ++k)
                    setTick(line, k, false);
            } else {
                zpravy << QStringLiteral("Měsíc 1-12 neleží v zadaném intervalu Od - Do");
                setTick(line, 13, false);
            }
            continue;
        }
        if (od.isValid() && doo.isValid() && od.month() <= m && m <= doo.month()) {
            QDate zac(od.year(), m, 1);
            QDate kon = zac.addMonths(1);
            if (zac < od)
                zac = od;
            if (kon > doo.addDays(1))
                kon = doo.addDays(1);
            dny -= zac.daysTo(kon);
        } else {
            zpravy << QStringLiteral("Měsíc %1 neleží v zadaném intervalu Od - Do").arg(m);
            setTick(line, m, false);
        }
    }
    setDni(line, Decimal(qMax<qint64>(dny, 0)));
    return zpravy;
}

// --- lines by number

QString eldp09::kod(int line) const { return lineOk(line) ? this->*kKod[line - 1] : QString(); }
QString eldp09::mr(int line) const { return lineOk(line) ? this->*kMr[line - 1] : QString(); }
QDate eldp09::dod(int line) const { return lineOk(line) ? this->*kDod[line - 1] : QDate(); }
QDate eldp09::ddo(int line) const { return lineOk(line) ? this->*kDdo[line - 1] : QDate(); }
Decimal eldp09::dni(int line) const { return lineOk(line) ? this->*kDni[line - 1] : Decimal(); }
Decimal eldp09::vyldob(int line) const { return lineOk(line) ? this->*kVyldob[line - 1] : Decimal(); }
Decimal eldp09::vymzak(int line) const { return lineOk(line) ? this->*kVymzak[line - 1] : Decimal(); }
Decimal eldp09::dobod(int line) const { return lineOk(line) ? this->*kDobod[line - 1] : Decimal(); }
bool eldp09::tick(int line, int month) const
{
    return lineOk(line) && month >= 1 && month <= 13 && this->*kTick[line - 1][month - 1];
}
void eldp09::setDni(int line, const Decimal& days)
{
    if (lineOk(line))
        this->*kDni[line - 1] = days;
}
void eldp09::setTick(int line, int month, bool on)
{
    if (lineOk(line) && month >= 1 && month <= 13)
        this->*kTick[line - 1][month - 1] = on;
}

Value eldp09::property(QStringView name) const { return rec::get(static_cast<const rec::ELDP&>(*this), name); }
bool eldp09::setProperty(QStringView name, const Value& value) { return rec::set(static_cast<rec::ELDP&>(*this), name, value); }

}  // namespace dufo::cssz
