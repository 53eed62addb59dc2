/*
 * Corrects typed times, converts them between shown and stored form, and counts the minutes
 * between two of them. Times pass through as plain HHMM integers and no state is kept. For a pair,
 * leaveCasOd and leaveCasDo first limit the edited time, then adjust the end, and call finish
 * last, since it derives the stored values, the minutes and the label from the final shown times.
 */
#include "vq_class/dochaz/time_rules.h"

#include <algorithm>

namespace dufo::dochaz {

namespace {

QString digitsOf(QStringView text)
{
    QString out;
    for (QChar c : text)
        if (c.isDigit())
            out += c;
    return out;
}

int hours(int hhmm) { return hhmm / 100; }
int minutes(int hhmm) { return hhmm % 100; }

int storedStart(const CasyState& s, const CasySettings& c)
{
    if (c.nechat_nulu && s.od == 0)
        return 0;
    return s.od < c.xpocatek ? s.od + kNextDay : s.od;
}

int storedEnd(const CasyState& s, const CasySettings& c)
{
    if (c.nechat_nulu && s.do_ == 0)
        return 0;
    // With xpocatek 500, a span from 2200 to 600 stores its end as 10600, because 600 lies before
    // the start.
    return s.do_ < c.xpocatek || s.do_ < s.od ? s.do_ + kNextDay : s.do_;
}

void finish(CasyState& s, const CasySettings& c)
{
    s.nd = s.do_ != 0 && s.do_ < s.od;
    s.value1 = storedStart(s, c);
    s.value2 = storedEnd(s, c);
    s.minuty = c.nechat_nulu && (s.od == 0 || s.do_ == 0) ? 0 : spocti_minuty(s.od, s.do_);
}

}  // namespace

TypedTime parseTypedTime(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        const QString d = digitsOf(text);
        // "8" gives 8 as bare hours, while "830" is already HHMM.
        return {d.toInt(), !d.isEmpty() && d.size() <= 2};
    }
    const QString h = digitsOf(QStringView(text).left(colon));
    QString m = digitsOf(QStringView(text).mid(colon + 1)).left(2);
    if (m.isEmpty())
        return {h.toInt(), !h.isEmpty() && h.size() <= 2};
    // the mask fills the minutes from the left: "8:3" is 8:30
    if (m.size() == 1)
        m += QLatin1Char('0');
    return {h.toInt() * 100 + m.toInt(), false};
}

QString timeText(int hhmm)
{
    const int v = hhmm % kNextDay;
    return QStringLiteral("%1:%2").arg(hours(v), 2, 10, QLatin1Char('0')).arg(minutes(v), 2, 10, QLatin1Char('0'));
}

QString durationText(int hhhhmm)
{
    return QStringLiteral("%1:%2").arg(hours(hhhhmm), 4, 10, QLatin1Char('0')).arg(minutes(hhhhmm), 2, 10,
                                                                                  QLatin1Char('0'));
}

TxCasResult leaveTxCas(TypedTime typed, int xpocatek)
{
    int t = typed.value;
    // Hours are scaled before the minutes are checked; a typed 75 would otherwise count as 75
    // minutes.
    if (typed.bareHours)
        t *= 100;
    if (minutes(t) >= 60)
        t = (hours(t) + 1) * 100;
    if (hours(t) > 24)
        t = 2400;
    TxCasResult r;
    r.shown = t;
    r.changed = t != typed.value;
    r.stored = t < xpocatek ? t + kNextDay : t;
    return r;
}

int leaveTxHhmm(int hhhhmm)
{
    if (minutes(hhhhmm) < 60)
        return hhhhmm;
    // the mask holds 9999 hours at most
    return std::min((hours(hhhhmm) + 1) * 100, 999959);
}

int spocti_minuty(int from, int to)
{
    // 2200 to 600 gives -960, and 1440 more makes 480; equal times give 0, not a whole day.
    const int span = (hours(to) - hours(from)) * 60 + minutes(to) - minutes(from);
    return to < from ? span + 24 * 60 : span;
}

CasyState showCasy(int stored1, int stored2)
{
    CasyState s;
    s.value1 = stored1;
    s.value2 = stored2;
    s.od = stored1 % kNextDay;
    s.do_ = stored2 % kNextDay;
    s.nd = s.do_ != 0 && s.do_ < s.od;
    return s;
}

int limitCasyTime(int hhmm)
{
    int t = std::clamp(hhmm, 0, 2400);
    // Unlike leaveTxCas, this cuts the minutes back: 1275 becomes 1259, not 1300.
    if (minutes(t) > 59)
        t = hours(t) * 100 + 59;
    return t;
}

CasyState leaveCasOd(CasyState s, const CasySettings& c)
{
    s.od = limitCasyTime(s.od);
    // With ppulnoc_h 16, start 2200 and end 600 span 480 minutes and stay; start 900 and end 800
    // span 1380, over 960, so the end moves to 900. An end of 0 takes the start whatever the span,
    // unless nechat_nulu keeps it.
    if (!(c.nechat_nulu && s.do_ == 0) && s.do_ < s.od) {
        if (s.do_ == 0 || spocti_minuty(s.od, s.do_) > c.ppulnoc_h * 60)
            s.do_ = s.od;
    }
    finish(s, c);
    return s;
}

CasyState leaveCasDo(CasyState s, const CasySettings& c)
{
    s.do_ = limitCasyTime(s.do_);
    // Without nechat_nulu an end of 0 is measured like other times: after a start of 2200 it is
    // 120 minutes on and stays, after 700 it is 1020 and becomes 700.
    if (!(c.nechat_nulu && s.do_ == 0) && s.od > s.do_ && spocti_minuty(s.od, s.do_) > c.ppulnoc_h * 60)
        s.do_ = s.od;
    finish(s, c);
    return s;
}

}  // namespace dufo::dochaz
