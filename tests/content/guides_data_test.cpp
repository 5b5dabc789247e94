// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in 2025 civics test against the study guides, read from the content folder: each
// question's block in its guide holds the question in the same words, the same 65/20 mark and,
// in bold, exactly the accepted answers of the data.
#include "civics_2025.h"
#include "guide_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

using namespace oathmark::testing;
using oathmark::data::CivicsQuestions2025;
using oathmark::data::TCivicsQuestion;
using oathmark::data::TOwnAnswer;

namespace {

std::string ReadFile(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The guide that teaches question N: the government guide 1-72, the history guide 73-128.
std::string GuideOf(int number) { return number <= 72 ? "study/2.html" : "study/1.html"; }

std::string Normalized(std::string_view text)
{
    std::vector<std::string> faults;
    return NormalizedText(text, faults);
}

std::string Listed(const std::vector<std::string> &texts)
{
    std::string out;
    for (const std::string &t : texts)
        out += (out.empty() ? "\"" : ", \"") + t + "\"";
    return out;
}

// The surname of a person's answer, which the officer accepts alone: "Johnson" of "Mike Johnson",
// "Roberts" of "John G. Roberts, Jr.".
std::string Surname(std::string_view name)
{
    if (name.ends_with(", Jr."))
        name.remove_suffix(5);
    const std::size_t blank = name.rfind(' ');
    return std::string(blank == std::string_view::npos ? name : name.substr(blank + 1));
}

} // namespace

TEST(GuidesAndData, EachQuestionIsTaughtInItsGuideAsTheDataHoldsIt)
{
    std::map<std::string, std::string> pages;
    for (const std::string path : {"study/1.html", "study/2.html"}) {
        pages[path] = ReadFile(path);
        ASSERT_FALSE(pages[path].empty()) << path << " is missing or empty";
    }
    if (!HasQuestionAnchors(pages["study/1.html"]) && !HasQuestionAnchors(pages["study/2.html"]))
        GTEST_SKIP() << "the guides carry no id=\"qN\" anchors yet: nothing to compare the data with";

    std::map<int, std::vector<std::pair<std::string, TGuideBlock>>> found; // number -> (guide, block)
    for (const auto &[path, html] : pages) {
        const TGuideBlocks read = ReadGuideBlocks(html);
        for (const std::string &fault : read.faults)
            ADD_FAILURE() << path << ": " << fault;
        for (const TGuideBlock &block : read.blocks)
            found[block.number].emplace_back(path, block);
    }

    for (const TCivicsQuestion &q : CivicsQuestions2025()) {
        SCOPED_TRACE("question " + std::to_string(q.number));
        const auto places = found.find(q.number);
        if (places == found.end()) {
            ADD_FAILURE() << "no block with id=\"q" << q.number << "\" in " << GuideOf(q.number);
            continue;
        }
        if (places->second.size() != 1) {
            ADD_FAILURE() << "id=\"q" << q.number << "\" stands " << places->second.size() << " times";
            continue;
        }
        const auto &[path, block] = places->second.front();
        EXPECT_EQ(path, GuideOf(q.number));
        EXPECT_EQ(block.heading, std::to_string(q.number) + ". " + Normalized(q.text));
        EXPECT_EQ(block.marked6520, q.mark6520) << "the ★ 65/20 mark";

        // A question answered from where the learner lives lists no answers: what its block sets
        // in bold says what to give, as the data's note does.
        if (q.own != TOwnAnswer::None)
            continue;
        std::vector<std::string> accepted;
        std::vector<std::string> surnames; // bold as accepted answers too, though not listed
        for (const auto &answer : q.answers) {
            accepted.push_back(Normalized(answer.text));
            if (answer.person && answer.text.find('(') == std::string_view::npos)
                surnames.push_back(Surname(Normalized(answer.text)));
        }
        std::vector<std::string> missing, extra;
        for (const std::string &surname : surnames)
            if (std::find(block.bolds.begin(), block.bolds.end(), surname) == block.bolds.end())
                missing.push_back(surname);
        for (const std::string &answer : accepted)
            if (std::find(block.bolds.begin(), block.bolds.end(), answer) == block.bolds.end())
                missing.push_back(answer);
        for (const std::string &bold : block.bolds)
            if (std::find(accepted.begin(), accepted.end(), bold) == accepted.end() &&
                std::find(surnames.begin(), surnames.end(), bold) == surnames.end())
                extra.push_back(bold);
        EXPECT_TRUE(missing.empty()) << "accepted answers not in bold in " << path << ": " << Listed(missing);
        EXPECT_TRUE(extra.empty()) << "bold in " << path << " but not an accepted answer: " << Listed(extra);
    }

    for (const auto &[number, places] : found)
        if (number < 1 || number > oathmark::data::kCivicsQuestionCount)
            ADD_FAILURE() << places.front().first << ": id=\"q" << number << "\" names no question of the test";
}
