// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the layout check's reading of markup against the toolkit's own: the same
// bytes are measured by MeasureLayoutCost and, when the check would show the page, built into
// a QTextDocument; the check must never count less than the document builds.
//
// Properties checked on every page the check would show:
//   - the document's tables are nested no deeper than the check counts;
//   - the document makes no more table cells (every cell of every grid) than the check counts;
//   - the document holds no more pictures than the check counts;
//   - the document asks for no more style sheets than the check counts;
//   - breaking overlong words changes nothing of what the document builds from the page;
//   - the document's own measure (MeasureDocument), which a view applies after the check,
//     counts the same tables and cells as this target does.
// A violation prints what went wrong and aborts, so libFuzzer records the input.

#include "document_cost.h"
#include "page_text.h"

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace oathmark;

[[noreturn]] void Fail(const char *what, std::size_t built, std::size_t counted)
{
    std::fprintf(stderr, "markup_reading_fuzz: %s (the document: %zu, the check: %zu)\n", what, built, counted);
    std::abort();
}

// A document that counts the style sheets it is asked for and reads none.
class TDocument : public QTextDocument {
public:
    std::size_t sheets = 0;

protected:
    QVariant loadResource(int type, const QUrl &) override
    {
        if (type == QTextDocument::StyleSheetResource)
            ++sheets;
        return QVariant(QByteArray());
    }
};

struct TBuilt {
    std::size_t tableDepth = 0;
    std::size_t cells = 0;
    std::size_t pictures = 0;
    std::size_t sheets = 0;
    std::size_t blocks = 0;
    TDocumentCost measured;
};

void MeasureFrames(const QTextFrame *frame, std::size_t depth, TBuilt &built)
{
    if (const auto *table = qobject_cast<const QTextTable *>(frame)) {
        ++depth;
        built.tableDepth = std::max(built.tableDepth, depth);
        built.cells += static_cast<std::size_t>(table->rows()) * static_cast<std::size_t>(table->columns());
    }
    for (const QTextFrame *child : frame->childFrames())
        MeasureFrames(child, depth, built);
}

TBuilt Build(const std::string &html)
{
    TDocument document;
    document.setHtml(QString::fromStdString(html));
    TBuilt built;
    MeasureFrames(document.rootFrame(), 0, built);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        ++built.blocks;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                built.pictures += static_cast<std::size_t>(it.fragment().length());
    }
    built.sheets = document.sheets;
    built.measured = MeasureDocument(document);
    return built;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const std::string html = DecodeUndeclared(bytes);
    const TLayoutCost cost = MeasureLayoutCost(html);
    if (!LayoutRefusal(cost).empty())
        return 0; // refused, whatever the document would build
    const TBuilt built = Build(html);
    if (built.tableDepth > cost.deepestTableNesting)
        Fail("tables nested deeper than counted", built.tableDepth, cost.deepestTableNesting);
    if (built.cells > cost.tableCells)
        Fail("more table cells than counted", built.cells, cost.tableCells);
    if (built.pictures > cost.pictures)
        Fail("more pictures than counted", built.pictures, cost.pictures);
    if (built.sheets > cost.styleSheets)
        Fail("more style sheets than counted", built.sheets, cost.styleSheets);
    if (built.measured.deepestTableNesting != built.tableDepth)
        Fail("the document's measure nests tables otherwise", built.measured.deepestTableNesting, built.tableDepth);
    if (built.measured.tableCells < built.cells)
        Fail("the document's measure counts fewer cells", built.measured.tableCells, built.cells);
    const TBuilt broken = Build(BreakLongWords(html));
    if (broken.tableDepth != built.tableDepth || broken.cells != built.cells || broken.pictures != built.pictures
        || broken.blocks != built.blocks)
        Fail("breaking words changed what the document builds", broken.blocks, built.blocks);
    return 0;
}
