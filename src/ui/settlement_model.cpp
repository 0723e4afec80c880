/*
 * Presents a settlement as a two-level Qt item model and as printable tables. Top-level rows are
 * the settlement's heir rows plus a final Total row; each heir row's children are its persons.
 * CaptionOfRow maps a row's heir name to English, Urdu and Arabic captions and to a box slot, and
 * KindOfRow and KindsFromSession sort rows into kinds. An edit to a person's name updates the
 * model's own copy and emits personNameEdited, and StorePersonName writes such a name into a case
 * session's boxes. SettlementAsText and SettlementAsHtml fill a local model and render its cells,
 * so they show what the view shows.
 */
#include "ui/settlement_model.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "case/session.h"
#include "settlement/exact.h"
#include "settlement/settlement.h"

namespace qismora::ui {

namespace {

// The residue's class-II takers as the distribution names them, in the
// order of the class-II boxes of the case window.
constexpr std::array<const char*, ClassTwoBoxCount> kClassTwoRowNames = {
    "BROTHER's SON", "C.B. SON",    "F.B.S SON",  "C.B.S SON",    "FULL UNCLE",  "CON. UNCLE",
    "UNCLE's SON",   "C.UN. SON",   "F.UN. SON",  "C.UN.S SON",   "F.UN.S.S SON", "C.UN.S.S SON",
};

// Linear search of the class-II names; -1 for any other heir.
int ClassTwoIndex(const std::string& heir)
{
    for (int k = 0; k < ClassTwoBoxCount; ++k)
        if (heir == kClassTwoRowNames[k]) return k;
    return -1;
}

// True for top-level rows, the Total row included, since only person rows carry a nonzero id.
bool IsHeirRow(const QModelIndex& index) { return index.isValid() && index.internalId() == 0; }

}  // namespace

// The spouse row is named after the survivor, so "Husband" means the deceased was female and picks
// the female form of the spouse caption. Rows without a single box of their own get slot -1.
HeirCaption CaptionOfRow(const std::string& heir)
{
    if (heir == "Wives" || heir == "Husband") {
        const DeceasedGender gender = heir == "Husband" ? DeceasedGender::Female : DeceasedGender::Male;
        return {QString::fromStdString(SlotCaption(HeirSlot::Spouse, gender)), UrduSpouseCaption(gender),
                ArabicSpouseCaption(gender), HeirSlot::Spouse};
    }
    if (const int slot = settlement::HeirSlotOfRow(heir); slot >= 0)
        return {QString::fromStdString(SlotCaption(slot, DeceasedGender::Male)), UrduHeirCaption(slot),
                ArabicHeirCaption(slot), slot};
    // The five grandmother boxes share one row: the true grandmothers, al-jaddat al-sahihat.
    if (heir == "TrueGrandmothers")
        return {QStringLiteral("True Grandmothers"), QString::fromUtf8("جدات صحیحہ"),
                QString::fromUtf8("الجدات الصحيحات"), -1};
    if (heir == "DistantKindred")
        return {QStringLiteral("Distant Kindred"), QString::fromUtf8("ذوی الارحام"), QString::fromUtf8("ذوو الأرحام"),
                -1};
    if (heir == "Undistributed") return {QStringLiteral("Undistributed"), {}, {}, -1};
    const int k = ClassTwoIndex(heir);
    if (k >= 0)
        return {QString::fromLatin1(ClassTwoCaptions[k]), UrduClassTwoCaption(k), ArabicClassTwoCaption(k), -1};
    // Any other heir shows under its stored name, with no terms and no slot.
    return {QString::fromStdString(heir), {}, {}, -1};
}

QString HeirTerm(const std::string& heir, CaptionLanguage language)
{
    const HeirCaption caption = CaptionOfRow(heir);
    return language == CaptionLanguage::Arabic ? caption.Arabic : caption.Urdu;
}

QString HeirText(const std::string& heir, CaptionLanguage language)
{
    const QString english = CaptionOfRow(heir).English;
    const QString term = HeirTerm(heir, language);
    // With no term the English caption stands alone; otherwise the two are joined by an em dash.
    return term.isEmpty() ? english : english + QStringLiteral(" \u2014 ") + term;
}

HeirKind KindOfRow(const settlement::Row& row)
{
    // A residuary left nothing after the sharers is not excluded: its text
    // says so without naming an heir.
    if (row.ExcludedBy.rfind("excluded by", 0) == 0) return HeirKind::Excluded;
    if (row.Heir == "DistantKindred" || row.Heir == "Undistributed") return HeirKind::Other;
    static const char* const residuaries[] = {"Sons", "GrandSons", "GreatGrandSons", "FullBrothers",
                                              "ConsanguineBrothers"};
    for (const char* name : residuaries)
        if (row.Heir == name) return HeirKind::Residuary;
    if (ClassTwoIndex(row.Heir) >= 0) return HeirKind::Residuary;
    // Rows not named above, such as the mother or the spouse, count as sharers.
    return HeirKind::Sharer;
}

// Refines KindOfRow for each row. A group whose fraction has a nonzero numerator counts as a
// sharer, and any of the listed flags makes it a residuary. Both make SharerAndResiduary, and
// neither keeps KindOfRow's answer. For example, a Father with a sixth and UltimateFatherWithSixth
// set becomes SharerAndResiduary. The result holds one kind per row in row order, which is what
// setSettlement needs to keep it.
std::vector<HeirKind> KindsFromSession(const CaseSession& s, const settlement::Settlement& settlement)
{
    using F = ResiduaryFlag;
    const auto flag = [&s](std::initializer_list<F> flags) {
        for (F f : flags)
            if (s.Flags.IsSet(f)) return true;
        return false;
    };
    const auto fraction = [&s](HeirGroup g) { return s.Shares.Numerator(g) != 0; };
    const auto both = [](bool sharer, bool residuary, HeirKind fallback) {
        if (sharer && residuary) return HeirKind::SharerAndResiduary;
        if (sharer) return HeirKind::Sharer;
        if (residuary) return HeirKind::Residuary;
        return fallback;
    };

    std::vector<HeirKind> kinds;
    kinds.reserve(settlement.Rows.size());
    for (const settlement::Row& row : settlement.Rows) {
        const std::string& h = row.Heir;
        HeirKind kind = KindOfRow(row);
        // Excluded rows and the distant-kindred and undistributed rows keep their kind whatever
        // the session holds.
        if (kind == HeirKind::Excluded || kind == HeirKind::Other) {
            kinds.push_back(kind);
            continue;
        }
        if (h == "Daughters")
            kind = both(fraction(HeirGroup::Daughters), flag({F::DaughterWithSon}), kind);
        else if (h == "GrandDaughters")
            kind = both(fraction(HeirGroup::SonsDaughters),
                        flag({F::SonsDaughterWithLowerSonsSon, F::SonsDaughterWithEqualSonsSon}), kind);
        else if (h == "GreatGrandDaughters")
            kind = both(fraction(HeirGroup::SonsSonsDaughters),
                        flag({F::SonsSonsDaughterWithEqualSonsSon, F::SonsSonsDaughterWithSonsDaughter}), kind);
        else if (h == "Father" || h == "GrandFather" || h == "GreatGrandFather")
            kind = both(fraction(HeirGroup::Father), flag({F::UltimateFather, F::UltimateFatherWithSixth}), kind);
        else if (h == "FullSisters")
            kind = both(fraction(HeirGroup::FullSisters),
                        flag({F::FullSisterWithDaughters, F::FullBrotherAndSister, F::FullSiblingsWithDaughters}),
                        kind);
        else if (h == "ConsanguineSisters")
            kind = both(fraction(HeirGroup::ConsanguineSisters),
                        flag({F::ConsanguineSisterWithDaughters, F::ConsanguineBrotherAndSister,
                              F::ConsanguineSiblingsWithDaughters}),
                        kind);
        else if (h == "FullBrothers")
            kind = both(fraction(HeirGroup::FullBrothers),
                        flag({F::FullSiblingsWithDaughters, F::FullBrotherAndSister, F::FullBrother}), kind);
        kinds.push_back(kind);
    }
    return kinds;
}

// Returns false for a negative person or a row with no box. For the true grandmothers, the person
// index walks the five boxes in order, subtracting each box's count. With counts 2, 0 and 1,
// person 2 skips the first box, passes the empty second and becomes place 0 of FathersMother. An
// index past every box leaves the slot at -1.
bool StorePersonName(CaseSession& s, const std::string& heir, int person, const std::string& name)
{
    if (person < 0) return false;
    int slot = CaptionOfRow(heir).Slot;
    int place = person;
    if (heir == "TrueGrandmothers") {
        static constexpr int grandmothers[] = {HeirSlot::MothersMother, HeirSlot::GrandMothersMother,
                                               HeirSlot::FathersMother, HeirSlot::GrandFathersMother,
                                               HeirSlot::FathersGrandMother};
        for (int g : grandmothers) {
            // A negative count is taken as zero so it cannot push the place forward.
            const int count = std::max<int>(CountOfSlot(s.Heirs(), g, s.Gender()), 0);
            if (place < count) {
                slot = g;
                break;
            }
            place -= count;
        }
    }
    if (slot < 0) return false;
    std::vector<std::string>& names = s.Boxes.Names[slot];
    // Places before the new name are filled with empty names.
    if (static_cast<int>(names.size()) <= place) names.resize(place + 1);
    names[place] = name;
    while (!names.empty() && names.back().empty()) names.pop_back();
    return true;
}

QString GroupIndianAmount(const std::string& amount)
{
    return QString::fromStdString(settlement::GroupIndian(amount));
}

SettlementModel::SettlementModel(QObject* parent) : QAbstractItemModel(parent) {}

// A kinds list whose size differs from the rows, the empty default included, is rebuilt with
// KindOfRow. The reset invalidates every index handed out before.
void SettlementModel::setSettlement(const settlement::Settlement& settlement, std::vector<HeirKind> kinds)
{
    beginResetModel();
    settlement_ = settlement;
    if (kinds.size() != settlement_.Rows.size()) {
        kinds.clear();
        for (const settlement::Row& row : settlement_.Rows) kinds.push_back(KindOfRow(row));
    }
    kinds_ = std::move(kinds);
    endResetModel();
    emit settlementChanged();
}

HeirKind SettlementModel::kind(int row) const
{
    // Rows with no kind, such as the Total row, read as Other.
    return row >= 0 && row < static_cast<int>(kinds_.size()) ? kinds_[row] : HeirKind::Other;
}

void SettlementModel::setCaptionLanguage(CaptionLanguage language)
{
    if (language == language_) return;
    language_ = language;
    // Only the captions of the top-level heir rows depend on the language, so just that column
    // above the Total row is refreshed.
    if (!settlement_.Rows.empty())
        emit dataChanged(index(0, HeirColumn), index(totalRow() - 1, HeirColumn), {Qt::DisplayRole});
    emit settlementChanged();
}

QString SettlementModel::totalAmount() const
{
    // The rows' amounts carry whole paise: their sum is exact.
    mpq_class total = 0;
    for (const settlement::Row& row : settlement_.Rows)
        if (const std::optional<mpq_class> amount = settlement::ExactBoxValue(row.Amount)) total += *amount;
    // The sum in rupees is scaled to paise and rounded half to even before it is formatted.
    return GroupIndianAmount(settlement::RupeesText(settlement::RoundHalfEven(total * 100)));
}

// Top-level rows carry the id 0; a person's row carries its heir row + 1.
QModelIndex SettlementModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent)) return {};
    if (!parent.isValid()) return createIndex(row, column, quintptr(0));
    // Persons of heir row 3 carry id 4, which parent() turns back into row 3.
    return createIndex(row, column, quintptr(parent.row() + 1));
}

QModelIndex SettlementModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.internalId() == 0) return {};
    // Subtracting 1 from the id gives back the heir row; the parent is always in column 0.
    return createIndex(static_cast<int>(child.internalId() - 1), 0, quintptr(0));
}

int SettlementModel::rowCount(const QModelIndex& parent) const
{
    // One more top-level row than there are heir rows: the Total row comes last.
    if (!parent.isValid()) return static_cast<int>(settlement_.Rows.size()) + 1;
    // Only column 0 of an heir row has children; the Total row and person rows have none.
    if (parent.column() != 0 || !IsHeirRow(parent) || parent.row() >= totalRow()) return 0;
    return static_cast<int>(settlement_.Rows[parent.row()].Persons.size());
}

int SettlementModel::columnCount(const QModelIndex&) const { return ColumnCount; }

QVariant SettlementModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const int column = index.column();
    // Alignment applies to every cell, the Total row included: captions left, figures right.
    if (role == Qt::TextAlignmentRole)
        return column == HeirColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                    : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // The Total row is bold and shows text only under Heir and Amount.
    if (IsHeirRow(index) && index.row() == totalRow()) {
        if (role == Qt::FontRole) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        if (role != Qt::DisplayRole) return {};
        if (column == HeirColumn) return QStringLiteral("Total");
        if (column == AmountColumn) return totalAmount();
        return {};
    }
    // A person row finds its heir row from its id.
    const int heirRow = IsHeirRow(index) ? index.row() : static_cast<int>(index.internalId() - 1);
    const settlement::Row& row = settlement_.Rows[heirRow];
    // Both roles answer for heir and person rows alike, each giving its heir row's value.
    if (role == HeirNameRole) return QString::fromStdString(row.Heir);
    if (role == KindRole) return static_cast<int>(kind(heirRow));
    if (IsHeirRow(index)) {
        if (role == Qt::ToolTipRole && !row.ExcludedBy.empty()) return QString::fromStdString(row.ExcludedBy);
        if (role != Qt::DisplayRole) return {};
        switch (column) {
        case HeirColumn: return HeirText(row.Heir, language_);
        // A count of zero or less shows as an empty cell.
        case CountColumn: return row.Count > 0 ? QVariant(row.Count) : QVariant();
        case ShareColumn:
            return row.ExcludedBy.empty() ? QString::fromStdString(row.Share)
                                          : QString::fromStdString(row.Share + " (" + row.ExcludedBy + ")");
        case EachColumn: return row.Count > 0 && !row.Each.empty() ? GroupIndianAmount(row.Each) : QVariant();
        case AmountColumn: return GroupIndianAmount(row.Amount);
        default: return {};
        }
    }
    // Person rows answer EditRole only for the name, so an editor opens on the name while share
    // and amount stay display-only.
    const settlement::Person& person = row.Persons[index.row()];
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    switch (column) {
    case HeirColumn: return QString::fromStdString(person.Name);
    case ShareColumn: return role == Qt::DisplayRole ? QString::fromStdString(person.Share) : QVariant();
    case AmountColumn: return role == Qt::DisplayRole ? GroupIndianAmount(person.Amount) : QVariant();
    default: return {};
    }
}

QVariant SettlementModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const titles[] = {"Heir", "Count", "Share", "Each", "Amount"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(titles[section]) : QVariant();
}

// Every valid cell can be selected; only person names can also be edited.
Qt::ItemFlags SettlementModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A person's name belongs to the box of the row's count, or for the
    // grandmothers to one of their five boxes.
    if (!IsHeirRow(index) && index.column() == HeirColumn) {
        const std::string& heir = settlement_.Rows[index.internalId() - 1].Heir;
        if (CaptionOfRow(heir).Slot >= 0 || heir == "TrueGrandmothers") f |= Qt::ItemIsEditable;
    }
    return f;
}

bool SettlementModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    const int heirRow = static_cast<int>(index.internalId() - 1);
    settlement::Row& row = settlement_.Rows[heirRow];
    // simplified() trims the name and folds runs of whitespace to one blank.
    const QString name = value.toString().simplified();
    // Names are kept separated by ";" in a case file: a typed ";" would
    // split one person into two.
    if (name.contains(QLatin1Char(';'))) return false;
    // An unchanged name is accepted without emitting anything.
    if (name.toStdString() == row.Persons[index.row()].Name) return true;
    // An empty name leaves the stored name as it was, but the signals below still go out and carry
    // the empty name.
    if (!name.isEmpty()) row.Persons[index.row()].Name = name.toStdString();
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    // For the grandmothers the slot is -1; the heir name and the person's index come with it so
    // the receiver can find the box.
    emit personNameEdited(CaptionOfRow(row.Heir).Slot, QString::fromStdString(row.Heir), index.row(), name);
    return true;
}

namespace {

// One printed line. Person marks a person line placed under its heir's line.
struct TableLine {
    QString Heir, Term, Count, Share, Each, Amount;
    bool Person = false;
};

// Term is kept apart from the English caption so each printer can lay out the two itself. The
// Total row comes last with neither term nor persons, and person lines carry only name, share and
// amount.
std::vector<TableLine> TableLines(const settlement::Settlement& s, CaptionLanguage language)
{
    SettlementModel model;
    model.setCaptionLanguage(language);
    model.setSettlement(s);
    std::vector<TableLine> lines;
    const auto text = [&model](const QModelIndex& parent, int row, int column) {
        return model.data(model.index(row, column, parent)).toString();
    };
    for (int r = 0; r < model.rowCount(); ++r) {
        const bool total = r == model.totalRow();
        const std::string heirName = total ? std::string() : s.Rows[r].Heir;
        lines.push_back({total ? text({}, r, 0) : CaptionOfRow(heirName).English,
                         total ? QString() : HeirTerm(heirName, language), text({}, r, 1), text({}, r, 2),
                         text({}, r, 3), text({}, r, 4), false});
        const QModelIndex heir = model.index(r, 0);
        for (int p = 0; p < model.rowCount(heir); ++p)
            lines.push_back({text(heir, p, 0), {}, {}, text(heir, p, 2), {}, text(heir, p, 4), true});
    }
    return lines;
}

}  // namespace

QString SettlementAsText(const settlement::Settlement& s, CaptionLanguage language)
{
    const std::vector<TableLine> lines = TableLines(s, language);
    const QStringList header = {"Heir", "Count", "Share", "Each", "Amount"};
    // Each width starts at its header's length and grows to the longest cell in that column.
    std::array<int, 5> width{};
    const auto cells = [](const TableLine& l) {
        // Person lines are indented two blanks under their heir.
        QString heir = (l.Person ? QStringLiteral("  ") : QString()) + l.Heir;
        if (!l.Term.isEmpty()) heir += QStringLiteral(" \u2014 ") + l.Term;
        return std::array<QString, 5>{heir, l.Count, l.Share, l.Each, l.Amount};
    };
    for (int c = 0; c < 5; ++c) width[c] = static_cast<int>(header[c].size());
    for (const TableLine& l : lines) {
        const auto row = cells(l);
        for (int c = 0; c < 5; ++c) width[c] = std::max(width[c], static_cast<int>(row[c].size()));
    }
    QString out;
    const auto emitRow = [&](const std::array<QString, 5>& row) {
        QString line = row[0].leftJustified(width[0]);
        // The heir column is left-justified and the figures right-justified, two blanks apart.
        for (int c = 1; c < 5; ++c) line += QStringLiteral("  ") + row[c].rightJustified(width[c]);
        while (line.endsWith(QLatin1Char(' '))) line.chop(1);
        out += line + QLatin1Char('\n');
    };
    emitRow({header[0], header[1], header[2], header[3], header[4]});
    for (const TableLine& l : lines) emitRow(cells(l));
    return out;
}

QString SettlementAsHtml(const settlement::Settlement& s, CaptionLanguage language)
{
    const std::vector<TableLine> lines = TableLines(s, language);
    QString html = QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">"
        "<tr><th align=\"left\">Heir</th><th align=\"right\">Count</th><th align=\"right\">Share</th>"
        "<th align=\"right\">Each</th><th align=\"right\">Amount</th></tr>");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TableLine& l = lines[i];
        // The last line is the Total row, since TableLines ends with it and it has no persons.
        const bool total = i + 1 == lines.size();
        const auto cell = [total](const QString& text, const char* align) {
            // Every cell's text is HTML-escaped before it is placed, so names and figures cannot
            // add markup.
            const QString escaped = text.toHtmlEscaped();
            return QStringLiteral("<td align=\"%1\">%2</td>")
                .arg(QLatin1String(align), total ? QStringLiteral("<b>%1</b>").arg(escaped) : escaped);
        };
        html += QStringLiteral("<tr>");
        // Person names are indented with four non-breaking spaces and are never bold.
        if (l.Person)
            html += QStringLiteral("<td align=\"left\">&nbsp;&nbsp;&nbsp;&nbsp;%1</td>").arg(l.Heir.toHtmlEscaped());
        else if (l.Term.isEmpty())
            html += cell(l.Heir, "left");
        else  // the term in the Naskh face, which shapes Urdu and Arabic as they are written
            html += QStringLiteral("<td align=\"left\">%1 &mdash; <span style=\"font-family:'Noto Naskh Arabic'\">%2</span></td>")
                        .arg(l.Heir.toHtmlEscaped(), l.Term.toHtmlEscaped());
        html += cell(l.Count, "right") + cell(l.Share, "right") + cell(l.Each, "right") + cell(l.Amount, "right");
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    return html;
}

}  // namespace qismora::ui
