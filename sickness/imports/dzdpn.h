#pragma once
// dzdpn: the import of the e-sick-note notifications of the folder DCESTA_DPN, an operation of the
// sick-note list ("Import ozn. DPN nemoc"). Runs in the list's data session (DOD, PRAC and NEMDATA
// open there, which becomes the service object's session for the import); files each notification
// through the host.
//
//  1. No folder set: the message, the end. No notification file: the message, the end.
//  2. Every file is read into XML_DATA (e-sick-note layout), by surname and kind.
//  3. A variable symbol other than the company's: the message, nothing written, files untouched.
//  4. A notification whose test date (first day, confirmation day, last day) is not in the current
//     period is excluded, with the remark in POZN.
//  5. The report notifikace20, the question to file, or to delete every file (asked twice).
//  6. Each notification not excluded: its employee (birth date and names), then by kind the item
//     of that employee of the current period or later: a start opens the item of its first day or
//     a new one, a continuation or an end the item of its first day, a change (after the message
//     when a date moved) and a cancellation the item of its e-sick-note number; the cancelled item
//     is marked deleted at once.
//  7. The files whose every notification was filed or dismissed get one new extension; the closing
//     message says how many notifications were not filed.

#include "sickness/imports/import_steps.h"

namespace dufo::sickness {

ImportResult dzdpn(AppState& app, DataSession& session, ImportHost& host);

// The period remark of kind 1-4 for the current period: " Notifikace INFORMACE nepatří do
// období:202511 - NEULOŽENA !"; empty for kinds 5 and 6.
QString sickNotePeriodRemark(int tagg, int dobdz);

}  // namespace dufo::sickness
