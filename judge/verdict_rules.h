// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "heard_answer.h"

#include <optional>
#include <span>
#include <string_view>

namespace oathmark::judge {

// What one rule finds: the reason, and the typed word it turns on (kNoWord when none does).
struct TFinding {
    TReason reason = TReason::Accepted;
    std::size_t word = kNoWord;
};

// One rule of the verdict: looks at what the matcher heard and finds a reason not to accept it,
// or nothing.
using TRule = std::optional<TFinding> (*)(const THeardAnswer &heard);

struct TNamedRule {
    std::string_view name;
    TRule rule;
};

// The rules in the order they are tried; the first that finds something gives the verdict, and
// an answer none of them refuses is accepted:
//  1. RefusedAnswer    an answer the question names as refused is heard
//  2. NothingHeard     no accepted answer is heard (or only a near spelling of an exact name)
//  3. Negation         a negation no accepted answer explains
//  4. Opposite         a word turned round by a prefix ("noncitizens", "non-citizens")
//  5. Direction        the small word after an answer's word said the other way ("fought against")
//  6. OtherUnit        the answer's number counting another thing ("nine states", "nine courts")
//  7. OtherThing       a name of the list beside ours ("the Constitution and the Bill of Rights")
//  8. OtherFact        a name, number, unit, month or "Jr" none of the answers holds
//  9. OtherRole        the answer's names in each other's places ("Kuwaiti military from Iraq")
// 10. SwappedRoles     two words of the answer that swap roles ("out of one, many")
// 11. PassiveRoles     "by" after what was done, the doer still first ("terrorists were attacked by")
// 12. OtherActor       another country doing what the answer's doer did ("the US attacked ...")
// 13. OtherPerson      another given name before a surname, a letter after a name ("Jay Z")
// 14. ShortenedName    (Not sure) a person's name with its end left off ("John Robert")
// 15. Hedge            "X or Y", "maybe X, maybe Y"
// 16. OtherQuestion    an item that is the answer to another question
// 17. InPlaceOfAName   a name of the answer left out and another word said ("George Patton")
// 18. ChangedName      a word that makes the answer name another thing ("state" court)
// 19. TooFew           fewer answers than the question asks for
// 20. UnplacedWord     (Not sure) an unknown word right before a word of the answer
// 21. MixedAnswers     (Not sure) a word of another of the question's answers beside the one heard
// 22. InPlaceOfAPart   (Not sure) a word no answer takes where a left-out part would stand
// 23. InPlaceOfAWordLeftOut (Not sure) a word of the list where the answer's question word or
//                      light verb is left out ("Congress vetoes the federal budget")
// 24. DirectionLeftOut (Not sure) a fight without the answer's "for" ("fought civil rights")
// 25. OfAnother        (Not sure) "of" and a word no answer takes ("Attorney General of California")
// 26. ListWordBeside   (Not sure) a thing of the list's other answers beside ours ("... in the police")
std::span<const TNamedRule> VerdictRules();

// Runs the rules over what was heard.
THearing Verdict(const THeardAnswer &heard);

} // namespace oathmark::judge
