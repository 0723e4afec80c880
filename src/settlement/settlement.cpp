// The settlement: the engine's decisions applied to the net estate in exact
// fractions, the estate in paise shared out by the largest remainder.
#include "settlement/settlement.h"

#include <algorithm>
#include <charconv>
#include <array>
#include <numeric>
#include <string_view>

#include "case/session.h"
#include "settlement/decisions.h"
#include "settlement/exact.h"
#include "settlement/small_rational.h"

namespace qismora::settlement {

namespace {

// ---- Names ---------------------------------------------------------------

struct Kind {
    std::string_view Heir;      // the distribution row's name
    std::string_view Singular;  // the caption of one person
    int Slot;              // the input box of the kind
    bool Single;           // one person at most: shown without a number
};

constexpr std::array<Kind, 21> kKinds = {{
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
}};

const Kind* FindKind(std::string_view heir)
{
    for (const Kind& k : kKinds)
        if (heir == k.Heir) return &k;
    return nullptr;
}

// The five kinds of true grandmother, in box order.
constexpr std::array<int, 5> kGrandmotherSlots = {HeirSlot::MothersMother, HeirSlot::GrandMothersMother,
                                                   HeirSlot::FathersMother, HeirSlot::GrandFathersMother,
                                                   HeirSlot::FathersGrandMother};

// The true grandmothers entered in the five boxes.
int EnteredGrandmothers(const CaseSession& s)
{
    int entered = 0;
    for (int slot : kGrandmotherSlots) entered += std::max<int>(CountOfSlot(s.Heirs(), slot, s.Gender()), 0);
    return entered;
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The names typed for the persons of a row, in order; an empty entry is a
// person without a name.
std::vector<std::string> TypedNames(const CaseSession& s, const Kind* kind, int count)
{
    std::vector<std::string> names;
    if (kind == nullptr) return names;
    if (kind->Slot >= 0) {
        names = s.Boxes.Names[kind->Slot];
    } else if (kind->Heir == "TrueGrandmothers") {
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

std::string Caption(const Kind* kind, std::string_view heir, int index, int count)
{
    const std::string_view singular = kind ? kind->Singular : heir;
    if (kind && kind->Single && count <= 1) return std::string(singular);
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
    std::string caption;
    caption.reserve(singular.size() + 1 + static_cast<std::size_t>(end - digits));
    caption.append(singular).append(1, ' ').append(digits, end);
    return caption;
}

// ---- Who excludes whom, for the "excluded by" text -------------------------

// The heirs that shut out a kind, nearest first; the text names the first
// of them present in the case. Where none is present the kind took nothing
// because nothing was left for it.
struct Exclusion {
    std::string_view Heir;
    std::vector<std::string_view> By;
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

std::string ExcludedByText(std::string_view heir, const std::vector<DistributionRow>& rows)
{
    const auto present = [&](std::string_view name) {
        return std::any_of(rows.begin(), rows.end(),
                           [&](const DistributionRow& r) { return r.Count > 0 && std::string_view(r.Heir) == name; });
    };
    const auto countOf = [&](std::string_view name) {
        for (const DistributionRow& r : rows)
            if (std::string_view(r.Heir) == name) return r.Count;
        return 0;
    };
    // A full sister shuts out the consanguine brothers and sisters only as a
    // residuary beside the deceased's daughters or son's daughters; two or
    // more full sisters, taking their two thirds, shut out the consanguine
    // sisters unless a consanguine brother makes them residuaries with him.
    // Otherwise the consanguine kin are residuaries whom nothing was left.
    const auto fullSisterExcludes = [&] {
        if (present("Daughters") || present("GrandDaughters") || present("GreatGrandDaughters")) return true;
        return heir == "ConsanguineSisters" && countOf("FullSisters") >= 2 && !present("ConsanguineBrothers");
    };
    for (const Exclusion& e : Exclusions()) {
        if (heir != e.Heir) continue;
        for (std::string_view by : e.By) {
            if (!present(by)) continue;
            if (by == "FullSisters" && !fullSisterExcludes()) continue;
            std::string text;
            text.reserve(12 + by.size());
            text.append("excluded by ").append(by);
            return text;
        }
    }
    return "nothing left after the sharers";
}

// ---- Exact arithmetic over two number types ------------------------------

// The same computation runs over 64-bit fractions (which throw when a value
// outgrows them) and, for the rare case that does, over GMP's big ones.
int Sign(const SmallRational& q) { return q.Num() > 0 ? 1 : q.Num() < 0 ? -1 : 0; }
int Sign(const mpq_class& q) { return sgn(q); }

template <class Q> Q From(const SmallRational& q);
template <> SmallRational From<SmallRational>(const SmallRational& q) { return q; }
template <> mpq_class From<mpq_class>(const SmallRational& q)
{
    return mpq_class(mpz_class(static_cast<long>(q.Num())), mpz_class(static_cast<long>(q.Den())));
}

template <class Q> Q FromPaise(const mpz_class& paise);
template <> SmallRational FromPaise<SmallRational>(const mpz_class& paise)
{
    if (!paise.fits_slong_p()) throw SmallRationalOverflow();
    return SmallRational(paise.get_si());
}
template <> mpq_class FromPaise<mpq_class>(const mpz_class& paise) { return mpq_class(paise); }

// The whole part, towards minus infinity.
SmallRational Floor(const SmallRational& q)
{
    std::int64_t f = q.Num() / q.Den();
    if (q.Num() % q.Den() != 0 && q.Num() < 0) --f;
    return SmallRational(f);
}
mpq_class Floor(const mpq_class& q)
{
    mpz_class f;
    mpz_fdiv_q(f.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    return mpq_class(f);
}

std::string FractionOf(const SmallRational& q)
{
    char buffer[48];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, q.Num()).ptr;
    *end++ = '/';
    end = std::to_chars(end, buffer + sizeof buffer, q.Den()).ptr;
    return std::string(buffer, end);
}
std::string FractionOf(const mpq_class& q) { return FractionText(q); }

// Whole paise as rupees.
std::string Rupees(const SmallRational& paise)
{
    const std::int64_t v = paise.Num();
    const std::uint64_t a = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    char buffer[32];
    char* end = buffer;
    if (v < 0) *end++ = '-';
    end = std::to_chars(end, buffer + sizeof buffer, a / 100).ptr;
    *end++ = '.';
    *end++ = static_cast<char>('0' + a % 100 / 10);
    *end++ = static_cast<char>('0' + a % 10);
    return std::string(buffer, end);
}
std::string Rupees(const mpq_class& paise) { return RupeesText(paise.get_num()); }

template <class Q> class Shares {
public:
    explicit Shares(const Decisions& d) : d_(d)
    {
        for (int g = 0; g < HeirGroupCount; ++g) {
            fraction_[g] = From<Q>(d.Fraction[g]);
            if (g != Index(HeirGroup::ConsanguineBrothers)) total_ += fraction_[g];
        }
        for (int t = 0; t < ResidueTakerCount; ++t) weight_[t] = From<Q>(d.ResidueWeight[t]);
        spouses_ = fraction_[Index(HeirGroup::Wife)] + fraction_[Index(HeirGroup::Husband)];
        residue_ = Q(1) - total_;
        const Q others = total_ - spouses_;
        if (Sign(total_) > 0) aulFactor_ = Q(1) / total_;
        if (Sign(others) > 0) raddFactor_ = (Q(1) - spouses_) / others;
        const HeirCounts& h = d.Heirs;
        nearestFather_ = h.Father > 0 ? 0 : h.GrandFather > 0 ? 1 : h.GreatGrandFather > 0 ? 2 : 0;
    }

    // A group's final share: reduced alike under 'Aul; under Radd the
    // spouses keep theirs and the others take what the spouses leave, in
    // proportion to their shares.
    Q Sharer(HeirGroup g) const
    {
        const Q& f = fraction_[Index(g)];
        if (Sign(f) == 0) return f;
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
    Q Residue(ResidueTaker t) const
    {
        const Q& w = weight_[static_cast<int>(t)];
        if (d_.State != AulRaddState::None || Sign(residue_) <= 0 || Sign(w) == 0) return Q();
        return residue_ * w;
    }

    // The share of a distribution row by its name.
    Q Of(const DistributionRow& row) const
    {
        using G = HeirGroup;
        using T = ResidueTaker;
        const std::string_view n = row.Heir;
        const auto father = [&](int degree) {
            return degree == nearestFather_ ? Q(Sharer(G::Father) + Residue(T::UltimateFather)) : Q();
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
            return d_.State == AulRaddState::None && Sign(residue_) > 0 ? residue_ : Q();
        if (!d_.ClassTwoLabel.empty() && n == d_.ClassTwoLabel) return Residue(T::ClassTwo);
        // A row this settlement does not know by name: its amount in the
        // engine's run, as the nearest fraction of that run's net estate.
        if (d_.RunNetEstate > 0) return From<Q>(NearestFraction(row.Amount / d_.RunNetEstate, 1L << 20));
        return Q();
    }

private:
    const Decisions& d_;
    std::array<Q, HeirGroupCount> fraction_;
    std::array<Q, ResidueTakerCount> weight_;
    Q total_, spouses_, residue_, aulFactor_, raddFactor_;
    int nearestFather_ = 0;
};

template <class Q> struct ExactRow {
    const DistributionRow* Engine = nullptr;
    Q Share;
    Q Paise;  // whole paise
    int Persons = 0;
};

// The indices 0..n-1 ordered by `larger`, equals in their own order: an
// insertion sort, stable and without the buffer of a merge for the few rows
// of a case.
template <class Larger> std::vector<std::size_t> ByLargestFirst(std::size_t n, Larger larger)
{
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t j = i;
        while (j > 0 && larger(i, order[j - 1])) {
            order[j] = order[j - 1];
            --j;
        }
        order[j] = i;
    }
    return order;
}

// Shares the total out over the rows by the largest remainder: each row
// its whole paise, then one more paisa to the rows with the largest
// fractions left, in table order among equals.
template <class Q> void Apportion(std::vector<ExactRow<Q>>& rows, const Q& total)
{
    std::vector<Q> rests(rows.size());
    Q given;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Q exact = rows[i].Share * total;
        rows[i].Paise = Floor(exact);
        rests[i] = exact - rows[i].Paise;
        given += rows[i].Paise;
    }
    const std::vector<std::size_t> order = ByLargestFirst(rows.size(), [&](std::size_t a, std::size_t b) { return rests[a] > rests[b]; });
    Q left = total - given;
    for (std::size_t k = 0; k < order.size() && Sign(left) > 0; ++k) {
        if (Sign(rests[order[k]]) == 0) break;
        rows[order[k]].Paise += Q(1);
        left = left - Q(1);
    }
}

// The same over 64-bit fractions, in 128-bit products without reducing:
// the remainders are compared crosswise.
template <> void Apportion<SmallRational>(std::vector<ExactRow<SmallRational>>& rows, const SmallRational& total)
{
    if (total.Den() != 1 || total.Num() < 0) throw SmallRationalOverflow();
    struct Rest {
        __int128 Num;
        std::int64_t Den;
    };
    std::vector<Rest> rests(rows.size());
    __int128 given = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SmallRational& share = rows[i].Share;
        if (share.Num() < 0) throw SmallRationalOverflow();
        const __int128 exact = static_cast<__int128>(share.Num()) * total.Num();
        const __int128 whole = exact / share.Den();
        rests[i] = {exact % share.Den(), share.Den()};
        if (whole > INT64_MAX) throw SmallRationalOverflow();
        rows[i].Paise = SmallRational(static_cast<std::int64_t>(whole));
        given += whole;
    }
    const std::vector<std::size_t> order = ByLargestFirst(rows.size(), [&](std::size_t a, std::size_t b) {
        return rests[a].Num * rests[b].Den > rests[b].Num * rests[a].Den;
    });
    __int128 left = total.Num() - given;
    for (std::size_t k = 0; k < order.size() && left > 0; ++k) {
        if (rests[order[k]].Num == 0) break;
        rows[order[k]].Paise = SmallRational(rows[order[k]].Paise.Num() + 1);
        --left;
    }
}

// Whole paise by head: the part of each and the paise left over.
void ByHead(const SmallRational& paise, int count, SmallRational& base, std::int64_t& extra)
{
    std::int64_t b = paise.Num() / count;
    std::int64_t e = paise.Num() % count;
    if (e < 0) e += count, --b;
    base = SmallRational(b);
    extra = e;
}
void ByHead(const mpq_class& paise, int count, mpq_class& base, std::int64_t& extra)
{
    base = Floor(mpq_class(paise / count));
    const mpq_class rest = paise - base * count;
    extra = rest.get_num().get_si();
}

// The rows and their persons, over the number type Q.
template <class Q>
void SettleRows(const CaseSession& s, const Decisions& d, const mpz_class& netPaise, bool insolvent, Settlement& out)
{
    const Shares<Q> shares(d);
    std::vector<ExactRow<Q>> rows;
    rows.reserve(d.Rows.size());
    Q sum;
    for (const DistributionRow& r : d.Rows) {
        ExactRow<Q> row;
        row.Engine = &r;
        row.Share = shares.Of(r);
        row.Persons = std::max(r.Count, 0);
        // The engine counts the grandmothers who take; when the mother, the
        // father or the grandfather shuts them all out, the row still lists
        // those entered, as excluded.
        if (row.Persons == 0 && r.Heir == "TrueGrandmothers" && Sign(row.Share) == 0)
            row.Persons = EnteredGrandmothers(s);
        if (row.Persons == 0 && Sign(row.Share) == 0) continue;
        sum += row.Share;
        rows.push_back(std::move(row));
    }
    if (!insolvent) {
        // Where the shares do not make the whole, only their part is shared out.
        const Q total = FromPaise<Q>(netPaise);
        Apportion(rows, sum == Q(1) ? total : Floor(sum * total + Q(1, 2)));
    }

    out.Rows.clear();
    out.Rows.reserve(rows.size());
    for (const ExactRow<Q>& r : rows) {
        Row& row = out.Rows.emplace_back();
        row.Heir = r.Engine->Heir;
        row.Count = r.Persons;
        row.Share = FractionOf(r.Share);
        row.Amount = Rupees(r.Paise);
        if (row.Count > 0 && Sign(r.Share) == 0) row.ExcludedBy = ExcludedByText(row.Heir, d.Rows);

        if (row.Count > 0) {
            const Kind* kind = FindKind(row.Heir);
            const std::vector<std::string> names = TypedNames(s, kind, row.Count);
            // The row's paise by head; the first persons take a paisa more
            // until the row is made up.
            const bool nothing = Sign(r.Share) == 0 && Sign(r.Paise) == 0;
            const std::string eachShare = nothing ? row.Share : FractionOf(Q(r.Share / Q(row.Count)));
            Q base;
            std::int64_t extra = 0;
            if (!nothing) ByHead(r.Paise, row.Count, base, extra);
            const std::string baseText = nothing || row.Count == 1 ? row.Amount : Rupees(base);
            const std::string moreText = extra > 0 ? Rupees(Q(base + Q(1))) : std::string();
            row.Persons.reserve(row.Count);
            for (int i = 0; i < row.Count; ++i) {
                Person& p = row.Persons.emplace_back();
                const std::string typed = i < static_cast<int>(names.size()) ? Trimmed(names[i]) : std::string();
                p.Name = typed.empty() ? Caption(kind, row.Heir, i + 1, row.Count) : typed;
                p.Share = eachShare;
                p.Amount = i < extra ? moreText : baseText;
            }
            row.Each = row.Persons.front().Amount;
        }
    }
}

// The estate's figure in a box, exactly; a text the engine took otherwise
// (or not at all) counts as the engine read it.
mpq_class Figure(const CaseSession& s, int slot, double engineValue)
{
    if (auto exact = ExactBoxValue(s.Boxes.Text[slot])) return *exact;
    mpq_class value(engineValue);
    return value;
}

// The gross estate less the funeral expenses, the debts and the wills, to
// the paisa (a fraction of a paisa rounded half to even).
mpz_class NetEstatePaise(const CaseSession& s)
{
    constexpr int slots[] = {HeirSlot::GrossEstate, HeirSlot::FuneralExpenses, HeirSlot::Debts, HeirSlot::Wills};
    try {
        SmallRational net;
        for (int slot : slots) {
            const auto value = SmallBoxValue(s.Boxes.Text[slot]);
            if (!value) throw SmallRationalOverflow();
            net = slot == HeirSlot::GrossEstate ? *value : net - *value;
        }
        return mpz_class(static_cast<long>(RoundHalfEven(net * SmallRational(100))));
    } catch (const SmallRationalOverflow&) {
    }
    const EstateFigures& e = s.Case.Estate;
    const mpq_class net = Figure(s, HeirSlot::GrossEstate, e.GrossEstate) -
                          Figure(s, HeirSlot::FuneralExpenses, e.FuneralExpenses) -
                          Figure(s, HeirSlot::Debts, e.Debts) - Figure(s, HeirSlot::Wills, e.Wills);
    return RoundHalfEven(net * 100);
}

}  // namespace

std::string PersonCaption(const std::string& heir, int index, int count)
{
    return Caption(FindKind(heir), heir, index, count);
}

int HeirSlotOfRow(std::string_view heir)
{
    const Kind* kind = FindKind(heir);
    return kind ? kind->Slot : -1;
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
    const mpz_class netPaise = NetEstatePaise(s);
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

    try {
        SettleRows<SmallRational>(s, d, netPaise, out.Insolvent, out);
    } catch (const SmallRationalOverflow&) {
        SettleRows<mpq_class>(s, d, netPaise, out.Insolvent, out);
    }
    return out;
}

}  // namespace qismora::settlement
