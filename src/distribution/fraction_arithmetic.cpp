// Whole units over one common denominator: the common-denominator
// procedure, the unit table of the sharers, and the fractions after 'Aul or
// Radd. All arithmetic is 16-bit or 32-bit and checked.
#include <array>

#include "case/numbers.h"
#include "distribution/distribution.h"

namespace qismora {

namespace {

// The slot's share in units: numerator x common denominator (a 32-bit
// product) divided by its denominator as a double, rounded half to even.
std::int16_t UnitsOver(std::int16_t numerator, std::int16_t denominator, std::int32_t common)
{
    return RoundToInt16(DivideChecked(static_cast<double>(Mul32(numerator, common)), denominator));
}

}  // namespace

void FindLCM(DenominatorStore& store)
{
    // Factors go to places 1..10; place 0 is never used.
    std::array<std::int16_t, 11> factors{};
    int factorCount = 0;
    std::int16_t previousMax = 0;
    auto& work = store.DenominatorWork;
    const int n = store.WorkCount;
    if (n > UnitSlotCount) RaiseFailure(FailureNumber::SubscriptOutOfRange);

    for (;;) {
        // The largest entry, starting from entry 0 (read even with no entries).
        std::int16_t max = work[0];
        for (int i = 1; i < n; ++i)
            if (work[i] > max) max = work[i];
        if (max == previousMax) break;

        for (std::int32_t k = 2; k <= max; ++k) {
            int divisible = 0;
            for (int i = 0; i < n; ++i)
                if (work[i] % k == 0) ++divisible;
            if (divisible > 1) {
                for (int i = 0; i < n; ++i)
                    if (work[i] % k == 0) work[i] = Div16(work[i], k);
                if (++factorCount > 10) RaiseFailure(FailureNumber::SubscriptOutOfRange);
                factors[factorCount] = static_cast<std::int16_t>(k);
            }
        }
        previousMax = max;
    }

    std::int32_t result = 1;
    for (int f = 1; f <= factorCount; ++f) result = Mul32(result, factors[f]);
    for (int i = 0; i < n; ++i) result = Mul32(result, work[i]);
    store.CommonDenominator = result;
}

void UnitizeShares(CaseSession& s)
{
    UnitTable& t = s.Dist.Units;
    DenominatorStore& lcm = s.Lcm;
    try {
        lcm.WorkCount = 0;
        t.SlotCount = 0;
        for (int g = 0; g < HeirGroupCount; ++g) {
            if (s.Shares.ShareNumerator[g] <= 0) continue;
            const int slot = t.SlotCount;
            if (slot >= UnitSlotCount) RaiseFailure(FailureNumber::SubscriptOutOfRange);
            t.SlotGroup[slot] = static_cast<std::int16_t>(g);
            t.SlotNumerator[slot] = s.Shares.ShareNumerator[g];
            t.SlotDenominator[slot] = s.Shares.ShareDenominator[g];
            lcm.DenominatorWork[slot] = s.Shares.ShareDenominator[g];
            t.SlotCount = Add16(t.SlotCount, 1);
            lcm.WorkCount = Add16(lcm.WorkCount, 1);
        }

        FindLCM(lcm);

        t.TotalUnits = 0;
        for (int slot = 0; slot < t.SlotCount; ++slot) {
            t.SlotUnits[slot] = UnitsOver(t.SlotNumerator[slot], t.SlotDenominator[slot], lcm.CommonDenominator);
            t.TotalUnits = Add16(t.TotalUnits, t.SlotUnits[slot]);
        }
        t.BaseUnits = To16(lcm.CommonDenominator);
        t.ResidueUnits = To16(std::int64_t{lcm.CommonDenominator} - t.TotalUnits);
    } catch (const RuntimeFailure& failure) {
        // An overflow ends silently with the table as far as it was filled.
        if (failure.Kind() != FailureNumber::Overflow) s.Message("ERROR IN UNITIZING MODULE", MessageIcon::None);
    }
}

void AdjustFractionsForAulRadd(CaseSession& s)
{
    UnitTable& t = s.Dist.Units;
    DenominatorStore& lcm = s.Lcm;
    auto& numerator = s.Shares.ShareNumerator;
    auto& denominator = s.Shares.ShareDenominator;
    try {
        // The table's own common denominator: the spouse path below reuses
        // the shared store, and a second adjustment must give the same result.
        const std::int32_t common = t.BaseUnits;
        // Every sharer in proportion to its units, over the total of units.
        const auto overTotalUnits = [&] {
            for (int slot = 0; slot < t.SlotCount; ++slot) {
                numerator[t.SlotGroup[slot]] = UnitsOver(t.SlotNumerator[slot], t.SlotDenominator[slot], common);
                denominator[t.SlotGroup[slot]] = t.TotalUnits;
            }
        };

        // 'Aul: every sharer, the spouses included, is reduced alike.
        if (t.TotalUnits > common) {
            overTotalUnits();
            return;
        }
        // Radd without a spouse: every sharer grows alike.
        const bool noSpouseShare = numerator[Index(HeirGroup::Husband)] == 0 && numerator[Index(HeirGroup::Wife)] == 0;
        if (noSpouseShare) overTotalUnits();

        t.NonSpouseUnitSum = 0;
        if (numerator[Index(HeirGroup::Husband)] <= 0 && numerator[Index(HeirGroup::Wife)] <= 0) return;

        // Radd with a spouse, who sits in slot 0 and keeps the share; the
        // others divide what the spouse leaves in proportion to their shares.
        lcm.WorkCount = Sub16(t.SlotCount, 1);
        for (int d = 0; d < lcm.WorkCount; ++d) lcm.DenominatorWork[d] = t.SlotDenominator[d + 1];
        FindLCM(lcm);
        const std::int32_t nonSpouseCommon = lcm.CommonDenominator;

        for (int d = 0; d < lcm.WorkCount; ++d) {
            t.NonSpouseUnits[d] = UnitsOver(t.SlotNumerator[d + 1], t.SlotDenominator[d + 1], nonSpouseCommon);
            t.NonSpouseUnitSum = Add16(t.NonSpouseUnitSum, t.NonSpouseUnits[d]);
        }
        t.NonSpouseDenominator = To16(nonSpouseCommon);

        const std::int16_t spouseN = t.SlotNumerator[0];
        const std::int16_t spouseD = t.SlotDenominator[0];
        for (int j = 1; j <= lcm.WorkCount; ++j) {
            numerator[t.SlotGroup[j]] = Mul16(Sub16(spouseD, spouseN), t.NonSpouseUnits[j - 1]);
            denominator[t.SlotGroup[j]] = Mul16(spouseD, t.NonSpouseUnitSum);
        }
        numerator[t.SlotGroup[0]] = Mul16(spouseN, t.NonSpouseUnitSum);
        denominator[t.SlotGroup[0]] = Mul16(spouseD, t.NonSpouseUnitSum);
    } catch (const RuntimeFailure&) {
        // Ends silently; fractions already rewritten stay rewritten.
    }
}

}  // namespace qismora
