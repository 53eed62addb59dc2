#pragma once
// The questions of the employer's confirmation as the attachment windows ask them, each a row
// bound to the attachment: the questionnaire of the 2025 sickness window has them all, the care,
// long-term-care and maternity windows and the windows of 2009-2024 some of them.

#include <QString>

class QWidget;

namespace dufo {
class RecordControls;
}

namespace dufo::sickness {

class nem_pril;

namespace otazky {

// "Zaměstnanec pobírá důchod - druh:" with the kind typed, and the legend of the kinds (the
// codes of 2025 unless told).
QWidget* duchod(RecordControls& c, nem_pril& p, QWidget* parent, const QString& legend = QString());
// "Zaměstnanec je žákem / studentem   a" and "zaměstnání spadá výlučně do doby prázdnin".
QWidget* student(RecordControls& c, nem_pril& p, QWidget* parent);
// "Zaměstnání je sjednáno jen na dobu dovolené z jiného zaměstnání (§ 28 odst.2 zák. č. 187/2006 Sb.)".
QWidget* jenNaDovolenou(RecordControls& c, nem_pril& p, QWidget* parent);
// "v době od:" … "do" of the leave without income.
QWidget* volno(RecordControls& c, nem_pril& p, QWidget* parent);
// "V době vzniku soc. události má zaměstnanec volno bez náhrady příjmu, včetně rod. dovolené".
QWidget* bezNahrady(RecordControls& c, nem_pril& p, QWidget* parent);
// The garnishment and the insolvency.
QWidget* exekuce(RecordControls& c, nem_pril& p, QWidget* parent);
QWidget* insolvence(RecordControls& c, nem_pril& p, QWidget* parent);
// "Pojištěnka nastupuje na peněžitou pomoc v mateřství, do čtyř let věku předchozího dítěte,"
// "které se" (date) "narodilo dne".
QWidget* materstvi(RecordControls& c, nem_pril& p, QWidget* parent);
// "Před vznikem soc. události byla pojištěnka převed.  dne" (date) "na jinou práci z dův. těhotenství".
QWidget* prevedena(RecordControls& c, nem_pril& p, QWidget* parent);

}  // namespace otazky
}  // namespace dufo::sickness
