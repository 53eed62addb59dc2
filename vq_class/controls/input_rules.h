#pragma once
// The rules of the input controls that do not need a display: period and year stepping, the
// from-to pair of periods, the password keys, the year spinner's arrow keys and the page frame's
// size.

#include <Qt>
#include <QSize>
#include <QString>

namespace dufo::controls {

// Bounds of vq_obdobi. A bound of 100 or less is a month number, above 100 a whole period.
struct ObdobiBounds {
    int obd_min = 1;
    int obd_max = 12;
    int obd_poc = 0;  // with obd_min above 100: where a step down at the lower bound goes
};

// One step of vq_obdobi from `hodnota`.
int obdobiStepUp(int hodnota, const ObdobiBounds& b);
int obdobiStepDown(int hodnota, const ObdobiBounds& b);
// The values that can be typed or stepped.
int obdobiLowest(const ObdobiBounds& b);
int obdobiHighest(const ObdobiBounds& b);

// A plain spinner step (rok, obdobi): value + delta kept within [low, high].
int spinStep(int value, int delta, int low, int high);

constexpr int kRokMin = 1990;
constexpr int kRokMax = 2100;
constexpr int kObdobiMin = 199001;
constexpr int kObdobiMax = 210012;

// "2024/07" for 202407 (the mask "9999/99"); the inverse reads the digits of "2024/07" or
// "202407", nullopt-like -1 when there are none.
QString periodText(int period);
int periodFromText(const QString& text);

// The from-to pair: after the first changed, the last is raised to it; after the last changed,
// the first is lowered to it.
void pairFirstChanged(int first, int& last);
void pairLastChanged(int& first, int last);

// What a key does in the year spinner.
enum class RokKey { Default, FocusPrevious, FocusNext, StepUp, StepDown };
RokKey rokKey(int key, Qt::KeyboardModifiers modifiers);

// Whether a key press reaches the password box: an ASCII letter or digit, or one of the
// editing and leaving keys; `text` is what the key would type.
bool hesloKeyAllowed(int key, Qt::KeyboardModifiers modifiers, const QString& text);
// Whether a whole text may stand in the password box (at most 10 ASCII letters and digits).
bool hesloTextAllowed(const QString& text);
constexpr int kHesloMaxLength = 10;

// The page frame following its window: the new size from the window's inner size and the frame's
// top-left corner within it.
QSize pageframeSize(QSize window, int left, int top, int ods_dole, int ods_vlevo);

}  // namespace dufo::controls
