#pragma once
// A page laid out from field lists: columns side by side, each a stack of framed groups, each
// group a grid filled row by row with labels and controls bound to the page's fields.
//
//     using namespace forms::page;
//     const PageLayout layout(*this, fields, QStringLiteral("PRAC"), {
//         {{{{{label(QStringLiteral("Příjmení:")), text("CPRI", 30)},
//             {check("COSAM", QStringLiteral("Osamělá osoba")).spans(2)}},
//            1}}},                                  // a column of one group, its column 1 stretching
//     });
//     connect(layout.get<QCheckBox>(QStringLiteral("COSAM")), &QCheckBox::clicked, ...);
//
// The controls are made in the order of the lists, so that Tab goes through them in that order.

#include "forms/ui/fields/field_controls.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class QWidget;

namespace dufo::forms {

// One control of a group's row.
struct PageField {
    enum class Kind { Label, Text, ReadOnly, Check, CodeList, Button, Widget, Strip, Gap, Stretch };
    Kind kind = Kind::Label;
    QString text;   // a label's text, a check box's or a button's caption
    QString field;  // the bound field, of the page's table
    int width = 0;  // a text box's characters, a gap's pixels
    FieldControls::Shape shape = FieldControls::Shape::Text;
    int decimals = 0;
    QString tip;
    QStringList names;  // a code list's rows and the codes they store
    QList<int> codes;
    std::function<QWidget*(QWidget* parent)> make;  // a control the page makes itself
    std::function<void()> action;                   // a button's
    QList<PageField> items;                         // a strip's controls, left to right

    // Where it sits in the grid: the column (-1: after the one before), the columns it spans.
    int column = -1;
    int span = 1;
    Qt::Alignment align = {};
    int maxWidth = 0;
    bool enabled = true;
    bool wraps = false;  // a check box whose long caption wraps beside it
    QString key;         // how the page finds it (a bound control: its field)

    PageField at(int c) const;
    PageField spans(int n) const;
    PageField aligned(Qt::Alignment a) const;
    PageField tipped(const QString& t) const;
    PageField atMost(int pixels) const;
    PageField off() const;
    PageField wrapped() const;
    PageField named(const QString& k) const;
};

namespace page {

using Shape = FieldControls::Shape;

PageField label(const QString& text);
PageField text(const QString& field, int width, Shape shape = Shape::Text, const QString& tip = {}, int decimals = 0);
PageField readOnly(const QString& field, int width, Shape shape = Shape::Text, const QString& tip = {});
PageField check(const QString& field, const QString& caption, const QString& tip = {});
PageField codeList(const QString& field, const QStringList& names, const QList<int>& codes);
PageField button(const QString& caption, const QString& tip, std::function<void()> action);
PageField widget(std::function<QWidget*(QWidget* parent)> make);
// A row of controls in one cell, with gaps and a stretch between them.
PageField strip(QList<PageField> items);
PageField gap(int pixels);
PageField stretch();

}  // namespace page

// A framed group: its rows, the grid column that takes the free width, the rows' spacing.
struct PageGroup {
    QList<QList<PageField>> rows;
    int stretchColumn = -1;
    int rowSpacing = 2;
};

// Groups stacked from the top, the free height below them; `stretch` shares the page's width.
struct PageColumn {
    QList<PageGroup> groups;
    int stretch = 1;
};

class PageLayout {
public:
    // Lays `page` out (margins 6), the controls bound through `fields` to `alias`.
    PageLayout(QWidget& page, FieldControls& fields, const QString& alias, const QList<PageColumn>& columns);

    // A control by its key (a bound control by its field); null when there is none.
    QWidget* find(const QString& key) const;
    template <class W>
    W* get(const QString& key) const
    {
        return qobject_cast<W*>(find(key));
    }

private:
    QWidget* make(const PageField& f, QWidget* parent);
    void place(const QList<QList<PageField>>& rows, QWidget* panel);

    FieldControls& fields_;
    QString alias_;
    std::map<QString, QWidget*> byKey_;
};

}  // namespace dufo::forms
