#pragma once
// The layout designer: the page with its bands and objects drawn to scale, objects selected,
// moved and resized with the mouse or the arrow keys (Shift: size), their expression, picture,
// font, place and print-when condition edited in the property panel, objects and group bands
// added and deleted, a preview through the caller's run, and the layout saved to its file.
//
// Expressions are checked through the caller's check (checkExpression against the caller's
// data); one in error is refused with its message and position, the layout keeps the old one.

#include "platform/report/layout.h"
#include "platform/report/runner.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace dufo::ui {
struct MessageBox;
}

namespace dufo::report {

class DesignerCanvas;

// A band of the layout as the designer lists it, top to bottom.
struct BandSlot {
    QString caption;
    Band* band = nullptr;
    int group = -1;  // the group of a group header or footer
};
std::vector<BandSlot> bandSlots(Layout& layout);

class LayoutDesigner : public QDialog {
    Q_OBJECT
public:
    using Check = std::function<bool(const QString& expression, const Layout& layout, ReportError* error)>;
    using Preview = std::function<void(const Layout& layout)>;
    // How the designer's messages reach the user (the caller's vq).
    using Tell = std::function<void(const ui::MessageBox& box)>;

    LayoutDesigner(Layout layout, QString path, const QString& title, Tell tell, QWidget* parent = nullptr);

    void setExpressionCheck(Check check) { check_ = std::move(check); }
    void setPreview(Preview preview);

    const Layout& layout() const { return layout_; }
    bool modified() const { return modified_; }

    // The selection: a band (of bandSlots()) and an object of it (-1: the band itself).
    void select(int band, int object);
    int selectedBand() const { return band_; }
    int selectedObject() const { return object_; }
    const Object* selected() const;

    void moveSelected(int dx, int dy);
    void resizeSelected(int dw, int dh);
    // False (and the message) for an expression in error; the object keeps its old one.
    bool setExpression(const QString& text);
    bool setPrintWhen(const QString& text);
    bool setGroupExpression(const QString& text);
    // The selected group band's group repeats its header on its continuation pages.
    void setRepeatHeader(bool on);
    void setPicture(const QString& picture);
    void setFont(const Font& font);
    void setGeometry(int x, int y, int width, int height);
    void setBandHeight(int height);
    void addObject(ObjectKind kind);
    void deleteSelected();
    void addGroup();
    void deleteBand();
    bool save();

    DesignerCanvas* canvas() const { return canvas_; }
    QLineEdit* expressionEdit() const { return expression_; }
    QCheckBox* repeatHeaderBox() const { return repeatHeader_; }

private:
    friend class DesignerCanvas;
    Object* current();
    Band* currentBand();
    bool checked(const QString& text, QLineEdit* edit);
    void changed();
    void refreshPanel();

    Layout layout_;
    QString path_;
    Tell tell_;
    Check check_;
    Preview preview_;
    int band_ = -1;
    int object_ = -1;
    bool modified_ = false;
    bool filling_ = false;

    DesignerCanvas* canvas_;
    QLabel* kind_;
    QLineEdit* expression_;
    QLineEdit* picture_;
    QLineEdit* printWhen_;
    QComboBox* family_;
    QDoubleSpinBox* size_;
    QCheckBox* bold_;
    QCheckBox* italic_;
    QSpinBox* x_;
    QSpinBox* y_;
    QSpinBox* width_;
    QSpinBox* height_;
    QLabel* bandName_;
    QSpinBox* bandHeight_;
    QLineEdit* groupExpression_;
    QCheckBox* repeatHeader_;
    QWidget* previewButton_;
};

// The drawn page. Units: layout units times scale() give pixels.
class DesignerCanvas : public QWidget {
    Q_OBJECT
public:
    explicit DesignerCanvas(LayoutDesigner& designer);
    double scale() const { return scale_; }
    // The pixel rectangle of an object of a band (of bandSlots()).
    QRect objectRect(int band, int object) const;
    QSize sizeHint() const override;
    void relayout();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    int bandTop(int band) const;  // pixels, the band's area below its caption strip
    int toUnits(int pixels) const;

    LayoutDesigner& d_;
    double scale_ = 96.0 / kUnitsPerInch;
    enum class Drag { None, Move, Size } drag_ = Drag::None;
    QPoint last_;
    QPoint moved_;  // the drag's pixels not yet turned into units
};

}  // namespace dufo::report
