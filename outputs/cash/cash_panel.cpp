// The panel's buttons of the cash outputs: the period loaded, then printed.

#include "outputs/cash/cash.h"

#include "outputs/panel/tiskv.h"

namespace dufo::outputs {

void vyplatnice(tiskv& panel, bool zaloha)
{
    if (zaloha ? panel.prac0() : panel.vyplaty())
        printPayList(panel, zaloha);
}

void mincovka(tiskv& panel, bool dobirka, bool celkem)
{
    if (dobirka ? panel.vyplaty() : panel.prac0())
        printCoins(panel, dobirka, celkem);
}

}  // namespace dufo::outputs
