// Font mapping, registration and measuring.

#include "platform/report/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <cmath>

namespace dufo::report {

namespace {

// Turns a layout font into a Qt font with a fixed family and size, and measures and wraps text
// with it in layout units. Measuring goes through metrics(), which builds the font with unitFont()
// at first use and keeps the result in a cache shared by all threads under a mutex. unitFont()
// registers the font files first, so callers need no set-up call.
void registerFaces()
{
    // The initialiser of a static local runs once, even when several threads arrive together.
    static const bool done = [] {
        static const char* const files[] = {
            "liberation2/LiberationSans-Regular.ttf", "liberation2/LiberationSans-Bold.ttf",
            "liberation2/LiberationSans-Italic.ttf",  "liberation2/LiberationSans-BoldItalic.ttf",
            "liberation2/LiberationMono-Regular.ttf", "liberation2/LiberationMono-Bold.ttf",
            "liberation2/LiberationMono-Italic.ttf",  "liberation2/LiberationMono-BoldItalic.ttf",
            "dejavu/DejaVuSans.ttf",                  "dejavu/DejaVuSans-Bold.ttf",
            "dejavu/DejaVuSans-Oblique.ttf",          "dejavu/DejaVuSans-BoldOblique.ttf",
        };
        // Read before the loop, so the first face added does not keep out the ones after it.
        const QStringList known = QFontDatabase::families();
        for (const char* f : files) {
            const QString path = QStringLiteral("/usr/share/fonts/truetype/") + QLatin1String(f);
            if (QFile::exists(path) && !known.contains(QStringLiteral("Liberation Sans")))
                QFontDatabase::addApplicationFont(path);
        }
        return true;
    }();
    (void)done;
}

QString key(const Font& f)
{
    // Holds each property that unitFont() uses. One added there must be added here too, or two
    // different fonts would share the same metrics.
    return QStringLiteral("%1|%2|%3|%4").arg(f.family).arg(f.size).arg(f.bold).arg(f.italic);
}

const QFontMetricsF& metrics(const Font& f)
{
    static QMutex mutex;
    // Never destroyed: metrics must not outlive the application's font database at exit.
    static auto* cache = new QHash<QString, QFontMetricsF*>;
    QMutexLocker lock(&mutex);
    const QString k = key(f);
    auto it = cache->find(k);
    if (it == cache->end())
        it = cache->insert(k, new QFontMetricsF(unitFont(f)));
    // The reference stays good after the lock is released: the hash holds pointers, so its growth
    // does not move the metrics, and no entry is ever removed.
    return **it;
}

}  // namespace

QString mappedFamily(const QString& family)
{
    // Case and outer blanks do not matter: " ARIAL " is found too.
    const QString f = family.trimmed().toLower();
    if (f == u"arial" || f == u"liberation sans")
        return QStringLiteral("Liberation Sans");
    if (f == u"courier new" || f == u"liberation mono")
        return QStringLiteral("Liberation Mono");
    return QStringLiteral("DejaVu Sans");
}

QFont unitFont(const Font& font)
{
    registerFaces();
    QFont f(mappedFamily(font.family));
    // Points to units: at 10,000 units an inch, 12 points give 1667. The lower bound of 1 is there
    // because Qt refuses a pixel size of 0.
    f.setPixelSize(std::max(1, int(std::lround(font.size * kUnitsPerInch / 72.0))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Without merging, Qt does not take a missing character from some other installed font, whose
    // widths would differ between machines.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    return f;
}

int textWidth(const Font& font, const QString& text)
{
    // Rounded up, so that a box of this width holds the text: 10.2 gives 11.
    return int(std::ceil(metrics(font).horizontalAdvance(text)));
}

int lineHeight(const Font& font)
{
    return int(std::ceil(metrics(font).height()));
}

QStringList wrapText(const Font& font, const QString& text, int width)
{
    const QFontMetricsF& fm = metrics(font);
    QStringList lines;
    for (const QString& para : text.split(u'\n')) {
        QString p = para;
        // Text with CR LF line ends would otherwise keep a CR at the end of each line, and it
        // would be measured too.
        if (p.endsWith(u'\r'))
            p.chop(1);
        QString line;
        const QStringList words = p.split(u' ');
        for (int i = 0; i < words.size(); ++i) {
            QString word = words[i];
            // Two blanks in a row give an empty word between them, so "a  b" keeps both blanks
            // when it fits on one line. The blank at which a line breaks is dropped.
            const QString candidate = line.isEmpty() ? word : line + u' ' + word;
            if (fm.horizontalAdvance(candidate) <= width || (line.isEmpty() && word.isEmpty())) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty()) {
                lines << line;
                line.clear();
            }
            // A word wider than the line is cut where it no longer fits.
            while (fm.horizontalAdvance(word) > width && word.size() > 1) {
                // At least one character goes on each line, so the loop ends even when the width
                // is too small for any. If four characters fit, "abcdefghij" gives "abcd" and
                // "efgh", and "ij" starts the next line.
                int n = 1;
                while (n < word.size() && fm.horizontalAdvance(word.left(n + 1)) <= width)
                    ++n;
                lines << word.left(n);
                word = word.mid(n);
            }
            line = word;
        }
        // Also runs for an empty paragraph, so blank lines are kept: "a\n" gives "a" and an empty
        // line, and an empty text gives one empty line.
        lines << line;
    }
    return lines;
}

}  // namespace dufo::report
