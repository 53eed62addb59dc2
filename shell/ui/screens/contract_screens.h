#pragma once
// The pictures of the contract windows and the job classifications, on the demo company with a
// few rows of their own.

class QWidget;

namespace dufo::screens {

class Stage;

// FMSMLOUVY, FMSMLOUVA (template 1), FMSMLOUVAPR (contract 1) or FMZARAZENI.
QWidget* contractScreen(Stage& s, const char* code);
// The job-classification picker.
QWidget* vyzarScreen(Stage& s);

}  // namespace dufo::screens
