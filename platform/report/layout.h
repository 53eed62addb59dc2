#pragma once
// A report layout: paper, bands with their objects, groups and report variables.
//
// Geometry is in layout units of 1/10,000 inch. An object's y is measured from the top of its
// band. The text form is JSON ("format": 1), written pretty-printed with the keys in a fixed
// order, so that loading and saving a file gives it back byte for byte and a change shows as a
// small diff.
//
// A layout is a plain value: a caller loads it, adds or changes objects in memory and hands it
// to the runner; nothing needs to be written back.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace dufo::report {

inline constexpr int kUnitsPerInch = 10000;
inline constexpr int kLayoutFormat = 1;

struct Font {
    QString family = QStringLiteral("Arial");
    double size = 9;  // points
    bool bold = false;
    bool italic = false;
    friend bool operator==(const Font&, const Font&) = default;
};

enum class Align { Left, Center, Right };
enum class ObjectKind { Text, Field, Line, Box, Image };

struct Object {
    ObjectKind kind = ObjectKind::Text;
    int x = 0;
    int y = 0;  // from the top of the band
    int width = 0;
    int height = 0;
    QString text;        // Text: the literal; Field: the expression; Image: the file name
    QString picture;     // Field: a TRANSFORM picture ("@Z 999 999.99", "99.99.9999")
    QString printWhen;   // printed only when this expression is .T. (empty: always)
    Font font;
    Align align = Align::Left;
    bool stretch = false;  // Field: long text wraps and the band grows
    int pen = 100;         // Line and Box: the line width
    friend bool operator==(const Object&, const Object&) = default;
};

struct Band {
    int height = 0;
    QString printWhen;  // the band is left out when this is not .T.
    std::vector<Object> objects;
    bool empty() const { return height <= 0 && objects.empty(); }
    friend bool operator==(const Band&, const Band&) = default;
};

struct Group {
    QString expression;     // a new group starts when its value changes
    bool newPage = false;   // each group starts on a page of its own
    // With newPage: the page body (below the page header, above the page footer) holds this
    // many groups, each starting at the top of the next equal part (2: two payslips a page).
    int perPage = 1;
    // The header prints again at the top of each page that the group's rows continue on.
    bool repeatHeader = false;
    Band header;
    Band footer;
    friend bool operator==(const Group&, const Group&) = default;
};

enum class Calculation { Sum, Count, Average, Min, Max, Calculated };
enum class Reset { Report, Page, Group };

struct Variable {
    QString name;  // upper-case
    Calculation calculation = Calculation::Sum;
    QString expression;  // the value taken at each detail row (Count: counted when not empty)
    QString initial;     // the starting value (empty: 0; Calculated: .NULL. until the first row)
    Reset reset = Reset::Report;
    int group = 0;       // Reset::Group: the index of the group whose start resets it
    friend bool operator==(const Variable&, const Variable&) = default;
};

enum class Orientation { Portrait, Landscape };

struct Paper {
    QString name = QStringLiteral("A4");
    int width = 82677;    // of the portrait sheet
    int height = 116929;
    Orientation orientation = Orientation::Portrait;
    friend bool operator==(const Paper&, const Paper&) = default;
};

// Bands stack from the top margin down to the bottom margin; objects' x is measured from the
// left edge of the sheet.
struct Margins {
    int top = 3937;
    int bottom = 3937;
    friend bool operator==(const Margins&, const Margins&) = default;
};

struct Layout {
    int format = kLayoutFormat;
    QString name;
    Paper paper;
    Margins margins;
    Band title;
    Band pageHeader;
    std::vector<Group> groups;  // outermost first
    Band detail;
    Band pageFooter;
    Band summary;
    std::vector<Variable> variables;

    // The sheet as printed (orientation applied).
    int pageWidth() const;
    int pageHeight() const;

    QByteArray toJson() const;
    bool save(const QString& path, QString* error = nullptr) const;
    // Refuses (nullopt, *error in Czech) text that is not a layout of a known format.
    static std::optional<Layout> fromJson(const QByteArray& json, QString* error = nullptr);
    static std::optional<Layout> load(const QString& path, QString* error = nullptr);

    friend bool operator==(const Layout&, const Layout&) = default;
};

}  // namespace dufo::report
