#include "outputs/panel/tiskv.h"

#include "vq_class/app_state.h"

namespace dufo::outputs {

tiskv::tiskv(AppState& a, DataSession& s) : app(a), session(s) {}

void tiskv::Init()
{
    obdobi = 0;
    obdobi_o = -1;
    obdobi_v = -1;
    prac1 = 0;
    prac2 = 9999999999LL;
    qstr = 0;
    dve_na_stranu = true;
    bez_prazdnych = false;
    tisk_jmeno_prijmeni = true;
    sestavy = {{QStringLiteral("Žádné údaje"), 0}};
    id_sestava = 0;
    app.lcis_9999 = 1;
}

bool tiskv::openPeriod() const { return obdobi == app.obdobi; }

}  // namespace dufo::outputs
