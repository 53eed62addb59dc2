#pragma once
// Czech texts of Qt's own dialogs and buttons (file dialogs, message boxes): Qt's translation
// qtbase_cs from Qt's translations folder, installed into the application.

class QCoreApplication;

namespace dufo::ui {

// Loads and installs the translation once per application; false when the file is missing
// (the dialogs stay in English then).
bool installQtCzech(QCoreApplication& app);

}  // namespace dufo::ui
