/*
 * Moves an employee from one number to another across the company's tables, and checks that an
 * employee has the rows a wage sheet needs. The renumbering goes through fixed stages: no other
 * program present, all tables opened in one transaction, both numbers checked, the user asked,
 * rows rewritten, commit. Until the commit, each way out drops the transaction, so a refusal at
 * any stage leaves no table half changed. The field list drives the opening, the search for the
 * new number and the rewriting alike, so a field added there takes part in all three. The
 * wage-sheet check stands apart: it opens its two tables itself and writes nothing.
 */
#include "service/renumber/renumber.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/transaction.h"
#include "platform/table/file/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/value/period.h"
#include "records/prac.h"
#include "service/presence/presence.h"
#include "vq_class/app_state.h"
#include "vq_class/folders.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFileInfo>

#include <functional>
#include <map>
#include <vector>

namespace dufo::renumber {

using PracF = rec::PRAC::F;

namespace {

// Null unless a hook was set; precislovat tests it before each call.
void (*g_hook)(const char*) = nullptr;

// Entries of one table may be repeated, one for each field; the table is opened once and its
// fields are gathered. PRAC has to stay required (false), because precislovat dereferences its
// table without a further test once the opening has succeeded.
constexpr NumberField kFields[] = {
    {"PRAC", "CCIS", false},      {"PRAC", "CCISH", false},     {"OPRAC", "CCIS", false},
    {"OPRAC", "CCISH", false},    {"PRAC_CSSZ", "CCIS", false}, {"DETI", "DCIS", false},
    {"DETI_R", "DCIS", false},    {"ELDP", "PRAC", false},      {"PRACM", "CCIS", true},
    {"CSSZP", "PRAC", false},     {"MESDATA", "DPRAC", false},  {"MESIC", "DPRAC", true},
    {"MESIC_DPP", "PRAC", true},  {"NEM_PRIL", "CCIS", false},  {"NEMDATA", "DPRAC", false},
    {"ROKDATA", "DPRAC", false},  {"TRVDATA", "DPRAC", false},  {"ZALDATA", "DPRAC", false},
    {"SMLOUVY", "PRAC", false},   {"BEN_PRAC", "CISP", false},  {"BENLIM_PR", "BCIS", false},
    {"ZIR_AGENT", "CCIS", true},   {"ZAD_DNY", "CCIS", true},
};

// A value that is null or cannot be read matches no number. Other values are compared as decimals,
// not as text.
bool holds(Table& t, std::uint32_t recno, int field, qint64 number)
{
    const auto v = t.value(recno, field);
    return v && !v->isNull() && v->number() == Decimal(number);
}

// One opened table with its listed fields. `fields` and `names` run in parallel: names[k] is the
// name of the column with index fields[k], used to tell the user where a number was found. The
// table pointer comes from the transaction and must not be used after that is reset.
struct Opened {
    Table* table = nullptr;
    std::vector<int> fields;
    std::vector<const char*> names;
};

}  // namespace

std::span<const NumberField> employeeNumberFields()
{
    return kFields;
}

void setStepHook(void (*hook)(const char*))
{
    g_hook = hook;
}

Outcome precislovat(AppState& app, qint64 from, qint64 to)
{
    const QString folder = companyFolder(app);
    // Asked before anything is opened, so the user gets the names of the workstations in the way
    // instead of a bare failure to open a file. Our own announcement is left out, else it would
    // block each attempt.
    if (const QStringList others = otherWorkstations(folder, app.presence.get()); !others.isEmpty()) {
        app.vq->stop(QStringLiteral("Nelze provést přečíslování. Jsou přihlášení další uživatelé:\n\n")
                         + others.join(QLatin1Char('\n')));
        return {};
    }
    QString error;
    auto txn = Transaction::begin(folder, &error);
    std::map<QString, Opened> tables;
    // The map sorts by name, so BEN_PRAC would come first; this list keeps the order of first
    // appearance in kFields, which the search, the rewriting and the hook follow.
    std::vector<QString> order;
    bool opened = txn != nullptr;
    for (const NumberField& f : kFields) {
        if (!opened)
            break;
        const QString name = QString::fromLatin1(f.table);
        if (!tables.count(name)) {
            const auto path = paths::resolveExisting(QDir(folder).filePath(name + QStringLiteral(".DBF")));
            if (!path) {
                // A skipped table gets no entry in `tables` or `order`, so the later stages do not
                // meet it.
                if (f.optional)
                    continue;
                error = QStringLiteral("Soubor %1 chybí.").arg(name);
                opened = false;
                break;
            }
            Table* t = txn->open(QFileInfo(*path).fileName());
            if (!t) {
                error = QStringLiteral("Soubor %1 používá jiné okno nebo jiný uživatel.").arg(name);
                opened = false;
                break;
            }
            tables[name].table = t;
            order.push_back(name);
        }
        // The entry exists by now, made just above or by an earlier field of the same table. For
        // PRAC the second pass only adds CCISH beside CCIS.
        Opened& o = tables[name];
        const int i = o.table->fieldIndex(QString::fromLatin1(f.field));
        // A listed field that is absent stops the whole operation, even in an optional table:
        // going on would leave the old number behind in a column nobody looked at.
        if (i < 0) {
            error = QStringLiteral("Tabulka %1 nemá pole %2.").arg(name, QString::fromLatin1(f.field));
            opened = false;
            break;
        }
        o.fields.push_back(i);
        o.names.push_back(f.field);
    }
    if (!opened) {
        txn.reset();
        app.vq->stop(QStringLiteral("Nepodařilo se otevřít soubory s výhradním přístupem.") + (error.isEmpty() ? QString() : QStringLiteral("\n") + error));
        return {};
    }

    // Refusal of a number: explains, drops the transaction, then confirms that nothing was done,
    // and names the entry field to correct. The text is built before the call, so it may still
    // read names from PRAC.
    const auto notDone = [&](const QString& text, Focus focus) {
        app.vq->stop(text);
        txn.reset();
        app.vq->stop(QStringLiteral("Převod čísla nebyl proveden."));
        return Outcome{false, focus};
    };
    if (from == 0)
        return notDone(QStringLiteral("Vyplňte původní číslo pracovníka."), Focus::From);
    if (to == 0)
        return notDone(QStringLiteral("Vyplňte nové číslo pracovníka."), Focus::To);

    Table& prac = *tables[QStringLiteral("PRAC")].table;
    const int fCcis = prac.fieldIndex(PracF::ccis), fJme = prac.fieldIndex(PracF::cjme),
              fPri = prac.fieldIndex(PracF::cpri);
    const auto nameOf = [&](std::uint32_t recno) {
        return prac.value(recno, fJme).value_or(Value()).text().trimmed() + QLatin1Char(' ')
            + prac.value(recno, fPri).value_or(Value()).text().trimmed();
    };
    // Record number of the first undeleted PRAC row with this number, or 0 when there is none;
    // records count from 1, so 0 is free for that. A first byte of '*' marks a deleted row.
    // Returning false from the callback ends the scan.
    const auto liveEmployee = [&](qint64 number) -> std::uint32_t {
        std::uint32_t found = 0;
        prac.scan(1, prac.recordCount(), [&](std::uint32_t recno, QByteArrayView record) {
            if (!record.isEmpty() && record[0] != '*' && holds(prac, recno, fCcis, number)) {
                found = recno;
                return false;
            }
            return true;
        });
        return found;
    };
    const std::uint32_t old = liveEmployee(from);
    if (!old)
        return notDone(QStringLiteral("Pracovník číslo %1 nebyl nalezen.\nVyplňte platné číslo pracovníka.").arg(from),
                       Focus::From);
    // Equal numbers end here as well: with `from` and `to` both 12, the employee found is the one
    // to be renumbered, and the number counts as taken.
    if (const std::uint32_t taken = liveEmployee(to))
        return notDone(QStringLiteral("Pracovník číslo %1 již existuje.\nJe to pracovník %2.\nVyplňte volné číslo pracovníka.")
                           .arg(to)
                           .arg(nameOf(taken)),
                       Focus::To);
    // The new number anywhere else, deleted rows included, would join two histories.
    for (const QString& name : order) {
        Opened& o = tables[name];
        QString where;
        // The callback ignores the deletion mark on purpose. A hit in the second listed field of
        // PRAC is reported as "PRAC.CCISH", and the first hit ends the search of that table.
        o.table->scan(1, o.table->recordCount(), [&](std::uint32_t recno, QByteArrayView) {
            for (std::size_t k = 0; k < o.fields.size(); ++k)
                if (holds(*o.table, recno, o.fields[k], to)) {
                    where = name + QLatin1Char('.') + QString::fromLatin1(o.names[k]);
                    return false;
                }
            return true;
        });
        if (!where.isEmpty())
            return notDone(QStringLiteral("Číslo %1 se již vyskytuje v datech firmy (%2), i když jen v historii "
                                          "nebo ve zrušených záznamech.\nVyplňte volné číslo pracovníka.")
                               .arg(to)
                               .arg(where),
                           Focus::To);
    }

    const QString question = QStringLiteral("Přečíslovat pracovníka číslo %1 na nové číslo %2?\nJe to pracovník %3.\n\n"
                                            "Převést včetně historie?")
                                 .arg(from)
                                 .arg(to)
                                 .arg(nameOf(old));
    // The transaction stays open while the question waits, so the checks above still hold for the
    // answer. Anything but Yes leaves without a further message and with no field to focus.
    if (app.vq->zprava({question, app.msgcap, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes})
        != ui::Answer::Yes) {
        txn.reset();
        return {};
    }

    const Value newNumber(Decimal(static_cast<qint64>(to)));
    for (const QString& name : order) {
        Opened& o = tables[name];
        Table& t = *o.table;
        // Changes are collected first and written after the scan, so the table is not altered
        // while it is being walked.
        std::vector<std::pair<std::uint32_t, FieldValues>> changes;
        const bool scanned = t.scan(1, t.recordCount(), [&](std::uint32_t recno, QByteArrayView record) {
            if (record.isEmpty() || record[0] == '*')
                return true;  // deleted rows keep their number
            // Only the fields that hold the old number are listed. Renumbering 12 to 50, a row
            // with CCIS 12 and CCISH 12 gets both replaced in one write; with CCISH 7 only CCIS
            // changes.
            FieldValues values;
            for (int field : o.fields)
                if (holds(t, recno, field, from))
                    values.emplace_back(field, newNumber);
            if (!values.empty())
                changes.emplace_back(recno, std::move(values));
            return true;
        });
        // The callback above never stops the scan, so a false result is taken as a failure of the
        // table.
        bool ok = scanned;
        // After the first failed write the rest are skipped, so lastError below still tells of
        // that failure.
        for (const auto& [recno, values] : changes)
            if (ok && !t.replace(recno, values))
                ok = false;
        if (!ok) {
            // Copied before the reset, since the table belongs to the transaction.
            const QString why = t.lastError();
            txn.reset();
            app.vq->stop(QStringLiteral("Převod čísla nebyl proveden, tabulka %1 se nedala zapsat:\n%2\n\nData zůstala beze změny.")
                             .arg(name, why));
            return {};
        }
        // Runs before the commit, when this table is changed and the later ones in `order` are
        // not.
        if (g_hook)
            g_hook(name.toLatin1().constData());
    }
    // The changes of all tables take effect here together; the error text has to be read before
    // the transaction object is destroyed.
    if (!txn->commit()) {
        const QString why = txn->lastError();
        txn.reset();
        app.vq->stop(QStringLiteral("Převod čísla nebyl proveden:\n%1\n\nData zůstala beze změny.").arg(why));
        return {};
    }
    txn.reset();
    // Follows the commit, so a failed one leaves the remembered employee on a number that still
    // exists.
    if (app.aktiv_p == from)
        app.aktiv_p = to;
    app.vq->stop(QStringLiteral("Převod čísla byl dokončen.\n\nČíslo %1 se nezmění v programech, které s čísly pracovníků "
                                "pracují mimo DUFO; upravte je tam na %2:\n- číslo pracovníka v docházkovém systému,\n"
                                "- číslo řidiče (cislo_rid) v programu dopravy.")
                     .arg(from)
                     .arg(to));
    return {true, Focus::None};
}

bool najdiMzdovyList(AppState& app, qint64 ccis, int period)
{
    const QString folder = companyFolder(app);
    const auto openShared = [&](const char* name) -> std::unique_ptr<Table> {
        const auto path = paths::resolveExisting(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".DBF")));
        QString why;
        // When the file is not found, `why` stays empty and the message has no second line.
        auto t = path ? Table::open(*path, {}, &why) : nullptr;
        if (!t)
            app.vq->stop(QStringLiteral("Soubor %1 nelze otevřít.%2").arg(QLatin1String(name), why.isEmpty() ? QString() : QStringLiteral("\n") + why));
        return t;
    };
    auto oprac = openShared("OPRAC");
    // PRAC is tried only after OPRAC has opened, so one call shows at most one message about a
    // file.
    auto prac = oprac ? openShared("PRAC") : nullptr;
    if (!prac)
        return false;
    // True when at least one undeleted row satisfies `match`; the scan ends at the first.
    const auto live = [](Table& t, const std::function<bool(std::uint32_t)>& match) {
        bool found = false;
        t.scan(1, t.recordCount(), [&](std::uint32_t recno, QByteArrayView record) {
            if (!record.isEmpty() && record[0] != '*' && match(recno)) {
                found = true;
                return false;
            }
            return true;
        });
        return found;
    };
    const int pCcis = prac->fieldIndex(PracF::ccis);
    // The employee is checked before the period, so an unknown number gets its own message rather
    // than one about the period.
    if (!live(*prac, [&](std::uint32_t r) { return holds(*prac, r, pCcis, ccis); })) {
        app.vq->stop(QStringLiteral("Pracovník číslo %1 nebyl nalezen.").arg(ccis));
        return false;
    }
    const int oCcis = oprac->fieldIndex(PracF::ccis), oObd = oprac->fieldIndex(PracF::cobdz);
    // Number and period must stand in the same row: an employee with snapshots of other periods
    // only is refused.
    if (!live(*oprac, [&](std::uint32_t r) { return holds(*oprac, r, oCcis, ccis) && holds(*oprac, r, oObd, period); })) {
        app.vq->stop(QStringLiteral("Pracovník číslo %1 nebyl v období %2 nalezen.").arg(ccis).arg(Period(period).format()));
        return false;
    }
    return true;
}

}  // namespace dufo::renumber
