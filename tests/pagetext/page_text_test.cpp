// SPDX-License-Identifier: GPL-3.0-or-later
#include "link_target.h"
#include "page_text.h"
#include "style_sheet.h"

#include <gtest/gtest.h>

#include <string>

using namespace oathmark;

namespace {

std::string Decoded(std::string_view bytes)
{
    return DecodeToUtf8(bytes, ChooseEncoding(bytes));
}

// Characters of text between blanks and U+200B, outside markup, style sheets and comments;
// a character reference counts as one character.
std::size_t LongestRunWithoutABreak(std::string_view html)
{
    std::size_t longest = 0;
    std::size_t run = 0;
    std::size_t i = 0;
    while (i < html.size()) {
        for (const auto &[open, close] : {std::pair{"<style>", "</style>"}, {"<!--", "-->"}, {"<", ">"}}) {
            if (html.substr(i).starts_with(open)) {
                i = html.find(close, i) + std::string_view(close).size();
                break;
            }
        }
        if (i >= html.size())
            break;
        const char c = html[i];
        if (c == '<')
            continue;
        if (c == ' ' || html.substr(i).starts_with("\xE2\x80\x8B")) {
            run = 0;
            i += c == ' ' ? 1 : 3;
            continue;
        }
        longest = std::max(longest, ++run);
        if (c == '&')
            i = html.find(';', i) + 1;
        else
            for (++i; i < html.size() && (static_cast<unsigned char>(html[i]) & 0xC0) == 0x80; ++i) {
            }
    }
    return longest;
}

std::string Repeat(std::string_view part, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

} // namespace

TEST(PageText, EncodingIsChosenByMarkThenDeclarationThenContent)
{
    const struct {
        const char *name;
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"UTF-8 without a declaration", "<p>caf\xC3\xA9</p>", "<p>caf\xC3\xA9</p>"},
        {"Windows-1252 without a declaration", "<p>caf\xE9 \x93quoted\x94</p>",
         "<p>caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D</p>"},
        {"UTF-8 mark", "\xEF\xBB\xBF<p>\xC3\xA9</p>", "<p>\xC3\xA9</p>"},
        {"UTF-16 LE mark", std::string("\xFF\xFE<\0p\0>\0\xE9\0", 10), "<p>\xC3\xA9"},
        {"UTF-16 BE mark", std::string("\xFE\xFF\0<\0p\0>\0\xE9", 10), "<p>\xC3\xA9"},
        {"UTF-16 surrogate pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80"},
        {"UTF-16 lone surrogate and odd byte", std::string("\xFF\xFE\x00\xDC" "A", 5), "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"declared UTF-8 keeps bad bytes visible", "<meta charset=\"utf-8\"><p>\xE9</p>",
         "<meta charset=\"utf-8\"><p>\xEF\xBF\xBD</p>"},
        {"declared Latin-1 is read as Windows-1252",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">\x92",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">\xE2\x80\x99"},
        {"declared UTF-16 in ASCII text is UTF-8", "<meta charset=utf-16>\xC3\xA9", "<meta charset=utf-16>\xC3\xA9"},
        {"an encoded surrogate or an overlong form is no UTF-8", "<p>\xED\xA0\x80 \xE0\x80\xAF</p>",
         "<p>\xC3\xAD\xC2\xA0\xE2\x82\xAC \xC3\xA0\xE2\x82\xAC\xC2\xAF</p>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Decoded(c.bytes), c.shown) << c.name;
}

// Pages are mostly ASCII, read in long runs: a byte that is not ASCII is found wherever it lies.
TEST(PageText, BytesBeyondAsciiAreFoundAnywhereInLongAsciiRuns)
{
    const std::string ascii(40, 'a');
    for (std::size_t at = 0; at <= ascii.size(); ++at) {
        const std::string before = ascii.substr(0, at);
        const std::string after = ascii.substr(at);
        // Valid UTF-8 stays UTF-8; a byte that is not makes the undeclared page Windows-1252.
        EXPECT_EQ(Decoded(before + "\xC3\xA9" + after), before + "\xC3\xA9" + after) << at;
        EXPECT_EQ(Decoded(before + "\xE9" + after), before + "\xC3\xA9" + after) << at;
        EXPECT_FALSE(IsValidUtf8(before + "\x80" + after)) << at;
        // Declared UTF-8: the bad byte becomes U+FFFD where it was.
        const std::string declared = "<meta charset=utf-8>" + before;
        EXPECT_EQ(Decoded(declared + "\xFF" + after), declared + "\xEF\xBF\xBD" + after) << at;
    }
}

TEST(PageText, OtherDeclaredCharsetsAreLeftToTheToolkit)
{
    const TEncodingChoice choice = ChooseEncoding("<html><head><META CHARSET='ISO-8859-2'></head>");
    EXPECT_EQ(choice.encoding, TPageEncoding::Declared);
    EXPECT_EQ(choice.declaredName, "iso-8859-2");
    // A declaration after the first 1024 bytes is not looked for, as in a browser.
    EXPECT_EQ(ChooseEncoding(std::string(1100, ' ') + "<meta charset=\"koi8-r\">").encoding, TPageEncoding::Utf8);
    // Unknown to the toolkit too: read as a page that declares nothing.
    EXPECT_EQ(DecodeUndeclared("\xE9"), "\xC3\xA9");
}

TEST(PageText, LayoutCostCountsWhatMakesLayoutSlow)
{
    const TLayoutCost cost = MeasureLayoutCost(
        "<table><tr><td><table><tr><td>a<td>b</table></td></tr></table>"
        "<ul><li>one<li>two<li>three</ul><p>x<p>y<img src=a.png><img src=b.png/>"
        "<!-- <table><table> --><style>td td td</style>");
    EXPECT_EQ(cost.deepestTableNesting, 2u);
    EXPECT_EQ(cost.tableCells, 1u + 2u * 2u); // the inner table's cells count twice
    EXPECT_EQ(cost.textBytes, std::string_view("a").size() * 4 + std::string_view("b").size() * 4
                                  + std::string("onetwothreexy").size());
    EXPECT_EQ(cost.listItems, 3u);
    EXPECT_EQ(cost.pictures, 2u);
    EXPECT_EQ(cost.deepestNesting, 6u); // table tr td table tr td
    // Unclosed siblings close each other; unclosed containers nest.
    EXPECT_EQ(MeasureLayoutCost(Repeat("<p>x", 1000)).deepestNesting, 1u);
    const TLayoutLimits deep{.deepestNesting = 5000};
    EXPECT_EQ(MeasureLayoutCost(Repeat("<div>", 1000), deep).deepestNesting, 1000u);
    EXPECT_EQ(MeasureLayoutCost(Repeat("<div>", 1000) + Repeat("</div>", 1000) + "<div>", deep).deepestNesting, 1000u);
    // Reading stops just past the limit: the page is refused whatever follows.
    EXPECT_EQ(MeasureLayoutCost(Repeat("<div>", 1000)).deepestNesting, TLayoutLimits{}.deepestNesting + 1);
    // An end tag closes what was opened inside its element; a stray one changes nothing.
    EXPECT_EQ(MeasureLayoutCost("<div><span><b></div></b><i>").deepestNesting, 3u);
}

TEST(PageText, EveryPictureAndStyleSheetIsCountedHoweverItIsNamed)
{
    const TLayoutCost cost = MeasureLayoutCost(
        "<body background=a.png><table background=b.png><tr background=c.png><td background=d.png>"
        "<th background=e.png><img src=f.png></table>"
        "<p background=not-taken.png style=\"color: red; background: URL(g.png)\">"
        "<style>@import \"s.css\"; @import url(t.css) print; p { background-image: url(h.png) }</style>"
        "<link type=\"text/css\" href=\"u.css\"><link type=\"text/plain\" href=\"v.css\"><link type=\"text/css\">");
    // Inside a table each counts twice, as everything does; every url() of a sheet counts, the
    // import's too.
    EXPECT_EQ(cost.pictures, 1u + 1u + 2u + 2u + 2u + 2u + 1u + 2u);
    EXPECT_EQ(cost.styleSheets, 2u); // s.css and u.css: not for print, not of another type, not without an address
    EXPECT_EQ(cost.styleRuleUnits, 11u); // separators, and what may be parts of selectors: dots, a colon, blanks between words
    // body, table, tr, td, th beside it, img; p, the style in it, and three links, each
    // holding the next as the toolkit reads them.
    EXPECT_EQ(cost.ancestorVisits, 1u + 2u + 3u + 4u + 4u + 5u + 2u + 3u + 3u + 4u + 5u);
}

TEST(PageText, PagesTooCostlyToLayOutAreRefusedWithTheReason)
{
    const struct {
        const char *name;
        std::string html;
        const char *reason; // empty: shown
    } cases[] = {
        {"a real page's shape", "<table><tr><td>" + Repeat("<p>text <b>bold</b></p><ul><li>x</li></ul>", 300) + "</table>",
         ""},
        {"tables seven deep", Repeat("<table><tr><td>", 7),
         "It is too complex to show: too many tables inside one another (7, at most 6)."},
        {"tables six deep", Repeat("<table><tr><td>", 6), ""},
        {"deep nesting", Repeat("<blockquote>", 101),
         "It is too complex to show: too many parts inside one another (101, at most 100)."},
        {"many cells", "<table><tr>" + Repeat("<td>c", 2001),
         "It is too complex to show: too many table cells (2001, at most 2000)."},
        {"cells that fit, in a table inside a table", "<table><tr><td><table><tr>" + Repeat("<td>c", 1001),
         "It is too complex to show: too many table cells (2003, at most 2000)."},
        {"long list", "<ul>" + Repeat("<li>i", 2001), "It is too complex to show: too many list items (2001, at most 2000)."},
        {"many pictures", Repeat("<img src=x.png>", 101), "It is too complex to show: too many pictures (101, at most 100)."},
        {"many elements", Repeat("<p>x</p>", 20001), "It is too complex to show: too many parts (20001, at most 20000)."},
        {"a grid made large by one wide cell", "<table><tr><td colspan=1000>a" + Repeat("<tr><td>b", 2),
         "It is too complex to show: too many table cells (3000, at most 2000)."},
        {"pictures as cell backgrounds", "<table><tr>" + Repeat("<td background=p.png>", 51),
         "It is too complex to show: too many pictures (102, at most 100)."},
        {"many style sheets", Repeat("<link type=\"text/css\" href=\"a.css\">", 9),
         "It is too complex to show: too many style sheets (9, at most 8)."},
        {"style rules for many elements", "<style>" + Repeat("p{}", 200) + "</style>" + Repeat("<b>x</b>", 2600),
         "It is too complex to show: too many style rules for so many parts (1040400, at most 1000000)."},
        {"text that fits, three tables deep", Repeat("<table><tr><td>", 3) + std::string(40 * 1024, 'w'),
         "It is too complex to show: too much text inside tables (327680, at most 262144)."},
    };
    for (const auto &c : cases) {
        std::string html;
        std::string refusal;
        const bool shown = PrepareDecodedPage(c.html, html, refusal);
        EXPECT_EQ(refusal, c.reason) << c.name;
        EXPECT_EQ(shown, std::string(c.reason).empty()) << c.name;
    }
}

TEST(PageText, BinaryPagesAreRefused)
{
    std::string html;
    std::string refusal;
    EXPECT_FALSE(PreparePage(std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), html, refusal));
    EXPECT_EQ(refusal, "It is not a text page.");
    // The zero bytes of UTF-16 are no sign of a binary file once it is decoded.
    EXPECT_TRUE(PreparePage(std::string("\xFF\xFE<\0p\0>\0", 8), html, refusal));
    EXPECT_EQ(html, "<p>");
}

TEST(PageText, OverlongWordsGetBreakOpportunitiesAndNothingElseChanges)
{
    const std::string word(1000, 'a');
    const std::string page = "<p title=\"" + word + "\">" + word + "&amp;" + Repeat("&nbsp;", 300)
                             + "<b>\xC3\xA9" + word + "</b></p><style>" + word + "</style><!--" + word + "-->";
    const std::string broken = BreakLongWords(page);
    EXPECT_EQ(LongestRunWithoutABreak(page), 2 * 1000 + 1 + 300 + 1);
    EXPECT_EQ(LongestRunWithoutABreak(broken), kLongestWord);
    // Only U+200B was added: markup, attributes, style sheets and comments are untouched.
    std::string restored = broken;
    for (std::size_t at; (at = restored.find("\xE2\x80\x8B")) != std::string::npos;)
        restored.erase(at, 3);
    EXPECT_EQ(restored, page);
    EXPECT_NE(broken.find("<p title=\"" + word + "\">"), std::string::npos);
    EXPECT_NE(broken.find("<style>" + word + "</style>"), std::string::npos);
    EXPECT_EQ(broken.find("&am\xE2\x80\x8B"), std::string::npos); // never inside an entity
    // An '&' far from the next ';' starts no reference: the word after it is broken too.
    EXPECT_NE(BreakLongWords("<p>&" + word + ";</p>").find("\xE2\x80\x8B"), std::string::npos);

    const std::string ordinary = "<p>The longest words of a real page are web addresses such as "
                                 "https://www.uscis.gov/citizenship/find-study-materials-and-resources</p>";
    EXPECT_EQ(BreakLongWords(ordinary), ordinary);
}

TEST(StyleSheet, LeadingImportsAreReadAsTheToolkitReadsThem)
{
    const struct {
        const char *name;
        std::string css;
        std::vector<std::pair<std::string, bool>> imports; // address, followed
        std::string rest;                                   // where the sheet's own rules start
    } cases[] = {
        {"strings, addresses and media", "@import \"a.css\";\n@import url(b.css) screen, print;@import url( 'c.css' ) print; p{}",
         {{"a.css", true}, {"b.css", true}, {"c.css", false}}, "p{}"},
        {"comments and html comments between", "<!-- /* note */ @IMPORT 'a.css'; --> @media screen { }", {{"a.css", true}},
         "@media screen { }"},
        {"an import after a rule is not one", "p {} @import \"late.css\";", {}, "p {} @import \"late.css\";"},
        {"a leading character set", "@charset  \"utf-8\" ; @import \"a.css\";", {{"a.css", true}}, ""},
        {"a keyword that ends in import", "@x-import \"a.css\";", {{"a.css", true}}, ""},
    };
    for (const auto &c : cases) {
        const TLeadingImports leading = ReadLeadingImports(c.css);
        std::vector<std::pair<std::string, bool>> imports;
        for (const TStyleImport &import : leading.imports)
            imports.emplace_back(import.href, import.followed);
        EXPECT_EQ(imports, c.imports) << c.name;
        EXPECT_EQ(c.css.substr(leading.end), c.rest) << c.name;
        EXPECT_TRUE(leading.understood) << c.name;
    }
    // An escape can spell an import, and a malformed rule may be read otherwise: every '@'
    // and escape may then be one.
    EXPECT_FALSE(ReadLeadingImports("@\\69mport \"a.css\";").understood);
    EXPECT_FALSE(ReadLeadingImports("@import \"a.css\"; @import \"b.css\" p {}").understood);
    EXPECT_FALSE(ReadLeadingImports("@charset utf-8; @import \"b.css\";").understood);
    EXPECT_EQ(ImportsAtMost("@\\69mport \"a.css\"; @import 'b.css';"), 3u);
    EXPECT_EQ(ImportsAtMost("@import \"a.css\"; @import 'b.css' print;"), 1u);
}

TEST(StyleSheet, RulesAndPicturesAreCountedFromAbove)
{
    EXPECT_EQ(StyleRuleUnits("p, b { color: red; margin: 0 } i{}"), 8u);
    // Each simple selector and combinator of a selector.
    EXPECT_EQ(StyleRuleUnits("[a][b][c]{}"), 5u);
    EXPECT_EQ(StyleRuleUnits(".a.b.c{}"), 5u);
    EXPECT_EQ(StyleRuleUnits("a b  c > d{}"), 7u);
    EXPECT_EQ(StyleRuleUnits("p\\7b color: red }"), 4u); // an escape may be a brace
    EXPECT_EQ(PicturesAtMost("background: URL(a.png); list-style: url( 'b.png' )"), 2u);
    EXPECT_EQ(PicturesAtMost("background: \\75rl(a.png)"), 1u);
}

TEST(LinkTarget, MailProgramGetsTheAddressSubjectAndBodyOnly)
{
    const struct {
        const char *name;
        const char *link;
        const char *handed;
    } cases[] = {
        {"an address alone", "mailto:someone@example.org", "mailto:someone@example.org"},
        {"attachments and hidden recipients dropped",
         "mailto:a@example.org?attach=~/.ssh/id_rsa&bcc=b@example.org&cc=c@example.org&to=d@example.org&subject=Hi",
         "mailto:a@example.org?subject=Hi"},
        {"a header smuggled into the body stays body text",
         "mailto:a@example.org?body=x%0D%0ABcc:%20b@example.org%0Ay%0Dz",
         "mailto:a@example.org?body=x%0D%0ABcc%3A%20b%40example.org%0D%0Ay%0D%0Az"},
        {"a line break in the subject becomes a blank", "mailto:a@example.org?SUBJECT=a%0D%0AAttach:%20f%0Ab",
         "mailto:a@example.org?subject=a%20Attach%3A%20f%20b"},
        {"encoded field names are still only what they say",
         "mailto:a@example.org?%61ttach=x&%73ubject=s&body=b&body=again&subject=again",
         "mailto:a@example.org?subject=s&body=b"},
        {"control characters and separators in the address stay inside it",
         "mailto:a%0D%0A@example.org%3Fattach%3Dx,b@example.org#frag", "mailto:a@example.org%3Fattach%3Dx,b@example.org"},
        {"not a mail link", "https://example.org/", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MailtoForMailProgram(c.link), c.handed) << c.name;
}

TEST(LinkTarget, TrimmedOfBlanksAndControlsAsTheAboutLinksAre)
{
    EXPECT_EQ(TrimmedLinkTarget(" \t\r\nhttps://www.uscis.gov/ \x01"), "https://www.uscis.gov/");
    EXPECT_EQ(TrimmedLinkTarget("study/a b.html"), "study/a b.html");
    EXPECT_EQ(TrimmedLinkTarget(std::string("\0 x", 3)), "x");
    EXPECT_EQ(TrimmedLinkTarget("  "), "");
}
