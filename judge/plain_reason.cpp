// SPDX-License-Identifier: GPL-3.0-or-later
#include "plain_reason.h"

#include "word_forms.h"

#include <string_view>

namespace oathmark::judge {

namespace {

// "'state' court", "'Canadian' constitution", "'non' citizens": the word in quotes and the word
// it changes after it.
std::string Quoted(const THearing &hearing, bool withNext)
{
    std::string quoted = "'" + hearing.word + "'";
    if (withNext && !hearing.nextWord.empty() && hearing.nextWord[0] != '#')
        quoted += " " + hearing.nextWord;
    return quoted;
}

std::string_view Trimmed(std::string_view text, std::string_view prefix, std::string_view suffix)
{
    if (!text.starts_with(prefix))
        return {};
    text.remove_prefix(prefix.size());
    const std::size_t end = text.find(suffix);
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end);
}

// "What is the highest court in the United States?" -> "the question asks for the highest court
// in the whole country".
std::string WholeCountry(const data::TCivicsQuestion &question)
{
    for (const std::string_view opening : {"What is ", "Who is ", "What are "}) {
        const std::string_view asked = Trimmed(question.text, opening, " in the United States");
        if (!asked.empty())
            return "the question asks for " + std::string(asked) + " in the whole country";
    }
    return "the question is about the whole country, not one part of it";
}

// "How many seats are on the Supreme Court?" -> "seats"; else the last word of the first
// answer ("Six (6) years" -> "years").
std::string CountedThing(const data::TCivicsQuestion &question)
{
    const std::string_view text = question.text;
    if (text.starts_with("How many ")) {
        std::string_view rest = text.substr(9);
        for (const std::string_view verb : {" are ", " does ", " is ", " do ", " were ", " can "}) {
            if (const std::size_t at = rest.find(verb); at != std::string_view::npos)
                rest = rest.substr(0, at);
        }
        return "the question asks how many " + std::string(rest);
    }
    if (!question.answers.empty()) {
        const std::string_view answer = question.answers.front().text;
        const std::size_t space = answer.rfind(' ');
        if (space != std::string_view::npos)
            return "the answer counts " + std::string(answer.substr(space + 1));
    }
    return "the answer counts something else";
}

} // namespace

std::string PlainReason(const data::TCivicsQuestion &question, const THearing &hearing)
{
    if (hearing.word.empty() || hearing.word[0] == '#')
        return {};
    switch (hearing.reason) {
    case TReason::ChangedName:
        switch (NameChangerOf(hearing.word)) {
        case TNameChanger::Scope: return Quoted(hearing, true) + ": " + WholeCountry(question);
        case TNameChanger::Foreign: return Quoted(hearing, true) + ": the question is about the United States";
        case TNameChanger::Place: return Quoted(hearing, true) + ": that is another place";
        case TNameChanger::Limit: return Quoted(hearing, true) + ": the answer has no such limit";
        case TNameChanger::Rank: return Quoted(hearing, true) + ": that names another one";
        case TNameChanger::None: break;
        }
        return {};
    case TReason::OtherUnit: return Quoted(hearing, false) + ": " + CountedThing(question);
    case TReason::Opposite:
    case TReason::Negation: return Quoted(hearing, hearing.word == "non") + ": that says the opposite of the answer";
    case TReason::OtherFact: return Quoted(hearing, false) + ": that is not in the answer";
    case TReason::OtherRole: return Quoted(hearing, false) + ": the names are in each other's places";
    case TReason::OtherDoer: return Quoted(hearing, true) + ": the answer says another did it";
    case TReason::OtherPerson: return Quoted(hearing, true) + ": that is another person";
    case TReason::UnplacedWord: return Quoted(hearing, true) + ": is that the same thing?";
    default: return {};
    }
}

} // namespace oathmark::judge
