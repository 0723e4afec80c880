// Pieces the full and consanguine sibling rules share: the tests on the male
// line and the female descendants, the two count lists that explain them and
// the ending of a residuary sibling's explanation.
#pragma once

#include <string>

#include "case/session.h"
#include "rules/notation.h"

namespace qismora {

// Openings that the sibling rules' fixed texts share.
inline constexpr const char* LeftTheFollowing =
    "In the case under examination, the deceased has left the following:";
inline constexpr const char* NoMaleLineOpening =
    "In the case under examination, the deceased has left NO Son, Son' son, Son's Son's Son, Father, Grand Father "
    "or Great Grand Father";
inline constexpr const char* NoDescendantsOrAscendants =
    "In the case under examination, the deceased has NOT left son, daughter, son's son, son's daughter, son's son's "
    "son, son's son's daughter, Father, Father's Father, Father's Father's Father, ";

// The absent group's sentence: "... NOT left any FULL Brother. So, the share
// of Full Brother ...", the group named as the text names it both times.
inline std::string NotLeftAny(const std::string& named, const std::string& group)
{
    return "In the case under examination, the deceased has NOT left any " + named + ". So, the share of " + group +
           " in the net estate wealth will be Zero." + CRLF;
}

// The excluded group's closing sentences, after the list of who excludes it.
inline std::string CannotSucceed(const std::string& named, const std::string& group)
{
    return std::string(CRLF) + "In presence of ANY one of above the " + named + " can not succeed." + CRLF + CRLF +
           "So, the share of " + group + " in the net estate wealth will be Zero." + CRLF;
}

// The closing sentence of a residuary sibling's case text.
inline std::string ShareAsResiduary(const std::string& group)
{
    return "So, the share of " + group + " in the net estate wealth as a Residuary (Asaba') will be:" + CRLF;
}

// A son, son's son or son's son's son, or a father, father's father or
// father's father's father: each of them shuts out full and consanguine
// siblings.
inline bool MaleLinePresent(const HeirCounts& h)
{
    return h.Sons > 0 || h.GrandSons > 0 || h.GreatGrandSons > 0 || h.Father > 0 || h.GrandFather > 0 ||
           h.GreatGrandFather > 0;
}

// A daughter, son's daughter or son's son's daughter.
inline bool FemaleDescendantPresent(const HeirCounts& h)
{
    return h.Daughters > 0 || h.GrandDaughters > 0 || h.GreatGrandDaughters > 0;
}

// The six males of the male line, one line each, zeros included.
inline std::string MaleLineList(const HeirCounts& h)
{
    return "Son = " + count(h.Sons) + CRLF + "Son's Son = " + count(h.GrandSons) + CRLF +
           "Son's Son's Son = " + count(h.GreatGrandSons) + CRLF + "Father = " + count(h.Father) + CRLF +
           "Father's Father = " + count(h.GrandFather) + CRLF +
           "Father's Father's Father = " + count(h.GreatGrandFather) + CRLF;
}

// The three female descendants, one line each, zeros included.
inline std::string FemaleDescendantList(const HeirCounts& h)
{
    return "Daughter = " + count(h.Daughters) + CRLF + "Son's Daughter = " + count(h.GrandDaughters) + CRLF +
           "Son's Son's Daughter = " + count(h.GreatGrandDaughters) + CRLF;
}

// Marks the sibling group as a residuary and returns the ending of its
// explanation, which closes with the value of the flag just set.
inline std::string MarkResiduary(CaseSession& s, ResiduaryFlag flag)
{
    s.Flags.Set(flag);
    return std::string(CRLF) + TAB + "RESIDUARY (ASABA')" + CRLF + (s.Flags.IsSet(flag) ? "True" : "False");
}

}  // namespace qismora
