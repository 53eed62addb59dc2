/*
 * The manager's two interfaces are implemented with plain public members that a test can set and
 * read. Calls run both ways: the manager asks a window to close or come forward, and the window
 * reports back through release or activated before returning.
 */
#pragma once
// A registered window and a toolbar without widgets, for the form manager's tests.

#include "forms/frm_admin.h"

#include <QStringList>

namespace dufo::forms::test {

class FakeToolbar : public WindowList {
public:
    QStringList titles;
    int selected = -1;
    bool on = true;
    int refreshed = 0;

    void addTitle(const QString& t) override
    {
        titles << t;
        selected = int(titles.size()) - 1;
    }
    void removeTitle(const QString& t) override
    {
        titles.removeOne(t);
        // Selection moves to the last remaining title, whichever was selected before; removing the
        // only title gives 0 - 1 = -1, which means none.
        selected = int(titles.size()) - 1;
    }
    // An unknown title gives -1 and so clears the selection.
    void selectTitle(const QString& t) override { selected = int(titles.indexOf(t)); }
    void renameTitle(const QString& from, const QString& to) override
    {
        const qsizetype i = titles.indexOf(from);
        if (i >= 0)
            titles[i] = to;
    }
    void Refresh() override { ++refreshed; }
    void setall(bool e) override { on = e; }
    bool enabled() const override { return on; }
    void nastav() override {}
    QString current() const { return selected >= 0 ? titles.at(selected) : QString(); }
};

class FakeWindow : public RegisteredWindow {
public:
    FakeWindow(frm_admin& forms, int session = 1) : forms_(forms), session_(session) {}

    QString title;
    bool refuse = false;
    bool minimised = false;
    int forward = 0;
    QList<Value> ipracCalls;
    int closed = 0;

    QString caption() const override { return title; }
    void setCaption(const QString& t) override { title = t; }
    int dataSession() const override { return session_; }
    bool release_form() override
    {
        // A refusal returns before the manager is told, so the window stays registered and closed
        // is not raised.
        if (refuse)
            return false;
        ++closed;
        // Only the registration ends here; the object is not deleted and its counters stay
        // readable.
        forms_.release(this);
        return true;
    }
    void bringForward() override
    {
        ++forward;
        forms_.activated(this);
    }
    void restore() override { minimised = false; }
    void minimise() override { minimised = true; }
    bool isMinimised() const override { return minimised; }
    void iprac(const Value& v) override { ipracCalls << v; }

private:
    frm_admin& forms_;
    int session_;
};

}  // namespace dufo::forms::test
