/*
 * Turns the menu tree into Qt menus and routes each triggered entry to MenuActions by its kind.
 * Enabled states are set once while building and worked out again whenever a popup opens.
 */
#include "shell/ui/startup/menudufo.h"

#include "shell/startup/menu_tree.h"
#include "vq_class/app_state.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace dufo {

namespace {

// "&" in a caption is shown as written; the pad's hot key gets the mnemonic.
QString escaped(const QString& caption)
{
    QString s = caption;
    s.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return s;
}

// Escaping must come before the mnemonic goes in, or its "&" would be doubled too: "A & B" with
// key "b" gives "A && &B". A key not found in the caption leaves it without a mnemonic.
QString withMnemonic(const QString& caption, QChar key)
{
    QString s = escaped(caption);
    const qsizetype at = s.indexOf(key, 0, Qt::CaseInsensitive);
    if (at >= 0)
        s.insert(at, QLatin1Char('&'));
    return s;
}

}  // namespace

void menudufo(QMenuBar& bar, AppState& app, MenuActions& actions)
{
    bar.clear();
    bar.setVisible(true);
    const bool admin = actions.spravce();
    for (const MenuPad& pad : mainMenuTree()) {
        QMenu* menu = bar.addMenu(withMnemonic(pad.caption, pad.hotKey));
        QList<std::pair<QAction*, const MenuBar*>> items;
        for (const MenuBar& b : pad.bars) {
            if (b.separator) {
                menu->addSeparator();
                continue;
            }
            QAction* a = menu->addAction(escaped(b.caption));
            a->setEnabled(isMenuBarEnabled(b, app, admin));
            // These pointers lead into the menu tree and are used at every popup, so the tree must
            // outlive the menus.
            items << std::make_pair(a, &b);
            const MenuAction action = b.action;
            QObject::connect(a, &QAction::triggered, menu, [&actions, action] {
                switch (action.kind) {
                case MenuAction::Kind::Window: actions.frm_reg(action.name); break;
                case MenuAction::Kind::Program: actions.runProgram(action.name, action.argument); break;
                case MenuAction::Kind::Service: actions.serviceOperation(action.name); break;
                case MenuAction::Kind::None: break;
                }
            });
        }
        QObject::connect(menu, &QMenu::aboutToShow, menu, [items, &app, &actions] {
            // The right is asked again here, so a change of user shows without rebuilding the bar.
            const bool now = actions.spravce();
            for (const auto& [a, b] : items)
                a->setEnabled(isMenuBarEnabled(*b, app, now));
        });
    }
}

}  // namespace dufo
