// The band runner.

#include "platform/report/runner.h"

#include "platform/expr/expression.h"
#include "platform/report/fonts.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/runtime.h"

#include <QDir>
#include <QHash>
#include <algorithm>

namespace dufo::report {

using expr::Expression;

// The stored position counts from 0 and the message from 1, so an error at position 2 is reported
// as 3. A failure without an expression shows its message alone.
QString ReportError::toString() const
{
    if (expression.isEmpty())
        return message;
    return QStringLiteral("Chyba ve výrazu \"%1\" na pozici %2: %3").arg(expression).arg(position + 1).arg(message);
}

namespace {

// DD.MM.YYYY of a date, as QDate::toString("dd.MM.yyyy") gives it.
QString dateText(const QDate& d)
{
    int y = 0, m = 0, day = 0;
    d.getDate(&y, &m, &day);
    // Two digits for the century and two for the rest hold only the years 1 to 9999. An invalid
    // date leaves the year at 0, so it goes to Qt as well and comes back as an empty text.
    if (y < 1 || y > 9999)
        return d.toString(QStringLiteral("dd.MM.yyyy"));
    // The text starts as ten dots. The digits overwrite places 0-1, 3-4 and 6-9, so the dots at 2
    // and 5 remain as separators.
    QString out(10, u'.');
    QChar* p = out.data();
    const auto two = [](QChar* at, int n) {
        at[0] = QChar(u'0' + n / 10);
        at[1] = QChar(u'0' + n % 10);
    };
    two(p, day);
    two(p + 3, m);
    // The year is written as two pairs: 2024 gives 20 and 24, and the year 987 gives 09 and 87.
    two(p + 6, y / 100);
    two(p + 8, y % 100);
    return out;
}

}  // namespace

QString formatValue(const Value& v, const QString& picture)
{
    // A picture takes every value, null included; the rules by type below apply only without one.
    if (!picture.isEmpty())
        return rt::transform(v, picture, true);
    switch (v.type()) {
    case Value::Type::Null: return {};
    case Value::Type::Text: return rt::rtrim(v.text());
    case Value::Type::Number:
    case Value::Type::Integer: return v.number().toString().replace(u'.', u',');
    case Value::Type::Date: return v.date().isValid() ? dateText(v.date()) : QString();
    case Value::Type::DateTime:
    case Value::Type::Logical: return v.toText();
    }
    return {};
}

namespace {

// An object of the layout with its compiled expressions. `value` is null for all but fields with a
// text that is not blank; a null `printWhen` means the object prints every time.
struct CObject {
    const Object* src = nullptr;
    std::unique_ptr<Expression> value;
    std::unique_ptr<Expression> printWhen;
};

// A band with its objects in layout order. `src` points into the layout, which therefore has to
// outlive the run.
struct CBand {
    const Band* src = nullptr;
    std::unique_ptr<Expression> printWhen;
    std::vector<CObject> objects;
    bool empty() const { return !src || src->empty(); }
};

// A variable's compiled form. `index` is its slot in the context, through which a new value
// reaches the expressions.
struct CVar {
    const Variable* src = nullptr;
    int index = -1;
    std::unique_ptr<Expression> value;
    std::unique_ptr<Expression> initial;
};

// The running figures behind one variable: `value` is what expressions see, while `sum` and
// `count` are what it is computed from. Min and Max use `count` only to recognize their first
// value.
struct VarState {
    Value value;
    Decimal sum;
    qint64 count = 0;
};

// A band evaluated for the current row but not yet on a page. With `print` false nothing is placed
// and no height is taken.
struct Prepared {
    bool print = false;
    int height = 0;
    std::vector<Item> items;  // relative to the band's top
};

// One report run. compile() comes first and once, since it appends to the variables and group
// keys; run() may then be called repeatedly because it resets its own state. The layout, the input
// and the error are held by reference or pointer and must outlive the object.
class Run {
public:
    Run(const Layout& layout, const RunInput& input, ReportError* error)
        : layout_(layout), input_(input), error_(error),
          ctx_(input.session, input.driving, input.scope, input.in, input.inName)
    {
    }

    bool compile();
    bool compileOne(const QString& text)
    {
        bool ok = true;
        compileText(text, ok);
        return ok;
    }
    // Known only after compile(), which meets the name while binding the expressions.
    bool usesPageTotal() const { return usesPageTotal_; }
    // The pages with `pageTotal` as the page total. layoutOnly: only the pages' layout is made
    // (every expression still evaluated, so that a run fails as the full one does): the texts of
    // objects that do not stretch and the pictures are left out, their heights being fixed.
    std::optional<PageList> run(int pageTotal, bool layoutOnly = false);

private:
    std::unique_ptr<Expression> compileText(const QString& text, bool& ok);
    bool compileBand(const Band& band, CBand& out);
    bool fail(const QString& message, const Expression* e = nullptr, int position = -1);
    std::optional<Value> eval(const Expression& e);
    bool isTrue(const Expression* e, bool& ok);

    void resetVar(size_t i, bool& ok);
    bool resetVars(Reset scope, int group = -1);
    bool updateVars();

    bool prepare(CBand& band, Prepared& out);
    void place(const Prepared& p);
    bool newPage();
    bool nextPart(int parts);  // to the next of `parts` equal parts of the page body
    bool endPage();
    // Prints a band in the flow, moving to a new page when it does not fit.
    bool flow(CBand& band);
    bool detailRow();
    bool footers(int from);
    void holdRelated();

    const Layout& layout_;
    const RunInput& input_;
    ReportError* error_;
    ReportContext ctx_;
    bool usesPageTotal_ = false;

    CBand title_, pageHeader_, detail_, pageFooter_, summary_;
    std::vector<CBand> groupHeaders_, groupFooters_;
    std::vector<std::unique_ptr<Expression>> groupKeys_;
    std::vector<CVar> vars_;
    // Parallel to vars_: the same index means the same variable. detailRow() copies the whole
    // vector to take a row back.
    std::vector<VarState> state_;

    PageList out_;
    int pageNo_ = 0;
    int pageTotal_ = 0;
    bool layoutOnly_ = false;
    // The top of the next band, in layout units from the top edge of the page.
    int y_ = 0;
    int bodyTop_ = 0;  // below the page header
    // Whether flow() or detailRow() has placed a band on this page. Title, page header and
    // repeated group headers do not set it.
    bool body_ = false;
    // A page is open and its footer is still to be printed.
    bool inPage_ = false;
    int open_ = 0;  // the groups, outermost first, whose rows are being printed
    // Pictures by full path, kept for both passes, so each file is loaded once per report. A file
    // that fails to load stays here as a null image and is not tried again.
    QHash<QString, QImage> images_;
    // Read batches over the driving table and the tables that its relations move: their steps
    // and seeks take no lock and re-read no header during the run; each new page lets other
    // writers in.
    std::vector<std::unique_ptr<TableBatch>> batches_;
};

void Run::holdRelated()
{
    batches_.clear();
    if (!input_.session || !input_.driving)
        return;
    std::vector<WorkArea*> reached{input_.driving};
    const std::vector<WorkArea*> all = input_.session->areas();
    // The list grows while it is walked, hence the index instead of iterators. If A moves B and B
    // moves C, all three are reached; the search for areas already listed ends the walk when
    // relations form a circle.
    for (size_t i = 0; i < reached.size(); ++i)
        for (WorkArea* a : all)
            if (a && std::find(reached.begin(), reached.end(), a) == reached.end() && reached[i]->hasRelation(*a))
                reached.push_back(a);
    for (size_t i = 0; i < reached.size(); ++i) {
        // The driving area too, unless a buffered row of it is to be written as it moves.
        if (reached[i]->isCursor() || (i == 0 && reached[i]->hasChanges()))
            continue;
        auto b = std::make_unique<TableBatch>(reached[i]->table(), TableBatch::Kind::Read);
        // A batch that could not be taken is dropped and the run goes on without it.
        if (b->ok())
            batches_.push_back(std::move(b));
    }
}

// Returns false so that a caller can report and leave in one statement. It overwrites an error
// already set, so a caller that may follow another failure has to look at the error first.
bool Run::fail(const QString& message, const Expression* e, int position)
{
    if (error_) {
        error_->message = message;
        error_->expression = e ? e->text() : QString();
        error_->position = position;
    }
    return false;
}

// Null has two meanings: with `ok` still true the text was blank, with `ok` false it did not
// compile or bind. Once `ok` is false later calls do nothing, which keeps the first error in
// place.
std::unique_ptr<Expression> Run::compileText(const QString& text, bool& ok)
{
    if (!ok || text.trimmed().isEmpty())
        return nullptr;
    expr::Error err;
    const expr::FunctionRegistry* fns = input_.functions ? input_.functions : &reportFunctions();
    auto e = Expression::compile(text, &err, fns);
    if (e && e->bind(ctx_, &err)) {
        for (const auto& n : e->names())
            if (n.name == u"_PAGETOTAL")
                usesPageTotal_ = true;
        return e;
    }
    ok = false;
    if (error_) {
        error_->message = err.message;
        error_->expression = text;
        error_->position = err.position;
    }
    return nullptr;
}

bool Run::compileBand(const Band& band, CBand& out)
{
    bool ok = true;
    out.src = &band;
    out.printWhen = compileText(band.printWhen, ok);
    for (const Object& o : band.objects) {
        CObject c;
        c.src = &o;
        if (o.kind == ObjectKind::Field)
            c.value = compileText(o.text, ok);
        c.printWhen = compileText(o.printWhen, ok);
        out.objects.push_back(std::move(c));
    }
    return ok;
}

// All variable names are registered before any expression is compiled, so that a variable may
// refer to one declared after it. The bands and group keys follow, as they may use all of them.
bool Run::compile()
{
    for (const Variable& v : layout_.variables)
        ctx_.addVariable(v.name);
    bool ok = true;
    for (const Variable& v : layout_.variables) {
        CVar c;
        c.src = &v;
        c.index = ctx_.addVariable(v.name);
        c.value = compileText(v.expression, ok);
        c.initial = compileText(v.initial, ok);
        vars_.push_back(std::move(c));
    }
    state_.resize(vars_.size());
    ok = ok && compileBand(layout_.title, title_) && compileBand(layout_.pageHeader, pageHeader_)
         && compileBand(layout_.detail, detail_) && compileBand(layout_.pageFooter, pageFooter_)
         && compileBand(layout_.summary, summary_);
    groupHeaders_.resize(layout_.groups.size());
    groupFooters_.resize(layout_.groups.size());
    for (size_t i = 0; ok && i < layout_.groups.size(); ++i) {
        const Group& g = layout_.groups[i];
        groupKeys_.push_back(compileText(g.expression, ok));
        ok = ok && compileBand(g.header, groupHeaders_[i]) && compileBand(g.footer, groupFooters_[i]);
    }
    return ok;
}

std::optional<Value> Run::eval(const Expression& e)
{
    expr::Error err;
    auto v = e.evaluate(ctx_, &err);
    if (!v)
        fail(err.message, &e, err.position);
    return v;
}

// No expression counts as true; a result that is not logical counts as false without an error.
// Only a failed evaluation clears `ok`, so callers must test it to tell "do not print" from
// "stop".
bool Run::isTrue(const Expression* e, bool& ok)
{
    if (!e)
        return true;
    auto v = eval(*e);
    if (!v) {
        ok = false;
        return false;
    }
    return v->type() == Value::Type::Logical && v->logical();
}

void Run::resetVar(size_t i, bool& ok)
{
    const CVar& c = vars_[i];
    VarState& s = state_[i];
    s = VarState{};
    if (c.initial) {
        auto v = eval(*c.initial);
        if (!v) {
            ok = false;
            return;
        }
        // A numeric initial value also starts the sum: a Sum that begins at 100 shows 112 after
        // rows of 5 and 7.
        s.value = *v;
        if (v->isNumeric())
            s.sum = v->number();
    } else {
        // Without an initial expression sums, averages and counts show 0 before their first row;
        // the other calculations start as null.
        switch (c.src->calculation) {
        case Calculation::Sum:
        case Calculation::Average: s.value = Value(Decimal(0)); break;
        case Calculation::Count: s.value = Value(qint64(0)); break;
        default: break;
        }
    }
    ctx_.setVariable(c.index, s.value);
}

bool Run::resetVars(Reset scope, int group)
{
    bool ok = true;
    for (size_t i = 0; ok && i < vars_.size(); ++i) {
        const Variable& v = *vars_[i].src;
        if (v.reset == scope && (scope != Reset::Group || v.group == group))
            resetVar(i, ok);
    }
    return ok;
}

// The variables are taken in layout order and each is published before the next is evaluated. A
// variable thus sees this row's value of those before it, and the previous value of those after
// it.
bool Run::updateVars()
{
    for (size_t i = 0; i < vars_.size(); ++i) {
        const CVar& c = vars_[i];
        VarState& s = state_[i];
        // A variable without an expression takes 1 for each row, so a Count of it counts rows and
        // a Sum gives the same number.
        Value v = Value(qint64(1));
        if (c.value) {
            auto r = eval(*c.value);
            if (!r)
                return false;
            v = *r;
        }
        switch (c.src->calculation) {
        case Calculation::Sum:
            if (v.isNumeric())
                s.sum += v.number();
            s.value = Value(s.sum);
            break;
        case Calculation::Count:
            if (!v.isNull())
                ++s.count;
            s.value = Value(s.count);
            break;
        case Calculation::Average:
            // Values that are not numeric are left out of the count as well as the sum: rows of 1,
            // null and 2 give 3 / 2, not 3 / 3.
            if (v.isNumeric()) {
                s.sum += v.number();
                ++s.count;
            }
            if (s.count > 0)
                s.value = Value(s.sum.divide(Decimal(s.count), std::max(8, s.sum.scale())).normalized());
            break;
        case Calculation::Min:
        case Calculation::Max:
            if (!v.isNull()) {
                // The first value that is not null is taken without a comparison, as there is
                // nothing yet to compare it with.
                const bool first = s.count++ == 0;
                const int c2 = first ? 0 : Value::compare(v, s.value, true);
                if (first || (c.src->calculation == Calculation::Min ? c2 < 0 : c2 > 0))
                    s.value = v;
            }
            break;
        case Calculation::Calculated: s.value = v; break;
        }
        ctx_.setVariable(c.index, s.value);
    }
    return true;
}

// Evaluates a band and lays out its items from 0, without touching the page or y_. The caller can
// therefore measure it, discard it and prepare it again on another page. False means only a failed
// expression; a band that is not to print returns true with `print` false.
bool Run::prepare(CBand& band, Prepared& out)
{
    out = Prepared{};
    if (band.empty())
        return true;
    bool ok = true;
    if (!isTrue(band.printWhen.get(), ok))
        return ok;
    out.print = true;
    struct Stretch {
        int bottom;
        int extra;
    };
    std::vector<Stretch> stretches;
    struct Placed {
        const Object* o;
        // The half-open range of items the object produced, since a stretched field gives one item
        // per line.
        size_t first, last;
    };
    std::vector<Placed> placed;
    for (CObject& c : band.objects) {
        const Object& o = *c.src;
        if (!isTrue(c.printWhen.get(), ok)) {
            if (!ok)
                return false;
            continue;
        }
        if (layoutOnly_ && !(o.kind == ObjectKind::Field && o.stretch)) {
            // Its height is its own: only its value is evaluated, for the errors it may give
            // (a name alone gives none).
            if (o.kind == ObjectKind::Field && c.value && !c.value->isName() && !eval(*c.value))
                return false;
            continue;
        }
        const size_t first = out.items.size();
        Item it;
        it.rect = QRect(o.x, o.y, o.width, o.height);
        it.font = o.font;
        it.align = o.align;
        it.pen = o.pen;
        switch (o.kind) {
        case ObjectKind::Text:
            it.kind = Item::Kind::Text;
            it.text = o.text;
            out.items.push_back(it);
            break;
        case ObjectKind::Field: {
            if (!c.value)
                break;
            auto v = eval(*c.value);
            if (!v)
                return false;
            it.kind = Item::Kind::Text;
            const QString text = formatValue(*v, o.picture);
            if (!o.stretch) {
                it.text = text;
                out.items.push_back(it);
                break;
            }
            const QStringList lines = wrapText(o.font, text, std::max(1, o.width));
            const int lh = lineHeight(o.font);
            for (int i = 0; i < lines.size(); ++i) {
                it.text = lines[i];
                // The first line keeps the field's designed height if that is greater than a line;
                // the following ones are a line high each.
                it.rect = QRect(o.x, o.y + i * lh, o.width, std::max(lh, i == 0 ? o.height : lh));
                out.items.push_back(it);
            }
            // Three lines of 12 in a field 20 high need 36, so the field stretches by 16. A text
            // that fits adds nothing, and the field never shrinks.
            const int extra = int(lines.size()) * lh - o.height;
            if (extra > 0)
                stretches.push_back({o.y + o.height, extra});
            break;
        }
        case ObjectKind::Line: it.kind = Item::Kind::Line; out.items.push_back(it); break;
        case ObjectKind::Box: it.kind = Item::Kind::Box; out.items.push_back(it); break;
        case ObjectKind::Image: {
            it.kind = Item::Kind::Image;
            const QString path = QDir(input_.imageFolder).filePath(o.text);
            auto img = images_.find(path);
            if (img == images_.end())
                img = images_.insert(path, QImage(path));
            it.image = *img;
            out.items.push_back(it);
            break;
        }
        }
        placed.push_back({&o, first, out.items.size()});
    }
    // Stretched fields side by side share the room: the band grows by the largest extra, not by
    // their sum.
    int grow = 0;
    for (const Stretch& s : stretches)
        grow = std::max(grow, s.extra);
    if (grow > 0) {
        // Objects below a stretched object move down with it.
        for (const Placed& p : placed) {
            int shift = 0;
            for (const Stretch& s : stretches)
                if (p.o->y >= s.bottom)
                    shift = std::max(shift, s.extra);
            for (size_t i = p.first; i < p.last; ++i)
                out.items[i].rect.translate(0, shift);
        }
    }
    // The designed height is kept even if some objects did not print.
    out.height = band.src->height + grow;
    return true;
}

// Moves the items from the band's coordinates to the page's and advances y_. It does not check for
// room; flow() and detailRow() do that beforehand.
void Run::place(const Prepared& p)
{
    if (!p.print)
        return;
    Page& page = out_.pages.back();
    for (Item it : p.items) {
        it.rect.translate(0, y_);
        page.items.push_back(std::move(it));
    }
    y_ += p.height;
}

bool Run::newPage()
{
    // The old page's footer has to come before anything else here: place() writes to the last page
    // of the list, and the footer still needs the old page number and page totals.
    if (inPage_ && !endPage())
        return false;
    out_.pages.emplace_back();
    inPage_ = true;
    // The first page is skipped, as the batches were taken just before it.
    if (pageNo_ > 0)
        for (auto& b : batches_)
            b->revalidate();
    ++pageNo_;
    // The number is set before the page's variables are reset and the header is prepared, because
    // their expressions may use it.
    ctx_.setPage(pageNo_, pageTotal_);
    y_ = layout_.margins.top;
    body_ = false;
    if (!resetVars(Reset::Page))
        return false;
    Prepared p;
    if (pageNo_ == 1) {
        if (!prepare(title_, p))
            return false;
        place(p);
    }
    if (!prepare(pageHeader_, p))
        return false;
    place(p);
    bodyTop_ = y_;
    // A continuation page of open groups repeats their headers that ask for it; the page still
    // counts as empty, so a band too tall for it is placed anyway.
    for (int i = 0; i < open_; ++i) {
        if (!layout_.groups[size_t(i)].repeatHeader)
            continue;
        if (!prepare(groupHeaders_[size_t(i)], p))
            return false;
        place(p);
    }
    return true;
}

bool Run::nextPart(int parts)
{
    // The footer's designed height is reserved on every page, whether or not the footer prints
    // there.
    const int limit = layout_.pageHeight() - layout_.margins.bottom - layout_.pageFooter.height;
    const int part = (limit - bodyTop_) / parts;
    if (part > 0) {
        // Rounds up to the next start of a part. With a body from 100 to 700 in 3 parts of 200, y_
        // at 350 gives part 2, at 500; y_ at 300 is already a start and stays; y_ at 550 gives 3,
        // which is past the last part, so a new page is begun.
        const int next = (y_ - bodyTop_ + part - 1) / part;
        if (next < parts) {
            y_ = bodyTop_ + next * part;
            return true;
        }
    }
    return newPage();
}

bool Run::endPage()
{
    Prepared p;
    if (!prepare(pageFooter_, p))
        return false;
    y_ = layout_.pageHeight() - layout_.margins.bottom - layout_.pageFooter.height;
    place(p);
    inPage_ = false;
    return true;
}

bool Run::flow(CBand& band)
{
    Prepared p;
    if (!prepare(band, p))
        return false;
    if (!p.print)
        return true;
    const int limit = layout_.pageHeight() - layout_.margins.bottom - layout_.pageFooter.height;
    // Only a page that already holds a band is left. On a fresh one the band is placed whatever
    // its height, as another page would give it no more room.
    if (body_ && y_ + p.height > limit) {
        // Prepared again, since the new page changes the page number and the page's variables, and
        // with them perhaps the texts and the height.
        if (!newPage() || !prepare(band, p))
            return false;
    }
    place(p);
    body_ = true;
    return true;
}

bool Run::detailRow()
{
    // Kept because the variables must include the row before the band can be measured, while only
    // the measured height tells which page the row belongs to.
    const std::vector<VarState> before = state_;
    if (!updateVars())
        return false;
    Prepared p;
    if (!prepare(detail_, p))
        return false;
    if (!p.print)
        return true;
    const int limit = layout_.pageHeight() - layout_.margins.bottom - layout_.pageFooter.height;
    if (body_ && y_ + p.height > limit) {
        // The row goes to the next page: it counts there, not in this page's totals.
        state_ = before;
        // The context holds its own values for the expressions, so they are put back too. If this
        // page's sum is 90 and the row brings 10, the old footer prints 90, newPage() resets the
        // sum, and the repeated update starts the new page with 10.
        for (size_t i = 0; i < vars_.size(); ++i)
            ctx_.setVariable(vars_[i].index, state_[i].value);
        if (!newPage() || !updateVars() || !prepare(detail_, p))
            return false;
    }
    place(p);
    body_ = true;
    return true;
}

bool Run::footers(int from)
{
    for (int i = int(groupFooters_.size()) - 1; i >= from; --i) {
        // The innermost group closes first. While footer i prints, groups 0 to i are open, so a
        // page break here repeats their headers but not those of the groups already closed.
        open_ = i + 1;
        if (!flow(groupFooters_[size_t(i)]))
            return false;
    }
    open_ = from;
    return true;
}

std::optional<PageList> Run::run(int pageTotal, bool layoutOnly)
{
    out_ = PageList{};
    out_.width = layout_.pageWidth();
    out_.height = layout_.pageHeight();
    pageTotal_ = pageTotal;
    layoutOnly_ = layoutOnly;
    pageNo_ = 0;
    inPage_ = false;
    open_ = 0;
    for (size_t i = 0; i < vars_.size(); ++i)
        state_[i] = VarState{};
    if (!resetVars(Reset::Report))
        return std::nullopt;
    for (size_t g = 0; g < layout_.groups.size(); ++g)
        if (!resetVars(Reset::Group, int(g)))
            return std::nullopt;
    WorkArea* area = input_.driving;
    holdRelated();
    // Ends the read batches on every way out of the run, the early returns included.
    struct Release {
        std::vector<std::unique_ptr<TableBatch>>& batches;
        ~Release() { batches.clear(); }
    } release{batches_};
    if (area && !area->goTop()) {
        fail(area->lastError());
        return std::nullopt;
    }
    if (!newPage())
        return std::nullopt;
    const size_t groups = groupKeys_.size();
    std::vector<Value> previous;
    qint64 previousRecno = 0;
    bool first = true;
    // Without a driving area the loop runs exactly once; with one it runs until the end, so an
    // empty table prints no detail row.
    auto atEnd = [&] { return area ? area->eof() : !first; };
    while (!atEnd()) {
        std::vector<Value> keys;
        for (auto& k : groupKeys_) {
            if (!k) {
                keys.emplace_back();
                continue;
            }
            auto v = eval(*k);
            if (!v)
                return std::nullopt;
            keys.push_back(*v);
        }
        // The outermost group whose value changed; `groups` means none did. The groups inside it
        // restart as well, even with equal values: keys (A, 1, x) followed by (A, 2, x) give level
        // 1, which closes groups 2 and 1 and opens 1 and 2. The first row opens all.
        size_t level = groups;
        if (first)
            level = 0;
        else
            for (size_t i = 0; i < groups; ++i)
                if (Value::compare(keys[i], previous[i], true) != 0) {
                    level = i;
                    break;
                }
        if (level < groups) {
            if (!first) {
                // The footers see the group's last row.
                const qint64 here = area->recno();
                // Steps back to the previous row for the footers, then returns to the row just
                // read. The area cannot be null here, as a run without one has no second row.
                if (!area->go(previousRecno) || !footers(int(level)) || !area->go(here)) {
                    // An expression that failed in a footer has already set the error; only a
                    // failed move of the pointer still needs its message.
                    if (!error_ || !error_->isSet())
                        fail(area->lastError());
                    return std::nullopt;
                }
            }
            // At most one break per row, however many of the opening groups ask for one. Moving to
            // a part of the same page leaves body_ set, so body_ alone would not prevent a second
            // break.
            bool paged = false;
            for (size_t i = level; i < groups; ++i) {
                // While header i prints only the groups outside it are open. Counting group i too
                // would print its header twice if this one moved to a new page.
                open_ = int(i);
                if (!resetVars(Reset::Group, int(i)))
                    return std::nullopt;
                if (layout_.groups[i].newPage && body_ && !paged) {
                    const int parts = layout_.groups[i].perPage;
                    if (!(parts > 1 ? nextPart(parts) : newPage()))
                        return std::nullopt;
                    paged = true;
                }
                if (!flow(groupHeaders_[i]))
                    return std::nullopt;
            }
        }
        open_ = int(groups);
        if (!detailRow())
            return std::nullopt;
        previous = std::move(keys);
        first = false;
        if (area) {
            // Remembered before the skip, for the footers that may need this row again.
            previousRecno = area->recno();
            if (!area->skip(1)) {
                fail(area->lastError());
                return std::nullopt;
            }
        }
    }
    // A table without rows has no groups to close, but its title, page header, summary and page
    // footer still print.
    if (!first) {
        if (area && !area->go(previousRecno)) {
            fail(area->lastError());
            return std::nullopt;
        }
        if (!footers(0))
            return std::nullopt;
        // Leaves the last row again, so the summary is evaluated with the pointer past it, as it
        // was when the loop ended.
        if (area)
            area->skip(1);
    }
    if (!flow(summary_) || !endPage())
        return std::nullopt;
    return std::move(out_);
}

}  // namespace

bool checkLayout(const Layout& layout, const RunInput& input, ReportError* error)
{
    Run run(layout, input, error);
    return run.compile();
}

bool checkExpression(const QString& text, const Layout& layout, const RunInput& input, ReportError* error)
{
    if (error)
        *error = ReportError{};
    // A layout with the variables alone: a fault in some band does not hide the result for the
    // expression being checked.
    Layout variablesOnly;
    variablesOnly.variables = layout.variables;
    Run run(variablesOnly, input, error);
    return run.compile() && run.compileOne(text);
}

std::optional<PageList> runReport(const Layout& layout, const RunInput& input, ReportError* error)
{
    if (error)
        *error = ReportError{};
    Run run(layout, input, error);
    if (!run.compile())
        return std::nullopt;
    // Without the page total one run is enough. Otherwise the driving area is walked twice: if the
    // first pass lays out 12 pages, the second prints 12 as the total.
    if (!run.usesPageTotal())
        return run.run(0);
    // The page total is known after a run: the pages are laid out first with one page as the
    // total (as a document of one page has it), then made with the count that gave.
    const auto laidOut = run.run(1, true);
    if (!laidOut)
        return laidOut;
    return run.run(laidOut->pageCount());
}

}  // namespace dufo::report
