#include "rules/rules.h"

namespace qismora {

void BuildExplanationCatalogue(CaseSession& s)
{
    ExplanationCatalogue& catalogue = s.Catalogue;
    catalogue.Clear();
    AddSpouseEntries(catalogue);
    AddFatherEntries(catalogue);
    AddMotherEntries(catalogue);
    AddGrandmotherEntries(catalogue);
    AddDaughterEntries(catalogue);
    AddGranddaughterEntries(catalogue);
    AddSonEntries(catalogue);
    AddFullSiblingEntries(catalogue);
    AddConsanguineSiblingEntries(catalogue);
    AddUterineSiblingEntries(catalogue);
}

}  // namespace qismora
