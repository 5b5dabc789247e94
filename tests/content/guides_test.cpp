// SPDX-License-Identifier: GPL-3.0-or-later
// The study guides, read from the content folder: together they teach the 2025 civics test's
// questions 1 to 128, each in exactly one place a learner can jump to, and they read easily.
#include "guide_text.h"
#include "question_lists.h"
#include "reading_level.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

using namespace oathmark::testing;

namespace {

std::string ReadFile(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Which guide teaches which of the 2025 test's questions.
struct TGuide {
    std::string file; // as other guides link to it
    int first;
    int last;
    std::string Path() const { return "study/" + file; }
    bool Teaches(int n) const { return n >= first && n <= last; }
};

const TGuide kGuides[] = {{"1.html", 73, 128}, {"2.html", 1, 72}};

const TGuide &GuideTeaching(int n)
{
    return kGuides[0].Teaches(n) ? kGuides[0] : kGuides[1];
}

// Every id or name of the form qN, with where it stands.
std::multimap<int, std::size_t> QuestionAnchors(const std::string &html)
{
    static const std::regex anchor(R"re(\b(?:id|name)\s*=\s*"q(\d+)")re");
    std::multimap<int, std::size_t> anchors;
    std::set<std::pair<int, std::size_t>> seenInTag; // <a name="qN" id="qN"> is one anchor
    for (std::sregex_iterator it(html.begin(), html.end(), anchor), end; it != end; ++it) {
        const std::size_t at = std::size_t(it->position());
        const std::size_t tag = html.rfind('<', at);
        if (seenInTag.insert({std::stoi((*it)[1]), tag}).second)
            anchors.emplace(std::stoi((*it)[1]), at);
    }
    return anchors;
}

std::size_t FirstQuestionAnchor(const std::string &html)
{
    const auto anchors = QuestionAnchors(html);
    std::size_t first = html.size();
    for (const auto &[n, at] : anchors)
        first = std::min(first, at);
    return first;
}

std::string StripTags(const std::string &html)
{
    return DecodeEntities(std::regex_replace(html, std::regex("<[^>]*>"), ""));
}

// The official wording of each question, from its heading: the number, then the question.
std::map<int, std::string> Headings(const std::string &html)
{
    static const std::regex heading(R"re(id="q(\d+)"[^>]*><b><span[^>]*>\d+\.</span> ([^<]*)</b>(.*?)</p>)re");
    std::map<int, std::string> headings;
    for (std::sregex_iterator it(html.begin(), html.end(), heading), end; it != end; ++it)
        headings[std::stoi((*it)[1])] = (*it)[2];
    return headings;
}

// Questions whose heading carries the 65/20 mark.
std::set<int> Marked6520(const std::string &html)
{
    static const std::regex heading(R"re(id="q(\d+)"[^>]*><b>.*?</b>(.*?)</p>)re");
    std::set<int> marked;
    for (std::sregex_iterator it(html.begin(), html.end(), heading), end; it != end; ++it)
        if ((*it)[2].str().find("\xE2\x98\x85 65/20") != std::string::npos)
            marked.insert(std::stoi((*it)[1]));
    return marked;
}

struct TLink {
    std::string file;   // empty for the same page
    std::string anchor; // without the '#'
    std::string text;   // as the reader sees it
    std::size_t at;
};

std::vector<TLink> Links(const std::string &html)
{
    static const std::regex link(R"re(<a href="([^"#]*)#([^"]*)">(.*?)</a>)re");
    std::vector<TLink> links;
    for (std::sregex_iterator it(html.begin(), html.end(), link), end; it != end; ++it)
        links.push_back({(*it)[1], (*it)[2], StripTags((*it)[3]), std::size_t(it->position())});
    return links;
}

} // namespace

TEST(Guides, SectionListsCoverThe2025TestEachQuestionOnce)
{
    std::vector<int> all;
    for (const TGuide &guide : kGuides) {
        const std::string html = ReadFile(guide.Path());
        ASSERT_FALSE(html.empty()) << guide.Path() << " is missing or empty";
        const TQuestionLists lists = ReadQuestionLists(html);
        for (const std::string &fault : lists.faults)
            ADD_FAILURE() << guide.Path() << ": cannot read the list " << fault;
        all.insert(all.end(), lists.numbers.begin(), lists.numbers.end());
    }
    const TCoverage coverage = CheckCoverage(all, 1, 128);
    EXPECT_TRUE(coverage.Complete()) << "2025 questions " << Describe(coverage);
}

TEST(Guides, EachQuestionHasOneAnchorInTheGuideThatTeachesIt)
{
    for (const TGuide &guide : kGuides) {
        const std::string html = ReadFile(guide.Path());
        ASSERT_FALSE(html.empty()) << guide.Path();
        const auto anchors = QuestionAnchors(html);
        const auto headings = Headings(html);
        for (int n = 1; n <= 128; ++n) {
            const std::size_t count = anchors.count(n);
            if (guide.Teaches(n)) {
                EXPECT_EQ(count, 1u) << guide.Path() << ": anchor q" << n;
                EXPECT_TRUE(headings.contains(n)) << guide.Path() << ": q" << n << " is not on a question's heading";
            } else {
                EXPECT_EQ(count, 0u) << guide.Path() << ": anchor q" << n << " belongs in " << GuideTeaching(n).file;
            }
        }
    }
}

TEST(Guides, TopOfEachGuideLinksToEveryQuestionItTeaches)
{
    for (const TGuide &guide : kGuides) {
        const std::string html = ReadFile(guide.Path());
        const std::size_t firstQuestion = FirstQuestionAnchor(html);
        std::set<int> linked;
        for (const TLink &link : Links(html))
            if (link.at < firstQuestion && link.file.empty() && link.anchor == "q" + link.text)
                linked.insert(std::stoi(link.text));
        for (int n = guide.first; n <= guide.last; ++n)
            EXPECT_TRUE(linked.contains(n)) << guide.Path() << ": no link to question " << n << " above the questions";
    }
}

// The box at the top of each guide lists the 20 questions of the 65/20 rule, "N. question",
// each linked to its heading in whichever guide teaches it.
TEST(Guides, Each6520BoxListsTheMarkedQuestionsOfBothGuides)
{
    std::set<int> marked;
    std::map<int, std::string> wording;
    for (const TGuide &guide : kGuides) {
        const std::string html = ReadFile(guide.Path());
        const std::set<int> here = Marked6520(html);
        marked.insert(here.begin(), here.end());
        const auto headings = Headings(html);
        wording.insert(headings.begin(), headings.end());
    }
    EXPECT_EQ(marked.size(), 20u);

    static const std::regex entry(R"re((\d+)\. (.*))re");
    for (const TGuide &guide : kGuides) {
        const std::string html = ReadFile(guide.Path());
        const std::size_t firstQuestion = FirstQuestionAnchor(html);
        std::set<int> listed;
        for (const TLink &link : Links(html)) {
            std::smatch match;
            if (link.at >= firstQuestion || !std::regex_match(link.text, match, entry))
                continue;
            const int n = std::stoi(match[1]);
            listed.insert(n);
            const std::string expectedFile = GuideTeaching(n).file == guide.file ? "" : GuideTeaching(n).file;
            EXPECT_EQ(link.file, expectedFile) << guide.Path() << ": the link to " << n;
            EXPECT_EQ(link.anchor, std::string("q").append(match[1].first, match[1].second)) << guide.Path();
            EXPECT_EQ(StripTags(match[2]), StripTags(wording[n])) << guide.Path() << ": the wording of " << n;
        }
        EXPECT_EQ(listed, marked) << guide.Path();
    }
}

// "2. <a href="#constitution">The Constitution</a>, questions 1–7": the part so named holds
// exactly those questions.
TEST(Guides, ContentsShowEachPartsQuestions)
{
    static const std::regex entry(R"re(<a href="#(\w+)">[^<]*</a>, questions? (\d+)(?:\xE2\x80\x93(\d+))?)re");
    static const std::regex partAnchor(R"re(\bname="(\w+)")re");
    static const std::regex questionAnchor(R"(q\d+)");
    for (const TGuide &guide : kGuides) {
        const std::string html = ReadFile(guide.Path());
        std::set<int> covered;
        const auto anchors = QuestionAnchors(html);
        int entries = 0;
        for (std::sregex_iterator it(html.begin(), html.end(), entry), end; it != end; ++it) {
            ++entries;
            const std::string part = (*it)[1];
            const int first = std::stoi((*it)[2]);
            const int last = (*it)[3].matched ? std::stoi((*it)[3]) : first;
            const std::size_t start = html.find("name=\"" + part + "\"");
            ASSERT_NE(start, std::string::npos) << guide.Path() << ": part " << part;
            std::size_t stop = html.size();
            for (std::sregex_iterator a(html.begin() + long(start) + 1, html.end(), partAnchor), none; a != none; ++a)
                if (!std::regex_match((*a)[1].str(), questionAnchor)) {
                    stop = start + 1 + std::size_t(a->position());
                    break;
                }
            std::set<int> inPart;
            for (const auto &[n, at] : anchors)
                if (at > start && at < stop)
                    inPart.insert(n);
            std::set<int> listed;
            for (int n = first; n <= last; ++n)
                listed.insert(n);
            EXPECT_EQ(inPart, listed) << guide.Path() << ": part " << part;
            covered.insert(listed.begin(), listed.end());
        }
        EXPECT_GT(entries, 0) << guide.Path();
        EXPECT_EQ(covered.size(), std::size_t(guide.last - guide.first + 1)) << guide.Path();
    }
}

TEST(Guides, ReadEasily)
{
    for (const TGuide &guide : kGuides) {
        const TReadingLevel level = MeasureReadingLevel(OwnTextBlocks(ReadFile(guide.Path())));
        ASSERT_GT(level.sentences, 100) << guide.Path();
        EXPECT_LE(level.grade, 8.0) << guide.Path() << ": Flesch-Kincaid grade";
        for (const TSentence &sentence : level.all)
            EXPECT_LE(sentence.words, 25) << guide.Path() << ": " << sentence.text;
    }
}

// The answer pages are read by the same learners: held to the guides' measure, all 100 as one
// text (the 2025 question each names is the official wording, marked so, and not measured).
TEST(AnswerPages, ReadLikeTheGuides)
{
    std::vector<std::string> blocks;
    int pages = 0;
    for (const auto &entry : std::filesystem::directory_iterator("answers")) {
        if (entry.path().extension() != ".html")
            continue;
        ++pages;
        const std::vector<std::string> own = OwnTextBlocks(ReadFile(entry.path().string()));
        EXPECT_FALSE(own.empty()) << entry.path();
        for (const TSentence &sentence : MeasureReadingLevel(own).all)
            EXPECT_LE(sentence.words, 25) << entry.path() << ": " << sentence.text;
        blocks.insert(blocks.end(), own.begin(), own.end());
    }
    EXPECT_EQ(pages, 100);
    const TReadingLevel level = MeasureReadingLevel(blocks);
    ASSERT_GT(level.sentences, 150);
    EXPECT_LE(level.grade, 8.0) << "answer pages: Flesch-Kincaid grade";
}

// One typography on every page: straight apostrophes and straight double quotes.
TEST(ContentPages, UseStraightQuotes)
{
    for (const char *folder : {"study", "answers"}) {
        int pages = 0;
        for (const auto &entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".html")
                continue;
            ++pages;
            const std::string html = ReadFile(entry.path().string());
            for (const char *curly : {"\xE2\x80\x99", "&rsquo;", "&#8217;", "&#x2019;", "\xE2\x80\x9C", "\xE2\x80\x9D",
                                      "&ldquo;", "&rdquo;", "&#8220;", "&#8221;"})
                EXPECT_EQ(html.find(curly), std::string::npos) << entry.path() << " has " << curly;
        }
        EXPECT_GT(pages, 0) << folder;
    }
}
