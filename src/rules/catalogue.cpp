#include "rules/rules.h"

namespace qismora {

namespace {

ExplanationCatalogue FullCatalogue()
{
    ExplanationCatalogue catalogue;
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
    return catalogue;
}

}  // namespace

void BuildExplanationCatalogue(CaseSession& s)
{
    // Built on the first load; later loads share the same texts.
    static const ExplanationCatalogue built = FullCatalogue();
    s.Catalogue = built;
}

}  // namespace qismora
