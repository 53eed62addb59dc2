#include "vq_class/ui/grid/grid_model.h"

#include "platform/expr/expression.h"
#include "platform/table/engine/session.h"

#include <QMetaObject>
#include <algorithm>

namespace dufo {

namespace {

constexpr int kReadBefore = 8;
constexpr int kReadAfter = 48;
constexpr int kMaxSnaps = 1500;

bool isNumericField(char t)
{
    return t == 'N' || t == 'F' || t == 'Y' || t == 'B' || t == 'I';
}

QString display(const Value& v, const FieldDef* def)
{
    switch (v.type()) {
    case Value::Type::Null:
        return QStringLiteral(".NULL.");
    case Value::Type::Text: {
        QString s = v.text();
        while (!s.isEmpty() && s.back() == QLatin1Char(' '))
            s.chop(1);
        return s;
    }
    case Value::Type::Number:
        return def && isNumericField(def->type) && def->type != 'I'
                   ? v.number().format(def->type == 'Y' ? 4 : def->decimals, false)
                   : v.number().format(-1, false);
    case Value::Type::Integer:
        return QString::number(v.integer());
    case Value::Type::Date:
        return v.date().isValid() ? v.date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
    case Value::Type::DateTime:
        return v.dateTime().isValid() ? v.dateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))
                                      : QString();
    case Value::Type::Logical:
        return v.logical() ? QStringLiteral(".T.") : QStringLiteral(".F.");
    }
    return {};
}

}  // namespace

struct GridModel::Col {
    GridColumn def;
    int field = -1;
    const FieldDef* fieldDef = nullptr;
    std::unique_ptr<expr::Expression> expression;
    bool logical() const { return fieldDef && fieldDef->type == 'L'; }
    bool numeric() const { return fieldDef && isNumericField(fieldDef->type); }
};

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

GridModel::~GridModel() = default;

void GridModel::setArea(WorkArea* area)
{
    beginResetModel();
    area_ = area;
    rows_ = area ? std::make_unique<GridRows>(*area) : nullptr;
    context_ = area ? std::make_unique<SessionContext>(area->session(), area) : nullptr;
    for (std::size_t i = 0; i < cols_.size(); ++i)
        setColumn(int(i), cols_[i]->def);
    snaps_.clear();
    count_ = rows_ ? rows_->count() : 0;
    endResetModel();
}

void GridModel::setColumnCount(int n)
{
    n = std::max(0, n);
    const int old = int(cols_.size());
    if (n == old)
        return;
    if (n > old) {
        beginInsertColumns({}, old, n - 1);
        while (int(cols_.size()) < n)
            cols_.push_back(std::make_unique<Col>());
        endInsertColumns();
    } else {
        beginRemoveColumns({}, n, old - 1);
        cols_.resize(std::size_t(n));
        endRemoveColumns();
    }
    snaps_.clear();
}

void GridModel::setColumn(int n, const GridColumn& column)
{
    if (n < 0 || n >= int(cols_.size()))
        return;
    Col& c = *cols_[std::size_t(n)];
    c.def = column;
    c.field = -1;
    c.fieldDef = nullptr;
    c.expression.reset();
    if (area_ && !column.source.trimmed().isEmpty()) {
        const QString src = column.source.trimmed();
        const int dot = src.indexOf(QLatin1Char('.'));
        const QString alias = dot < 0 ? QString() : src.left(dot).trimmed();
        const QString name = dot < 0 ? src : src.mid(dot + 1).trimmed();
        const bool own = alias.isEmpty() || alias.compare(area_->alias(), Qt::CaseInsensitive) == 0
                         || alias.compare(area_->table().alias(), Qt::CaseInsensitive) == 0;
        const int f = own ? area_->fieldIndex(name) : -1;
        if (f >= 0) {
            c.field = f;
            c.fieldDef = &area_->fields()[f];
        } else {
            c.expression = area_->session().compile(src, *context_);
        }
    }
    snaps_.clear();
    emit headerDataChanged(Qt::Horizontal, n, n);
    if (rowCount() > 0)
        emit dataChanged(index(0, n), index(rowCount() - 1, n));
}

const GridColumn& GridModel::column(int n) const
{
    return cols_.at(std::size_t(n))->def;
}

int GridModel::fieldOf(int column) const
{
    return column >= 0 && column < int(cols_.size()) ? cols_[std::size_t(column)]->field : -1;
}

void GridModel::setRowColours(RowColours colours)
{
    colours_ = std::move(colours);
    invalidateValues();
}

void GridModel::setSortedColumn(int column)
{
    sorted_ = column;
    if (!cols_.empty())
        emit headerDataChanged(Qt::Horizontal, 0, int(cols_.size()) - 1);
}

void GridModel::reload()
{
    beginResetModel();
    if (rows_)
        rows_->reset();
    snaps_.clear();
    count_ = rows_ ? rows_->count() : 0;
    endResetModel();
}

void GridModel::invalidateValues()
{
    snaps_.clear();
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void GridModel::invalidateCurrent()
{
    if (!rows_ || area_->eof())
        return;
    if (auto row = rows_->cachedRowOf(area_->recno())) {
        snaps_.remove(*row);
        emit dataChanged(index(*row, 0), index(*row, std::max(0, columnCount() - 1)));
    }
}

std::optional<qint64> GridModel::recnoAt(int row)
{
    if (auto it = snaps_.constFind(row); it != snaps_.constEnd())
        return it->recno;
    if (!rows_ || !rows_->canPeek())
        return std::nullopt;
    GridRows::Peek peek(*area_);
    auto r = rows_->recnoAt(row);
    if (rows_->count() != count_ && !syncQueued_) {
        syncQueued_ = true;
        QMetaObject::invokeMethod(this, [this] { syncCount(); }, Qt::QueuedConnection);
    }
    return r;
}

std::optional<int> GridModel::rowOf(qint64 recno)
{
    if (!rows_)
        return std::nullopt;
    if (auto r = rows_->cachedRowOf(recno))
        return r;
    if (!rows_->canPeek())
        return std::nullopt;
    GridRows::Peek peek(*area_);
    auto r = rows_->rowOf(recno);
    syncCount();
    return r;
}

void GridModel::syncCount()
{
    syncQueued_ = false;
    if (!rows_)
        return;
    const int n = rows_->count();
    if (n < count_) {
        beginRemoveRows({}, n, count_ - 1);
        count_ = n;
        for (auto it = snaps_.begin(); it != snaps_.end();)
            it = it.key() >= n ? snaps_.erase(it) : std::next(it);
        endRemoveRows();
    } else if (n > count_) {
        beginInsertRows({}, count_, n - 1);
        count_ = n;
        endInsertRows();
    }
}

GridModel::Snap GridModel::read(qint64 recno) const
{
    Snap s;
    s.recno = recno;
    s.text.resize(cols_.size());
    s.check.assign(cols_.size(), -1);
    for (std::size_t i = 0; i < cols_.size(); ++i) {
        const Col& c = *cols_[i];
        std::optional<Value> v;
        if (c.field >= 0) {
            v = area_->value(c.field);
        } else if (c.expression) {
            expr::Error e;
            v = c.expression->evaluate(*context_, &e);
        }
        if (!v)
            continue;
        if (c.logical())
            s.check[i] = v->logical() ? 1 : 0;
        else
            s.text[i] = display(*v, c.fieldDef);
    }
    if (colours_)
        s.colours = colours_(*area_);
    return s;
}

const GridModel::Snap* GridModel::snap(int row) const
{
    if (auto it = snaps_.constFind(row); it != snaps_.constEnd())
        return &*it;
    if (!rows_ || row < 0 || row >= count_)
        return nullptr;
    if (!rows_->canPeek()) {
        // a row buffer holds changes: only the current row can be read without moving
        auto r = rows_->cachedRowOf(area_->recno());
        if (!r || *r != row || area_->eof())
            return nullptr;
        return &*snaps_.insert(row, read(area_->recno()));
    }
    if (snaps_.size() > kMaxSnaps)
        snaps_.clear();
    {
        GridRows::Peek peek(*area_);
        for (int r = std::max(0, row - kReadBefore); r < std::min(count_, row + kReadAfter); ++r) {
            if (snaps_.contains(r))
                continue;
            auto rec = rows_->recnoAt(r);
            if (!rec)
                break;
            if (!area_->go(*rec))
                continue;
            snaps_.insert(r, read(*rec));
        }
    }
    if (rows_->count() != count_ && !syncQueued_) {
        syncQueued_ = true;
        auto* self = const_cast<GridModel*>(this);
        QMetaObject::invokeMethod(self, [self] { self->syncCount(); }, Qt::QueuedConnection);
    }
    auto it = snaps_.constFind(row);
    return it == snaps_.constEnd() ? nullptr : &*it;
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count_;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(cols_.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= int(cols_.size()))
        return {};
    const Col& c = *cols_[std::size_t(index.column())];
    if (role == Qt::TextAlignmentRole) {
        int a = c.def.alignment;
        if (a < 0 || a > 2)
            a = c.logical() ? 2 : (c.numeric() ? 1 : 0);
        const Qt::Alignment h = a == 1 ? Qt::AlignRight : (a == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
        return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::CheckStateRole
        && role != Qt::BackgroundRole && role != Qt::ForegroundRole)
        return {};
    const Snap* s = snap(index.row());
    if (!s)
        return {};
    const std::size_t i = std::size_t(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return s->check[i] >= 0 ? QVariant() : s->text[i];
    case Qt::CheckStateRole:
        return s->check[i] >= 0 ? QVariant(s->check[i] ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::BackgroundRole:
        return s->colours.background.isValid() ? QVariant(s->colours.background) : QVariant();
    case Qt::ForegroundRole:
        return s->colours.foreground.isValid() ? QVariant(s->colours.foreground) : QVariant();
    }
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(cols_.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return cols_[std::size_t(section)]->def.caption;
    if (role == Qt::BackgroundRole && sorted_)
        return section == *sorted_ ? kSortedHeader : kHeader;
    if (role == Qt::ForegroundRole && headerColours_.value(section).isValid())
        return headerColours_.value(section);
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.column() >= int(cols_.size()))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const Col& c = *cols_[std::size_t(index.column())];
    if (c.field < 0 || !c.def.enabled || c.def.readOnly || !area_ || area_->table().isReadOnly())
        return f;
    return f | (c.logical() ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool GridModel::leaveRow()
{
    if (!rows_ || rows_->canPeek())
        return true;
    return area_->write(true, false).ok();
}

bool GridModel::toRow(int row)
{
    auto cached = snaps_.constFind(row);
    if (cached != snaps_.constEnd() && cached->recno == area_->recno() && !area_->eof())
        return true;
    if (!leaveRow())
        return false;
    auto rec = recnoAt(row);
    if (!rec)
        return false;
    return (area_->recno() == *rec && !area_->eof()) || area_->go(*rec);
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const Col& c = *cols_[std::size_t(index.column())];
    Value v;
    if (c.logical()) {
        if (role != Qt::CheckStateRole)
            return false;
        v = Value(value.toInt() == Qt::Checked);
    } else {
        if (role != Qt::EditRole)
            return false;
        const QString text = value.toString().trimmed();
        switch (c.fieldDef->type) {
        case 'D': {
            const QDate d = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
            if (!text.isEmpty() && !d.isValid())
                return false;
            v = Value(d);
            break;
        }
        case 'T': {
            const QDateTime t = QDateTime::fromString(text, QStringLiteral("dd.MM.yyyy hh:mm:ss"));
            if (!text.isEmpty() && !t.isValid())
                return false;
            v = Value(t);
            break;
        }
        case 'C':
        case 'M':
            v = Value(value.toString());
            break;
        default: {
            auto d = text.isEmpty() ? std::optional<Decimal>(Decimal()) : Decimal::parse(text);
            if (!d)
                return false;
            v = Value(*d);
        }
        }
    }
    if (!toRow(index.row()))
        return false;
    if (!(writer_ ? writer_(index.column(), v) : area_->replace(c.field, v)))
        return false;
    if (writer_ || area_->buffering() == Buffering::None) {
        // written at once: the row may have moved in the order
        emit layoutAboutToBeChanged();
        rows_->reset();
        snaps_.clear();
        emit layoutChanged();
        syncCount();
    } else {
        snaps_.remove(index.row());
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    }
    return true;
}

}  // namespace dufo
