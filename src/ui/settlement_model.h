// "Who gets what": the settlement of a case as a tree model. One top-level
// row per heir row of the settlement, the persons of a row as its children,
// and a total row at the end. Columns: heir, count, share, each, amount.
// The heir column shows the English caption of the case window with the
// term of the chosen caption language; amounts have Indian digit grouping
// and paise. A person's name can be edited; the model then says which box
// the name belongs to, so the case window can keep it and compute again.
#pragma once

#include <QAbstractItemModel>
#include <QString>

#include <vector>

#include "case/case_record.h"
#include "settlement/settlement.h"
#include "ui/caption_language.h"

namespace qismora {
struct CaseSession;
}

namespace qismora::ui {

// How a row of heirs takes: a sharer (a fixed share of the Qur'an), a
// residuary, both (the father beside daughters), or excluded. The residue of
// the distant kindred and a residue that nobody takes are Other.
enum class HeirKind { Sharer, Residuary, SharerAndResiduary, Excluded, Other };

// What the case window knows of a row name of the settlement.
struct HeirCaption {
    QString English;  // the case window's caption ("Sons", "Grand Father", ...)
    QString Urdu;     // the Urdu term, empty where there is none
    QString Arabic;   // the Arabic term of the law, empty where there is none
    int Slot = -1;    // the input box of the row's count, -1 when no single box holds it
};
HeirCaption CaptionOfRow(const std::string& heir);

// The English caption followed by the term of the caption language: the
// Urdu term in the Urdu and English modes (as beside the boxes of the case
// window), the Arabic term in the Arabic mode.
QString HeirText(const std::string& heir, CaptionLanguage language);
// Only the term of the caption language (empty when the row has none).
QString HeirTerm(const std::string& heir, CaptionLanguage language);

// The kind of a row from the row alone: excluded when its text names the
// heir that excludes it ("excluded by Sons"); the descendants, brothers and class-II heirs that never take a fixed
// share are residuaries; the rest are sharers.
HeirKind KindOfRow(const settlement::Row& row);
// The kinds of the rows from the engine's decisions in the session (its
// share fractions and residuary flags), one per row of the settlement.
std::vector<HeirKind> KindsFromSession(const CaseSession& session, const settlement::Settlement& settlement);

// Keeps a name typed into the table where the settlement reads it: in
// InputBoxes::Names of the row's box at the person's place (earlier places
// left unnamed stay empty). The persons of the grandmothers' row are taken
// from the five grandmother boxes in box order, by the counts of the last
// run. False for a row whose persons have no box. An empty name clears the
// place, so the person is shown with the default caption again.
bool StorePersonName(CaseSession& session, const std::string& heir, int person, const std::string& name);

// "437500.00" -> "4,37,500.00": the settlement's Indian digit grouping as text.
QString GroupIndianAmount(const std::string& amount);

class SettlementModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Column { HeirColumn = 0, CountColumn, ShareColumn, EachColumn, AmountColumn, ColumnCount };
    // The row name of the settlement ("Sons", ...) of an index, for a heir
    // row and for a person's row; empty for the total row.
    static constexpr int HeirNameRole = Qt::UserRole + 1;
    static constexpr int KindRole = Qt::UserRole + 2;  // HeirKind as int

    explicit SettlementModel(QObject* parent = nullptr);

    // Shows a new settlement. The kinds are one per row; when empty (or of
    // another length) they are found from the rows alone (KindOfRow).
    void setSettlement(const settlement::Settlement& settlement, std::vector<HeirKind> kinds = {});
    const settlement::Settlement& settlement() const { return settlement_; }
    HeirKind kind(int row) const;

    void setCaptionLanguage(CaptionLanguage language);
    CaptionLanguage captionLanguage() const { return language_; }

    // The total row is the last top-level row.
    int totalRow() const { return static_cast<int>(settlement_.Rows.size()); }
    // The sum of the rows' paise, shown in the total row.
    QString totalAmount() const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // A person's name was typed: the box of the row's count (an index of
    // InputBoxes::Names; -1 for the grandmothers, whose persons come from five
    // boxes), the settlement's row name, the person's place in the row
    // (0-based) and the new name (trimmed; empty asks for the default).
    // StorePersonName keeps it in the case.
    void personNameEdited(int slot, const QString& heir, int person, const QString& name);
    // A new settlement or caption language is shown.
    void settlementChanged();

private:
    settlement::Settlement settlement_;
    std::vector<HeirKind> kinds_;
    CaptionLanguage language_ = CaptionLanguage::Urdu;
};

// The settlement as an aligned text table (heir, count, share, each,
// amount, persons indented below their row, and the total) and as an HTML
// table, for the clipboard and the result document.
QString SettlementAsText(const settlement::Settlement& settlement, CaptionLanguage language);
QString SettlementAsHtml(const settlement::Settlement& settlement, CaptionLanguage language);

}  // namespace qismora::ui
