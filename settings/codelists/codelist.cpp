/*
 * Adds, removes, renames and steps through rows of a code list held in a work area. A typed value
 * first goes through typedCode, whose normalised result is what novaPolozka compares and stores;
 * novaPolozka then leaves the area on the live, recalled or appended row. Edits reach the table
 * through zapis, so a function that edits reports success only after that write. The area's
 * current row is the shared state: vyradit, ulozNazev and the two moves act on it and change
 * nothing at end of file.
 */
#include "settings/codelists/codelist.h"

#include "platform/table/engine/table.h"
#include "platform/table/file/dbf.h"
#include "vq_class/vq_proc.h"

namespace dufo::codelists {

namespace {

// Only the stored side is trimmed and capitalised, so `code` must come from typedCode: a stored
// "ab " matches "AB", while a code passed as "ab" would match nothing. A numeric code needs a
// numeric stored value.
bool sameCode(const Value& stored, const Value& code)
{
    if (code.type() == Value::Type::Text)
        return stored.text().trimmed().toUpper() == code.text();
    return stored.isNumeric() && stored.number() == code.number();
}

}  // namespace

std::optional<Value> typedCode(const Value& cisX)
{
    if (cisX.type() == Value::Type::Text) {
        const QString t = cisX.text().trimmed().toUpper();
        return t.isEmpty() ? std::nullopt : std::optional<Value>(Value(t));
    }
    if (cisX.isNumeric() && cisX.number() > Decimal(0))
        return Value(cisX.number());
    return std::nullopt;
}

NewOutcome novaPolozka(vq_proc& vq, WorkArea& area, const CodeList& list, const Value& code)
{
    Table& t = area.table();
    const int field = t.fieldIndex(list.codeField);
    if (field < 0)
        return NewOutcome::Failed;
    // A live row wins over a deleted one wherever it lies, so the scan runs on past a deleted
    // match, keeping the first of them, and stops early only at a live match.
    std::optional<std::uint32_t> live, deleted;
    const bool read = t.scan(1, 0, [&](std::uint32_t recno, QByteArrayView record) {
        const auto v = t.value(record, field);
        if (!v || !sameCode(*v, code))
            return true;
        if (DbfFile::isDeleted(record)) {
            if (!deleted)
                deleted = recno;
            return true;
        }
        live = recno;
        return false;
    });
    if (!read)
        return NewOutcome::Failed;
    if (live) {
        area.go(*live);
        vq.wait(QStringLiteral("Položka je již zavedena"), 2000);
        return NewOutcome::Existing;
    }
    NewOutcome outcome;
    if (deleted) {
        if (!area.go(*deleted) || !area.recall())
            return NewOutcome::Failed;
        outcome = NewOutcome::Restored;
    } else {
        if (!area.appendBlank())
            return NewOutcome::Failed;
        // The blank values go only into an appended row; a restored one keeps its old fields apart
        // from the identifier and the code set below.
        for (const auto& [name, value] : list.blank)
            if (!area.replace(name, value))
                return NewOutcome::Failed;
        outcome = NewOutcome::Added;
    }
    if (!list.idField.isEmpty() && list.makeId && !area.replace(list.idField, list.makeId()))
        return NewOutcome::Failed;
    if (!area.replace(list.codeField, code) || !zapis(area))
        return NewOutcome::Failed;
    vq.wait(outcome == NewOutcome::Restored ? QStringLiteral("Obnovená položka") : QStringLiteral("Nová položka"), 2000);
    return outcome;
}

QString otazkaVyrazeni(const QString& word, const QString& code, const QString& name)
{
    return QStringLiteral("Vyřadit ") + word + QStringLiteral(":  ") + code + u' ' + name.trimmed()
           + QStringLiteral("\nze seznamu ?");
}

bool vyradit(vq_proc& vq, WorkArea& area, const QString& question)
{
    if (area.eof())
        return false;
    ui::MessageBox box;
    box.text = question;
    box.caption = QStringLiteral("Dotaz");
    box.icon = ui::Icon::Exclamation;
    box.buttons = ui::Buttons::YesNo;
    box.defaultAnswer = ui::Answer::No;
    if (vq.zprava(box) != ui::Answer::Yes)
        return false;
    // The result is kept aside so that the locks are released after a failed write too.
    const bool done = area.deleteRecord() && zapis(area);
    area.unlockAll();
    return done;
}

void dalsi(WorkArea& area)
{
    if (area.eof())
        return;
    area.skip(1);
    if (area.eof())
        area.goBottom();
}

void predchozi(WorkArea& area)
{
    if (area.eof())
        return;
    area.skip(-1);
    if (area.bof())
        area.goTop();
}

bool ulozNazev(WorkArea& area, const QString& field, const QString& name)
{
    return !area.eof() && area.replace(field, Value(name)) && zapis(area);
}

bool zapis(WorkArea& area)
{
    if (area.buffering() == Buffering::None)
        return true;
    return area.write(false, true).ok();
}

QString codeText(WorkArea& area, const QString& field)
{
    const auto v = area.value(field);
    if (!v)
        return QString();
    return v->isNumeric() ? v->number().toString() : v->text().trimmed();
}

}  // namespace dufo::codelists
