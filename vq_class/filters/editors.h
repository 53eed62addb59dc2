#pragma once
// The work lists of the filter editor (one row per condition, FILTR1) and of the view editor
// (the fields that may be chosen, the chosen columns and the sort columns), without windows.

#include "vq_class/filters/filtr.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace dufo::filters {

// A field that a filter or a view of a table may name (a row of vyber0).
struct FieldChoice {
    QString shown;      // as the list shows it: the qualified name
    QString qualified;  // "TABLE.FIELD"
    char type = 'C';
};

// vyber0: the fields of the table, then those of every related table without ID, UZIVZAL,
// UZIVAKT, DATZAL and DATAKT.
QList<FieldChoice> fieldList(const QString& table);

// A row of FILTR1.
struct ConditionRow {
    bool prvni = false;
    QString spojka;
    QString zavorka1;
    QString nazev;
    QString pole;
    char typ = ' ';  // ' ' when the field is not in the field list
    int relace = 1;
    QString rel_text;
    QString hodnota1;
    QString hodnota2;
    QString zavorka2;
};

class FilterRows {
public:
    // The stored lines as rows; the shown name and type from the field list.
    void load(const QString& memo, const QList<FieldChoice>& fields);
    const QList<ConditionRow>& rows() const { return rows_; }
    ConditionRow& row(int i) { return rows_[i]; }
    int count() const { return int(rows_.size()); }

    // "Přidat položku.": relation 1; the first row has no connector, later ones "AND".
    void add(const FieldChoice& field);
    // "Odstranit položku.": the first remaining row becomes the first.
    void remove(int i);
    // "«" and "»": the row's content changes places with the row above / below; the first row
    // keeps no connector.
    void swapUp(int i);
    void swapDown(int i);
    // A relation chosen by its name from the row's type group.
    void setRelation(int i, const QString& name);

    QList<FilterLine> lines() const;

private:
    void normalise();
    QList<ConditionRow> rows_;
};

class ViewLists {
public:
    static constexpr int kMax = 50;
    enum class Refusal { None, SortColumn, Full };

    // vyber1 and vyber2 from the view's memo texts: lines naming a field of `fields`, in order.
    void load(const QList<FieldChoice>& fields, const QString& vyber, const QString& tridit);

    const QList<FieldChoice>& fields() const { return fields_; }
    const QStringList& chosen() const { return chosen_; }
    const QStringList& sort() const { return sort_; }
    int chosenRow() const { return por1_; }
    int sortRow() const { return por2_; }
    void selectChosen(int i) { por1_ = i; }
    void selectSort(int i) { por2_ = i; }

    // A field appended to the chosen columns and selected there (only selected when there).
    Refusal addChosen(const QString& qualified);
    // The selected chosen column removed, unless it is a sort column.
    Refusal removeChosen();
    // The selected chosen column appended to the sort columns (only selected when there).
    Refusal addSort();
    void removeSort();
    // Ctrl+Up / Ctrl+Down: the selected entry changes places with its neighbour.
    void moveChosen(int delta);
    void moveSort(int delta);

    // Each name followed by a carriage return.
    QString vyberMemo() const;
    QString triditMemo() const;

private:
    QList<FieldChoice> fields_;
    QStringList chosen_;
    QStringList sort_;
    int por1_ = 0;
    int por2_ = 0;
};

}  // namespace dufo::filters
