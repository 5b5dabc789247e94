// SPDX-License-Identifier: GPL-3.0-or-later
// The judge over the whole built-in list, and the judge of a question alone.
#include "judge_rows.h"
#include "typed_text.h"

#include <string>
#include <vector>

using namespace oathmark;
using namespace oathmark::test;

namespace {

using data::TCivicsQuestion;

// The first `count` accepted answers in their official wording, joined as a learner lists them.
std::string Listed(const TCivicsQuestion &question, std::size_t count)
{
    std::string listed;
    for (std::size_t a = 0; a < count; ++a) {
        if (a > 0)
            listed += a + 1 == count ? " and " : ", ";
        listed += question.answers[a].text;
    }
    return listed;
}

TEST(JudgeList, AcceptsEveryAnswerInItsOfficialWording)
{
    for (const TCivicsQuestion &question : data::CivicsQuestions2025()) {
        if (question.own != data::TOwnAnswer::None)
            continue;
        if (question.itemsNeeded == 1) {
            for (const data::TCivicsAnswer &answer : question.answers)
                EXPECT_EQ(JudgeAnswer(question.number, answer.text), TVerdict::Accepted)
                    << question.number << ": " << answer.text;
        } else {
            // Every answer in some list of as many as the question asks for.
            const std::size_t needed = static_cast<std::size_t>(question.itemsNeeded);
            for (std::size_t first = 0; first + needed <= question.answers.size(); ++first) {
                std::string listed;
                for (std::size_t a = first; a < first + needed; ++a)
                    listed += std::string(question.answers[a].text) + "; ";
                EXPECT_EQ(JudgeAnswer(question.number, listed), TVerdict::Accepted)
                    << "question " << question.number << ": " << listed;
            }
        }
    }
}

TEST(JudgeList, RefusesOneItemFewerThanAQuestionAsksFor)
{
    int asking = 0;
    for (const TCivicsQuestion &question : data::CivicsQuestions2025()) {
        if (question.itemsNeeded < 2)
            continue;
        ++asking;
        const auto needed = static_cast<std::size_t>(question.itemsNeeded);
        EXPECT_EQ(JudgeAnswer(question.number, Listed(question, needed)), TVerdict::Accepted) << question.number;
        EXPECT_EQ(JudgeAnswer(question.number, Listed(question, needed - 1)), TVerdict::NotAccepted) << question.number;
    }
    EXPECT_GE(asking, 5) << "the list asks for two, three or five items in several questions";
}

// An answer to another question that shares no word with any of this question's answers (the
// words it says that count, as the judge stems them) is never accepted.
TEST(JudgeList, RefusesAnotherQuestionsAnswerThatSharesNoWordWithOurs)
{
    const auto &model = BuiltInJudge();
    struct TWords {
        std::unordered_set<std::string> stems;
        std::unordered_set<long long> numbers;
    };
    const auto wordsOf = [&](const TCivicsQuestion &question) {
        for (const judge::TCompiledQuestion &compiled : model.list.questions) {
            if (compiled.question == &question)
                return TWords{compiled.answerStems, compiled.answerNumbers};
        }
        return TWords{};
    };
    int tried = 0;
    for (const TCivicsQuestion &question : data::CivicsQuestions2025()) {
        if (question.own != data::TOwnAnswer::None)
            continue;
        const TWords ours = wordsOf(question);
        for (const TCivicsQuestion &other : data::CivicsQuestions2025()) {
            if (&other == &question)
                continue;
            for (const judge::TCompiledQuestion &compiled : model.list.questions) {
                if (compiled.question != &other)
                    continue;
                bool shared = false;
                for (const std::string &stem : compiled.answerStems)
                    shared = shared || ours.stems.contains(stem);
                for (const long long number : compiled.answerNumbers)
                    shared = shared || ours.numbers.contains(number);
                if (shared)
                    continue;
                for (const data::TCivicsAnswer &answer : other.answers) {
                    ++tried;
                    EXPECT_EQ(JudgeAnswer(question.number, answer.text), TVerdict::NotAccepted)
                        << "question " << question.number << " given question " << other.number << "'s \""
                        << answer.text << "\"";
                }
            }
        }
    }
    EXPECT_GT(tried, 10'000);
}

TEST(JudgeList, LeavesQuestionsAboutWhereTheLearnerLivesToTheLearner)
{
    for (const int number : {23, 29, 61, 62})
        EXPECT_EQ(JudgeAnswer(number, "anything at all"), TVerdict::OwnAnswer) << number;
    EXPECT_THROW(JudgeAnswer(0, "the Constitution"), std::out_of_range);
    EXPECT_THROW(JudgeAnswer(129, "the Constitution"), std::out_of_range);
}

// Bytes around or inside an answer change nothing but what they say.
TEST(JudgeList, HearsThroughMarksControlsAndOtherScripts)
{
    const std::string rtl = "\u202B\u0627\u0644\u062F\u0633\u062A\u0648\u0631\u202C"; // Arabic in an embedding
    ExpectRows({
        {2, "\u200Fthe Constitution\u200E", judge::TReason::Accepted},
        {2, "the Con\u200Bsti\u00ADtution", judge::TReason::Accepted},
        {2, "\uFF34\uFF48\uFF45 \uFF23\uFF4F\uFF4E\uFF53\uFF54\uFF49\uFF54\uFF55\uFF54\uFF49\uFF4F\uFF4E", judge::TReason::Accepted},
        {2, "Constitution\x01\x02\x7F", judge::TReason::Accepted},
        {2, "Constitution \xFF\xFE", judge::TReason::Accepted},
        {2, rtl + " Constitution", judge::TReason::Accepted},
        {2, "\xC0\xAF\xED\xA0\x80", judge::TReason::NothingHeard},
        {7, "\u0662\u0667", judge::TReason::NothingHeard}, // Arabic-Indic digits are not read as 27
    });
}

TEST(JudgeList, JudgesOnlyTheFirstPartOfAnAnswerPastedInBulk)
{
    const std::string megabyte(1 << 20, 'x');
    EXPECT_EQ(JudgeAnswer(2, "the Constitution " + megabyte), TVerdict::Accepted);
    EXPECT_EQ(JudgeAnswer(2, megabyte + " the Constitution"), TVerdict::NotAccepted);
    std::string longList;
    while (longList.size() < judge::kJudgedCharacters)
        longList += "New York, ";
    EXPECT_EQ(JudgeAnswer(81, longList + "New Jersey, Virginia, Georgia, Maryland"), TVerdict::NotAccepted)
        << "the states after the first 400 characters are not heard";
    EXPECT_EQ(JudgeAnswer(81, "New Jersey, Virginia, Georgia, Maryland, " + longList), TVerdict::Accepted);
}

TEST(JudgeList, JudgesWhatTheAnswerBoxHoldsInCharactersNotBytes)
{
    // Nearly 400 characters as the box counts them, about 450 bytes: the states at the end are
    // heard with accented letters as they are in plain ones.
    for (const auto &[repeated, last] :
         {std::pair{"New York, ", "New Jersey, Virginia, Georgia, Maryland"},
          std::pair{"N\u00E9w Y\u00F6rk, ", "N\u00E9w J\u00E9rsey, Virg\u00EDnia, Ge\u00F3rgia, M\u00E1ryland"}}) {
        std::string typed;
        for (int i = 0; i < 35; ++i)
            typed += repeated;
        typed += last;
        EXPECT_EQ(JudgeAnswer(81, typed), TVerdict::Accepted) << typed.size() << " bytes";
    }
}

// The judge of one question alone, for tools: no list, made-up questions.
constexpr data::TCivicsAnswer kColours[] = {{"Red", false}, {"White", false}, {"Blue", false}};
constexpr data::TCivicsAnswer kPainter[] = {{"(Vincent) van Gogh", true}};
constexpr std::string_view kRefused[] = {"Orange"};
TCivicsQuestion MadeUp(int number, std::string_view text, std::span<const data::TCivicsAnswer> answers)
{
    TCivicsQuestion question;
    question.number = number;
    question.text = text;
    question.answers = answers;
    return question;
}

const TCivicsQuestion kTwoColours = [] {
    TCivicsQuestion question = MadeUp(900, "Name two colours of the flag.", kColours);
    question.itemsNeeded = 2;
    return question;
}();
const TCivicsQuestion kOneColour = [] {
    TCivicsQuestion question = MadeUp(901, "Name one colour of the flag.", kColours);
    question.refused = kRefused;
    return question;
}();
const TCivicsQuestion kPainterQuestion = MadeUp(902, "Who painted it?", kPainter);
const TCivicsQuestion kOwn = [] {
    TCivicsQuestion question = MadeUp(903, "Who is your governor?", {});
    question.own = data::TOwnAnswer::Governor;
    return question;
}();

TEST(JudgeOneQuestion, NeedsNoList)
{
    EXPECT_EQ(JudgeAnswer(kTwoColours, "red and blue"), TVerdict::Accepted);
    EXPECT_EQ(JudgeAnswer(kTwoColours, "red"), TVerdict::NotAccepted);
    EXPECT_EQ(JudgeAnswer(kTwoColours, "red and red"), TVerdict::NotAccepted);
    EXPECT_EQ(JudgeAnswer(kOneColour, "white"), TVerdict::Accepted);
    EXPECT_EQ(JudgeAnswer(kOneColour, "orange"), TVerdict::NotAccepted);
    EXPECT_EQ(JudgeAnswer(kOneColour, "red or green"), TVerdict::NotAccepted);
    EXPECT_EQ(JudgeAnswer(kOneColour, "not blue"), TVerdict::NotAccepted);
    EXPECT_EQ(JudgeAnswer(kPainterQuestion, "Gogh"), TVerdict::Accepted);
    EXPECT_EQ(JudgeAnswer(kPainterQuestion, "Vincent van Gogh"), TVerdict::Accepted);
    EXPECT_EQ(JudgeAnswer(kOwn, "Jane Doe"), TVerdict::OwnAnswer);
}

TEST(JudgeOneQuestion, AJudgeOfAListTakesAQuestionOutsideIt)
{
    const TAnswerJudge judge(data::CivicsQuestions2025());
    EXPECT_EQ(judge.Judge(kOneColour, "blue"), TVerdict::Accepted);
    EXPECT_EQ(judge.Judge(data::CivicsQuestion2025(2), "the Constitution"), TVerdict::Accepted);
    const TCivicsQuestion copy = data::CivicsQuestion2025(2); // the same question, not of the list
    EXPECT_EQ(judge.Judge(copy, "the Constitution"), TVerdict::Accepted);
    EXPECT_EQ(judge.Judge(copy, "Defend the Constitution"), TVerdict::NotAccepted)
        << "still refused as question 67's answer";
}

} // namespace
