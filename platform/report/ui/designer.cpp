// The layout designer.
#include "platform/report/ui/designer.h"

#include "platform/ui/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace dufo::report {

namespace {
// Shows a report layout as a scaled page and keeps three things in step: the layout, the selection
// and the property panel. bandSlots() flattens the layout into a top-to-bottom list, and the band
// index used throughout is a position in that list. Mouse, keyboard and panel edits all end in
// methods of LayoutDesigner that act on the pair band_ and object_. Those methods change layout_
// and then call changed(), which marks the layout modified, resizes the canvas and refills the
// panel. While the panel is being refilled, filling_ stops its widgets' signals from coming back
// as edits.
constexpr int kStrip = 16;     // pixels of a band's caption strip
constexpr int kHandle = 6;     // pixels of the resize handle
constexpr int kStep = 100;     // units an arrow key moves
constexpr int kMaxUnits = 200000;
}  // namespace

// The slots point into the layout and own nothing, so they are good only until a group is added or
// erased, which can move the groups in memory. Get a fresh list after such a change. Captions are
// built from the group expressions at the time of the call.
std::vector<BandSlot> bandSlots(Layout& l)
{
    std::vector<BandSlot> s;
    s.push_back({QStringLiteral("Záhlaví sestavy"), &l.title});
    s.push_back({QStringLiteral("Záhlaví stránky"), &l.pageHeader});
    for (int g = 0; g < int(l.groups.size()); ++g)
        s.push_back({QStringLiteral("Záhlaví skupiny %1: %2").arg(g + 1).arg(l.groups[g].expression), &l.groups[g].header, g});
    s.push_back({QStringLiteral("Detail"), &l.detail});
    // Footers run in reverse so that the groups nest around the detail. With two groups the list
    // is title, page header, header 1, header 2, detail, footer 2, footer 1, page footer, summary:
    // nine slots, with the detail at index 4, which is 2 plus the number of groups.
    for (int g = int(l.groups.size()) - 1; g >= 0; --g)
        s.push_back({QStringLiteral("Zápatí skupiny %1: %2").arg(g + 1).arg(l.groups[g].expression), &l.groups[g].footer, g});
    s.push_back({QStringLiteral("Zápatí stránky"), &l.pageFooter});
    s.push_back({QStringLiteral("Souhrn"), &l.summary});
    return s;
}

// --- the canvas

DesignerCanvas::DesignerCanvas(LayoutDesigner& designer) : QWidget(&designer), d_(designer)
{
    // Arrow keys and Delete reach the canvas only while it has the keyboard focus, which this
    // policy lets it take by click or Tab.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xd0, 0xd0, 0xd0));
    setPalette(p);
}

int DesignerCanvas::toUnits(int pixels) const { return int(pixels / scale_); }

// Adds up the strips and heights of the bands above, then the band's own strip. If the first band
// is 50 pixels high, band 0 starts at 8 + 16 = 24 and band 1 at 8 + 16 + 50 + 16 = 90. Each height
// is cut to whole pixels on its own, and painting and hit testing must round the same way or the
// bands drift apart.
int DesignerCanvas::bandTop(int band) const
{
    auto bands = bandSlots(d_.layout_);
    int y = 8;
    for (int i = 0; i < band && i < int(bands.size()); ++i)
        y += kStrip + int(bands[i].band->height * scale_);
    return y + kStrip;
}

// Gives an empty rectangle for indexes out of range. The left edge of 8 matches the margin used
// when the bands are painted. At least 3 pixels are kept each way, so that a thin line or an
// object of zero size can still be seen and clicked.
QRect DesignerCanvas::objectRect(int band, int object) const
{
    auto bands = bandSlots(d_.layout_);
    if (band < 0 || band >= int(bands.size()) || object < 0 || object >= int(bands[band].band->objects.size()))
        return {};
    const Object& o = bands[band].band->objects[object];
    return QRect(8 + int(o.x * scale_), bandTop(band) + int(o.y * scale_), std::max(3, int(o.width * scale_)),
                 std::max(3, int(o.height * scale_)));
}

QSize DesignerCanvas::sizeHint() const
{
    auto bands = bandSlots(d_.layout_);
    // The 16 is the margin of 8 on both sides. Passing the number of bands to bandTop() sums all
    // of them, plus one more strip that serves as space at the bottom.
    return QSize(16 + int(d_.layout_.pageWidth() * scale_), bandTop(int(bands.size())) + 8);
}

// Must run after any change of a band height or of the number of bands. The scroll area does not
// resize its widget by itself, so the canvas has to set its own size for the scroll bars to
// follow.
void DesignerCanvas::relayout()
{
    setMinimumSize(sizeHint());
    resize(sizeHint());
    update();
}

void DesignerCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    auto bands = bandSlots(d_.layout_);
    const int width = int(d_.layout_.pageWidth() * scale_);
    QFont strip = font();
    strip.setPointSizeF(8);
    for (int b = 0; b < int(bands.size()); ++b) {
        const int top = bandTop(b);
        const int h = int(bands[b].band->height * scale_);
        // The strip is highlighted only when the band itself is selected; with an object selected,
        // that object gets the frame instead.
        p.fillRect(QRect(8, top - kStrip, width, kStrip), b == d_.band_ && d_.object_ < 0 ? QColor(0x9f, 0xc5, 0xe8) : QColor(0xe8, 0xe8, 0xe8));
        p.setPen(Qt::black);
        p.setFont(strip);
        p.drawText(QRect(12, top - kStrip, width - 8, kStrip), Qt::AlignVCenter | Qt::AlignLeft, bands[b].caption);
        p.fillRect(QRect(8, top, width, h), Qt::white);
        p.setPen(QColor(0xa0, 0xa0, 0xa0));
        p.drawLine(8, top + h, 8 + width, top + h);
        for (int o = 0; o < int(bands[b].band->objects.size()); ++o) {
            const Object& obj = bands[b].band->objects[o];
            const QRect r = objectRect(b, o);
            p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1, Qt::DotLine));
            switch (obj.kind) {
            case ObjectKind::Line:
                p.setPen(Qt::black);
                // A line has no direction of its own: the longer side of its rectangle decides,
                // and equal sides give a horizontal one. It is drawn through the middle of the
                // rectangle.
                if (obj.width >= obj.height)
                    p.drawLine(r.left(), r.center().y(), r.right(), r.center().y());
                else
                    p.drawLine(r.center().x(), r.top(), r.center().x(), r.bottom());
                break;
            case ObjectKind::Box:
                p.setPen(Qt::black);
                // With a one pixel pen drawRect() paints one pixel beyond the given width and
                // height, so the rectangle is reduced to keep the frame inside the object.
                p.drawRect(r.adjusted(0, 0, -1, -1));
                break;
            default: {
                p.drawRect(r.adjusted(0, 0, -1, -1));
                QFont f(obj.font.family);
                // Scales the font with the page. At a scale of 96 / kUnitsPerInch the factor is 1
                // and a 9 point font stays at 9. The floor of 4 keeps the size positive, as
                // setPointSizeF() requires.
                f.setPointSizeF(std::max(4.0, obj.font.size * scale_ * kUnitsPerInch / 96.0));
                f.setBold(obj.font.bold);
                f.setItalic(obj.font.italic);
                p.setFont(f);
                p.setPen(obj.kind == ObjectKind::Field ? QColor(0x00, 0x30, 0x90) : Qt::black);
                const Qt::Alignment a = obj.align == Align::Right    ? Qt::AlignRight
                                        : obj.align == Align::Center ? Qt::AlignHCenter
                                                                     : Qt::AlignLeft;
                p.drawText(r.adjusted(1, 0, -1, 0), a | Qt::AlignVCenter | Qt::TextSingleLine, obj.text);
            }
            }
            if (b == d_.band_ && o == d_.object_) {
                p.setPen(QPen(QColor(0x00, 0x60, 0xd0), 2));
                p.setBrush(Qt::NoBrush);
                p.drawRect(r);
                p.fillRect(QRect(r.right() - kHandle + 1, r.bottom() - kHandle + 1, kHandle, kHandle), QColor(0x00, 0x60, 0xd0));
            }
        }
    }
}

// Looks for an object first and for a band only when no object was hit, so objects win over the
// band behind them. A click outside all bands leaves the selection as it is.
void DesignerCanvas::mousePressEvent(QMouseEvent* e)
{
    // A line edit that loses the focus emits editingFinished, and the handler stores its text in
    // the selected object. The focus therefore has to move before select() picks another object,
    // and the band list is fetched after that.
    setFocus();
    const QPoint pos = e->position().toPoint();
    auto bands = bandSlots(d_.layout_);
    drag_ = Drag::None;
    for (int b = 0; b < int(bands.size()); ++b)
        for (int o = int(bands[b].band->objects.size()) - 1; o >= 0; --o) {
            // Two pixels of tolerance on each side turn the smallest rectangle of 3 pixels into a
            // target of 7.
            const QRect r = objectRect(b, o).adjusted(-2, -2, 2, 2);
            if (r.contains(pos)) {
                d_.select(b, o);
                // r already includes the tolerance. The square of 10 pixels therefore covers the
                // painted handle of 6, one pixel more towards the inside and the tolerance
                // outside.
                const QRect handle(r.right() - kHandle - 2, r.bottom() - kHandle - 2, kHandle + 4, kHandle + 4);
                drag_ = handle.contains(pos) ? Drag::Size : Drag::Move;
                last_ = pos;
                moved_ = {};
                return;
            }
        }
    for (int b = 0; b < int(bands.size()); ++b) {
        const int top = bandTop(b);
        if (pos.y() >= top - kStrip && pos.y() < top + int(bands[b].band->height * scale_)) {
            d_.select(b, -1);
            return;
        }
    }
}

void DesignerCanvas::mouseMoveEvent(QMouseEvent* e)
{
    // Mouse tracking delivers moves with no button held as well, so both the drag state and the
    // left button are tested.
    if (drag_ == Drag::None || !(e->buttons() & Qt::LeftButton))
        return;
    const QPoint pos = e->position().toPoint();
    moved_ += pos - last_;
    last_ = pos;
    const int dx = toUnits(moved_.x()), dy = toUnits(moved_.y());
    if (dx == 0 && dy == 0)
        return;
    moved_ -= QPoint(int(dx * scale_), int(dy * scale_));
    if (drag_ == Drag::Move)
        d_.moveSelected(dx, dy);
    else
        d_.resizeSelected(dx, dy);
}

void DesignerCanvas::mouseReleaseEvent(QMouseEvent*) { drag_ = Drag::None; }

// Shift turns the same steps into a change of size: Right and Down enlarge, Left and Up shrink.
// Other keys go to the base class, which ignores them so that they travel on to the dialog.
void DesignerCanvas::keyPressEvent(QKeyEvent* e)
{
    int dx = 0, dy = 0;
    switch (e->key()) {
    case Qt::Key_Left: dx = -kStep; break;
    case Qt::Key_Right: dx = kStep; break;
    case Qt::Key_Up: dy = -kStep; break;
    case Qt::Key_Down: dy = kStep; break;
    case Qt::Key_Delete: d_.deleteSelected(); return;
    default: QWidget::keyPressEvent(e); return;
    }
    if (e->modifiers() & Qt::ShiftModifier)
        d_.resizeSelected(dx, dy);
    else
        d_.moveSelected(dx, dy);
}

// --- the designer

LayoutDesigner::LayoutDesigner(Layout layout, QString path, const QString& title, Tell tell, QWidget* parent)
    : QDialog(parent), layout_(std::move(layout)), path_(std::move(path)), tell_(std::move(tell))
{
    setWindowTitle(title);
    canvas_ = new DesignerCanvas(*this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(canvas_);
    scroll->setBackgroundRole(QPalette::Dark);

    // The upper limit is the one that moveSelected() and resizeSelected() clamp to, and the step
    // equals that of the arrow keys.
    auto spin = [this](int min) {
        auto* s = new QSpinBox(this);
        s->setRange(min, kMaxUnits);
        s->setSingleStep(kStep);
        return s;
    };
    auto* objectBox = new QGroupBox(QStringLiteral("Objekt"), this);
    auto* form = new QFormLayout(objectBox);
    kind_ = new QLabel(objectBox);
    expression_ = new QLineEdit(objectBox);
    picture_ = new QLineEdit(objectBox);
    printWhen_ = new QLineEdit(objectBox);
    family_ = new QComboBox(objectBox);
    family_->setEditable(true);
    family_->addItems({QStringLiteral("Arial"), QStringLiteral("Times New Roman"), QStringLiteral("Courier New"),
                       QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono")});
    size_ = new QDoubleSpinBox(objectBox);
    size_->setRange(4, 72);
    size_->setDecimals(1);
    bold_ = new QCheckBox(QStringLiteral("Tučné"), objectBox);
    italic_ = new QCheckBox(QStringLiteral("Kurzíva"), objectBox);
    x_ = spin(0);
    y_ = spin(0);
    width_ = spin(0);
    height_ = spin(0);
    auto* style = new QHBoxLayout;
    style->addWidget(size_);
    style->addWidget(bold_);
    style->addWidget(italic_);
    auto* place = new QHBoxLayout;
    place->addWidget(x_);
    place->addWidget(y_);
    auto* extent = new QHBoxLayout;
    extent->addWidget(width_);
    extent->addWidget(height_);
    form->addRow(QStringLiteral("Druh:"), kind_);
    form->addRow(QStringLiteral("Výraz / text:"), expression_);
    form->addRow(QStringLiteral("Formát:"), picture_);
    form->addRow(QStringLiteral("Tisknout když:"), printWhen_);
    form->addRow(QStringLiteral("Písmo:"), family_);
    form->addRow(QStringLiteral("Velikost:"), style);
    form->addRow(QStringLiteral("Poloha X, Y:"), place);
    form->addRow(QStringLiteral("Šířka, výška:"), extent);

    auto* bandBox = new QGroupBox(QStringLiteral("Pásmo"), this);
    auto* bandForm = new QFormLayout(bandBox);
    bandName_ = new QLabel(bandBox);
    bandName_->setWordWrap(true);
    bandHeight_ = spin(0);
    groupExpression_ = new QLineEdit(bandBox);
    bandForm->addRow(QStringLiteral("Pásmo:"), bandName_);
    bandForm->addRow(QStringLiteral("Výška pásma:"), bandHeight_);
    bandForm->addRow(QStringLiteral("Výraz skupiny:"), groupExpression_);
    repeatHeader_ = new QCheckBox(QStringLiteral("Opakovat záhlaví skupiny na další stránce"), bandBox);
    bandForm->addRow(QString(), repeatHeader_);

    auto button = [this](const QString& text, auto slot) {
        auto* b = new QPushButton(text, this);
        // In a QDialog, Enter pressed in a line edit would otherwise also click an auto-default
        // button. Here Enter should just finish the edit.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    auto* adds = new QGridLayout;
    adds->addWidget(button(QStringLiteral("Přidat text"), [this] { addObject(ObjectKind::Text); }), 0, 0);
    adds->addWidget(button(QStringLiteral("Přidat pole"), [this] { addObject(ObjectKind::Field); }), 0, 1);
    adds->addWidget(button(QStringLiteral("Přidat čáru"), [this] { addObject(ObjectKind::Line); }), 1, 0);
    adds->addWidget(button(QStringLiteral("Přidat rámeček"), [this] { addObject(ObjectKind::Box); }), 1, 1);
    adds->addWidget(button(QStringLiteral("Smazat objekt"), [this] { deleteSelected(); }), 2, 0);
    adds->addWidget(button(QStringLiteral("Přidat skupinu"), [this] { addGroup(); }), 2, 1);
    adds->addWidget(button(QStringLiteral("Smazat pásmo"), [this] { deleteBand(); }), 3, 0);

    auto* side = new QVBoxLayout;
    side->addWidget(objectBox);
    side->addWidget(bandBox);
    side->addLayout(adds);
    side->addStretch(1);
    auto* bottom = new QHBoxLayout;
    // The handler arrives later through setPreview(), so the lambda looks at preview_ when
    // clicked, and the button stays hidden until there is one.
    auto* preview = button(QStringLiteral("Náhled"), [this] {
        if (preview_)
            preview_(layout_);
    });
    previewButton_ = preview;
    preview->setVisible(false);
    bottom->addWidget(preview);
    bottom->addStretch(1);
    bottom->addWidget(button(QStringLiteral("Uložit"), [this] { save(); }));
    bottom->addWidget(button(QStringLiteral("Zavřít"), [this] { reject(); }));
    side->addLayout(bottom);

    auto* main = new QHBoxLayout(this);
    main->addWidget(scroll, 1);
    main->addLayout(side);

    // editingFinished comes on Enter and again when the focus leaves, even if nothing was typed.
    // Comparing with the stored text keeps such signals from marking the layout modified.
    connect(expression_, &QLineEdit::editingFinished, this, [this] {
        if (!filling_ && current() && expression_->text() != current()->text)
            setExpression(expression_->text());
    });
    connect(printWhen_, &QLineEdit::editingFinished, this, [this] {
        if (!filling_ && current() && printWhen_->text() != current()->printWhen)
            setPrintWhen(printWhen_->text());
    });
    connect(picture_, &QLineEdit::editingFinished, this, [this] {
        if (!filling_ && current() && picture_->text() != current()->picture)
            setPicture(picture_->text());
    });
    connect(groupExpression_, &QLineEdit::editingFinished, this, [this] {
        if (!filling_)
            setGroupExpression(groupExpression_->text());
    });
    connect(repeatHeader_, &QCheckBox::toggled, this, [this](bool on) {
        if (!filling_)
            setRepeatHeader(on);
    });
    auto fontEdited = [this] {
        if (filling_ || !current())
            return;
        // Starts from the object's present font so that anything in Font without a widget here
        // survives the edit.
        Font f = current()->font;
        f.family = family_->currentText().trimmed();
        f.size = size_->value();
        f.bold = bold_->isChecked();
        f.italic = italic_->isChecked();
        setFont(f);
    };
    connect(family_, &QComboBox::currentTextChanged, this, fontEdited);
    connect(size_, &QDoubleSpinBox::valueChanged, this, fontEdited);
    connect(bold_, &QCheckBox::toggled, this, fontEdited);
    connect(italic_, &QCheckBox::toggled, this, fontEdited);
    // One handler serves the four boxes and passes all their values, which is right only if the
    // other three already show the selected object. The filling_ test ensures that during a
    // refill.
    auto geometryEdited = [this] {
        if (!filling_)
            setGeometry(x_->value(), y_->value(), width_->value(), height_->value());
    };
    for (QSpinBox* s : {x_, y_, width_, height_})
        connect(s, &QSpinBox::valueChanged, this, geometryEdited);
    connect(bandHeight_, &QSpinBox::valueChanged, this, [this](int h) {
        if (!filling_)
            setBandHeight(h);
    });

    canvas_->relayout();
    // Opens on the detail band, at index 2 plus the number of groups, and on its first object if
    // it has one. This comes last because select() fills the panel and needs every widget to
    // exist.
    select(int(bandSlots(layout_).size()) > 3 ? 2 + int(layout_.groups.size()) : 0, layout_.detail.objects.empty() ? -1 : 0);
    resize(1200, 700);
}

void LayoutDesigner::setPreview(Preview preview)
{
    preview_ = std::move(preview);
    previewButton_->setVisible(bool(preview_));
}

// Returns a pointer into layout_, or null when band_ is outside the list. The temporary list may
// go, but the pointer must not be kept across a change of the groups.
Band* LayoutDesigner::currentBand()
{
    auto bands = bandSlots(layout_);
    return band_ >= 0 && band_ < int(bands.size()) ? bands[band_].band : nullptr;
}

Object* LayoutDesigner::current()
{
    Band* b = currentBand();
    return b && object_ >= 0 && object_ < int(b->objects.size()) ? &b->objects[object_] : nullptr;
}

// current() is non-const only because it hands out a pointer that can be written through; nothing
// is modified here.
const Object* LayoutDesigner::selected() const { return const_cast<LayoutDesigner*>(this)->current(); }

// An object index that does not exist falls back to -1, the band itself. The band index is stored
// unchecked, so the methods that use band_ test its range.
void LayoutDesigner::select(int band, int object)
{
    band_ = band;
    object_ = object;
    if (!current())
        object_ = -1;
    refreshPanel();
    canvas_->update();
}

void LayoutDesigner::refreshPanel()
{
    // setValue(), setText() and setChecked() emit the same signals as the user's edits. Without
    // the flag, filling x_ for a new object would call setGeometry() with the y, width and height
    // of the previous one and overwrite its place.
    filling_ = true;
    const Object* o = current();
    // Indexed by the numeric value of ObjectKind, so the names must follow the order of the enum,
    // and a new kind needs an entry here.
    static const char* const kinds[] = {"Text", "Pole", "Čára", "Rámeček", "Obrázek"};
    kind_->setText(o ? QString::fromUtf8(kinds[int(o->kind)]) : QString());
    expression_->setText(o ? o->text : QString());
    // Shows a long expression from its beginning, as setText() leaves the cursor at the end.
    expression_->setCursorPosition(0);
    picture_->setText(o ? o->picture : QString());
    printWhen_->setText(o ? o->printWhen : (currentBand() ? currentBand()->printWhen : QString()));
    family_->setCurrentText(o ? o->font.family : QString());
    size_->setValue(o ? o->font.size : 9);
    bold_->setChecked(o && o->font.bold);
    italic_->setChecked(o && o->font.italic);
    x_->setValue(o ? o->x : 0);
    y_->setValue(o ? o->y : 0);
    width_->setValue(o ? o->width : 0);
    height_->setValue(o ? o->height : 0);
    for (QWidget* w : std::initializer_list<QWidget*>{expression_, picture_, family_, size_, bold_, italic_, x_, y_, width_, height_})
        w->setEnabled(o != nullptr);
    auto bands = bandSlots(layout_);
    const bool band = band_ >= 0 && band_ < int(bands.size());
    bandName_->setText(band ? bands[band_].caption : QString());
    bandHeight_->setValue(band ? bands[band_].band->height : 0);
    bandHeight_->setEnabled(band);
    groupExpression_->setEnabled(band && bands[band_].group >= 0);
    groupExpression_->setText(band && bands[band_].group >= 0 ? layout_.groups[bands[band_].group].expression : QString());
    repeatHeader_->setEnabled(band && bands[band_].group >= 0);
    repeatHeader_->setChecked(band && bands[band_].group >= 0 && layout_.groups[bands[band_].group].repeatHeader);
    filling_ = false;
}

// The common end of the edits. Set band_ and object_ before calling it, because the panel is
// refilled from them.
void LayoutDesigner::changed()
{
    modified_ = true;
    canvas_->relayout();
    refreshPanel();
}

// Blank text passes, and so does any text while no check is set. On an error the message is shown
// first, then the focus returns to the edit with the cursor at the reported position. Callers must
// test the result before they store anything.
bool LayoutDesigner::checked(const QString& text, QLineEdit* edit)
{
    if (text.trimmed().isEmpty() || !check_)
        return true;
    ReportError error;
    if (check_(text, layout_, &error))
        return true;
    ui::MessageBox box;
    box.text = error.toString();
    box.caption = QStringLiteral("Chyba ve výrazu");
    box.icon = ui::Icon::Stop;
    if (tell_)
        tell_(box);
    if (edit) {
        edit->setFocus();
        if (error.position >= 0)
            edit->setCursorPosition(int(edit->text().indexOf(text)) + error.position);
    }
    return false;
}

void LayoutDesigner::moveSelected(int dx, int dy)
{
    if (Object* o = current()) {
        // std::clamp needs an upper bound not below the lower one, hence the inner max: an object
        // wider than the page is held at x = 0.
        o->x = std::clamp(o->x + dx, 0, std::max(0, layout_.pageWidth() - o->width));
        o->y = std::clamp(o->y + dy, 0, kMaxUnits);
        // The band grows to hold the object but does not shrink again when it moves back up. In a
        // band 1700 high, an object 1700 high moved from 0 down by 100 makes the band 1800.
        if (Band* b = currentBand(); b && o->y + o->height > b->height)
            b->height = o->y + o->height;
        changed();
    }
}

void LayoutDesigner::resizeSelected(int dw, int dh)
{
    if (Object* o = current()) {
        o->width = std::clamp(o->width + dw, 0, kMaxUnits);
        o->height = std::clamp(o->height + dh, 0, kMaxUnits);
        if (Band* b = currentBand(); b && o->y + o->height > b->height)
            b->height = o->y + o->height;
        changed();
    }
}

// Only a field's text is checked as an expression; for other kinds any text is stored as it is. A
// refusal skips changed(), so the panel is not refilled and the typed text stays there to be
// corrected.
bool LayoutDesigner::setExpression(const QString& text)
{
    Object* o = current();
    if (!o)
        return false;
    if (o->kind == ObjectKind::Field && !checked(text, expression_))
        return false;
    o->text = text;
    changed();
    return true;
}

// Writes to the selected object, or to the band when object_ is -1. Unlike setExpression(), it
// checks the text for every kind of object and stores it trimmed.
bool LayoutDesigner::setPrintWhen(const QString& text)
{
    Object* o = current();
    Band* b = currentBand();
    if (!b || !checked(text, printWhen_))
        return false;
    (o ? o->printWhen : b->printWhen) = text.trimmed();
    changed();
    return true;
}

bool LayoutDesigner::setGroupExpression(const QString& text)
{
    auto bands = bandSlots(layout_);
    if (band_ < 0 || band_ >= int(bands.size()) || bands[band_].group < 0)
        return false;
    Group& g = layout_.groups[bands[band_].group];
    // Unchanged text counts as success without a check, so leaving the edit untouched neither
    // brings up a message nor marks the layout modified.
    if (text == g.expression)
        return true;
    if (!checked(text, groupExpression_))
        return false;
    g.expression = text.trimmed();
    changed();
    return true;
}

void LayoutDesigner::setRepeatHeader(bool on)
{
    auto bands = bandSlots(layout_);
    if (band_ < 0 || band_ >= int(bands.size()) || bands[band_].group < 0)
        return;
    Group& g = layout_.groups[bands[band_].group];
    if (g.repeatHeader != on) {
        g.repeatHeader = on;
        changed();
    }
}

void LayoutDesigner::setPicture(const QString& picture)
{
    if (Object* o = current()) {
        o->picture = picture;
        changed();
    }
}

void LayoutDesigner::setFont(const Font& font)
{
    // Equal fonts are skipped so that the layout is not marked modified for nothing.
    if (Object* o = current(); o && !(o->font == font)) {
        o->font = font;
        changed();
    }
}

// Turns absolute values into differences so that the limits and the growing of the band stay in
// one place. Moving x from 500 to 600 passes dx = 100. The move comes first and is therefore
// limited by the old width.
void LayoutDesigner::setGeometry(int x, int y, int width, int height)
{
    if (Object* o = current()) {
        moveSelected(x - o->x, y - o->y);
        resizeSelected(width - o->width, height - o->height);
    }
}

// A band cannot be made lower than the bottom edge of its lowest object: with one ending at 1700,
// a request for 1000 gives 1700. changed() then puts the height actually used back into the panel.
void LayoutDesigner::setBandHeight(int height)
{
    if (Band* b = currentBand(); b && b->height != height) {
        int lowest = 0;
        for (const Object& o : b->objects)
            lowest = std::max(lowest, o.y + o.height);
        b->height = std::max(height, lowest);
        changed();
    }
}

void LayoutDesigner::addObject(ObjectKind kind)
{
    Band* b = currentBand();
    if (!b)
        return;
    Object o;
    o.kind = kind;
    o.x = 3937;
    o.width = kind == ObjectKind::Line ? 20000 : 10000;
    o.height = kind == ObjectKind::Line ? 100 : kind == ObjectKind::Box ? 3000 : 1700;
    o.text = kind == ObjectKind::Text ? QStringLiteral("Text") : kind == ObjectKind::Field ? QStringLiteral("''") : QString();
    // Makes room for the new object: a band of height 0 becomes 1700 high for a text or field.
    if (b->height < o.height)
        b->height = o.height;
    b->objects.push_back(o);
    object_ = int(b->objects.size()) - 1;
    changed();
}

void LayoutDesigner::deleteSelected()
{
    Band* b = currentBand();
    if (b && object_ >= 0 && object_ < int(b->objects.size())) {
        b->objects.erase(b->objects.begin() + object_);
        object_ = -1;
        changed();
    }
}

void LayoutDesigner::addGroup()
{
    Group g;
    g.expression = QStringLiteral("''");
    g.header.height = 1700;
    g.footer.height = 1700;
    layout_.groups.push_back(g);
    // Groups are appended, so the new one is the innermost and its header lies directly above the
    // detail. The first group gives 2 + 1 - 1 = 2.
    band_ = 2 + int(layout_.groups.size()) - 1;  // the new header
    object_ = -1;
    changed();
}

// A group's header and footer cannot go separately: deleting either one erases the whole group.
// The fixed bands always remain in the list and are only reset to an empty Band.
void LayoutDesigner::deleteBand()
{
    auto bands = bandSlots(layout_);
    if (band_ < 0 || band_ >= int(bands.size()))
        return;
    if (bands[band_].group >= 0) {
        // The erase invalidates the pointers in bands, so the list must not be used after this.
        layout_.groups.erase(layout_.groups.begin() + bands[band_].group);
        band_ = 0;
    } else {
        *bands[band_].band = Band{};
    }
    object_ = -1;
    changed();
}

// modified_ is cleared only after a successful write. On failure it keeps its value, the message
// goes through tell_ if there is one, and the caller gets false.
bool LayoutDesigner::save()
{
    QString error;
    if (!layout_.save(path_, &error)) {
        ui::MessageBox box;
        box.text = error;
        box.caption = QStringLiteral("Upozornění ...");
        box.icon = ui::Icon::Stop;
        if (tell_)
        tell_(box);
        return false;
    }
    modified_ = false;
    return true;
}

}  // namespace dufo::report
