// Layout <-> JSON.

#include "platform/report/layout.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace dufo::report {

namespace {

// Writes a report layout as JSON and reads it back with checks. Both directions share the name
// tables for enums and work downwards in pairs of helpers: the layout's bands, their objects, the
// objects' fonts. Keys that are missing mostly keep the defaults of the structures, while unknown
// enum names, bad ranges and an unknown format number stop the reading. Errors travel up as a
// text, and fromJson() returns either a whole layout or nothing. load() and save() add only the
// file handling.
template <typename E>
struct Names {
    E value;
    const char* name;
};

// These names are stored in layout files and compared with their case. Changing one makes files
// already written unreadable; a new enumerator needs a row in its table.
constexpr Names<ObjectKind> kKinds[] = {{ObjectKind::Text, "text"}, {ObjectKind::Field, "field"},
                                        {ObjectKind::Line, "line"}, {ObjectKind::Box, "box"},
                                        {ObjectKind::Image, "image"}};
constexpr Names<Align> kAligns[] = {{Align::Left, "left"}, {Align::Center, "center"}, {Align::Right, "right"}};
constexpr Names<Calculation> kCalcs[] = {{Calculation::Sum, "sum"}, {Calculation::Count, "count"},
                                         {Calculation::Average, "average"}, {Calculation::Min, "min"},
                                         {Calculation::Max, "max"}, {Calculation::Calculated, "calculated"}};
constexpr Names<Reset> kResets[] = {{Reset::Report, "report"}, {Reset::Page, "page"}, {Reset::Group, "group"}};
constexpr Names<Orientation> kOrients[] = {{Orientation::Portrait, "portrait"},
                                           {Orientation::Landscape, "landscape"}};

// A value without a row in the table gives an empty name, which readEnum() refuses when the file
// is read again.
template <typename E, size_t N>
QString nameOf(const Names<E> (&names)[N], E v)
{
    for (const auto& n : names)
        if (n.value == v)
            return QString::fromLatin1(n.name);
    return {};
}

// Reads an enum; an unknown name is an error.
template <typename E, size_t N>
bool readEnum(const Names<E> (&names)[N], const QJsonValue& v, E& out, QString& error, const char* what)
{
    // A missing key is no error and leaves out at its default.
    if (v.isUndefined())
        return true;
    // A value that is not a string, JSON null included, turns into an empty text here and so ends
    // as an unknown name.
    const QString s = v.toString();
    for (const auto& n : names)
        if (s == QLatin1String(n.name)) {
            out = n.value;
            return true;
        }
    error = QStringLiteral("Neznámá hodnota \"%1\" položky %2.").arg(s, QLatin1String(what));
    return false;
}

int readInt(const QJsonObject& o, const char* key, int fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    // The fallback also covers values of the wrong kind: the text "12" and the fraction 2.5 both
    // give the fallback, without an error.
    return v.isDouble() ? v.toInt(fallback) : fallback;
}

QString readText(const QJsonObject& o, const char* key) { return o.value(QLatin1String(key)).toString(); }

QJsonObject fontJson(const Font& f)
{
    return {{"family", f.family}, {"size", f.size}, {"bold", f.bold}, {"italic", f.italic}};
}

Font readFont(const QJsonObject& o)
{
    Font f;
    // Checked first so that a missing family keeps the default of Font; readText() alone would
    // replace it with an empty text.
    if (o.contains(QLatin1String("family")))
        f.family = readText(o, "family");
    f.size = o.value(QLatin1String("size")).toDouble(f.size);
    f.bold = o.value(QLatin1String("bold")).toBool();
    f.italic = o.value(QLatin1String("italic")).toBool();
    return f;
}

QJsonObject objectJson(const Object& ob)
{
    QJsonObject o{{"kind", nameOf(kKinds, ob.kind)}, {"x", ob.x}, {"y", ob.y}, {"width", ob.width},
                  {"height", ob.height}};
    // Only the properties that the kind uses are written. A picture set on a text object, for one,
    // is lost when the layout is saved.
    switch (ob.kind) {
    case ObjectKind::Text:
    case ObjectKind::Field:
        o.insert("text", ob.text);
        o.insert("font", fontJson(ob.font));
        o.insert("align", nameOf(kAligns, ob.align));
        if (ob.kind == ObjectKind::Field) {
            o.insert("picture", ob.picture);
            o.insert("stretch", ob.stretch);
        }
        break;
    case ObjectKind::Line:
    case ObjectKind::Box:
        o.insert("pen", ob.pen);
        break;
    case ObjectKind::Image:
        o.insert("text", ob.text);
        break;
    }
    // Left out when empty, which reads back the same, since readText() gives an empty text for a
    // missing key.
    if (!ob.printWhen.isEmpty())
        o.insert("printWhen", ob.printWhen);
    return o;
}

// Reads each property whatever the kind, so a key the kind does not use is taken over without
// complaint. On an error ob is left half filled, and readBand() drops it.
bool readObject(const QJsonObject& o, Object& ob, QString& error)
{
    if (!readEnum(kKinds, o.value("kind"), ob.kind, error, "kind")
        || !readEnum(kAligns, o.value("align"), ob.align, error, "align"))
        return false;
    ob.x = readInt(o, "x", 0);
    ob.y = readInt(o, "y", 0);
    ob.width = readInt(o, "width", 0);
    ob.height = readInt(o, "height", 0);
    ob.text = readText(o, "text");
    ob.picture = readText(o, "picture");
    ob.printWhen = readText(o, "printWhen");
    ob.font = readFont(o.value("font").toObject());
    ob.stretch = o.value("stretch").toBool();
    // ob is fresh from the caller, so its own pen is the default for a missing key.
    ob.pen = readInt(o, "pen", ob.pen);
    return true;
}

QJsonObject bandJson(const Band& b)
{
    QJsonArray objects;
    for (const Object& ob : b.objects)
        objects.append(objectJson(ob));
    QJsonObject o{{"height", b.height}, {"objects", objects}};
    if (!b.printWhen.isEmpty())
        o.insert("printWhen", b.printWhen);
    return o;
}

bool readBand(const QJsonValue& v, Band& b, QString& error)
{
    // A layout may leave a band out; it then stays as the caller made it, which for fromJson() is
    // a default Band.
    if (v.isUndefined())
        return true;
    const QJsonObject o = v.toObject();
    b.height = readInt(o, "height", 0);
    b.printWhen = readText(o, "printWhen");
    // A missing "objects" key reads as an empty array and gives a band without objects. The order
    // in the file is kept.
    for (const QJsonValue& ov : o.value("objects").toArray()) {
        Object ob;
        if (!readObject(ov.toObject(), ob, error))
            return false;
        b.objects.push_back(std::move(ob));
    }
    return true;
}

}  // namespace

int Layout::pageWidth() const
{
    // Paper sizes are stored as for portrait and swapped only here and in pageHeight(). Paper
    // 80000 wide and 110000 high gives a landscape page 110000 wide and 80000 high.
    return paper.orientation == Orientation::Landscape ? paper.height : paper.width;
}

int Layout::pageHeight() const
{
    return paper.orientation == Orientation::Landscape ? paper.width : paper.height;
}

QByteArray Layout::toJson() const
{
    QJsonArray groupsJson;
    for (const Group& g : groups) {
        QJsonObject o{{"expression", g.expression}, {"newPage", g.newPage}, {"header", bandJson(g.header)},
                      {"footer", bandJson(g.footer)}};
        // Left out at its default of 1, which fromJson() puts back for a missing key. The two
        // defaults must stay the same.
        if (g.perPage != 1)
            o.insert("perPage", g.perPage);
        if (g.repeatHeader)
            o.insert("repeatHeader", true);
        groupsJson.append(o);
    }
    QJsonArray vars;
    for (const Variable& v : variables) {
        QJsonObject o{{"name", v.name}, {"calculation", nameOf(kCalcs, v.calculation)},
                      {"expression", v.expression}, {"initial", v.initial}, {"reset", nameOf(kResets, v.reset)}};
        // The group index has a meaning only for this kind of reset; for the others it is not
        // written and reads back as 0.
        if (v.reset == Reset::Group)
            o.insert("group", v.group);
        vars.append(o);
    }
    // QJsonObject sorts its keys, so the order here does not show in the file. Arrays keep theirs,
    // which matters for groups because variables refer to them by position.
    const QJsonObject root{
        {"format", format},
        {"name", name},
        {"paper", QJsonObject{{"name", paper.name}, {"width", paper.width}, {"height", paper.height},
                              {"orientation", nameOf(kOrients, paper.orientation)}}},
        {"margins", QJsonObject{{"top", margins.top}, {"bottom", margins.bottom}}},
        {"title", bandJson(title)},
        {"pageHeader", bandJson(pageHeader)},
        {"groups", groupsJson},
        {"detail", bandJson(detail)},
        {"pageFooter", bandJson(pageFooter)},
        {"summary", bandJson(summary)},
        {"variables", vars},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool Layout::save(const QString& path, QString* error) const
{
    // QSaveFile writes to a temporary file and puts it in place of the old one only at commit(),
    // so a failed save leaves the previous layout as it was.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(toJson()) < 0 || !f.commit()) {
        if (error)
            *error = QStringLiteral("Sestavu %1 nelze uložit: %2").arg(path, f.errorString());
        return false;
    }
    return true;
}

std::optional<Layout> Layout::fromJson(const QByteArray& json, QString* error)
{
    QString err;
    // Lets each check below end in one statement, and allows for a caller that passes no error
    // pointer.
    auto fail = [&](const QString& text) -> std::optional<Layout> {
        if (error)
            *error = text;
        return std::nullopt;
    };
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    // A top-level array is refused as well, although it parses.
    if (pe.error != QJsonParseError::NoError || !doc.isObject())
        return fail(QStringLiteral("Soubor sestavy není platný (pozice %1).").arg(pe.offset));
    const QJsonObject root = doc.object();
    Layout l;
    // The fallback 0 lies below the valid range, so a file without a format number is refused. A
    // number above kLayoutFormat is refused too, rather than read in part.
    l.format = readInt(root, "format", 0);
    if (l.format < 1 || l.format > kLayoutFormat)
        return fail(QStringLiteral("Neznámý formát souboru sestavy %1.").arg(l.format));
    l.name = readText(root, "name");
    const QJsonObject paper = root.value("paper").toObject();
    if (paper.contains("name"))
        l.paper.name = readText(paper, "name");
    l.paper.width = readInt(paper, "width", l.paper.width);
    l.paper.height = readInt(paper, "height", l.paper.height);
    if (!readEnum(kOrients, paper.value("orientation"), l.paper.orientation, err, "orientation"))
        return fail(err);
    const QJsonObject m = root.value("margins").toObject();
    l.margins = {readInt(m, "top", l.margins.top), readInt(m, "bottom", l.margins.bottom)};
    // Checked after the defaults are filled in: a missing size passes with its default, while an
    // explicit 0 or negative one is refused.
    if (l.paper.width <= 0 || l.paper.height <= 0)
        return fail(QStringLiteral("Sestava má neplatný rozměr papíru."));
    // Bands are read in this order and the first failure stops the chain, so err holds the message
    // of the first bad one.
    if (!readBand(root.value("title"), l.title, err) || !readBand(root.value("pageHeader"), l.pageHeader, err)
        || !readBand(root.value("detail"), l.detail, err) || !readBand(root.value("pageFooter"), l.pageFooter, err)
        || !readBand(root.value("summary"), l.summary, err))
        return fail(err);
    // Groups must be read before variables, whose group index is checked against the number of
    // groups.
    for (const QJsonValue& gv : root.value("groups").toArray()) {
        const QJsonObject g = gv.toObject();
        Group group;
        group.expression = readText(g, "expression");
        group.newPage = g.value("newPage").toBool();
        group.perPage = readInt(g, "perPage", 1);
        group.repeatHeader = g.value("repeatHeader").toBool();
        // Accepts 1 to 20. A file without the key gets 1 and passes.
        if (group.perPage < 1 || group.perPage > 20)
            return fail(QStringLiteral("Skupina %1 má neplatný počet na stránku.").arg(group.expression));
        if (!readBand(g.value("header"), group.header, err) || !readBand(g.value("footer"), group.footer, err))
            return fail(err);
        l.groups.push_back(std::move(group));
    }
    for (const QJsonValue& vv : root.value("variables").toArray()) {
        const QJsonObject o = vv.toObject();
        Variable v;
        // Upper case because expression names are looked up that way: "total" in the file becomes
        // TOTAL.
        v.name = readText(o, "name").toUpper();
        v.expression = readText(o, "expression");
        v.initial = readText(o, "initial");
        v.group = readInt(o, "group", 0);
        if (!readEnum(kCalcs, o.value("calculation"), v.calculation, err, "calculation")
            || !readEnum(kResets, o.value("reset"), v.reset, err, "reset"))
            return fail(err);
        // Indexes count from 0, so with two groups only 0 and 1 are valid, and with none any group
        // reset fails. The index is not checked for the other resets, which do not use it.
        if (v.reset == Reset::Group && (v.group < 0 || v.group >= int(l.groups.size())))
            return fail(QStringLiteral("Proměnná %1 se nuluje neexistující skupinou.").arg(v.name));
        l.variables.push_back(std::move(v));
    }
    return l;
}

std::optional<Layout> Layout::load(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Soubor sestavy %1 nelze otevřít.").arg(path);
        return std::nullopt;
    }
    // Errors in the content get their text from fromJson(), which does not name the path; only a
    // failure to open does.
    return fromJson(f.readAll(), error);
}

}  // namespace dufo::report
