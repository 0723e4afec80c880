// Successive deaths in the case window: an heir who died after the first
// deceased and before the division has a case of his own, on a tab beside
// the first case. His page holds a compact form (his gender, his heirs with
// their names, his own property) and, once the chain is computed, the
// settlement of his estate. A last tab holds the final table: each living
// person's total over all the cases.
#pragma once

#include <QString>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "case/case_file.h"
#include "case/input_boxes.h"
#include "settlement/succession.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qismora::ui {

class SettlementViews;
class SettlementModel;
class FamilyTree;

// The heir boxes of a later deceased's form, in the order shown.
struct LaterHeirRow {
    int Slot;
    const char* Caption;  // "Sons"; the spouse's row is captioned by the gender
};
const std::vector<LaterHeirRow>& LaterHeirRows();
// "Wives" or "Husband" for the spouse row, else the row's caption.
QString LaterHeirCaption(int slot, DeceasedGender gender);

// One case of the chain as the family tree knows it: its deceased (trimmed
// name), gender and boxes with their names.
struct KnownCase {
    std::string Deceased;
    InputBoxes Boxes;
};

// A named person of the earlier cases who may be an heir of the later
// deceased, with his relation to him where the family tree shows it.
struct FamilyCandidate {
    std::string Name;
    std::optional<int> Slot;  // the later deceased's heir box; none when unknown
};

// The later deceased's gender as his place in an earlier case says it
// ("Sons" a man, "Daughters" a woman, the spouse the other gender).
DeceasedGender GenderOfHeir(int slot, DeceasedGender deceasedGender);

// The relation of a person to the later deceased, both heirs of one earlier
// case whose deceased has the given gender: the later deceased in box
// `later`, the person in box `person`. The obvious ones: a son's mother is
// the deceased's widow, his full brothers and sisters the deceased's sons
// and daughters, his grandfather the deceased's father; a widow's (or
// widower's) children the deceased's; and the like for a brother, a father
// and a mother who died.
std::optional<int> SuggestedRelation(int later, int person, DeceasedGender deceasedGender);

// The named persons of the cases before the later deceased's (first case
// first), without the deceased of those cases and without himself; each
// with the relation of the first case that names both.
std::vector<FamilyCandidate> FamilyCandidates(const std::vector<KnownCase>& earlier, const std::string& laterName);

// The page of one later deceased.
class LaterCasePage : public QWidget {
    Q_OBJECT
public:
    explicit LaterCasePage(const QString& name, QWidget* parent = nullptr);

    QString deceasedName() const { return name_; }
    // The section of the case file: his gender, heirs, names, own property
    // (DeceasedName = his name).
    LaterCase laterCase() const;
    // Fills the form from a section (a file read, or a new case's defaults).
    void setLaterCase(const LaterCase& later);

    // What he inherited, shown read-only in the estate field.
    void setInherited(const QString& amount);
    QString inherited() const;

    // The persons who may be picked by name ("Add from the family").
    void setCandidates(const std::vector<FamilyCandidate>& candidates);
    // Adds the picked person as an heir in the given box: the count goes up
    // by one and the name takes the new place.
    void addHeir(const QString& name, int slot);
    // Gives the unnamed person at `person` (0-based) of a box a name.
    bool storeName(int slot, int person, const QString& name);

    // The settlement of his estate, or none (hidden).
    void showSettlement(const settlement::SuccessionCase* settled);

    // The elements, for the tests.
    QComboBox* genderList() const { return gender_; }
    QLineEdit* countBox(int slot) const;
    QLineEdit* namesBox(int slot) const;
    QLineEdit* estateBox(int slot) const;  // GrossEstate (his own), FuneralExpenses, Debts, Wills
    QLineEdit* inheritedBox() const { return inherited_; }
    QComboBox* familyList() const { return family_; }
    QComboBox* relationList() const { return relation_; }
    QPushButton* addFromFamilyButton() const { return addFamily_; }
    QPushButton* computeButton() const { return compute_; }
    QPushButton* removeButton() const { return remove_; }
    SettlementViews* settlementViews() const { return views_; }
    QLabel* netEstateLabel() const { return net_; }

signals:
    void changed();
    void computeRequested();
    void removeRequested();

private:
    void showCaptions();
    void familyPicked(int index);

    QString name_;
    QComboBox* gender_ = nullptr;
    std::vector<std::pair<int, QLineEdit*>> counts_;
    std::vector<std::pair<int, QLineEdit*>> names_;
    std::vector<std::pair<int, QLabel*>> captions_;
    std::vector<std::pair<int, QLineEdit*>> estate_;
    QLineEdit* inherited_ = nullptr;
    QComboBox* family_ = nullptr;
    QComboBox* relation_ = nullptr;
    QPushButton* addFamily_ = nullptr;
    QPushButton* compute_ = nullptr;
    QPushButton* remove_ = nullptr;
    QLabel* net_ = nullptr;
    SettlementViews* views_ = nullptr;
    std::vector<FamilyCandidate> candidates_;
};

// The first deceased's family with each person's total over all the cases
// in place of his share: a later deceased shows that his share passed on,
// the persons whom only a later case names stand as the heirs of that
// later deceased. The deceased's box shows the total of the totals.
settlement::Settlement FinalFamily(const settlement::SuccessionResult& result);

// The final table: name and amount of each living person, and the total;
// beside it the family tree with the totals.
class FinalSharesPage : public QWidget {
    Q_OBJECT
public:
    explicit FinalSharesPage(QWidget* parent = nullptr);
    void setResult(const settlement::SuccessionResult* result);  // null clears it
    QTableWidget* table() const { return table_; }
    QLabel* note() const { return note_; }
    FamilyTree* familyTree() const { return tree_; }
    SettlementModel* treeModel() const { return model_; }

private:
    QTableWidget* table_ = nullptr;
    QLabel* note_ = nullptr;
    SettlementModel* model_ = nullptr;
    FamilyTree* tree_ = nullptr;
};

}  // namespace qismora::ui
