#pragma once
// fmpohl1: the editor of one saved view: the fields that may be chosen, the chosen columns and
// the sort columns, the name and the kind.

#include "forms/ui/frmchild.h"
#include "vq_class/filters/editors.h"
#include "vq_class/filters/saved_list.h"

#include <optional>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace dufo::filters {

class fmpohl1 : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmpohl1(forms::Desktop& desktop);

    ViewLists& lists() { return lists_; }
    QListWidget* fieldList() const { return vyber0_; }
    QListWidget* chosenList() const { return vyber1_; }
    QListWidget* sortList() const { return vyber2_; }
    QLineEdit* nameBox() const { return name_; }
    QComboBox* kindBox() const { return kind_; }

    void pridatVyber();
    void odstranitVyber();
    void pridatTrideni();
    void odstranitTrideni();
    void ulozit();

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showLists();
    void refused(ViewLists::Refusal r);

    std::optional<SavedList> list_;
    std::optional<Saved> saved_;
    ViewLists lists_;
    QLineEdit* name_;
    QComboBox* kind_;
    QListWidget* vyber0_;
    QListWidget* vyber1_;
    QListWidget* vyber2_;
};

}  // namespace dufo::filters
