/*
 * Asks for consent, has the tables repaired and reindexed, and then converts them one after
 * another inside a single period action. The repair comes before the look at DOD, because that
 * look needs fields the repair may have to supply. DOD carries two flags: DCP must still be false
 * at the start and is set when DOD is converted, while DWIN is set after the last table; both
 * reach the disk with the same commit as the data. The helpers work on a Table by record number
 * and hand back an error text, which konverze passes to the action's fail.
 */
#include "settings/conversion/konverze.h"

#include "dictionary/repair.h"
#include "payroll/period/period_action.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "records/dod.h"
#include "records/slm.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo {

using SlmF = rec::SLM::F;
using DodF = rec::DOD::F;

namespace {

constexpr unsigned char kMark1250 = 0xC8;
const QString kCaption = QStringLiteral(" P O Z O R konverze dat");

// Splits the street of every row of `table` from field `street` into `number`.
bool splitStreets(Table& table, const QString& street, const QString& number, QString* error)
{
    const int s = table.fieldIndex(street);
    const int n = table.fieldIndex(number);
    // A table without one of the two fields has nothing to split, which counts as success.
    if (s < 0 || n < 0)
        return true;
    const int width = table.fields()[n].width;
    const std::uint32_t rows = table.recordCount();
    // Record numbers start at 1, so the last row is `rows` itself.
    for (std::uint32_t r = 1; r <= rows; ++r) {
        const auto sv = table.value(r, s);
        const auto nv = table.value(r, n);
        if (!sv || !nv) {
            *error = table.lastError();
            return false;
        }
        if (const auto split = splitStreet(sv->text(), nv->text(), width)) {
            // Street and number go into one replace, so that a row does not end up with the number
            // in both fields or in neither.
            if (!table.replace(r, {{s, Value(split->first)}, {n, Value(split->second)}})) {
                *error = table.lastError();
                return false;
            }
        }
    }
    return true;
}

// SLM: the base of the percentage components, 1 for 300-349 and 2 for 350-399.
bool setPercentageBases(Table& table, QString* error)
{
    const int lcis = table.fieldIndex(SlmF::lcis);
    const int ltyp = table.fieldIndex(SlmF::ltyp);
    const int lsku = table.fieldIndex(SlmF::lsku);
    if (lcis < 0 || ltyp < 0 || lsku < 0)
        return true;
    const std::uint32_t rows = table.recordCount();
    for (std::uint32_t r = 1; r <= rows; ++r) {
        const auto c = table.value(r, lcis);
        const auto t = table.value(r, ltyp);
        if (!c || !t) {
            *error = table.lastError();
            return false;
        }
        const qint64 n = c->number().toInt64();
        // Both ends belong to the range: 300 and 349 get base 1, 350 and 399 get base 2. Rows of
        // another type keep their LSKU.
        if (t->text().trimmed().compare(QStringLiteral("P"), Qt::CaseInsensitive) != 0 || n < 300 || n > 399)
            continue;
        if (!table.replace(r, {{lsku, Value(Decimal(n <= 349 ? 1 : 2))}})) {
            *error = table.lastError();
            return false;
        }
    }
    return true;
}

}  // namespace

const QStringList& konverzeTables()
{
    static const QStringList t{"DOD",     "SLM",     "DODM",    "PRAC",    "DETI",    "STR",    "POJ",
                               "UCTO",    "MESDATA", "TRVDATA", "NEMDATA", "ZALDATA", "ROKDATA"};
    return t;
}

std::optional<std::pair<QString, QString>> splitStreet(const QString& street, const QString& number, int numberWidth)
{
    // A number already present is never overwritten. This also makes a second pass harmless, since
    // a row that was split has its number filled.
    if (!number.trimmed().isEmpty())
        return std::nullopt;
    const QString s = street.trimmed();
    const qsizetype blank = s.lastIndexOf(QLatin1Char(' '));
    // "Nová 12" gives "Nová" and "12"; "12" alone gives an empty street and "12"; "Nová 12 a"
    // stays whole, because its last word begins with a letter.
    const QString last = blank < 0 ? s : s.mid(blank + 1);
    if (last.isEmpty() || !last.at(0).isDigit())
        return std::nullopt;
    // QString::left returns the whole string for a negative length, so the width is held at 0 or
    // more. With width 4, "12/3b" is stored as "12/3".
    return std::make_pair(blank < 0 ? QString() : s.left(blank).trimmed(), last.left(std::max(0, numberWidth)));
}

bool konverze(AppState& app, const RepairShell& shell)
{
    vq_proc& vq = *app.vq;
    PeriodAction act(app, shell, QStringLiteral("Konverze dat"));
    if (!act.start() || !act.closeTables())
        return false;
    if (!vq.ask(QStringLiteral("Konverze dat převede údaje tabulek z kódové stránky 852 na 1250 !\n\n"
                               "Přejete si pokračovat v konverzi dat?"), kCaption))
        return false;
    if (!vq.ask(QStringLiteral("Před konverzí si uložte data na diskety!\n\n"
                               "Přejete si pokračovat v konverzi dat (máte vytvořené zálohy)?"), kCaption))
        return false;
    // the structure repair and the reindex, each after its own question
    vseoprav(vq, false, COMPANY_TABLES);
    if (!act.closeTables())
        return false;
    vseoprav(vq, true, COMPANY_TABLES);
    if (!act.closeTables())
        return false;

    if (!openTable(app, QStringLiteral("DOD"), {.inCompanyFolder = true})) {
        app.vq->stop(QStringLiteral("Nepřístupný soubor DOD !"));
        return false;
    }
    {
        WorkArea* dod = act.area(QStringLiteral("DOD"));
        dod->goTop();
        // DWIN is true only after a complete run, so a second run ends here.
        const auto dwin = dod->value(DodF::dwin);
        if (dwin && dwin->logical()) {
            act.closeTables();
            app.vq->stop(QStringLiteral("Konverze již byla dříve provedena !"));
            return false;
        }
        const int dcp = dod->fieldIndex(DodF::dcp);
        const auto dcpValue = dcp >= 0 ? dod->value(dcp) : std::nullopt;
        // DCP has to exist as a logical field and be false, and DWIN has to exist. A missing field
        // points to a skipped structure repair, which is why the message below names both causes.
        // The index is tested first, since fields() must not be read with -1.
        const bool dcpOpen = dcp >= 0 && dod->fields()[dcp].type == 'L' && dcpValue && !dcpValue->logical()
            && dod->fieldIndex(DodF::dwin) >= 0;
        // DOD is closed before the answer is used, because the loop below opens it exclusively.
        // `dod` must not be used after this.
        if (!act.closeTables())
            return false;
        if (!dcpOpen) {
            app.vq->stop(QStringLiteral("Konverze již byla provedena, nebo nemáte provedenu opravu struktur"),
                         QStringLiteral("Ukončení konverze"));
            return false;
        }
    }

    // From here on, errors met while converting go through act.fail instead of a plain message.
    if (!act.begin())
        return false;
    int count = 0;
    for (const QString& name : konverzeTables()) {
        vq.wait(QStringLiteral("Konverze tabulky ") + name);
        if (!openTable(app, name, {.exclusive = true, .inCompanyFolder = true})) {
            // DOD is indispensable, as it holds the flags. It is also first in the list, so its
            // absence shows before any table has been converted.
            if (name == QStringLiteral("DOD"))
                return act.fail(QStringLiteral("Nepřístupný soubor DOD !"));
            continue;  // left in 852, not counted
        }
        // The table joins the action before its first change; a change made earlier would lie
        // outside the transaction.
        if (!act.add(name))
            return false;
        Table& table = act.area(name)->table();
        QString error;
        const unsigned char mark = table.file().codePageMark();
        // A mark of 0 says nothing about the text, so code page 852 is named as the source; with
        // any other mark no source is given.
        if (mark != kMark1250
            && !table.recode(CodePage::Windows1250, mark == 0 ? std::optional(CodePage::Cp852) : std::nullopt))
            return act.fail(QStringLiteral("Tabulku %1 se nepodařilo převést: %2").arg(name, table.lastError()));
        // The field work follows the recoding, so texts are split in their new code page. Each
        // later step runs only while `ok` holds, which keeps the first error text.
        bool ok = true;
        if (name == QStringLiteral("DOD")) {
            ok = table.replace(1, {{table.fieldIndex(DodF::dcp), Value(true)}});
            if (!ok)
                error = table.lastError();
            ok = ok && splitStreets(table, QStringLiteral("DULI"), QStringLiteral("DULIC"), &error);
        }
        if (ok && name == QStringLiteral("SLM"))
            ok = setPercentageBases(table, &error);
        if (ok && name == QStringLiteral("PRAC"))
            ok = splitStreets(table, QStringLiteral("CULI"), QStringLiteral("CULIC"), &error);
        if (!ok)
            return act.fail(QStringLiteral("Tabulka %1: %2").arg(name, error));
        ++count;
    }
    vq.wait(QString());
    // Reached only when no table has failed; every failure above returns before DWIN is set.
    Table& dod = act.area(QStringLiteral("DOD"))->table();
    if (!dod.replace(1, {{dod.fieldIndex(DodF::dwin), Value(true)}}))
        return act.fail(QStringLiteral("Tabulka DOD: %1").arg(dod.lastError()));
    if (!act.commit() || !act.closeTables())
        return false;
    vq.zprava({QStringLiteral("Konverze dat byla provedena u %1 tabulek").arg(count, 2), app.msgcap,
               ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});
    return true;
}

}  // namespace dufo
