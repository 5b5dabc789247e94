// SPDX-License-Identifier: GPL-3.0-or-later
#include "judge_rows.h"

namespace oathmark::test {

const TAnswerJudge::TModel &BuiltInJudge()
{
    static const TAnswerJudge::TModel model(data::CivicsQuestions2025());
    return model;
}

const char *ReasonName(judge::TReason reason)
{
    switch (reason) {
    case judge::TReason::Accepted: return "Accepted";
    case judge::TReason::OwnAnswer: return "OwnAnswer";
    case judge::TReason::RefusedAnswer: return "RefusedAnswer";
    case judge::TReason::NothingHeard: return "NothingHeard";
    case judge::TReason::Negation: return "Negation";
    case judge::TReason::OtherFact: return "OtherFact";
    case judge::TReason::OtherPerson: return "OtherPerson";
    case judge::TReason::Hedge: return "Hedge";
    case judge::TReason::OtherQuestion: return "OtherQuestion";
    case judge::TReason::TooFew: return "TooFew";
    case judge::TReason::Opposite: return "Opposite";
    case judge::TReason::OtherUnit: return "OtherUnit";
    case judge::TReason::ChangedName: return "ChangedName";
    case judge::TReason::OtherRole: return "OtherRole";
    case judge::TReason::OtherDoer: return "OtherDoer";
    case judge::TReason::UnplacedWord: return "UnplacedWord";
    case judge::TReason::NearName: return "NearName";
    }
    return "?";
}

void ExpectRows(std::initializer_list<TJudgeRow> rows)
{
    for (const TJudgeRow &row : rows) {
        const data::TCivicsQuestion &question = data::CivicsQuestion2025(row.question);
        const judge::TReason reason = BuiltInJudge().Hear(question, row.typed).reason;
        EXPECT_STREQ(ReasonName(reason), ReasonName(row.reason))
            << "question " << row.question << " (" << question.text << "), typed \"" << row.typed << "\"";
        const bool unsure = row.reason == judge::TReason::UnplacedWord || row.reason == judge::TReason::NearName;
        const TVerdict expected = row.reason == judge::TReason::Accepted    ? TVerdict::Accepted
                                  : row.reason == judge::TReason::OwnAnswer ? TVerdict::OwnAnswer
                                  : unsure                                  ? TVerdict::NotSure
                                                                            : TVerdict::NotAccepted;
        EXPECT_EQ(JudgeAnswer(row.question, row.typed), expected) << "question " << row.question << ", typed \""
                                                                  << row.typed << "\"";
    }
}

} // namespace oathmark::test
