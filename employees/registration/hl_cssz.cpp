/*
 * Adds one employee's notice to the open batch in CSSZ, starting a batch if none is open. The
 * batch record is locked first and stays locked through the duplicate test, the filling, the
 * questions to the user and the append to CSSZP, so two workstations do not add to one batch at
 * once. Once the lock is held, each return goes through release, which unlocks the batch and
 * selects PRAC. dropNotices can later mark stored notices as deleted.
 */
#include "employees/registration/hl_cssz.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/dbf.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <algorithm>

namespace dufo::employees {

namespace {

// A value that cannot be read counts as 0.
int numberOf(Table& t, std::uint32_t recno, const char* field)
{
    return t.value(recno, t.fieldIndex(QString::fromLatin1(field))).value_or(Value(0)).number().toInt();
}

// Builds the key sought in the DPRAC index: both numbers are padded on the left to ten places, so
// batch 12 and employee 345 give 20 characters, with 12 ending at the tenth and 345 at the
// twentieth.
QString dprac(int davka, qint64 prac)
{
    return QStringLiteral("%1%2").arg(davka, 10).arg(prac, 10);
}

}  // namespace

std::uint32_t openBatch(Table& cssz)
{
    const int stav = cssz.fieldIndex(QStringLiteral("STAV"));
    std::uint32_t found = 0;
    cssz.scan(1, 0, [&](std::uint32_t recno, QByteArrayView record) {
        if (DbfFile::isDeleted(record))
            return true;
        // The first undeleted record with STAV 0 wins, and returning false ends the scan. An
        // unreadable STAV is taken as 1, so that batch does not count as open.
        if (cssz.value(record, stav).value_or(Value(1)).number() == Decimal(0)) {
            found = recno;
            return false;
        }
        return true;
    });
    return found;
}

std::uint32_t newBatch(Table& cssz, const QDate& uzDatum)
{
    // the header lock keeps two workstations from numbering a batch alike
    if (!cssz.lockHeader(cssz.lockOptions()))
        return 0;
    const int davka = cssz.fieldIndex(QStringLiteral("DAVKA"));
    int highest = 0;
    bool read = cssz.scan(1, 0, [&](std::uint32_t, QByteArrayView record) {
        // Deleted batches are counted too, so their numbers are not given out again: a highest
        // number of 41 makes the new batch 42.
        highest = std::max(highest, cssz.value(record, davka).value_or(Value(0)).number().toInt());
        return true;
    });
    std::uint32_t recno = 0;
    // After a failed scan the highest number is not known, so nothing is appended and 0 is
    // returned; the header is unlocked either way.
    if (read) {
        auto f = [&](const char* name) { return cssz.fieldIndex(QString::fromLatin1(name)); };
        const FieldValues v = {
            {davka, Value(Decimal(highest + 1))},
            {f("DAT_ZAL"), Value(uzDatum)},
            {f("POZNAMKA"), Value(QStringLiteral("Dávka z ") + uzDatum.toString(QStringLiteral("dd.MM.yyyy")))},
            {f("STAV"), Value(Decimal(0))},
            {f("VERZE"), Value(Decimal(3))},
            {f("CSTAV"), Value(QStringLiteral("ZALOŽENO"))},
        };
        recno = cssz.append(v).value_or(0);
    }
    cssz.unlockHeader();
    return recno;
}

HlCsszResult hl_cssz(vq_proc& vq, DataSession& session, NoticeRules& rules, const HlCsszRequest& request)
{
    HlCsszResult result;
    WorkArea* csszArea = session.area(QStringLiteral("CSSZ"));
    WorkArea* csszpArea = session.area(QStringLiteral("CSSZP"));
    if (!csszArea || !csszpArea)
        return result;
    Table& cssz = csszArea->table();
    Table& csszp = csszpArea->table();
    Notice notice = Notice::blank(csszp, request.uzDatum);

    std::uint32_t batch = openBatch(cssz);
    if (!batch)
        batch = newBatch(cssz, request.uzDatum);
    const QString busy = QStringLiteral("S hlášením pracuje jiný uživatel.");
    if (!batch || !cssz.lockRecord(batch, cssz.lockOptions())) {
        vq.stop(busy);
        return result;
    }
    const int davka = numberOf(cssz, batch, "DAVKA");
    result.davka = davka;
    auto release = [&] {
        cssz.unlockRecord(batch);
        session.select(QStringLiteral("PRAC"));
    };

    std::vector<std::uint32_t> held;
    const QByteArray key = csszp.seekKey(QStringLiteral("DPRAC"), Value(dprac(davka, request.prac)));
    if (!csszp.collect(QStringLiteral("DPRAC"), key, key, held))
        held.clear();
    // A deleted notice does not keep the employee from being added again.
    held.erase(std::remove_if(held.begin(), held.end(),
                              [&](std::uint32_t r) { return csszp.isDeleted(r).value_or(true); }),
               held.end());
    if (!held.empty()) {
        vq.stop(QStringLiteral("Pracovník je již zaveden do rozpracované dávky č.: ") + QString::number(davka)
                    + QStringLiteral(",\npokud potřebujete, zaveďte jej do hlášení přímo ve volbě HLÁŠENÍ ČSSZ"));
        release();
        return result;
    }

    rules.napln(notice, session, request.prac);
    // Set after napln, so nothing it fills in can replace the batch, action and version.
    notice.set(QStringLiteral("DAVKA"), Value(Decimal(davka)));
    notice.set(QStringLiteral("ACT"), Value(Decimal(request.action)));
    notice.set(QStringLiteral("VERZE"), Value(Decimal(3)));
    // The user is asked for a date just for actions 5 and 3; otherwise FRO gets an empty date.
    QDate fro;
    if (request.action == 5 && request.inputdat)
        fro = request.inputdat(QStringLiteral("Oprava údajů ze dne:"), request.uzDatum);
    else if (request.action == 3 && request.inputdat)
        fro = request.inputdat(QStringLiteral("Změna ke dni:"), request.uzDatum);
    notice.set(QStringLiteral("FRO"), Value(fro));

    // Runs once all the fields above are set. A failed check is not final: the user sees its
    // message and may store the notice anyway.
    bool store = rules.kontrola(notice);
    if (!store) {
        const ui::Answer a = vq.zprava({notice.chyba + QStringLiteral("\n\nMá se pracovník přesto přidat do hlášení ?"),
                                        vq.app().msgcap, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes});
        store = a == ui::Answer::Yes;
        if (!store)
            vq.info(QStringLiteral("Doplňte údaje a zkuste znovu."));
    }
    if (store) {
        FieldValues v;
        for (const auto& [name, value] : notice.values)
            v.push_back({csszp.fieldIndex(name), value});
        if (const auto recno = csszp.append(v)) {
            result.stored = true;
            result.notice = *recno;
            // Tells the caller that PRAC or PRAC_CSSZ still had unsaved changes when the notice
            // was stored.
            for (const char* alias : {"PRAC", "PRAC_CSSZ"})
                if (WorkArea* a = session.area(QString::fromLatin1(alias)); a && a->hasChanges())
                    result.fromUnsaved = true;
            vq.info(QStringLiteral("Hlášení bylo uloženo do dávky č.: ") + QString::number(davka));
        }
    }
    release();
    return result;
}

bool dropNotices(Table& csszp, const std::vector<std::uint32_t>& notices)
{
    bool ok = true;
    // setDeleted stands before ok, so a failure on one record does not make && skip the remaining
    // ones.
    for (std::uint32_t r : notices)
        ok = csszp.setDeleted(r, true) && ok;
    return ok;
}

}  // namespace dufo::employees
