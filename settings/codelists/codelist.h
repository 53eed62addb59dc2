#pragma once
// What the code-list editors share: a new code (an existing row, a deleted row restored, or a
// new row), the delete question and the deletion, and moving through the list in its order.

#include "platform/table/engine/workarea.h"
#include "platform/value/value.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

namespace dufo {

class vq_proc;

namespace codelists {

// One code list: its table's alias, the code and name fields, and what a new row gets beside
// its code.
struct CodeList {
    QString alias;
    QString codeField;
    QString nameField;
    QList<QPair<QString, Value>> blank;  // fields of a new row besides the code
    // A field that a new or restored row gets afresh (an identifier), and its maker.
    QString idField{};
    std::function<Value()> makeId{};
};

enum class NewOutcome { None, Existing, Restored, Added, Failed };

// The code typed in the number dialog, as the table compares it: a number above 0, or a text
// code turned to capitals and trimmed; nullopt when nothing was typed (0, blank, "Storno").
std::optional<Value> typedCode(const Value& cisX);

// Positions `area` on the row of `code`: an existing row ("Položka je již zavedena"), a deleted
// row recalled ("Obnovená položka") or a new row with the list's blank values ("Nová položka");
// the wait texts go through vq. A restored or new row gets the code.
NewOutcome novaPolozka(vq_proc& vq, WorkArea& area, const CodeList& list, const Value& code);

// "Vyřadit <word>:  <code> <name>\nze seznamu ?"
QString otazkaVyrazeni(const QString& word, const QString& code, const QString& name);

// Asks `question` (caption "Dotaz", Yes and No, No the default, warning icon); Yes marks the
// current row deleted and releases the table's record locks. False when nothing was deleted
// (at end of file, No, a failed write).
bool vyradit(vq_proc& vq, WorkArea& area, const QString& question);

// The next row in the current order, staying on the last; the previous, staying on the first.
void dalsi(WorkArea& area);
void predchozi(WorkArea& area);

// "Uložit" of a list whose detail is its name: the name into the current row.
bool ulozNazev(WorkArea& area, const QString& field, const QString& name);

// Writes the current row's buffered changes at once, without a conflict check (a window's
// session buffers rows); true when nothing is buffered.
bool zapis(WorkArea& area);

// The code of the current row as the delete question shows it (a number without blanks).
QString codeText(WorkArea& area, const QString& field);

}  // namespace codelists
}  // namespace dufo
