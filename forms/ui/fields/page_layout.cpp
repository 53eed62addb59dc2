// Pages laid out from field lists.
#include "forms/ui/fields/page_layout.h"

#include "vq_class/ui/controls/base_controls.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace dufo::forms {

namespace {

// The caption of a check box, wrapping in a label beside it; a click on it toggles the box.
class CheckCaption : public QLabel {
public:
    // The label takes the box's text in the initializer list, before the body empties it, so that
    // the caption appears once, beside a bare tick box. The tooltip is copied as it stands now: it
    // has to be set on the box before, as make() does.
    CheckCaption(QCheckBox* box, QWidget* parent) : QLabel(box->text(), parent), box_(box)
    {
        setWordWrap(true);
        box->setText(QString());
        setToolTip(box->toolTip());
    }

protected:
    // click() and not setChecked(): the box then emits clicked() just as when the user hits it, so
    // a page connected to that signal hears both ways. The label stays enabled when off() disables
    // the box, hence the test.
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && box_->isEnabled())
            box_->click();
    }

private:
    QCheckBox* box_;
};

// Moves the box and its caption into a new widget, which is what goes into the grid. The caption
// takes the free width, and the box stays at the top, beside the first line of a caption that
// wraps.
QWidget* wrapped(QCheckBox* box, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    box->setParent(w);
    l->addWidget(box, 0, Qt::AlignTop);
    l->addWidget(new CheckCaption(box, w), 1);
    return w;
}

PageField of(PageField::Kind kind)
{
    PageField f;
    f.kind = kind;
    return f;
}

// A copy of `f` with one of its members changed.
template <class T, class V>
PageField with(PageField f, T PageField::*member, V value)
{
    f.*member = std::move(value);
    return f;
}

}  // namespace

// These return a changed copy and leave the field they are called on as it was, so they can be
// chained: check(...).at(1).spans(2) has column 1 and span 2. A call whose result is dropped has
// no effect.
PageField PageField::at(int c) const { return with(*this, &PageField::column, c); }
PageField PageField::spans(int n) const { return with(*this, &PageField::span, n); }
PageField PageField::aligned(Qt::Alignment a) const { return with(*this, &PageField::align, a); }
PageField PageField::tipped(const QString& t) const { return with(*this, &PageField::tip, t); }
PageField PageField::atMost(int pixels) const { return with(*this, &PageField::maxWidth, pixels); }
PageField PageField::off() const { return with(*this, &PageField::enabled, false); }
PageField PageField::wrapped() const { return with(*this, &PageField::wraps, true); }
PageField PageField::named(const QString& k) const { return with(*this, &PageField::key, k); }

namespace page {

PageField label(const QString& text)
{
    PageField f = of(PageField::Kind::Label);
    f.text = text;
    return f;
}

PageField text(const QString& field, int width, Shape shape, const QString& tip, int decimals)
{
    PageField f = of(PageField::Kind::Text);
    f.field = field;
    f.width = width;
    f.shape = shape;
    f.tip = tip;
    f.decimals = decimals;
    return f;
}

PageField readOnly(const QString& field, int width, Shape shape, const QString& tip)
{
    // Only the kind differs from a text box; decimals stays 0, and make() passes none on for a
    // read-only box.
    PageField f = text(field, width, shape, tip);
    f.kind = PageField::Kind::ReadOnly;
    return f;
}

PageField check(const QString& field, const QString& caption, const QString& tip)
{
    PageField f = of(PageField::Kind::Check);
    f.field = field;
    f.text = caption;
    f.tip = tip;
    return f;
}

PageField codeList(const QString& field, const QStringList& names, const QList<int>& codes)
{
    // The two lists are matched by position: with the codes 1 and 5, the second name stands for 5.
    PageField f = of(PageField::Kind::CodeList);
    f.field = field;
    f.names = names;
    f.codes = codes;
    return f;
}

PageField button(const QString& caption, const QString& tip, std::function<void()> action)
{
    PageField f = of(PageField::Kind::Button);
    f.text = caption;
    f.tip = tip;
    f.action = std::move(action);
    return f;
}

PageField widget(std::function<QWidget*(QWidget* parent)> make)
{
    PageField f = of(PageField::Kind::Widget);
    f.make = std::move(make);
    return f;
}

PageField strip(QList<PageField> items)
{
    PageField f = of(PageField::Kind::Strip);
    f.items = std::move(items);
    return f;
}

// Gaps and stretches belong among a strip's items, where place() turns them into spacing; make()
// has no widget for them.
PageField gap(int pixels)
{
    PageField f = of(PageField::Kind::Gap);
    f.width = pixels;
    return f;
}

PageField stretch()
{
    return of(PageField::Kind::Stretch);
}

}  // namespace page

// The panels and controls are children of the page and go with it. This object owns none of them:
// it keeps plain pointers for find(), good only while the controls live.
PageLayout::PageLayout(QWidget& page, FieldControls& fields, const QString& alias, const QList<PageColumn>& columns)
    : fields_(fields), alias_(alias)
{
    auto* root = new QHBoxLayout(&page);
    root->setContentsMargins(6, 6, 6, 6);
    QList<QVBoxLayout*> stacks;
    for (const PageColumn& c : columns) {
        stacks << new QVBoxLayout;
        root->addLayout(stacks.back(), c.stretch);
    }
    for (int i = 0; i < columns.size(); ++i) {
        for (const PageGroup& group : columns.at(i).groups) {
            auto* panel = new QFrame(&page);
            panel->setFrameShape(QFrame::StyledPanel);
            // Built on the panel, the grid becomes panel->layout(), which place() casts back to a
            // QGridLayout; it has to exist before place() runs.
            auto* grid = new QGridLayout(panel);
            grid->setVerticalSpacing(group.rowSpacing);
            place(group.rows, panel);
            if (group.stretchColumn >= 0)
                grid->setColumnStretch(group.stretchColumn, 1);
            stacks.at(i)->addWidget(panel);
        }
        stacks.at(i)->addStretch();
    }
}

QWidget* PageLayout::find(const QString& key) const
{
    const auto it = byKey_.find(key);
    return it == byKey_.end() ? nullptr : it->second;
}

// A list's index is its grid row, so an empty list still uses up a row number.
void PageLayout::place(const QList<QList<PageField>>& rows, QWidget* panel)
{
    auto* grid = static_cast<QGridLayout*>(panel->layout());
    for (int row = 0; row < rows.size(); ++row) {
        int next = 0;
        for (const PageField& f : rows.at(row)) {
            // Without a column of its own, a field follows the cells of the one before. A label, a
            // check box with spans(2) and a text box land in columns 0, 1 (to 2) and 3; after
            // at(5) with span 1 the next one goes to 6.
            const int column = f.column >= 0 ? f.column : next;
            // A strip fills one cell, or its span, however many items it has. The items' own
            // column, span and align are not read, and the strip's key, tip and width limit are
            // not either, as it does not pass through make().
            if (f.kind == PageField::Kind::Strip) {
                auto* line = new QHBoxLayout;
                for (const PageField& item : f.items) {
                    if (item.kind == PageField::Kind::Gap)
                        line->addSpacing(item.width);
                    else if (item.kind == PageField::Kind::Stretch)
                        line->addStretch();
                    else
                        line->addWidget(make(item, panel));
                }
                grid->addLayout(line, row, column, 1, f.span, f.align);
            } else {
                grid->addWidget(make(f, panel), row, column, 1, f.span, f.align);
            }
            next = column + f.span;
        }
    }
}

QWidget* PageLayout::make(const PageField& f, QWidget* parent)
{
    QWidget* w = nullptr;
    switch (f.kind) {
    case PageField::Kind::Label:
        w = new QLabel(f.text, parent);
        break;
    case PageField::Kind::Text:
        w = fields_.text(parent, alias_, f.field, f.width, f.shape, f.decimals);
        break;
    case PageField::Kind::ReadOnly:
        w = fields_.readOnly(parent, alias_, f.field, f.width, f.shape);
        break;
    case PageField::Kind::Check:
        w = fields_.check(parent, alias_, f.field, f.text);
        break;
    case PageField::Kind::CodeList:
        w = fields_.codeChoice(parent, alias_, f.field, f.names, f.codes);
        break;
    case PageField::Kind::Button: {
        auto* b = new vq_commandbutton(f.text, parent);
        // The button is the connection's context, so the action can run as long as the button
        // lives; whatever it captures must live as long.
        QObject::connect(b, &QPushButton::clicked, b, f.action);
        w = b;
        break;
    }
    case PageField::Kind::Widget:
        // The page's function has to return a widget: the steps below and the grid use it
        // untested.
        w = f.make(parent);
        break;
    case PageField::Kind::Strip:
    case PageField::Kind::Gap:
    case PageField::Kind::Stretch:
        return nullptr;  // laid out by place()
    }
    if (!f.tip.isEmpty())
        w->setToolTip(f.tip);
    if (f.maxWidth > 0)
        w->setMaximumWidth(f.maxWidth);
    if (!f.enabled)
        w->setEnabled(false);
    // A key from named() wins over the field's name. Labels and buttons have no field, so they can
    // be found only when named. Of two controls with the same key, the later one is kept.
    if (const QString key = f.key.isEmpty() ? f.field : f.key; !key.isEmpty())
        byKey_[key] = w;
    // Comes after the tip and the key: CheckCaption copies the tooltip, and find() has to give the
    // check box, not the widget around it. On other controls `wraps` changes nothing.
    if (f.wraps)
        if (auto* box = qobject_cast<QCheckBox*>(w))
            return wrapped(box, parent);
    return w;
}

}  // namespace dufo::forms
