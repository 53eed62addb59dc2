#pragma once
// Controls bound to the properties of a record object (a sick-pay item, an attachment): show()
// puts every property into its control; a control hands its value to its property when the user
// leaves it (a tick box or a list at once) and then runs its handler. A number box shows its property by
// its picture mask ("999.99", "99 999.99") and takes a comma or a point.
//
//     RecordControls c;
//     vq_datum* od = c.date(this, item, rec::NEMDATA::F::datod);
//     c.onLeave(od, [this] { prepoc_hod(QStringLiteral("DATOD")); });
//     c.show();

#include "records/record.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_datum.h"

#include <QPointer>

#include <type_traits>

#include <functional>
#include <memory>
#include <vector>

namespace dufo {

class RecordControls {
public:
    using Handler = std::function<void()>;

    // The controls stop handing values over once this is gone (a window's members go before its
    // controls, which may still lose the focus while the window is taken down).
    RecordControls();
    ~RecordControls();
    RecordControls(const RecordControls&) = delete;
    RecordControls& operator=(const RecordControls&) = delete;

    template <class R>
    vq_tbox* text(QWidget* parent, std::type_identity_t<R>& r, const rec::Field<R, QString>& f, bool upper = false)
    {
        auto* box = new vq_tbox(parent);
        box->setMaxLength(f.width);
        textBox(box, upper, [&r, f] { return f.of(r); }, [&r, f](const QString& t) { f.of(r) = t; });
        box->setObjectName(QString::fromLatin1(f.name));
        return box;
    }
    template <class R>
    vq_tbox* number(QWidget* parent, std::type_identity_t<R>& r, const rec::Field<R, Decimal>& f, const QString& mask)
    {
        auto* box = new vq_tbox(parent);
        numberBox(box, mask, [&r, f] { return f.of(r); }, [&r, f](const Decimal& d) { f.of(r) = d; });
        box->setObjectName(QString::fromLatin1(f.name));
        return box;
    }
    template <class R>
    vq_datum* date(QWidget* parent, std::type_identity_t<R>& r, const rec::Field<R, QDate>& f)
    {
        auto* box = new vq_datum(parent);
        dateBox(box, [&r, f] { return f.of(r); }, [&r, f](const QDate& d) { f.of(r) = d; });
        box->setObjectName(QString::fromLatin1(f.name));
        return box;
    }
    template <class R>
    QCheckBox* check(QWidget* parent, std::type_identity_t<R>& r, const rec::Field<R, bool>& f, const QString& caption)
    {
        auto* box = new vq_checkbox(caption, parent);
        checkBox(box, [&r, f] { return f.of(r); }, [&r, f](bool on) { f.of(r) = on; });
        box->setObjectName(QString::fromLatin1(f.name));
        return box;
    }
    // A drop-down list whose rows stand for `codes`; a code none of them names shows no row.
    template <class R>
    vq_combobox* codes(QWidget* parent, std::type_identity_t<R>& r, const rec::Field<R, Decimal>& f, const QStringList& names,
                       const QList<int>& codes)
    {
        auto* box = new vq_combobox(parent);
        box->addItems(names);
        codeBox(box, codes, [&r, f] { return f.of(r).toInt(); }, [&r, f](int c) { f.of(r) = Decimal(c); });
        box->setObjectName(QString::fromLatin1(f.name));
        return box;
    }

    // A property that is not a column of the record (an object's further data).
    vq_tbox* text(QWidget* parent, QString& value, int width);
    vq_datum* date(QWidget* parent, QDate& value);
    vq_tbox* number(QWidget* parent, Decimal& value, const QString& mask);
    vq_tbox* number(QWidget* parent, int& value, const QString& mask);

    // Options numbered from 1 in their order; 0 none chosen.
    template <class R>
    vq_optiongroup* options(QWidget* parent, std::type_identity_t<R>& r, const rec::Field<R, Decimal>& f, const QStringList& captions)
    {
        auto* group = new vq_optiongroup(Qt::Vertical, parent);
        for (const QString& c : captions)
            group->addOption(c);
        optionGroup(group, [&r, f] { return f.of(r).toInt(); }, [&r, f](int v) { f.of(r) = Decimal(v); });
        group->setObjectName(QString::fromLatin1(f.name));
        return group;
    }

    // What runs after the control handed its value to the property.
    void onLeave(QWidget* control, Handler handler);
    // What runs when the control gets the focus (before the user types); it may change the
    // property, which the control then shows.
    void onEnter(QWidget* control, Handler handler);
    // Every control shows its property.
    void show();
    // The boxes of a window whose values are never typed (its results) show without leaving.
    void setReadOnly(QWidget* control, bool readOnly);

private:
    struct Binding {
        QPointer<QWidget> widget;
        std::function<void()> show;
        Handler after;
        Handler entered;
        bool loading = false;
    };
    Binding& add(QWidget* w);
    Binding* find(QWidget* w);
    void left(QWidget* w);

    void textBox(vq_tbox* box, bool upper, std::function<QString()> get, std::function<void(const QString&)> set);
    void numberBox(vq_tbox* box, const QString& mask, std::function<Decimal()> get,
                   std::function<void(const Decimal&)> set);
    void dateBox(vq_datum* box, std::function<QDate()> get, std::function<void(const QDate&)> set);
    void checkBox(QCheckBox* box, std::function<bool()> get, std::function<void(bool)> set);
    void optionGroup(vq_optiongroup* group, std::function<int()> get, std::function<void(int)> set);
    void codeBox(QComboBox* box, const QList<int>& codes, std::function<int()> get, std::function<void(int)> set);

    std::vector<std::unique_ptr<Binding>> bindings_;
    std::unique_ptr<QObject> guard_;  // the context of every connection
};

// A number shown by a picture mask, without its leading blanks ("1 234,50" for "99 999.99").
QString shownNumber(const Decimal& d, const QString& mask);

}  // namespace dufo
