/*
 * Keeps a cursor of sickness items for the list beside the table NEMDATA. naplnNemdatap copies the
 * rows and stores the record number of each in PRECN; zrcadli and smazPolozku use that number to
 * get from one to the other, so NEMDATA must not be renumbered while the list is in use. A
 * deletion is made in NEMDATA before the list follows, and zrcadli carries a saved record over.
 * entryFormFor stands apart and picks the entry form from the dates.
 */
#include "sickness/list/nemdata_list.h"

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/dod.h"
#include "records/nemdata.h"
#include "sickness/session_tables.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QStringList>

namespace dufo::sickness {

using NemF = rec::NEMDATA::F;
using DodF = rec::DOD::F;

namespace {

bool fail(QString* error, const QString& text)
{
    // A null `error` means that the caller does not want the text.
    if (error)
        *error = text;
    return false;
}

// The fields that the list shows and takes back from a saved item.
const QStringList& shownFields()
{
    static const QStringList names = {NemF::dobd.view().toString(),  NemF::dprac.view().toString(),
                                      NemF::djmp.view().toString(),  NemF::dslm.view().toString(),
                                      NemF::dsln.view().toString(),  NemF::datod.view().toString(),
                                      NemF::datdo.view().toString(), NemF::ukon.view().toString()};
    return names;
}

// The list's row whose PRECN is `recnX`; the list stays on it. False (at end of file) when none.
bool seekPrecn(WorkArea& list, qint64 recnX)
{
    // zrcadli writes to the row left current here, so a match has to return before the next skip.
    const int precn = list.fieldIndex(kPrecn);
    for (bool more = list.goTop(); more && !list.eof(); more = list.skip(1))
        if (list.value(precn).value_or(Value()).number() == Decimal(recnX))
            return true;
    return false;
}

}  // namespace

WorkArea* naplnNemdatap(DataSession& session, qint64 pracX, QString* error)
{
    WorkArea* nem = session.area(QStringLiteral("NEMDATA"));
    if (!nem) {
        fail(error, QStringLiteral("Soubor NEMDATA není otevřen."));
        return nullptr;
    }
    QList<FieldDef> fields = nem->fields();
    QStringList names;
    for (const FieldDef& f : fields)
        names << f.name;
    // PRECN is added after the names were gathered: the copier then moves just the fields that
    // both tables have, and PRECN is filled separately from the record number.
    fields << FieldDef{kPrecn, 'N', 10, 0};
    // The caller's selected work area is noted here and selected again once the list is filled.
    const int before = session.currentSlot();
    WorkArea* list = session.createCursor(kNemdatap, fields);
    if (!list) {
        fail(error, session.lastError());
        return nullptr;
    }
    Table& source = nem->table();
    RecordBuilder builder(list->table());
    const FieldCopier copier(source, list->table(), names);
    const int precn = list->fieldIndex(kPrecn);
    const int dprac = source.fieldIndex(NemF::dprac);
    bool written = true;
    const bool read = scanRows(source, [&](std::uint32_t recno, const RecordView& row) {
        // A pracX of 0 takes the items of all employees. After a failed append the remaining rows
        // are passed over, since the callback has no result that could end the scan.
        if (!written || (pracX != 0 && row.integer(dprac) != pracX))
            return;
        copier.copy(row.bytes(), builder.start());
        builder.setNumber(precn, Decimal(qint64(recno)));
        written = builder.append();
    });
    if (!read || !written) {
        fail(error, QStringLiteral("Nepodařilo se načíst neschopnosti."));
        // A list filled in part would look complete, so it is closed.
        static_cast<void>(session.close(kNemdatap));
        return nullptr;
    }
    list->setOrder(QString());
    list->goTop();
    if (before > 0)
        session.select(before);
    return list;
}

void filtrujAktualni(WorkArea& list, int obdobi, bool on)
{
    if (on) {
        const int dobd = list.fieldIndex(NemF::dobd);
        // The period is captured by value, so the filter keeps the one given here until it is set
        // again. Periods are year times 100 plus month and compare as numbers: 202312 is below
        // 202401.
        list.setFilter([dobd, obdobi](WorkArea& a) {
            return a.value(dobd).value_or(Value()).number() >= Decimal(obdobi);
        });
    } else {
        list.clearFilter();
    }
    // The row that was current may now be hidden, so the list starts again from its top.
    list.goTop();
}

// The first rule that fits wins. A new item goes by the open period alone: 200901 / 100 is 2009,
// so Nem09. A stored item of period 200901 that began in December 2008 fails the test on its first
// day and gets Slozkanm when `mala` is set, otherwise Nem08. Slozkan needs a stored item that
// began before 2008, so a new one does not reach it.
EntryForm entryFormFor(int dobdz, bool mala, const std::optional<StoredItem>& item)
{
    bool rules2009 = false;
    if (!item)
        rules2009 = dobdz / 100 >= 2009;
    else
        rules2009 = item->dobd / 100 >= 2009 && (!item->datod.isValid() || item->datod.year() >= 2009);
    if (rules2009)
        return EntryForm::Nem09;
    if (mala)
        return EntryForm::Slozkanm;
    if (item && item->datod.isValid() && item->datod.year() < 2008)
        return EntryForm::Slozkan;
    return EntryForm::Nem08;
}

bool zrcadli(DataSession& session, WorkArea& list, qint64 recnX)
{
    WorkArea* nem = session.area(QStringLiteral("NEMDATA"));
    if (!nem || recnX <= 0 || recnX > qint64(nem->recordCount()))
        return false;
    const qint64 at = nem->recno();
    if (!nem->go(recnX))
        return false;
    // The values are taken out first, so NEMDATA can return to its former record before the list
    // is touched.
    std::vector<std::pair<QString, Value>> saved;
    for (const QString& name : shownFields())
        saved.emplace_back(name, nem->value(name).value_or(Value()));
    nem->go(at);
    if (!seekPrecn(list, recnX)) {
        if (!list.appendBlank())
            return false;
        // An item not yet in the list gets a blank row. PRECN is written first, so that the next
        // call for this record finds the row and does not append another.
        list.replace(kPrecn, Value(Decimal(recnX)));
    }
    for (const auto& [name, value] : saved)
        list.replace(name, value);
    return true;
}

bool smazPolozku(AppState& app, DataSession& session, WorkArea& list)
{
    if (list.eof() || list.bof())
        return false;
    WorkArea* dod = session.area(QStringLiteral("DOD"));
    // The open period comes from DOD, or from the application when DOD is not open in this
    // session.
    const int dobdz = dod ? int(rec::get(*dod, DodF::dobdz).toInt64()) : app.obdobi.toInt();
    if (rec::get(list, NemF::dobd).toInt64() < dobdz) {
        app.vq->zprava({QStringLiteral("Nemůžete mazat neschopnosti dřívějších období !"), app.msgcap, ui::Icon::Stop});
        return false;
    }
    const QString question = QStringLiteral("Opravdu chcete odstranit položku ")
                             + QString::number(rec::get(list, NemF::dslm).toInt64()) + QStringLiteral("  ")
                             + rec::get(list, NemF::dsln).trimmed();
    if (app.vq->zprava({question, QStringLiteral("Dotaz"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No})
        != ui::Answer::Yes)
        return false;
    WorkArea* nem = session.area(QStringLiteral("NEMDATA"));
    const qint64 precn = list.value(kPrecn).value_or(Value()).number().toInt64();
    if (!nem || precn <= 0 || precn > qint64(nem->recordCount()))
        return false;
    const qint64 at = nem->recno();
    // The steps depend on each other from left to right, and the deletion counts as done only when
    // writeNow succeeds too. Otherwise the change is reverted before NEMDATA moves back, and the
    // list keeps its row.
    const bool deleted = nem->go(precn) && nem->deleteRecord() && writeNow(*nem);
    if (!deleted)
        nem->revert(false);
    nem->go(at);
    if (!deleted) {
        app.vq->zprava({QStringLiteral("Pravděpodobně s ním pracuje jiný uživatel. Zkuste za chvíli."), app.msgcap,
                        ui::Icon::Stop});
        return false;
    }
    list.deleteRecord();
    // The list moves on to the next row, or back to the one before when the last row was deleted.
    list.skip(1);
    if (list.eof())
        list.skip(-1);
    return true;
}

}  // namespace dufo::sickness
