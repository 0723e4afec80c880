// Successive deaths: the cases one after the other, each later deceased's
// inheritance carried into his own estate to the paisa, then the totals of
// the living.
#include "settlement/succession.h"

#include <exception>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "case/dialogs.h"
#include "case/flow.h"
#include "case/session.h"
#include "case/validation.h"
#include "settlement/exact.h"

namespace qismora::settlement {

namespace {

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::string WithoutReturns(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != '\r') out += c;
    return out;
}

// Every message goes to the caller's dialogs, which answer the questions;
// the last one is kept, to name the refusal of a refused case.
class KeepingDialogs : public Dialogs {
public:
    explicit KeepingDialogs(Dialogs& inner) : inner_(inner) {}
    MessageAnswer Message(const std::string& text, MessageIcon icon, MessageButtons buttons) override
    {
        Last = text;
        return inner_.Message(text, icon, buttons);
    }
    std::string Last;

private:
    Dialogs& inner_;
};

// "5833.33" -> 583333 paise; amounts of a settlement are never negative
// but an insolvent estate's "0.00" reads as 0 too.
mpz_class PaiseOf(const std::string& amount)
{
    std::string digits;
    for (char c : amount)
        if (c != '.') digits += c;
    return digits.empty() ? mpz_class(0) : mpz_class(digits, 10);
}

// An exact decimal value as plain digits: 583333/100 + 1000 -> "6833.33".
// The values come from decimal texts, so some power of ten clears the
// denominator.
std::string DecimalText(const mpq_class& value)
{
    mpz_class scale = 1;
    int decimals = 0;
    while (mpz_divisible_p(scale.get_mpz_t(), value.get_den_mpz_t()) == 0 && decimals < 400) {
        scale *= 10;
        ++decimals;
    }
    mpz_class scaled = value.get_num() * (scale / value.get_den());
    const bool negative = sgn(scaled) < 0;
    std::string digits = mpz_class(abs(scaled)).get_str();
    if (decimals > 0) {
        if (static_cast<int>(digits.size()) <= decimals)
            digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
    }
    return negative ? "-" + digits : digits;
}

// The names typed for the persons of a case.
std::set<std::string> TypedNames(const InputBoxes& boxes)
{
    std::set<std::string> names;
    for (const std::vector<std::string>& slot : boxes.Names)
        for (const std::string& name : slot)
            if (std::string trimmed = Trim(name); !trimmed.empty()) names.insert(std::move(trimmed));
    return names;
}

struct Settled {
    SuccessionCase Case;
    std::set<std::string> Typed;
};

// Where a case stands, for its errors.
std::string Where(const SuccessionCase& c, bool first)
{
    if (first) return "the first case: ";
    const std::string section = "the section [" + c.Deceased + "]: ";
    return c.Line > 0 ? "line " + std::to_string(c.Line) + ": " + section : section;
}

SuccessionResult Failure(const std::string& error, int refused = -1)
{
    SuccessionResult result;
    result.Error = error;
    result.RefusedCase = refused;
    return result;
}

// Validates and settles a case as a single case is; the refusal's message
// when validation refuses it or no decision of the engine could be read.
std::optional<std::string> SettleCase(const InputBoxes& boxes, Dialogs& dialogs, Settlement& out)
{
    KeepingDialogs keeping(dialogs);
    CaseSession s(keeping);
    LoadCaseWindow(s);
    s.Boxes = boxes;
    SwitchGender(s, boxes.GenderIndex);
    try {
        ValidateCase(s);
    } catch (const std::exception& stop) {
        return std::string(stop.what());
    }
    if (s.InputErrorFlag != 0) return WithoutReturns(keeping.Last.empty() ? "the case was refused" : keeping.Last);
    out = ComputeSettlement(s, DecisionSource::Nominal);
    if (out.Rows.empty() && !out.DecisionFailure.empty()) return WithoutReturns(out.DecisionFailure);
    return std::nullopt;
}

// Two persons of one settlement under one name (a typed name that is also
// another person's caption, say): the first such name.
std::optional<std::string> RepeatedName(const Settlement& s)
{
    std::set<std::string> seen;
    for (const Row& row : s.Rows)
        for (const Person& p : row.Persons)
            if (!seen.insert(p.Name).second) return p.Name;
    return std::nullopt;
}

SuccessionResult Chain(Settled first, const std::vector<LaterCase>& later, Dialogs& dialogs)
{
    if (const auto repeated = RepeatedName(first.Case.CaseSettlement))
        return Failure(Where(first.Case, true) + "two persons are shown as '" + *repeated +
                       "'; give each person a name of his own");

    std::vector<Settled> cases;
    cases.push_back(std::move(first));
    std::set<std::string> dead;
    for (std::size_t k = 0; k < later.size(); ++k) {
        const LaterCase& next = later[k];
        Settled settled;
        settled.Case.Deceased = next.Name;
        settled.Case.Line = next.Line;
        settled.Typed = TypedNames(next.Boxes);
        const std::string where = Where(settled.Case, false);

        if (dead.count(next.Name)) return Failure(where + "'" + next.Name + "' has an earlier section; a person dies once");
        for (const std::string& heir : settled.Typed) {
            if (heir == next.Name)
                return Failure(where + "'" + heir + "' is the deceased of this section and cannot be his own heir");
            if (dead.count(heir))
                return Failure(where + "'" + heir + "' died before " + next.Name + " and cannot be his heir");
        }

        // What he inherited: his amounts in every earlier case that names him.
        mpz_class inherited = 0;
        bool shown = false;
        for (const Settled& earlier : cases) {
            if (!earlier.Typed.count(next.Name)) continue;
            for (const Row& row : earlier.Case.CaseSettlement.Rows)
                for (const Person& p : row.Persons)
                    if (p.Name == next.Name) {
                        inherited += PaiseOf(p.Amount);
                        shown = true;
                    }
        }
        if (!shown)
            return Failure(where + "no earlier case shows '" + next.Name +
                           "' among its heirs; name the heirs through <CountKey>Names keys, as SonsNames = Ahmed; Bilal");

        // His estate: the inheritance and his own gross estate in one box,
        // exactly; his funeral expenses, debts and wills as he left them.
        InputBoxes boxes = next.Boxes;
        const std::string ownText = boxes.Text[HeirSlot::GrossEstate];
        const std::optional<mpq_class> own = ExactBoxValue(ownText);
        if (sgn(inherited) == 0 && own && sgn(*own) == 0)
            return Failure(where + next.Name + " inherits nothing in the earlier cases and owns nothing");
        // A text that is no amount, or a negative one, goes to validation as
        // it is, to be refused there as in any case.
        if (own && sgn(*own) >= 0) boxes.Text[HeirSlot::GrossEstate] = DecimalText(mpq_class(inherited, 100) + *own);

        if (const auto refused = SettleCase(boxes, dialogs, settled.Case.CaseSettlement))
            return Failure(where + *refused, static_cast<int>(k) + 1);
        if (const auto repeated = RepeatedName(settled.Case.CaseSettlement))
            return Failure(where + "two persons are shown as '" + *repeated +
                           "'; give each person a name of his own");
        settled.Case.Inherited = RupeesText(inherited);
        settled.Case.NetEstate = settled.Case.CaseSettlement.NetEstate;
        cases.push_back(std::move(settled));
        dead.insert(next.Name);
    }

    // The totals of the living, merged by typed name.
    SuccessionResult result;
    std::vector<mpz_class> paise;
    std::map<std::string, std::size_t> byName;
    const auto add = [&](const std::string& name, bool named, const std::string& amount) {
        if (named) {
            const auto found = byName.find(name);
            if (found != byName.end()) {
                paise[found->second] += PaiseOf(amount);
                return;
            }
            byName.emplace(name, result.Final.size());
        }
        result.Final.push_back({name, "", named});
        paise.push_back(PaiseOf(amount));
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        const SuccessionCase& sc = cases[c].Case;
        const std::string of = c == 0 ? std::string() : " of " + sc.Deceased;
        for (const Row& row : sc.CaseSettlement.Rows) {
            if (row.Persons.empty()) {
                if (sgn(PaiseOf(row.Amount)) != 0) add(row.Heir + of, false, row.Amount);
                continue;
            }
            for (const Person& p : row.Persons) {
                const bool named = cases[c].Typed.count(p.Name) > 0;
                add(named ? p.Name : p.Name + of, named, p.Amount);
            }
        }
    }
    mpz_class total = 0;
    std::vector<FinalShare> living;
    for (std::size_t i = 0; i < result.Final.size(); ++i) {
        FinalShare& share = result.Final[i];
        if (share.Named && dead.count(share.Name)) continue;
        share.Amount = RupeesText(paise[i]);
        total += paise[i];
        living.push_back(std::move(share));
    }
    result.Final = std::move(living);
    result.Total = RupeesText(total);
    result.First = std::move(cases.front().Case);
    for (std::size_t c = 1; c < cases.size(); ++c) result.Later.push_back(std::move(cases[c].Case));
    result.Ok = true;
    return result;
}

}  // namespace

SuccessionResult ComputeSuccession(const CaseFileSections& file, Dialogs& dialogs)
{
    if (!file.Ok) return Failure(file.Error.empty() ? "the case file was not read" : file.Error);
    Settled first;
    first.Case.Deceased = Trim(file.First.Text[HeirSlot::DeceasedName]);
    first.Typed = TypedNames(file.First);
    if (const auto refused = SettleCase(file.First, dialogs, first.Case.CaseSettlement))
        return Failure(Where(first.Case, true) + *refused, 0);
    first.Case.Inherited = "0.00";
    first.Case.NetEstate = first.Case.CaseSettlement.NetEstate;
    return Chain(std::move(first), file.Later, dialogs);
}

SuccessionResult ComputeSuccession(const CaseSession& firstSession, const std::vector<LaterCase>& later,
                                   Dialogs& dialogs)
{
    Settled first;
    first.Case.Deceased = Trim(firstSession.Boxes.Text[HeirSlot::DeceasedName]);
    first.Typed = TypedNames(firstSession.Boxes);
    if (firstSession.InputErrorFlag != 0) return Failure("the first case: validation refused it", 0);
    first.Case.CaseSettlement = ComputeSettlement(firstSession);
    if (first.Case.CaseSettlement.Rows.empty() && !first.Case.CaseSettlement.DecisionFailure.empty())
        return Failure("the first case: " + WithoutReturns(first.Case.CaseSettlement.DecisionFailure), 0);
    first.Case.Inherited = "0.00";
    first.Case.NetEstate = first.Case.CaseSettlement.NetEstate;
    return Chain(std::move(first), later, dialogs);
}

}  // namespace qismora::settlement
