// SPDX-License-Identifier: GPL-3.0-or-later
// What a page costs to show, from reading its file to its laid-out document: the real guides
// and answer pages beside hostile pages made just under each of the view's limits (which are
// shown) and far over them (which are named instead). No page may block the window for long.
#include "application.h"
#include "document_cost.h"
#include "page_text.h"
#include "built_in_bank.h"
#include "encoded_picture.h"
#include "html_view.h"
#include "question_bank.h"
#include "result_report.h"
#include "scratch_folder.h"
#include "startup.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace oathmark;
using namespace oathmark::ui;

namespace {

using oathmark::test::Encoded;
using oathmark::test::JpegWithScans;
using oathmark::test::SvgPicture;

QByteArray Repeated(const QByteArray &part, int times)
{
    QByteArray bytes;
    for (int i = 0; i < times; ++i)
        bytes += part;
    return bytes;
}

// Ordinary text up to a size, in paragraphs, as a long page would have it.
QByteArray Text(qsizetype size)
{
    QByteArray text;
    while (text.size() + 40 < size)
        text += "<p>Some words of an ordinary sentence.</p>";
    return text;
}

// A report of every one of the 96 questions answered wrongly: the largest report there is.
QByteArray LargestReport()
{
    const auto &bank = BuiltInQuestionBank();
    std::vector<std::int32_t> drawn(97), correct(97), chosen(97);
    for (int k = 1; k <= 96; ++k) {
        drawn[k] = k;
        correct[k] = bank.CorrectOption(k);
        chosen[k] = correct[k] % 4 + 1;
    }
    TResultReport report;
    report.Build({96, 0, drawn, correct, chosen}, bank);
    return QByteArray::fromStdString(report.Text());
}

QByteArray Picture(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return Encoded(image, "PNG");
}

// A picture of coloured squares: a file well within the limit, every pixel still decoded.
QImage Striped(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, QColor::fromRgb((x / 64 * 37) & 0xFF, (y / 64 * 59) & 0xFF, 120));
    return image;
}

// A progressive JPEG whose last scan is repeated until it has the given number of scans: each
// Every limit reached at once, within the largest page shown.
QByteArray EveryLimitAtOnce()
{
    QByteArray page = Repeated("<table><tr><td>a</td><td>", 6) + "x" + Repeated("</table>", 6);
    page += "<table><tr>" + Repeated("<td>c", 1870) + "</table>";
    page += "<ul>" + Repeated("<li>item", 2000) + "</ul>";
    page += Repeated("<img src=\"big.png\" width=\"4000\" height=\"40\">", 100);
    page += Repeated("<span style=\"color: red\">", 95) + QByteArray(20000, 'w');
    page += Repeated("<b>x</b>", 20000 - 2 * 1870 - 2000 - 100 - 95 - 500);
    while (page.size() + 64 < THtmlView::kLargestPage)
        page += "some words of ordinary text ";
    return page;
}

// Files a hostile page pulls in, by name inside study/.
using TFiles = std::vector<std::pair<QString, QByteArray>>;

struct TPage {
    const char *name;
    std::function<QByteArray()> make; // empty: a real page, read where it is
    const char *realPath = nullptr;
    std::function<TFiles()> files = {};
};

QByteArray Numbered(const char *pattern, int from, int to)
{
    QByteArray bytes;
    for (int i = from; i < to; ++i)
        bytes += QByteArray(pattern).replace("%", QByteArray::number(i));
    return bytes;
}

TFiles ImportChain(int length)
{
    TFiles files;
    for (int i = 0; i < length; ++i)
        files.emplace_back(QStringLiteral("chain%1.css").arg(i),
                           "@import \"chain" + QByteArray::number(i + 1) + ".css\"; p { margin: 1px }");
    return files;
}

// The largest picture the view would decode.
TFiles WidePicture()
{
    return {{QStringLiteral("wide.png"), Encoded(Striped(4096, 2040, QImage::Format_RGB32), "PNG")}};
}

// Rules that match every element, to the size of a sheet.
QByteArray UniversalRules()
{
    QByteArray sheet;
    while (sheet.size() + 40 < 64 * 1024)
        sheet += "* { color: red; font-weight: bold }\n";
    return sheet;
}

const std::vector<TPage> &Pages()
{
    static const std::vector<TPage> pages = {
        {"real/study_history_guide", {}, "study/1.html"},
        {"real/study_government_guide", {}, "study/2.html"},
        {"real/answer_76", {}, "answers/76.html"},
        {"real/largest_report", LargestReport},
        {"shown/text_256KB", [] { return Text(THtmlView::kLargestPage - 16); }},
        {"shown/one_word_255KB", [] { return QByteArray(THtmlView::kLargestPage - 1024, 'w'); }},
        {"shown/tables_6_deep", [] { return Repeated("<table><tr><td>a</td><td>", 6) + "x"; }},
        {"shown/table_cells_2000", [] { return "<table border=1><tr>" + Repeated("<td>cell", 2000) + "</table>"; }},
        {"shown/list_items_2000", [] { return "<ul>" + Repeated("<li>item", 2000) + "</ul>"; }},
        {"shown/nesting_100", [] { return Repeated("<ul><li>", 50) + "x"; }},
        {"shown/pictures_100_missing", [] {
             QByteArray page;
             for (int i = 0; i < 100; ++i)
                 page += "<img src=\"missing" + QByteArray::number(i) + ".png\" width=\"300\" height=\"300\">";
             return page;
         }},
        {"shown/pictures_100_large", [] { return Repeated("<img src=\"big.png\">", 100); }},
        {"shown/picture_stretched_10000px", [] { return QByteArray("<img src=\"big.png\" width=\"10000\" height=\"10000\">"); }},
        {"shown/font_200px_500_letters", [] { return "<p style=\"font-size: 200px\">" + Repeated("W", 500) + "</p>"; }},
        {"shown/distinct_fonts_190", [] { return Numbered("<b style=font-size:%px>x</b>", 1, 191); }},
        {"shown/missing_font_families_30", [] { return Numbered("<span style=\"font-family:missing%\">x</span>", 0, 30); }},
        {"shown/floating_tables_99",
         [] { return Repeated("<table style=\"float:left\"><tr><td>x</td></tr></table>", 99); }},
        {"shown/attribute_selectors_300_over_1500_paragraphs",
         [] { return "<style>" + Repeated("[a]", 300) + " { color: red }</style>" + Repeated("<p>x</p>", 1500); }},
        {"shown/breaks_15000", [] { return "<p>" + Repeated("<br>", 15000); }},
        {"shown/margins_of_2000px_100", [] { return Repeated("<p style=\"margin-top:2000px\">x</p>", 100); }},
        {"shown/elements_20000", [] { return Repeated("<b>x</b>", 20000); }},
        {"shown/every_limit_at_once", EveryLimitAtOnce},
        {"refused/tables_40_deep", [] { return Repeated("<table><tr><td>", 40); }},
        {"refused/nesting_5000", [] { return Repeated("<ul><li>", 5000); }},
        {"refused/table_cells_50000", [] { return "<table><tr>" + Repeated("<td>c", 50000); }},
        {"refused/list_items_20000", [] { return "<ul>" + Repeated("<li>i", 20000); }},
        {"refused/pictures_10000", [] { return Repeated("<img src=\"big.png\">", 10000); }},
        {"refused/oversized_4MB", [] { return Text(4 * 1024 * 1024); }},
        {"refused/picture_stretched_30000px", [] { return QByteArray("<img src=\"big.png\" width=\"30000\" height=\"30000\">"); }},
        {"refused/font_5000px", [] { return "<p style=\"font-size: 5000px\">" + Repeated("W", 2000) + "</p>"; }},
        {"refused/distinct_fonts_6500", [] { return Numbered("<b style=font-size:1.%pt>x</b>", 0, 6500); }},
        {"refused/missing_font_families_5000",
         [] { return Numbered("<span style=\"font-family:missing%\">x</span>", 0, 5000); }},
        {"refused/floating_tables_1999",
         [] { return Repeated("<table style=\"float:left\"><tr><td>x</td></tr></table>", 1999); }},
        {"refused/attribute_selectors_15000_over_2000_paragraphs",
         [] { return "<style>" + Repeated("[a]", 15000) + " { color: red }</style>" + Repeated("<p>x</p>", 2000); }},
        {"refused/chained_classes_8000_over_2000_paragraphs",
         [] { return "<style>" + Repeated(".a", 8000) + " { color: red }</style>" + Repeated("<p class=a>x</p>", 2000); }},
        {"refused/margin_8400000px", [] { return QByteArray("<p style=\"margin-top:8400000px\">x</p>"); }},
        {"refused/breaks_15000_at_600px", [] { return "<p style=\"line-height:600px\">" + Repeated("<br>", 15000); }},
        {"refused/letters_1200_at_30000px", [] { return "<p style=\"font-size:30000px\">" + Repeated("x ", 1200); }},
        // What a hostile content folder tried: each named after what it does.
        {"hostile/import_chain_12000", [] { return QByteArray("<link type=\"text/css\" href=\"chain0.css\"></link><p>x"); },
         nullptr, [] { return ImportChain(12000); }},
        {"hostile/sheet_importing_itself_under_4000_names",
         [] { return QByteArray("<link type=\"text/css\" href=\"s\"></link><p>x"); }, nullptr,
         [] { return TFiles{{QStringLiteral("s"), Numbered("@import\"s?%\";", 0, 4000)}}; }},
        {"hostile/links_3000_to_one_64KB_sheet",
         [] { return Numbered("<link type=\"text/css\" href=\"rules.css?%\"></link>", 0, 3000) + "<p>x"; }, nullptr,
         [] { return TFiles{{QStringLiteral("rules.css"), UniversalRules()}}; }},
        {"hostile/four_universal_sheets_15000_br",
         [] { return Numbered("<link type=\"text/css\" href=\"rules%.css\"></link>", 0, 4) + Repeated("<br>", 15000); },
         nullptr,
         [] {
             TFiles files;
             for (int i = 0; i < 4; ++i)
                 files.emplace_back(QStringLiteral("rules%1.css").arg(i), UniversalRules());
             return files;
         }},
        {"hostile/progressive_jpeg_90000_scans", [] { return QByteArray("<img src=\"scans.jpg\">"); }, nullptr,
         [] { return TFiles{{QStringLiteral("scans.jpg"), JpegWithScans(1024, 90000)}}; }},
        {"hostile/background_pictures_1980_cells",
         [] { return "<table><tr>" + Repeated("<td background=\"wide.png\">x", 1980) + "</table>"; }, nullptr,
         WidePicture},
        {"hostile/background_pictures_50_cells_allowed",
         [] { return "<table><tr>" + Repeated("<td background=\"wide.png\">x", 50) + "</table>"; }, nullptr,
         WidePicture},
        {"hostile/largest_allowed_picture_4096x2040", [] { return QByteArray("<img src=\"wide.png\">"); }, nullptr,
         WidePicture},
        {"hostile/png_16_bit_4096x2048", [] { return QByteArray("<img src=\"deep.png\">"); }, nullptr,
         [] { return TFiles{{QStringLiteral("deep.png"), Encoded(Striped(4096, 2048, QImage::Format_RGBA64), "PNG")}}; }},
        {"hostile/blank_after_lt_tables_24", [] { return Repeated("< table><tr><td>", 24) + "x"; }},
        {"hostile/quote_inside_value_tables_24",
         [] { return "<p title=a\"b>" + Repeated("<table><tr><td>", 24) + "x"; }},
        {"hostile/tables_24_in_textarea", [] { return "<textarea>" + Repeated("<table><tr><td>", 24) + "x"; }},
        {"hostile/odd_tag_names_60000", [] { return Repeated("<_>", 60000); }},
        {"hostile/unclosed_option_19000", [] { return Repeated("<option>o", 19000); }},
        {"hostile/table_sections_in_cells_11", [] { return Repeated("<td><tfoot><p><td><tr><p><td", 11) + ">x"; }},
        {"hostile/links_4000_blank_before_target",
         [] { return Numbered("<a href=\" https://www.uscis.gov/%\">l</a> ", 0, 4000); }},
        {"hostile/svg_of_5000_squares", [] { return QByteArray("<p>x</p><img src=\"heavy.svg\">"); }, nullptr,
         [] { return TFiles{{QStringLiteral("heavy.svg"), SvgPicture(2800, 5000)}}; }},
        {"hostile/grid_of_200_rows_spanning_2000_columns",
         [] { return "<table><tr><td colspan=2000>x" + Repeated("<tr><td>y", 200); }},
    };
    return pages;
}

QString g_folder;

void ShowPage(benchmark::State &state, const TPage &page)
{
    QString path;
    if (page.realPath) {
        path = QDir(g_folder).filePath(QLatin1String(page.realPath));
    } else {
        path = QDir(g_folder).filePath(QStringLiteral("study/bench.html"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(page.make());
    }
    if (page.files)
        for (const auto &[name, bytes] : page.files()) {
            QFile file(QDir(g_folder).filePath(QStringLiteral("study/") + name));
            file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            file.write(bytes);
        }
    // A new view each time: a view keeps the pictures it has read for as long as it lives.
    std::unique_ptr<THtmlView> view;
    for (auto _ : state) {
        view = std::make_unique<THtmlView>();
        view->resize(729, 329);
        view->show();
        view->Navigate(path);
        benchmark::DoNotOptimize(view->document()->documentLayout()->documentSize());
        QApplication::processEvents();
    }
    const QString shown = view->toPlainText();
    const qsizetype reason = shown.indexOf(QStringLiteral("It is"));
    state.SetLabel(shown.startsWith(QStringLiteral("This page is not available"))
                       ? ("named: " + shown.mid(reason, shown.indexOf(QLatin1Char('.'), reason) - reason)).toStdString()
                       : "shown");
}

// What measuring the document the toolkit builds adds to showing a page: MeasureDocument over
// it, built and not laid out, as a view measures its own document before the layout.
void MeasureBuiltDocument(benchmark::State &state, const char *realPath)
{
    QFile file(QDir(g_folder).filePath(QLatin1String(realPath)));
    file.open(QIODevice::ReadOnly);
    std::string html;
    std::string refusal;
    PreparePage(file.readAll().toStdString(), html, refusal);
    QTextDocument document;
    document.setHtml(QString::fromStdString(html));
    for (auto _ : state)
        benchmark::DoNotOptimize(MeasureDocument(document));
}

} // namespace

int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    PrepareApplication(application);
    // A working folder of our own: the real pages through links, the made ones beside them.
    const oathmark::test::TScratchWorkingFolder scratch(oathmark::test::TScratchWorkingFolder::Content::LinkedPages);
    QFile picture(QDir(scratch.Path()).filePath(QStringLiteral("study/big.png")));
    picture.open(QIODevice::WriteOnly);
    picture.write(Picture(2000));
    picture.close();
    g_folder = scratch.Path();

    for (const TPage &page : Pages())
        benchmark::RegisterBenchmark(page.name, [&page](benchmark::State &state) { ShowPage(state, page); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.2);
    for (const char *path : {"study/1.html", "study/2.html", "answers/76.html"})
        benchmark::RegisterBenchmark((std::string("measured_document/") + path).c_str(),
                                     [path](benchmark::State &state) { MeasureBuiltDocument(state, path); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.2);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
