// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_cost.h"

#include "page_text.h"

#include <QFont>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLength>
#include <QTextTable>

#include <algorithm>
#include <cmath>

namespace oathmark {
namespace {

// A line is at most this many times its font's pixel size tall (ascent, descent and leading of
// the tallest fallback fonts).
constexpr double kLineFactor = 1.5;
// Pixels of a point, on a screen of 144 dots an inch.
constexpr double kPixelsPerPoint = 2.0;
// The largest picture side a view decodes (THtmlView::kLargestPictureSide): a picture whose
// size the page does not give takes at most that.
constexpr double kLargestPictureSide = 4096.0;

// The lengths in pixels a format may hold, and those counted in indents.
constexpr QTextFormat::Property kLengths[] = {
    QTextFormat::BlockTopMargin,     QTextFormat::BlockBottomMargin,  QTextFormat::BlockLeftMargin,
    QTextFormat::BlockRightMargin,   QTextFormat::TextIndent,         QTextFormat::FontWordSpacing,
    QTextFormat::FrameBorder,        QTextFormat::FrameMargin,        QTextFormat::FramePadding,
    QTextFormat::FrameTopMargin,     QTextFormat::FrameBottomMargin,  QTextFormat::FrameLeftMargin,
    QTextFormat::FrameRightMargin,   QTextFormat::TableCellSpacing,   QTextFormat::TableCellPadding,
    QTextFormat::TableCellTopPadding, QTextFormat::TableCellBottomPadding, QTextFormat::TableCellLeftPadding,
    QTextFormat::TableCellRightPadding, QTextFormat::TableCellTopBorder, QTextFormat::TableCellBottomBorder,
    QTextFormat::TableCellLeftBorder, QTextFormat::TableCellRightBorder, QTextFormat::ImageWidth,
    QTextFormat::ImageHeight,
};
constexpr QTextFormat::Property kIndents[] = {QTextFormat::BlockIndent, QTextFormat::ListIndent};

// A property as a number, whether the format keeps it whole or not (doubleProperty gives 0 for
// a whole number).
double Number(const QTextFormat &format, QTextFormat::Property property)
{
    return format.property(property).toDouble();
}

// A length's pixels, or its share of what holds it (a percentage) in percentage.
double LengthPixels(const QTextLength &length, double &percentage)
{
    if (length.type() == QTextLength::PercentageLength) {
        percentage = std::max(percentage, std::abs(length.rawValue()));
        return 0.0;
    }
    return length.type() == QTextLength::FixedLength ? std::abs(length.rawValue()) : 0.0;
}

// The pixel size of a character format's font, before any zoom.
double FontPixels(const QTextCharFormat &format)
{
    if (format.hasProperty(QTextFormat::FontPixelSize))
        return std::abs(Number(format, QTextFormat::FontPixelSize));
    if (format.hasProperty(QTextFormat::FontPointSize))
        return std::abs(Number(format, QTextFormat::FontPointSize)) * kPixelsPerPoint;
    return kLargestDefaultFontPixels;
}

// A format's font at the largest zoom, with the larger sizes that relative names ask for.
double ZoomedFontPixels(const QTextCharFormat &format)
{
    double pixels = FontPixels(format) * kLargestZoom;
    if (format.intProperty(QTextFormat::FontSizeAdjustment) > 0)
        pixels *= 2.4; // the largest the toolkit makes of "xx-large" or <font size=7>
    return pixels;
}

// How wide one character of a format is at most: as wide as its font is tall, stretched, with
// the spacing asked for.
double CharacterWidth(const QTextCharFormat &format, double zoomedPixels)
{
    double width = zoomedPixels;
    if (format.hasProperty(QTextFormat::FontStretch))
        width *= std::max(1.0, Number(format, QTextFormat::FontStretch) / 100.0);
    if (format.hasProperty(QTextFormat::FontLetterSpacing)) {
        const double spacing = Number(format, QTextFormat::FontLetterSpacing);
        if (format.intProperty(QTextFormat::FontLetterSpacingType) == QFont::AbsoluteSpacing)
            width += std::abs(spacing);
        else
            width *= std::max(1.0, spacing / 100.0);
    }
    return width + std::abs(Number(format, QTextFormat::FontWordSpacing));
}

// The longest length, largest font and share, and the font families of one format.
void MeasureFormat(const QTextFormat &format, double indentWidth, TDocumentCost &cost, QSet<QString> &families)
{
    for (const QTextFormat::Property property : kLengths)
        cost.longestLength = std::max(cost.longestLength, std::abs(Number(format, property)));
    for (const QTextFormat::Property property : kIndents)
        cost.longestLength = std::max(cost.longestLength, std::abs(Number(format, property)) * indentWidth);
    for (const QTextFormat::Property property : {QTextFormat::FrameWidth, QTextFormat::FrameHeight})
        if (format.hasProperty(property))
            cost.longestLength = std::max(cost.longestLength, LengthPixels(format.lengthProperty(property), cost.largestPercentage));
    for (const QTextLength &column : format.lengthVectorProperty(QTextFormat::TableColumnWidthConstraints))
        cost.longestLength = std::max(cost.longestLength, LengthPixels(column, cost.largestPercentage));
    if (format.isBlockFormat() && format.hasProperty(QTextFormat::LineHeight)) {
        const double height = std::abs(Number(format, QTextFormat::LineHeight));
        if (format.intProperty(QTextFormat::LineHeightType) == QTextBlockFormat::ProportionalHeight)
            cost.largestPercentage = std::max(cost.largestPercentage, height);
        else
            cost.longestLength = std::max(cost.longestLength, height);
    }
    if (format.isCharFormat()) {
        const QTextCharFormat character = format.toCharFormat();
        if (character.hasProperty(QTextFormat::FontPixelSize) || character.hasProperty(QTextFormat::FontPointSize))
            cost.largestFont = std::max(cost.largestFont, FontPixels(character));
        for (const QTextFormat::Property share : {QTextFormat::FontStretch, QTextFormat::FontLetterSpacing})
            if (character.hasProperty(share)
                && (share == QTextFormat::FontStretch
                    || character.intProperty(QTextFormat::FontLetterSpacingType) != QFont::AbsoluteSpacing))
                cost.largestPercentage = std::max(cost.largestPercentage, std::abs(Number(character, share)));
            else if (character.hasProperty(share))
                cost.longestLength = std::max(cost.longestLength, std::abs(Number(character, share)));
        for (const QString &family : character.property(QTextFormat::FontFamilies).toStringList())
            families.insert(family);
        if (character.hasProperty(QTextFormat::FontFamily))
            families.insert(character.stringProperty(QTextFormat::FontFamily));
    }
}

// A block's lines and margins at the largest zoom, and the widest piece of it that cannot be
// broken.
void MeasureBlock(const QTextBlock &block, double indentWidth, double &height, double &width)
{
    const QTextBlockFormat format = block.blockFormat();
    double lineHeight = ZoomedFontPixels(block.charFormat()) * kLineFactor;
    double textWidth = 0;
    double widestPiece = 0;
    double separators = 0;
    double pictures = 0;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat character = fragment.charFormat();
        const double length = fragment.length();
        if (character.isImageFormat()) {
            const QTextImageFormat picture = character.toImageFormat();
            const double side = picture.hasProperty(QTextFormat::ImageWidth) ? std::abs(picture.width()) : kLargestPictureSide;
            const double tall = picture.hasProperty(QTextFormat::ImageHeight) ? std::abs(picture.height()) : kLargestPictureSide;
            // Each picture on a line of its own, at most.
            pictures += tall * kLargestZoom * length;
            widestPiece = std::max(widestPiece, side * kLargestZoom);
            continue;
        }
        const double pixels = ZoomedFontPixels(character);
        const double characterWidth = CharacterWidth(character, pixels);
        lineHeight = std::max(lineHeight, pixels * kLineFactor);
        textWidth += characterWidth * length;
        widestPiece = std::max(widestPiece, characterWidth * std::min<double>(length, kLongestWord));
        separators += static_cast<double>(fragment.text().count(QChar::LineSeparator));
    }
    if (format.hasProperty(QTextFormat::LineHeight)) {
        const double asked = std::abs(format.lineHeight());
        switch (format.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            lineHeight *= std::max(1.0, asked / 100.0);
            break;
        case QTextBlockFormat::FixedHeight:
        case QTextBlockFormat::MinimumHeight:
            lineHeight = std::max(lineHeight, asked);
            break;
        case QTextBlockFormat::LineDistanceHeight:
            lineHeight += asked;
            break;
        default:
            break;
        }
    }
    const double lines = 1 + separators + std::ceil(textWidth / kNarrowestLine);
    // A zoom scales the page's lengths as well as its fonts.
    height += (std::abs(format.topMargin()) + std::abs(format.bottomMargin())) * kLargestZoom + lines * lineHeight + pictures;
    const double around = std::abs(format.leftMargin()) + std::abs(format.rightMargin()) + std::abs(format.textIndent())
                          + std::abs(format.indent()) * indentWidth;
    width += around * kLargestZoom + widestPiece;
}

// Frames within frame, tables counted with the tables around them; each frame's margins,
// paddings and borders added to the height and width, at the largest zoom.
void MeasureFrames(const QTextFrame *frame, std::size_t tables, const TDocumentLimits &limits, TDocumentCost &cost)
{
    const double heightBefore = cost.height;
    const double widthBefore = cost.width;
    const QTextFrameFormat format = frame->frameFormat();
    if (format.position() != QTextFrameFormat::InFlow)
        ++cost.floats;
    const double edges = 2 * (std::abs(format.border()) + std::abs(format.padding()));
    double ignored = 0;
    cost.height += edges + std::abs(format.topMargin()) + std::abs(format.bottomMargin())
                   + LengthPixels(format.height(), ignored);
    cost.width += edges + std::abs(format.leftMargin()) + std::abs(format.rightMargin())
                  + LengthPixels(format.width(), ignored);
    if (const auto *table = qobject_cast<const QTextTable *>(frame)) {
        ++tables;
        cost.deepestTableNesting = std::max(cost.deepestTableNesting, tables);
        const std::size_t cells = static_cast<std::size_t>(table->rows()) * static_cast<std::size_t>(table->columns());
        cost.tableCells += cells << std::min<std::size_t>(tables - 1, 30);
        const QTextTableFormat tableFormat = table->format();
        const double perCell = std::abs(tableFormat.cellSpacing()) + 2 * std::abs(tableFormat.cellPadding());
        cost.height += perCell * (table->rows() + 1);
        cost.width += perCell * (table->columns() + 1);
        for (const QTextLength &column : tableFormat.columnWidthConstraints())
            cost.width += LengthPixels(column, ignored);
        // Each cell's own paddings and borders, while the cells are few enough to look at.
        if (cost.tableCells <= limits.tableCells)
            for (int row = 0; row < table->rows(); ++row)
                for (int column = 0; column < table->columns(); ++column) {
                    const QTextTableCellFormat cell = table->cellAt(row, column).format().toTableCellFormat();
                    cost.height += std::abs(cell.topPadding()) + std::abs(cell.bottomPadding())
                                   + std::abs(cell.topBorder()) + std::abs(cell.bottomBorder());
                    cost.width += std::abs(cell.leftPadding()) + std::abs(cell.rightPadding())
                                  + std::abs(cell.leftBorder()) + std::abs(cell.rightBorder());
                }
    }
    cost.height = heightBefore + (cost.height - heightBefore) * kLargestZoom;
    cost.width = widthBefore + (cost.width - widthBefore) * kLargestZoom;
    for (const QTextFrame *child : frame->childFrames())
        MeasureFrames(child, tables, limits, cost);
}

} // namespace

TDocumentCost MeasureDocument(const QTextDocument &document, const TDocumentLimits &limits)
{
    TDocumentCost cost;
    const double indentWidth = document.indentWidth();
    QSet<QString> families;
    QSet<QString> fonts;
    for (const QTextFormat &format : document.allFormats()) {
        MeasureFormat(format, indentWidth, cost, families);
        if (format.isCharFormat() && fonts.size() <= static_cast<qsizetype>(limits.fonts))
            fonts.insert(format.toCharFormat().font().key());
    }
    cost.fonts = static_cast<std::size_t>(fonts.size());
    cost.fontFamilies = static_cast<std::size_t>(families.size());
    MeasureFrames(document.rootFrame(), 0, limits, cost);
    double widest = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        double width = 0;
        MeasureBlock(block, indentWidth, cost.height, width);
        widest = std::max(widest, width);
    }
    cost.width += widest;
    return cost;
}

std::string DocumentRefusal(const TDocumentCost &cost, const TDocumentLimits &limits)
{
    const struct {
        double found;
        double limit;
        const char *what;
    } checks[] = {
        {double(cost.deepestTableNesting), double(limits.deepestTableNesting), "too many tables inside one another"},
        {double(cost.tableCells), double(limits.tableCells), "too many table cells"},
        {double(cost.floats), double(limits.floats), "too many tables and pictures set beside the text"},
        {double(cost.fontFamilies), double(limits.fontFamilies), "too many typefaces"},
        {double(cost.fonts), double(limits.fonts), "too many sizes and styles of letters"},
        {cost.longestLength, limits.longestLength, "a space or size too large, in pixels"},
        {cost.largestFont, limits.largestFont, "letters too large, in pixels"},
        {cost.largestPercentage, limits.largestPercentage, "a width or height too large, in percent"},
        {cost.height, limits.height, "a page too tall to lay out, in pixels"},
        {cost.width, limits.width, "a page too wide to lay out, in pixels"},
    };
    const auto whole = [](double value) { return std::to_string(std::isnan(value) ? 0 : std::llround(std::min(value, 1e18))); };
    for (const auto &check : checks)
        if (!(check.found <= check.limit)) // a length that is not a number is refused too
            return "It is too complex to show: " + std::string(check.what) + " (" + whole(check.found) + ", at most "
                   + whole(check.limit) + ").";
    return {};
}

} // namespace oathmark
