#pragma once
// Typing into a box of a window as the clerk does: the box entered, its text replaced, Tab.

#include <QLineEdit>
#include <QTest>

namespace dufo::test {

inline void typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

}  // namespace dufo::test
