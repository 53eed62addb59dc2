/*
 * Holds the card's rules as functions of plain values and of the work areas passed in, without
 * touching the window. The option and type conversions are inverses of each other, and the
 * pre-save corrections change only the edited row, leaving its storing to the caller. Removing a
 * reservation, by contrast, writes its deletions itself.
 */
#include "employees/card/card_rules.h"

#include "platform/table/engine/workarea.h"
#include "records/prac.h"

namespace dufo::employees {

using PracF = rec::PRAC::F;

// Positions 1 to 9 are the type plus one, so option 4 gives type 3. Anything outside 1 to 11 falls
// back to type 0.
int typZMoznosti(int option)
{
    if (option == 11)
        return 9;
    if (option == 10)
        return 10;
    if (option >= 1 && option <= 9)
        return option - 1;
    return 0;
}

// An unknown type selects option 1, which converts back to type 0.
int moznostZTypu(int cpom)
{
    if (cpom == 9)
        return 11;
    if (cpom == 10)
        return 10;
    if (cpom >= 0 && cpom <= 8)
        return cpom + 1;
    return 1;
}

PovoleniTypu povoleniTypu(int cpom)
{
    PovoleniTypu p;
    p.hlavniPomer = cpom != 0;
    p.malyRozsah = cpom == 1 || cpom == 2 || cpom == 8;
    p.zarucena = cpom == 0 || cpom == 1;
    p.kodDpp = cpom == 3;
    p.zahranici = cpom == 7 || cpom == 10;
    return p;
}

QString zacatekRodnehoCisla(const QDate& narozen, const QString& prijmeni, const QString& pohlavi)
{
    if (!narozen.isValid())
        return {};
    const QString sex = pohlavi.trimmed().toUpper();
    bool woman = sex == QStringLiteral("Z") || sex == QStringLiteral("Ž");
    if (sex.isEmpty()) {
        const QString s = prijmeni.trimmed();
        woman = s.endsWith(u'á') || s.endsWith(u'Á');
    }
    // A woman born on 5 March 1987 gets month 53 and so "875305/".
    const int month = narozen.month() + (woman ? 50 : 0);
    return QStringLiteral("%1%2%3/")
        .arg(narozen.year() % 100, 2, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(narozen.day(), 2, 10, QLatin1Char('0'));
}

QString jmenoKarty(const QString& prijmeni, const QString& jmeno)
{
    return prijmeni.trimmed() + u' ' + jmeno.trimmed();
}

namespace {

// Writes only when the flag is set and must go, so a row that needs no correction is not touched.
// An unreadable flag counts as not set.
bool clearUnless(WorkArea& prac, QStringView field, bool keep)
{
    if (keep || !prac.value(field).value_or(Value(false)).logical())
        return true;
    return prac.replace(field, Value(false));
}

}  // namespace

bool opravyPredUlozenim(WorkArea& prac, const QString& zmenovyText)
{
    const int cpom = int(rec::get(prac, PracF::cpom).toInt64());
    const bool foreign = cpom == 7 || cpom == 10;
    // The chain stops at the first failed write, and the change text is then not written either.
    bool ok = clearUnless(prac, PracF::m_rozsah, cpom == 1 || cpom == 2 || cpom == 4 || cpom == 8) &&
              clearUnless(prac, PracF::cpom_sp, foreign) && clearUnless(prac, PracF::cpom_zp, foreign);
    if (ok && !zmenovyText.isEmpty())
        ok = prac.replace(PracF::txt_doch, Value(zmenovyText.left(252)));
    return ok;
}

bool odstranRezervaci(WorkArea& prac, WorkArea* pracCssz, qint64 ccis, QString* error)
{
    for (WorkArea* a : {&prac, pracCssz}) {
        if (!a)
            continue;
        const QString order = a->order();
        // The walk runs without an index order, so that deleting rows cannot disturb the sequence
        // being followed.
        a->setOrder(QString());
        bool ok = true;
        for (a->goTop(); !a->eof(); a->skip(1)) {
            if (a->value(u"CCIS").value_or(Value()).integer() != ccis || a->isDeleted().value_or(false))
                continue;
            if (!a->deleteRecord()) {
                ok = false;
                break;
            }
        }
        // Without buffering the deletions have already taken effect, so there is nothing to write.
        if (ok && a->buffering() != Buffering::None && a->hasChanges())
            ok = a->write(true, true).ok();
        // Order and position are reset before the result is tested, so a failure leaves the area
        // in the same state.
        a->setOrder(order);
        a->goTop();
        if (!ok) {
            if (error)
                *error = a->lastError();
            return false;
        }
    }
    return true;
}

}  // namespace dufo::employees
