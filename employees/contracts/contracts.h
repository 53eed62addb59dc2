#pragma once
// Contract templates (SMLVZORY) and employees' contracts (SMLOUVY): new numbers, a contract
// made from a template, the template list of the card and the chapters a contract prints as.

#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace dufo {

class vq_proc;

namespace employees {

// The fields a template and a contract share.
struct Contract {
    QDate dat;
    int cislo = 0;
    int druh = 0;
    QString popis, nadpis, text1, text2;
    bool podpisNe = false, datumNe = false;
};

// The highest value of a numeric field over every stored row, deleted rows included, plus one
// (1 for an empty table); nullopt when the table cannot be read.
std::optional<qint64> nextNumber(Table& table, const QString& field);

// The current row of SMLVZORY or SMLOUVY.
Contract readContract(WorkArea& area);
// The shared fields as values for a write (table: SMLVZORY or SMLOUVY).
FieldValues contractValues(const Table& table, const Contract& c);

// "Nová smlouva" with heading "Smlouva", kind and template 0, dated `datum`.
Contract blankContract(const QDate& datum);
// A copy of template `cislo` of `vzory` (its date, or `datum` when it has none); the blank
// contract when the number is 0 or no template has it.
Contract contractFromTemplate(Table& vzory, int cislo, const QDate& datum);

// Appends the contract of employee `prac` to SMLOUVY at once; its ID, nullopt on a failure.
std::optional<qint64> zalozSmlouvu(Table& smlouvy, qint64 prac, const Contract& c);

struct TemplateChoice {
    QString popis;
    int cislo = 0;
};
// Every template as (description, number) ordered by description; one pair
// ("Není zaveden žádný vzor", 0) when there is none.
QList<TemplateChoice> templateChoices(Table& vzory);

// "Přidat nový tiskopis smlouvy ?"; on Yes appends template number highest + 1 (deleted rows
// included) "Nový tiskopis", kind 1, and positions `vzory` on it. The new number, or nullopt.
std::optional<int> novyVzor(vq_proc& vq, const QString& msgcap, WorkArea& vzory);

// One chapter of a printed contract (a row of tisk_sml).
struct Chapter {
    int strana = 1;
    int kapitola = 0;
    QString nadpis;
    QString text;
};
// TEXT2 continues TEXT1 on the next line; "*" before a line makes it a heading, "**" a heading
// on a new page. Body lines end with a line break.
std::vector<Chapter> chapters(const QString& text1, const QString& text2);

// rsml_dod for an amendment (kind 2), rsml_sml for every other kind.
QString contractLayout(int druh);

}  // namespace employees
}  // namespace dufo
