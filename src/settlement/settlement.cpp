// The settlement: the engine's decisions applied to the net estate in exact
// fractions, the estate in paise shared out by the largest remainder.
#include "settlement/settlement.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

#include "case/session.h"
#include "settlement/decisions.h"
#include "settlement/exact.h"

namespace qismora::settlement {

namespace {

// ---- Names ---------------------------------------------------------------

struct Kind {
    const char* Heir;      // the distribution row's name
    const char* Singular;  // the caption of one person
    int Slot;              // the input box of the kind
    bool Single;           // one person at most: shown without a number
};

constexpr std::array<Kind, 22> kKinds = {{
    {"Wives", "Wife", HeirSlot::Spouse, false},
    {"Husband", "Husband", HeirSlot::Spouse, true},
    {"Sons", "Son", HeirSlot::Sons, false},
    {"Daughters", "Daughter", HeirSlot::Daughters, false},
    {"GrandSons", "Son's son", HeirSlot::GrandSons, false},
    {"GrandDaughters", "Son's daughter", HeirSlot::GrandDaughters, false},
    {"GreatGrandSons", "Son's son's son", HeirSlot::GreatGrandSons, false},
    {"GreatGrandDaughters", "Son's son's daughter", HeirSlot::GreatGrandDaughters, false},
    {"Father", "Father", HeirSlot::Father, true},
    {"GrandFather", "Grandfather", HeirSlot::GrandFather, true},
    {"GreatGrandFather", "Great-grandfather", HeirSlot::GreatGrandFather, true},
    {"Mother", "Mother", HeirSlot::Mother, true},
    {"TrueGrandmothers", "True grandmother", -1, false},
    {"FullBrothers", "Full brother", HeirSlot::FullBrothers, false},
    {"FullSisters", "Full sister", HeirSlot::FullSisters, false},
    {"ConsanguineSisters", "Consanguine sister", HeirSlot::ConsanguineSisters, false},
    {"ConsanguineBrothers", "Consanguine brother", HeirSlot::ConsanguineBrothers, false},
    {"UterineSisters", "Uterine sister", HeirSlot::UterineSisters, false},
    {"UterineBrothers", "Uterine brother", HeirSlot::UterineBrothers, false},
    {"DistantKindred", "Distant kinsman", -1, false},
    {"Undistributed", "Undistributed", -1, true},
    {"", "", -1, true},
}};

const Kind* FindKind(const std::string& heir)
{
    for (const Kind& k : kKinds)
        if (*k.Heir && heir == k.Heir) return &k;
    return nullptr;
}

// The five kinds of true grandmother, in box order.
constexpr std::array<int, 5> kGrandmotherSlots = {HeirSlot::MothersMother, HeirSlot::GrandMothersMother,
                                                   HeirSlot::FathersMother, HeirSlot::GrandFathersMother,
                                                   HeirSlot::FathersGrandMother};

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The names typed for the persons of a row, in order; an empty entry is a
// person without a name.
std::vector<std::string> TypedNames(const CaseSession& s, const std::string& heir, int count)
{
    std::vector<std::string> names;
    const Kind* kind = FindKind(heir);
    if (kind == nullptr) return names;
    if (kind->Slot >= 0) {
        names = s.Boxes.Names[kind->Slot];
    } else if (heir == "TrueGrandmothers") {
        // Named per kind; used only when every grandmother counted takes.
        int present = 0;
        std::vector<std::string> all;
        for (int slot : kGrandmotherSlots) {
            const int c = CountOfSlot(s.Heirs(), slot, s.Gender());
            present += std::max(c, 0);
            for (int i = 0; i < c; ++i)
                all.push_back(i < static_cast<int>(s.Boxes.Names[slot].size()) ? s.Boxes.Names[slot][i] : "");
        }
        if (present == count) names = std::move(all);
    }
    if (static_cast<int>(names.size()) > count) names.resize(count);
    return names;
}

// ---- Who excludes whom, for the "excluded by" text -------------------------

// The heirs that shut out a kind, nearest first; the text names the first
// of them present in the case. Where none is present the kind took nothing
// because nothing was left for it.
struct Exclusion {
    const char* Heir;
    std::vector<const char*> By;
};

const std::vector<Exclusion>& Exclusions()
{
    static const std::vector<Exclusion> table = {
        {"GrandSons", {"Sons"}},
        {"GrandDaughters", {"Sons", "Daughters"}},
        {"GreatGrandSons", {"Sons", "GrandSons"}},
        {"GreatGrandDaughters", {"Sons", "GrandSons", "Daughters", "GrandDaughters"}},
        {"GrandFather", {"Father"}},
        {"GreatGrandFather", {"Father", "GrandFather"}},
        {"TrueGrandmothers", {"Mother", "Father", "GrandFather"}},
        {"FullBrothers", {"Sons", "GrandSons", "GreatGrandSons", "Father", "GrandFather", "GreatGrandFather"}},
        {"FullSisters", {"Sons", "GrandSons", "GreatGrandSons", "Father", "GrandFather", "GreatGrandFather"}},
        {"ConsanguineBrothers",
         {"Sons", "GrandSons", "GreatGrandSons", "Father", "GrandFather", "GreatGrandFather", "FullBrothers",
          "FullSisters"}},
        {"ConsanguineSisters",
         {"Sons", "GrandSons", "GreatGrandSons", "Father", "GrandFather", "GreatGrandFather", "FullBrothers",
          "FullSisters"}},
        {"UterineSisters",
         {"Sons", "Daughters", "GrandSons", "GrandDaughters", "GreatGrandSons", "GreatGrandDaughters", "Father",
          "GrandFather", "GreatGrandFather"}},
        {"UterineBrothers",
         {"Sons", "Daughters", "GrandSons", "GrandDaughters", "GreatGrandSons", "GreatGrandDaughters", "Father",
          "GrandFather", "GreatGrandFather"}},
    };
    return table;
}

std::string ExcludedByText(const std::string& heir, const std::vector<DistributionRow>& rows)
{
    const auto present = [&](const char* name) {
        return std::any_of(rows.begin(), rows.end(), [&](const DistributionRow& r) { return r.Heir == name && r.Count > 0; });
    };
    for (const Exclusion& e : Exclusions()) {
        if (heir != e.Heir) continue;
        for (const char* by : e.By)
            if (present(by)) return std::string("excluded by ") + by;
    }
    return "nothing left after the sharers";
}

// ---- Shares ----------------------------------------------------------------

struct ExactRow {
    const DistributionRow* Engine = nullptr;
    mpq_class Share;
    mpz_class Paise;
    int Persons = 0;
};

class Shares {
public:
    explicit Shares(const Decisions& d) : d_(d)
    {
        for (int g = 0; g < HeirGroupCount; ++g)
            if (g != Index(HeirGroup::ConsanguineBrothers)) total_ += d.Fraction[g];
        spouses_ = d.Fraction[Index(HeirGroup::Wife)] + d.Fraction[Index(HeirGroup::Husband)];
        residue_ = 1 - total_;
        const mpq_class others = total_ - spouses_;
        if (sgn(total_) > 0) aulFactor_ = 1 / total_;
        if (sgn(others) > 0) raddFactor_ = (1 - spouses_) / others;
        const HeirCounts& h = d.Heirs;
        nearestFather_ = h.Father > 0 ? 0 : h.GrandFather > 0 ? 1 : h.GreatGrandFather > 0 ? 2 : 0;
    }

    // A group's final share: reduced alike under 'Aul; under Radd the
    // spouses keep theirs and the others take what the spouses leave, in
    // proportion to their shares.
    mpq_class Sharer(HeirGroup g) const
    {
        const mpq_class& f = d_.Fraction[Index(g)];
        switch (d_.State) {
        case AulRaddState::Aul:
        case AulRaddState::AulWithResiduaries: return f * aulFactor_;
        case AulRaddState::Radd:
            if (g == HeirGroup::Wife || g == HeirGroup::Husband) return f;
            return f * raddFactor_;
        case AulRaddState::None: break;
        }
        return f;
    }

    // A kind's part of the residue; residuaries take only without 'Aul or Radd.
    mpq_class Residue(ResidueTaker t) const
    {
        if (d_.State != AulRaddState::None || sgn(residue_) <= 0) return 0;
        return residue_ * d_.ResidueWeight[static_cast<int>(t)];
    }

    // The share of a distribution row by its name.
    mpq_class Of(const DistributionRow& row) const
    {
        using G = HeirGroup;
        using T = ResidueTaker;
        const std::string& n = row.Heir;
        const auto father = [&](int degree) {
            return degree == nearestFather_ ? mpq_class(Sharer(G::Father) + Residue(T::UltimateFather)) : mpq_class(0);
        };
        if (n == "Wives") return Sharer(G::Wife);
        if (n == "Husband") return Sharer(G::Husband);
        if (n == "Sons") return Residue(T::Sons);
        if (n == "Daughters") return Sharer(G::Daughters) + Residue(T::Daughters);
        if (n == "GrandSons") return Residue(T::GrandSons);
        if (n == "GrandDaughters") return Sharer(G::SonsDaughters) + Residue(T::GrandDaughters);
        if (n == "GreatGrandSons") return Residue(T::GreatGrandSons);
        if (n == "GreatGrandDaughters") return Sharer(G::SonsSonsDaughters) + Residue(T::GreatGrandDaughters);
        if (n == "Father") return father(0);
        if (n == "GrandFather") return father(1);
        if (n == "GreatGrandFather") return father(2);
        if (n == "Mother") return Sharer(G::Mother);
        if (n == "TrueGrandmothers") return Sharer(G::TrueGrandmother);
        if (n == "FullBrothers") return Sharer(G::FullBrothers) + Residue(T::FullBrothers);
        if (n == "FullSisters") return Sharer(G::FullSisters) + Residue(T::FullSisters);
        if (n == "ConsanguineSisters") return Sharer(G::ConsanguineSisters) + Residue(T::ConsanguineSisters);
        if (n == "ConsanguineBrothers") return Residue(T::ConsanguineBrothers);
        if (n == "UterineSisters") return Sharer(G::UterineSisters);
        if (n == "UterineBrothers") return Sharer(G::UterineBrothers);
        if (n == "DistantKindred" || n == "Undistributed")
            return d_.State == AulRaddState::None && sgn(residue_) > 0 ? residue_ : mpq_class(0);
        if (!d_.ClassTwoLabel.empty() && n == d_.ClassTwoLabel) return Residue(T::ClassTwo);
        // A row this settlement does not know by name: its amount in the
        // engine's run, as the nearest fraction of that run's net estate.
        if (d_.RunNetEstate > 0) return NearestFraction(row.Amount / d_.RunNetEstate, 1L << 20);
        return 0;
    }

private:
    const Decisions& d_;
    mpq_class total_, spouses_, residue_, aulFactor_, raddFactor_;
    int nearestFather_ = 0;
};

// The estate's figure in a box, exactly; a text the engine took otherwise
// (or not at all) counts as the engine read it.
mpq_class Figure(const CaseSession& s, int slot, double engineValue)
{
    if (auto exact = ExactBoxValue(s.Boxes.Text[slot])) return *exact;
    mpq_class value(engineValue);
    return value;
}

// Shares the total out over the rows by the largest remainder: each row
// its whole paise, then one more paisa to the rows with the largest
// fractions left, in table order among equals.
void Apportion(std::vector<ExactRow>& rows, const mpz_class& total)
{
    std::vector<mpq_class> rests(rows.size());
    mpz_class given = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const mpq_class exact = rows[i].Share * total;
        mpz_fdiv_q(rows[i].Paise.get_mpz_t(), exact.get_num_mpz_t(), exact.get_den_mpz_t());
        rests[i] = exact - rows[i].Paise;
        given += rows[i].Paise;
    }
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return rests[a] > rests[b]; });
    mpz_class left = total - given;
    for (std::size_t k = 0; k < order.size() && sgn(left) > 0; ++k) {
        if (sgn(rests[order[k]]) == 0) break;
        ++rows[order[k]].Paise;
        --left;
    }
}

}  // namespace

std::string PersonCaption(const std::string& heir, int index, int count)
{
    const Kind* kind = FindKind(heir);
    const std::string singular = kind ? kind->Singular : heir;
    if (kind && kind->Single && count <= 1) return singular;
    return singular + " " + std::to_string(index);
}

std::string GroupIndian(const std::string& amount)
{
    std::size_t start = 0;
    while (start < amount.size() && (amount[start] == '-' || amount[start] == '+')) ++start;
    std::size_t end = start;
    while (end < amount.size() && amount[end] >= '0' && amount[end] <= '9') ++end;
    const std::string digits = amount.substr(start, end - start);
    if (digits.size() <= 3) return amount;
    std::string grouped = digits.substr(digits.size() - 3);
    std::size_t left = digits.size() - 3;
    while (left > 0) {
        const std::size_t take = left >= 2 ? 2 : 1;
        grouped = digits.substr(left - take, take) + "," + grouped;
        left -= take;
    }
    return amount.substr(0, start) + grouped + amount.substr(end);
}

Settlement ComputeSettlement(const CaseSession& s, DecisionSource source)
{
    Settlement out;

    // The net estate to the paisa, after the wills as validation left them.
    const EstateFigures& e = s.Case.Estate;
    const mpq_class net = Figure(s, HeirSlot::GrossEstate, e.GrossEstate) -
                          Figure(s, HeirSlot::FuneralExpenses, e.FuneralExpenses) -
                          Figure(s, HeirSlot::Debts, e.Debts) - Figure(s, HeirSlot::Wills, e.Wills);
    const mpz_class netPaise = RoundHalfEven(net * 100);
    out.Insolvent = sgn(netPaise) < 0;
    out.NetEstate = out.Insolvent ? "0.00" : RupeesText(netPaise);
    if (out.Insolvent) out.Deficit = RupeesText(-netPaise);

    Decisions d;
    if (source == DecisionSource::Automatic) d = DecisionsOfCaseRun(s);
    if (!d.Read) {
        d = DecisionsOfNominalRun(s);
        out.FromNominalRun = true;
        out.DecisionFailure = d.Failure;
        if (!d.Read) return out;
    }

    const Shares shares(d);
    std::vector<ExactRow> rows;
    rows.reserve(d.Rows.size());
    mpq_class sum = 0;
    for (const DistributionRow& r : d.Rows) {
        ExactRow row;
        row.Engine = &r;
        row.Share = shares.Of(r);
        row.Persons = std::max(r.Count, 0);
        if (row.Persons == 0 && sgn(row.Share) == 0) continue;
        sum += row.Share;
        rows.push_back(std::move(row));
    }
    if (!out.Insolvent) Apportion(rows, RoundHalfEven(sum * netPaise));

    out.Rows.reserve(rows.size());
    for (const ExactRow& r : rows) {
        Row row;
        row.Heir = r.Engine->Heir;
        row.Count = r.Persons;
        row.Share = FractionText(r.Share);
        row.Amount = RupeesText(r.Paise);
        if (row.Count > 0 && sgn(r.Share) == 0) row.ExcludedBy = ExcludedByText(row.Heir, d.Rows);

        if (row.Count > 0) {
            const std::vector<std::string> names = TypedNames(s, row.Heir, row.Count);
            mpq_class each = r.Share / row.Count;
            const std::string eachShare = FractionText(each);
            mpz_class base, extra;
            mpz_fdiv_qr_ui(base.get_mpz_t(), extra.get_mpz_t(), r.Paise.get_mpz_t(), static_cast<unsigned long>(row.Count));
            const unsigned long more = extra.get_ui();
            row.Persons.reserve(row.Count);
            for (int i = 0; i < row.Count; ++i) {
                Person p;
                const std::string typed = i < static_cast<int>(names.size()) ? Trimmed(names[i]) : std::string();
                p.Name = typed.empty() ? PersonCaption(row.Heir, i + 1, row.Count) : typed;
                p.Share = eachShare;
                p.Amount = RupeesText(static_cast<unsigned long>(i) < more ? mpz_class(base + 1) : base);
                row.Persons.push_back(std::move(p));
            }
            row.Each = row.Persons.front().Amount;
        }
        out.Rows.push_back(std::move(row));
    }
    return out;
}

}  // namespace qismora::settlement
