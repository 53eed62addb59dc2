#pragma once
// The main menu as data: the pads left to right, their bars top to bottom and what each bar does.

#include <QChar>
#include <QList>
#include <QString>

namespace dufo {

struct AppState;

struct MenuAction {
    enum class Kind { None, Window, Program, Service };
    Kind kind = Kind::None;
    QString name;      // window code, program name or service operation of vq
    QString argument;  // of a program; "" none
};

struct MenuBar {
    QString caption;   // "" for a separator
    MenuAction action;
    bool separator = false;
    bool multiCompanyOnly = false;  // enabled only in multi-company mode
    bool adminOnly = false;         // enabled only for a user with the ADMIN flag
};

struct MenuPad {
    QString caption;
    QChar hotKey;      // the declared Alt key
    QList<MenuBar> bars;
};

// The six pads of the main menu with every bar.
const QList<MenuPad>& mainMenuTree();

// Whether a bar can be chosen now: not a separator, "Výběr firmy" only with icfmul, and the
// administrator's bars only when `admin` (the signed-in user's ADMIN flag) is true.
bool isMenuBarEnabled(const MenuBar& bar, const AppState& app, bool admin = true);

}  // namespace dufo
