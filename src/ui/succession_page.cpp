/*
 * Builds the pages for heirs who died before the first estate was divided, and the final table
 * that merges everyone's totals. Free helpers map heir boxes to captions and genders. From the
 * earlier cases' boxes and names they also propose people of the family, with their likely
 * relation to a later deceased, and LaterCasePage lists these under "Add from the family". Each
 * LaterCasePage converts between its widgets and a LaterCase section (laterCase, setLaterCase) and
 * shows a settled SuccessionCase once the chain is computed. FinalFamily rewrites the first case's
 * settlement with each person's total, and FinalSharesPage shows that beside a name and amount
 * table.
 */
#include "ui/succession_page.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>

#include "settlement/settlement.h"
#include "ui/settlement_model.h"
#include "ui/settlement_view.h"

namespace qismora::ui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

std::string Trimmed(const std::string& text) { return QString::fromStdString(text).trimmed().toStdString(); }

// Splits a ";"-separated list and trims each name, dropping only trailing empty entries so that a
// blank in the middle keeps its position: "Ahmed; ; Bilal; " gives ["Ahmed", "", "Bilal"]. The ";
// " joins in this file are its inverse.
QStringList SplitNames(const QString& text)
{
    QStringList names = text.split(QLatin1Char(';'));
    for (QString& name : names) name = name.trimmed();
    while (!names.isEmpty() && names.back().isEmpty()) names.removeLast();
    return names;
}

// Joins with "; " so that SplitNames reads the list back unchanged, apart from trailing empty
// names, which it drops.
QString JoinNames(const std::vector<std::string>& names)
{
    QStringList list;
    for (const std::string& name : names) list << Q(name);
    return list.join(QStringLiteral("; "));
}

// The later deceased's own-property boxes, in the order the estate group shows them; each value
// also indexes InputBoxes::Text in laterCase and setLaterCase.
const int kEstateSlots[] = {HeirSlot::GrossEstate, HeirSlot::FuneralExpenses, HeirSlot::Debts, HeirSlot::Wills};

// Any slot other than the first three is captioned "Wills"; the only caller passes kEstateSlots
// values.
QString EstateCaption(int slot)
{
    switch (slot) {
    case HeirSlot::GrossEstate: return QStringLiteral("His own gross estate");
    case HeirSlot::FuneralExpenses: return QStringLiteral("Funeral expenses");
    case HeirSlot::Debts: return QStringLiteral("Debts");
    default: return QStringLiteral("Wills");
    }
}

}  // namespace

// Built once, on first call; this order is the order of the heir grid and of the relation list on
// each page.
const std::vector<LaterHeirRow>& LaterHeirRows()
{
    static const std::vector<LaterHeirRow> rows = {
        {HeirSlot::Spouse, "Wives"},
        {HeirSlot::Sons, "Sons"},
        {HeirSlot::Daughters, "Daughters"},
        {HeirSlot::GrandSons, "Son's sons"},
        {HeirSlot::GrandDaughters, "Son's daughters"},
        {HeirSlot::GreatGrandSons, "Son's son's sons"},
        {HeirSlot::GreatGrandDaughters, "Son's son's daughters"},
        {HeirSlot::Father, "Father"},
        {HeirSlot::GrandFather, "Grand father"},
        {HeirSlot::GreatGrandFather, "Great grand father"},
        {HeirSlot::Mother, "Mother"},
        {HeirSlot::MothersMother, "Mother's mother"},
        {HeirSlot::GrandMothersMother, "Mother's mother's mother"},
        {HeirSlot::FathersMother, "Father's mother"},
        {HeirSlot::GrandFathersMother, "Father's father's mother"},
        {HeirSlot::FathersGrandMother, "Father's mother's mother"},
        {HeirSlot::FullBrothers, "Full brothers"},
        {HeirSlot::FullSisters, "Full sisters"},
        {HeirSlot::ConsanguineBrothers, "Consanguine brothers"},
        {HeirSlot::ConsanguineSisters, "Consanguine sisters"},
        {HeirSlot::UterineBrothers, "Uterine brothers"},
        {HeirSlot::UterineSisters, "Uterine sisters"},
    };
    return rows;
}

QString LaterHeirCaption(int slot, DeceasedGender gender)
{
    // The spouse caption depends on the later deceased's gender, so it is decided here rather than
    // taken from the table's fixed "Wives".
    if (slot == HeirSlot::Spouse)
        return gender == DeceasedGender::Male ? QStringLiteral("Wives") : QStringLiteral("Husband");
    for (const LaterHeirRow& row : LaterHeirRows())
        if (row.Slot == slot) return QString::fromLatin1(row.Caption);
    // A slot that is not in LaterHeirRows gives an empty caption.
    return {};
}

// The default branch also catches slots that are not heir boxes at all, so any slot outside the
// listed female boxes and the spouse reads as male.
DeceasedGender GenderOfHeir(int slot, DeceasedGender deceasedGender)
{
    switch (slot) {
    case HeirSlot::Spouse:
        return deceasedGender == DeceasedGender::Male ? DeceasedGender::Female : DeceasedGender::Male;
    case HeirSlot::Daughters:
    case HeirSlot::GrandDaughters:
    case HeirSlot::GreatGrandDaughters:
    case HeirSlot::Mother:
    case HeirSlot::MothersMother:
    case HeirSlot::GrandMothersMother:
    case HeirSlot::FathersMother:
    case HeirSlot::GrandFathersMother:
    case HeirSlot::FathersGrandMother:
    case HeirSlot::FullSisters:
    case HeirSlot::ConsanguineSisters:
    case HeirSlot::UterineSisters: return DeceasedGender::Female;
    default: return DeceasedGender::Male;
    }
}

// Translates the person's box in the earlier case into a box of the later deceased's own case;
// nullopt means no box follows. Example: earlier deceased male, later in Sons, person in Spouse
// gives Mother, because the widow is the son's mother.
std::optional<int> SuggestedRelation(int later, int person, DeceasedGender deceasedGender)
{
    const bool deceasedMale = deceasedGender == DeceasedGender::Male;
    using namespace HeirSlot;
    switch (later) {
    case Sons:
    case Daughters:
        // A child of the deceased: the deceased's widow (widower) is the
        // child's mother (father), the other children are full brothers and
        // sisters, the deceased's parents the child's grandparents.
        switch (person) {
        case Spouse: return deceasedMale ? Mother : Father;
        case Sons: return FullBrothers;
        case Daughters: return FullSisters;
        // A woman's father is her child's mother's father, which has no heir box, so nothing is
        // suggested for a female deceased.
        case Father: return deceasedMale ? std::optional<int>(GrandFather) : std::nullopt;
        // The deceased's mother is the child's father's mother when the deceased is the father,
        // and the child's mother's mother when the deceased is the mother.
        case Mother: return deceasedMale ? FathersMother : MothersMother;
        default: return std::nullopt;
        }
    case Spouse:
        // A widow or widower: the deceased's children and son's children are
        // hers (his) too.
        switch (person) {
        case Sons: return Sons;
        case Daughters: return Daughters;
        case GrandSons: return GrandSons;
        case GrandDaughters: return GrandDaughters;
        default: return std::nullopt;
        }
    // Full siblings share both parents, so the deceased's parents and other full siblings keep
    // their own boxes.
    case FullBrothers:
    case FullSisters:
        switch (person) {
        case Father: return Father;
        case Mother: return Mother;
        case FullBrothers: return FullBrothers;
        case FullSisters: return FullSisters;
        default: return std::nullopt;
        }
    case Father:
        // The deceased's father: the deceased's mother is his wife, the
        // deceased's full brothers and sisters are his children, a son's
        // children his son's children.
        switch (person) {
        case Mother: return Spouse;
        case FullBrothers: return Sons;
        case FullSisters: return Daughters;
        case GrandFather: return Father;
        // The deceased's son is the father's son's son only when the deceased is a man; a
        // daughter's children have no box here.
        case Sons: return deceasedMale ? std::optional<int>(GrandSons) : std::nullopt;
        case Daughters: return deceasedMale ? std::optional<int>(GrandDaughters) : std::nullopt;
        default: return std::nullopt;
        }
    // Mirrors the father's case: the deceased's father is her husband, and her own mother keeps
    // her place as mother.
    case Mother:
        switch (person) {
        case Father: return Spouse;
        case FullBrothers: return Sons;
        case FullSisters: return Daughters;
        case MothersMother: return Mother;
        case Sons: return deceasedMale ? std::optional<int>(GrandSons) : std::nullopt;
        case Daughters: return deceasedMale ? std::optional<int>(GrandDaughters) : std::nullopt;
        default: return std::nullopt;
        }
    // A later deceased in any other box, such as a grandson or a uterine brother, gets no
    // suggestions.
    default: return std::nullopt;
    }
}

// Gathers, in order of first appearance, everyone named in an heir box of the earlier cases. Names
// are compared trimmed. The later deceased and every earlier deceased are left out, and a name
// seen in several boxes or cases becomes one candidate.
std::vector<FamilyCandidate> FamilyCandidates(const std::vector<KnownCase>& earlier, const std::string& laterName)
{
    const std::string later = Trimmed(laterName);
    // The later deceased is in this set so that he is never offered as his own heir.
    std::set<std::string> dead{later};
    for (const KnownCase& c : earlier) dead.insert(Trimmed(c.Deceased));

    std::vector<FamilyCandidate> out;
    const auto find = [&out](const std::string& name) -> FamilyCandidate* {
        for (FamilyCandidate& c : out)
            if (c.Name == name) return &c;
        return nullptr;
    };
    for (const KnownCase& c : earlier) {
        // Where the later deceased stands in this case, if it names him.
        std::optional<int> laterSlot;
        // The outer loop stops after the first slot that names him, so if he is named in two boxes
        // the lower slot wins.
        for (int slot = 0; slot < HeirSlot::Count && !laterSlot; ++slot)
            for (const std::string& name : c.Boxes.Names[slot])
                if (IsHeirSlot(slot) && Trimmed(name) == later) laterSlot = slot;
        for (int slot = 0; slot < HeirSlot::Count; ++slot) {
            if (!IsHeirSlot(slot)) continue;
            for (const std::string& typed : c.Boxes.Names[slot]) {
                const std::string name = Trimmed(typed);
                if (name.empty() || dead.count(name)) continue;
                std::optional<int> relation;
                // A case that does not name the later deceased gives its persons no relation. The
                // gender used is that case's deceased's.
                if (laterSlot) relation = SuggestedRelation(*laterSlot, slot, c.Boxes.Gender());
                if (FamilyCandidate* known = find(name)) {
                    // A candidate already listed keeps his relation; a later case only fills it
                    // where earlier ones left it unknown. Example: Amina unrelated in case A and
                    // Mother in case B ends as Mother.
                    if (!known->Slot) known->Slot = relation;
                } else {
                    out.push_back({name, relation});
                }
            }
        }
    }
    return out;
}

// ---------------------------------------------------------------- the page

LaterCasePage::LaterCasePage(const QString& name, QWidget* parent) : QWidget(parent), name_(name.trimmed())
{
    // The object names, several of which embed a slot number, are how the widgets are found by
    // name.
    setObjectName(QStringLiteral("LaterCase"));
    setAccessibleName(QStringLiteral("The case of %1").arg(name_));

    auto* form = new QWidget;
    auto* formLayout = new QVBoxLayout(form);
    formLayout->setContentsMargins(6, 6, 6, 6);
    // The name is HTML-escaped because a QLabel may take text with tags as rich text, and a name
    // containing "<" would otherwise render as markup.
    auto* title = new QLabel(QStringLiteral("%1 died before the division").arg(name_.toHtmlEscaped()));
    title->setObjectName(QStringLiteral("LaterTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    formLayout->addWidget(title);

    auto* top = new QFormLayout;
    gender_ = new QComboBox;
    gender_->setObjectName(QStringLiteral("LaterGender"));
    // Index 0 is male and 1 is female; showCaptions, laterCase and setCandidates all read the
    // gender by this index.
    gender_->addItems({QStringLiteral("Male"), QStringLiteral("Female")});
    top->addRow(QStringLiteral("Gender"), gender_);
    formLayout->addLayout(top);

    // His estate: what he inherited (read-only) and his own property.
    auto* estate = new QGroupBox(QStringLiteral("His estate"));
    auto* estateLayout = new QFormLayout(estate);
    // Written only by setInherited and showSettlement. laterCase does not read it, so it is not
    // stored in the section.
    inherited_ = new QLineEdit(QStringLiteral("0.00"));
    inherited_->setObjectName(QStringLiteral("Inherited"));
    inherited_->setReadOnly(true);
    inherited_->setToolTip(QStringLiteral("What he inherited in the earlier cases"));
    estateLayout->addRow(QStringLiteral("Inherited"), inherited_);
    // Each estate box is kept in estate_ with its slot so that laterCase, setLaterCase and
    // estateBox can find it; every edit emits changed.
    for (int slot : kEstateSlots) {
        auto* edit = new QLineEdit(QStringLiteral("0"));
        edit->setObjectName(QStringLiteral("LaterEstate%1").arg(slot));
        estateLayout->addRow(EstateCaption(slot), edit);
        estate_.emplace_back(slot, edit);
        connect(edit, &QLineEdit::textChanged, this, &LaterCasePage::changed);
    }
    formLayout->addWidget(estate);

    // His heirs: count and names ("Ahmed; Bilal").
    auto* heirs = new QGroupBox(QStringLiteral("His heirs (count, names separated by ;)"));
    auto* grid = new QGridLayout(heirs);
    grid->setVerticalSpacing(2);
    int row = 0;
    // One row per LaterHeirRows entry: a caption, a count and a names box, each remembered with
    // its slot. The caption is the count box's buddy.
    for (const LaterHeirRow& heir : LaterHeirRows()) {
        auto* caption = new QLabel(QString::fromLatin1(heir.Caption));
        auto* count = new QLineEdit(QStringLiteral("0"));
        count->setObjectName(QStringLiteral("LaterCount%1").arg(heir.Slot));
        count->setMaximumWidth(48);
        auto* names = new QLineEdit;
        names->setObjectName(QStringLiteral("LaterNames%1").arg(heir.Slot));
        caption->setBuddy(count);
        grid->addWidget(caption, row, 0);
        grid->addWidget(count, row, 1);
        grid->addWidget(names, row, 2);
        ++row;
        captions_.emplace_back(heir.Slot, caption);
        counts_.emplace_back(heir.Slot, count);
        names_.emplace_back(heir.Slot, names);
        connect(count, &QLineEdit::textChanged, this, &LaterCasePage::changed);
        connect(names, &QLineEdit::textChanged, this, &LaterCasePage::changed);
    }
    // Only the names column takes extra width.
    grid->setColumnStretch(2, 1);
    formLayout->addWidget(heirs);

    // Heirs already in the family, picked by name.
    auto* family = new QGroupBox(QStringLiteral("Add from the family"));
    auto* familyLayout = new QHBoxLayout(family);
    family_ = new QComboBox;
    family_->setObjectName(QStringLiteral("FamilyList"));
    family_->setAccessibleName(QStringLiteral("Person of the family"));
    relation_ = new QComboBox;
    relation_->setObjectName(QStringLiteral("RelationList"));
    relation_->setAccessibleName(QStringLiteral("Relation"));
    addFamily_ = new QPushButton(QStringLiteral("Add"));
    addFamily_->setObjectName(QStringLiteral("AddFromFamily"));
    familyLayout->addWidget(family_, 1);
    familyLayout->addWidget(new QLabel(QStringLiteral("as")));
    familyLayout->addWidget(relation_, 1);
    familyLayout->addWidget(addFamily_);
    formLayout->addWidget(family);
    // Picking a person preselects the relation suggested for him, if there is one.
    connect(family_, &QComboBox::currentIndexChanged, this, &LaterCasePage::familyPicked);
    connect(addFamily_, &QPushButton::clicked, this, [this] {
        const int index = family_->currentIndex();
        // The list's indexes match candidates_, since setCandidates fills both in the same order;
        // with an empty list the index is -1 and the click does nothing.
        if (index < 0 || index >= static_cast<int>(candidates_.size())) return;
        // The relation list's item data holds the slot, so the slot decides the box, not the
        // caption text.
        addHeir(Q(candidates_[index].Name), relation_->currentData().toInt());
    });

    auto* buttons = new QHBoxLayout;
    compute_ = new QPushButton(QStringLiteral("Divide after the later deaths"));
    compute_->setObjectName(QStringLiteral("ComputeSuccession"));
    remove_ = new QPushButton(QStringLiteral("Remove this case"));
    remove_->setObjectName(QStringLiteral("RemoveLaterCase"));
    buttons->addWidget(compute_);
    buttons->addWidget(remove_);
    buttons->addStretch(1);
    formLayout->addLayout(buttons);
    formLayout->addStretch(1);
    // The page only emits these requests; it neither computes nor removes anything itself.
    connect(compute_, &QPushButton::clicked, this, &LaterCasePage::computeRequested);
    connect(remove_, &QPushButton::clicked, this, &LaterCasePage::removeRequested);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(form);
    scroll->setMinimumWidth(360);

    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    net_ = new QLabel;
    net_->setObjectName(QStringLiteral("LaterNetEstate"));
    net_->setTextFormat(Qt::PlainText);
    net_->setWordWrap(true);
    // Hidden until showSettlement receives a case.
    views_ = new SettlementViews;
    views_->setVisible(false);
    rightLayout->addWidget(net_);
    rightLayout->addWidget(views_, 1);

    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(scroll);
    split->addWidget(right);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);

    // A gender change recaptions the spouse row and the spouse item of the relation list, and
    // counts as an edit.
    connect(gender_, &QComboBox::currentIndexChanged, this, [this] {
        showCaptions();
        emit changed();
    });
    // This runs before the relation list is filled, so here it only captions the grid; the list's
    // spouse item then gets the table's "Wives", which matches the male default at index 0.
    showCaptions();
    for (const LaterHeirRow& heir : LaterHeirRows()) relation_->addItem(QString::fromLatin1(heir.Caption), heir.Slot);
}

// findData locates the spouse item by its slot data, whatever its current text; every other
// relation item keeps its table caption.
void LaterCasePage::showCaptions()
{
    const DeceasedGender gender = gender_->currentIndex() == 1 ? DeceasedGender::Female : DeceasedGender::Male;
    for (auto& [slot, label] : captions_) label->setText(LaterHeirCaption(slot, gender));
    const int spouse = relation_->findData(HeirSlot::Spouse);
    if (spouse >= 0) relation_->setItemText(spouse, LaterHeirCaption(HeirSlot::Spouse, gender));
}

// Linear lookup by slot over the registered pairs; a slot with no box gives nullptr. countBox,
// namesBox and estateBox work the same way.
QLineEdit* LaterCasePage::countBox(int slot) const
{
    for (const auto& [s, edit] : counts_)
        if (s == slot) return edit;
    return nullptr;
}

QLineEdit* LaterCasePage::namesBox(int slot) const
{
    for (const auto& [s, edit] : names_)
        if (s == slot) return edit;
    return nullptr;
}

// estate_ holds only kEstateSlots, so any heir slot gives nullptr here.
QLineEdit* LaterCasePage::estateBox(int slot) const
{
    for (const auto& [s, edit] : estate_)
        if (s == slot) return edit;
    return nullptr;
}

LaterCase LaterCasePage::laterCase() const
{
    LaterCase later;
    later.Name = name_.toStdString();
    InputBoxes& boxes = later.Boxes;
    // A section starts with his heirs at 0 and his own estate at 0.
    for (int slot = 0; slot < HeirSlot::Count; ++slot)
        if (IsHeirSlot(slot)) boxes.Text[slot] = "0";
    boxes.Text[HeirSlot::DeceasedName] = later.Name;
    boxes.Text[HeirSlot::NetEstate] = "0";
    // Any index other than 1 is stored as male (0).
    boxes.GenderIndex = gender_->currentIndex() == 1 ? 1 : 0;
    // The text is stored trimmed, as typed, without parsing.
    for (const auto& [slot, edit] : estate_) boxes.Text[slot] = edit->text().trimmed().toStdString();
    for (const auto& [slot, edit] : counts_) boxes.Text[slot] = edit->text().trimmed().toStdString();
    for (const auto& [slot, edit] : names_) {
        std::vector<std::string>& names = boxes.Names[slot];
        names.clear();
        for (const QString& name : SplitNames(edit->text())) names.push_back(name.toStdString());
    }
    return later;
}

// Fills only the page's own boxes, showing "0" for empty stored text. Each setText fires
// textChanged and therefore changed, and so does a gender change.
void LaterCasePage::setLaterCase(const LaterCase& later)
{
    const InputBoxes& boxes = later.Boxes;
    gender_->setCurrentIndex(boxes.GenderIndex == 1 ? 1 : 0);
    for (const auto& [slot, edit] : estate_) {
        const std::string& text = boxes.Text[slot];
        edit->setText(text.empty() ? QStringLiteral("0") : Q(text));
    }
    for (const auto& [slot, edit] : counts_) {
        const std::string& text = boxes.Text[slot];
        edit->setText(text.empty() ? QStringLiteral("0") : Q(text));
    }
    for (const auto& [slot, edit] : names_) edit->setText(JoinNames(boxes.Names[slot]));
}

void LaterCasePage::setInherited(const QString& amount) { inherited_->setText(amount); }

QString LaterCasePage::inherited() const { return inherited_->text(); }

// Relists the candidates as "name (relation)", captioning each relation with the gender current at
// this call. The blocker stops clear and addItem from calling familyPicked while the list is half
// rebuilt, so familyPicked is called once, by hand, on the final index.
void LaterCasePage::setCandidates(const std::vector<FamilyCandidate>& candidates)
{
    candidates_ = candidates;
    const QSignalBlocker blocker(family_);
    family_->clear();
    const DeceasedGender gender = gender_->currentIndex() == 1 ? DeceasedGender::Female : DeceasedGender::Male;
    for (const FamilyCandidate& c : candidates_) {
        const QString relation =
            c.Slot ? LaterHeirCaption(*c.Slot, gender) : QStringLiteral("relation not known");
        family_->addItem(QStringLiteral("%1 (%2)").arg(Q(c.Name), relation));
    }
    family_->setCurrentIndex(candidates_.empty() ? -1 : 0);
    familyPicked(family_->currentIndex());
    // Add is disabled when there is nobody to pick.
    addFamily_->setEnabled(!candidates_.empty());
}

// Ignores out-of-range indexes, including -1 after a clear. A candidate with no relation leaves
// the relation list as it was.
void LaterCasePage::familyPicked(int index)
{
    if (index < 0 || index >= static_cast<int>(candidates_.size())) return;
    if (const auto& slot = candidates_[index].Slot) {
        const int at = relation_->findData(*slot);
        if (at >= 0) relation_->setCurrentIndex(at);
    }
}

// An unreadable or negative count counts as 0. The names are padded with blanks up to the count,
// so the new name lands at index was: count "2" with names "Ahmed" becomes count 3 with "Ahmed; ;
// Bilal". An unknown slot or a name already listed changes nothing.
void LaterCasePage::addHeir(const QString& name, int slot)
{
    QLineEdit* count = countBox(slot);
    QLineEdit* names = namesBox(slot);
    if (!count || !names) return;
    bool ok = false;
    const int n = count->text().trimmed().toInt(&ok);
    const int was = ok && n > 0 ? n : 0;
    QStringList list = SplitNames(names->text());
    if (list.contains(name.trimmed())) return;  // already his heir there
    // The new person takes the place after those counted so far.
    while (list.size() < was) list << QString();
    list << name.trimmed();
    count->setText(QString::number(was + 1));
    names->setText(list.join(QStringLiteral("; ")));
}

// Pads with blank names up to person and then overwrites that place; the count box is left as it
// is. Example: "Ahmed" with person 2 gives "Ahmed; ; Bilal". A negative index or an unknown slot
// returns false.
bool LaterCasePage::storeName(int slot, int person, const QString& name)
{
    QLineEdit* names = namesBox(slot);
    if (!names || person < 0) return false;
    QStringList list = SplitNames(names->text());
    while (list.size() <= person) list << QString();
    list[person] = name.trimmed();
    names->setText(list.join(QStringLiteral("; ")));
    return true;
}

// Null hides the views and clears the net-estate line but leaves the inherited box as it was.
// Otherwise both show amounts grouped by GroupIndian.
void LaterCasePage::showSettlement(const settlement::SuccessionCase* settled)
{
    if (!settled) {
        views_->setVisible(false);
        net_->clear();
        return;
    }
    setInherited(Q(settlement::GroupIndian(settled->Inherited)));
    net_->setText(QStringLiteral("%1 inherited %2; the net estate his heirs share: %3")
                      .arg(name_, Q(settlement::GroupIndian(settled->Inherited)),
                           Q(settlement::GroupIndian(settled->NetEstate))));
    views_->setSettlement(settled->CaseSettlement);
    views_->setVisible(true);
}

// ---------------------------------------------------------------- the final table

settlement::Settlement FinalFamily(const settlement::SuccessionResult& result)
{
    // Names that already have a place, so that the rows added for later cases do not repeat them.
    std::set<std::string> placed;
    std::set<std::string> dead;
    // Each later deceased's share in the first case is marked as passed on instead of showing a
    // total.
    for (const settlement::SuccessionCase& later : result.Later) dead.insert(later.Deceased);
    // Exact-name linear search in result.Final; nullptr when the name is absent.
    const auto totalOf = [&result](const std::string& name) -> const settlement::FinalShare* {
        for (const settlement::FinalShare& share : result.Final)
            if (share.Name == name) return &share;
        return nullptr;
    };
    settlement::Settlement family;
    // The tree's estate is the total of all totals, not the first net estate.
    family.NetEstate = result.Total;
    // Each row is copied, so result.First is untouched while shares are rewritten. In the Ḥasan
    // example Amina's share becomes 1,97,916.67 and Ḥasan's becomes "died, passed on".
    for (settlement::Row row : result.First.CaseSettlement.Rows) {
        for (settlement::Person& person : row.Persons) {
            if (dead.count(person.Name)) {
                person.Share = "died, passed on";
            } else if (const settlement::FinalShare* total = totalOf(person.Name)) {
                person.Share = settlement::GroupIndian(total->Amount);
                placed.insert(total->Name);
            }
        }
        // A row with no named persons takes the total booked under its heir caption, if there is
        // one.
        if (row.Persons.empty()) {
            if (const settlement::FinalShare* total = totalOf(row.Heir)) {
                row.Amount = total->Amount;
                placed.insert(total->Name);
            }
        }
        family.Rows.push_back(std::move(row));
    }
    // The persons a later case adds, under its deceased.
    for (const settlement::SuccessionCase& later : result.Later) {
        settlement::Row row;
        row.Heir = "Heirs of " + later.Deceased;
        for (const settlement::FinalShare& share : result.Final) {
            if (placed.count(share.Name)) continue;
            bool here = false;
            for (const settlement::Row& r : later.CaseSettlement.Rows) {
                if (share.Name == r.Heir + " of " + later.Deceased) here = true;
                for (const settlement::Person& p : r.Persons)
                    if (share.Name == p.Name || share.Name == p.Name + " of " + later.Deceased) here = true;
            }
            if (!here) continue;
            // The person's share field holds the grouped amount and the amount field holds the raw
            // amount.
            row.Persons.push_back({share.Name, settlement::GroupIndian(share.Amount), share.Amount});
            placed.insert(share.Name);
        }
        row.Count = static_cast<int>(row.Persons.size());
        // A later case that adds nobody new gets no row.
        if (!row.Persons.empty()) family.Rows.push_back(std::move(row));
    }
    return family;
}

FinalSharesPage::FinalSharesPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FinalShares"));
    auto* layout = new QVBoxLayout(this);
    note_ = new QLabel(QStringLiteral("Each living person's total over all the cases, merged by name."));
    note_->setObjectName(QStringLiteral("FinalNote"));
    note_->setWordWrap(true);
    // Starts with no rows; setResult adds them.
    table_ = new QTableWidget(0, 2);
    table_->setObjectName(QStringLiteral("FinalTable"));
    table_->setAccessibleName(QStringLiteral("Final shares"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Amount")});
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table_->verticalHeader()->setVisible(false);
    // The table is display-only.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    model_ = new SettlementModel(this);
    tree_ = new FamilyTree(model_);
    tree_->setObjectName(QStringLiteral("FinalFamilyTree"));
    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(table_);
    split->addWidget(tree_);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);
    layout->addWidget(note_);
    layout->addWidget(split, 1);
}

// Clears the rows first so that a repeated call does not append to them. A null result gives an
// empty settlement and hides the tree.
void FinalSharesPage::setResult(const settlement::SuccessionResult* result)
{
    table_->setRowCount(0);
    const settlement::Settlement family = result ? FinalFamily(*result) : settlement::Settlement{};
    std::vector<HeirKind> kinds;
    for (const settlement::Row& row : family.Rows)
        kinds.push_back(row.Heir.rfind("Heirs of ", 0) == 0 ? HeirKind::Other : KindOfRow(row));
    model_->setSettlement(family, kinds);
    tree_->setVisible(result != nullptr);
    if (!result) {
        note_->setText(QStringLiteral("Not divided yet: \"Divide after the later deaths\" on a later case's page."));
        return;
    }
    note_->setText(QStringLiteral("Each living person's total over all the cases, merged by name; the family tree "
                                  "shows the totals."));
    // Appends one row with its amount grouped and right-aligned; bold is used only for the total
    // line.
    const auto addRow = [this](const QString& name, const std::string& amount, bool bold) {
        const int row = table_->rowCount();
        table_->insertRow(row);
        auto* nameItem = new QTableWidgetItem(name);
        auto* amountItem = new QTableWidgetItem(Q(settlement::GroupIndian(amount)));
        amountItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (bold) {
            QFont font = nameItem->font();
            font.setBold(true);
            nameItem->setFont(font);
            amountItem->setFont(font);
        }
        table_->setItem(row, 0, nameItem);
        table_->setItem(row, 1, amountItem);
    };
    // One row per final share in result order, then the result's Total in bold.
    for (const settlement::FinalShare& share : result->Final) addRow(Q(share.Name), share.Amount, false);
    addRow(QStringLiteral("Total"), result->Total, true);
}

}  // namespace qismora::ui
