// Rules of the input controls.
#include "vq_class/controls/input_rules.h"

#include "platform/value/period.h"

#include <algorithm>

namespace dufo::controls {

// obd_max alone picks the mode here. Up to 100 it is the last month of each year: with bounds 1 to
// 12, 202412 steps to 202501. Above 100 it is a whole period, and the step stops there.
int obdobiStepUp(int h, const ObdobiBounds& b)
{
    const int year = Period(h).year();
    const int month = Period(h).month();
    if (b.obd_max <= 100) {
        if (month >= b.obd_max)
            return Period::of(year + 1, b.obd_min).toInt();
        return h + 1;
    }
    // A value below the range jumps straight to the lower bound instead of moving by one.
    if (h < b.obd_min)
        return b.obd_min;
    if (h >= b.obd_max)
        return b.obd_max;
    // Adding one to a December period would give month 13 (202412 to 202413), so the year change
    // is made explicitly.
    if (month >= 12)
        return Period(b.obd_max).year() > year ? Period::of(year + 1, 1).toInt() : b.obd_max;
    return h + 1;
}

int obdobiStepDown(int h, const ObdobiBounds& b)
{
    const int year = Period(h).year();
    const int month = Period(h).month();
    // Going down, obd_min picks the mode. A nonzero obd_poc is where the step lands from the bound
    // or below it: with obd_min 202401 and obd_poc 202312, stepping down from 202401 gives 202312.
    if (b.obd_min > 100) {
        const int low = b.obd_poc != 0 ? b.obd_poc : b.obd_min;
        if (h <= b.obd_min)
            return low;
        if (month <= 1)
            return year > Period(b.obd_min).year() ? Period::of(year - 1, 12).toInt() : low;
        return h - 1;
    }
    if (month <= b.obd_min)
        return Period::of(year - 1, b.obd_max).toInt();
    // A month past the last allowed one falls back to it in the same year: with bounds 1 to 6,
    // 202409 becomes 202406.
    if (month > b.obd_max)
        return Period::of(year, b.obd_max).toInt();
    return h - 1;
}

int obdobiLowest(const ObdobiBounds& b)
{
    // With a month number as the bound no year limits the range, so the lower end is 0.
    if (b.obd_min > 100)
        return b.obd_poc != 0 ? b.obd_poc : b.obd_min;
    return 0;
}

int obdobiHighest(const ObdobiBounds& b)
{
    return b.obd_max > 100 ? b.obd_max : kObdobiMax;
}

int spinStep(int value, int delta, int low, int high)
{
    // Needs low <= high, as std::clamp is undefined otherwise.
    return std::clamp(value + delta, low, high);
}

QString periodText(int period)
{
    // Zero padding to six digits ensures that the last two are the month: 7 becomes "0000/07".
    const QString digits = QStringLiteral("%1").arg(period, 6, 10, QLatin1Char('0'));
    return digits.left(digits.size() - 2) + QLatin1Char('/') + digits.right(2);
}

int periodFromText(const QString& text)
{
    QString digits;
    // Separators are skipped. The limit to ASCII is needed because isDigit also accepts the digits
    // of other scripts.
    for (QChar c : text)
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
    if (digits.isEmpty() || digits.size() > 6)
        return -1;
    return digits.toInt();
}

void pairFirstChanged(int first, int& last)
{
    // Only a broken order moves the other end: 202405 against 202403 raises the last to 202405.
    if (first > last)
        last = first;
}

void pairLastChanged(int& first, int last)
{
    if (first > last)
        first = last;
}

RokKey rokKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool stepping = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    if (key == Qt::Key_Up)
        return stepping ? RokKey::StepUp : RokKey::FocusPrevious;
    if (key == Qt::Key_Down)
        return stepping ? RokKey::StepDown : RokKey::FocusNext;
    return RokKey::Default;
}

namespace {

bool asciiAlnum(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

}  // namespace

bool hesloKeyAllowed(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    case Qt::Key_Tab:
        return !(modifiers & Qt::ShiftModifier);
    default:
        break;
    }
    // The keys listed above have already returned, so Ctrl+Left still passes while Ctrl+V is
    // refused here.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    return text.size() == 1 && asciiAlnum(text.at(0));
}

bool hesloTextAllowed(const QString& text)
{
    // Empty text passes, since all_of holds for an empty range.
    return text.size() <= kHesloMaxLength && std::all_of(text.begin(), text.end(), asciiAlnum);
}

QSize pageframeSize(QSize window, int left, int top, int ods_dole, int ods_vlevo)
{
    // The offsets are subtracted only when enough room is left: height 600 with top 50 and
    // ods_dole 10 gives 540. With 100 or less remaining, the height is fixed at 80.
    const int h = window.height() - top > 100 ? window.height() - top - ods_dole : 80;
    const int w = window.width() - left > 40 ? window.width() - left - ods_vlevo : 34;
    return {w, h};
}

}  // namespace dufo::controls
