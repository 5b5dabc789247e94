// SPDX-License-Identifier: GPL-3.0-or-later
#include "view_zoom.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QWheelEvent>

#include <algorithm>

namespace oathmark {
namespace {

// Where a format keeps the page's own value of a property once it has been scaled.
constexpr int kOwnValue = QTextFormat::UserProperty + 0x2A00;
// Marks the document's own default font and margins as kept (a property of the document).
constexpr const char *kOwnFont = "oathmarkOwnFont";
constexpr const char *kOwnIndent = "oathmarkOwnIndentWidth";
constexpr const char *kOwnMargin = "oathmarkOwnMargin";

constexpr int kNoZoomKey = 2;

// Scales each of the properties a format sets, from the value the page gave it.
template <typename TFormat>
bool ScaleProperties(TFormat &format, std::initializer_list<int> properties, qreal factor, qreal largest)
{
    bool changed = false;
    for (const int property : properties) {
        const int own = kOwnValue + property;
        if (!format.hasProperty(own)) {
            if (!format.hasProperty(property))
                continue;
            format.setProperty(own, format.property(property));
        }
        const QVariant value = format.property(own);
        QVariant scaled;
        if (value.typeId() == QMetaType::fromType<QTextLength>().id()) {
            const QTextLength length = value.value<QTextLength>();
            if (length.type() != QTextLength::FixedLength)
                continue;
            scaled = QVariant::fromValue(QTextLength(QTextLength::FixedLength, std::min(length.rawValue() * factor, largest)));
        } else if (value.typeId() == QMetaType::Int) {
            scaled = std::max(1, static_cast<int>(std::min(value.toInt() * factor, largest) + 0.5));
        } else {
            scaled = std::min(value.toReal() * factor, largest);
        }
        if (format.property(property) != scaled) {
            format.setProperty(property, scaled);
            changed = true;
        }
    }
    return changed;
}

const std::initializer_list<int> kFontSizes = {QTextFormat::FontPixelSize, QTextFormat::FontPointSize};
const std::initializer_list<int> kPictureSizes = {QTextFormat::ImageWidth, QTextFormat::ImageHeight};
const std::initializer_list<int> kBlockLengths = {QTextFormat::BlockTopMargin, QTextFormat::BlockBottomMargin,
                                                  QTextFormat::BlockLeftMargin, QTextFormat::BlockRightMargin,
                                                  QTextFormat::TextIndent};
const std::initializer_list<int> kCellLengths = {QTextFormat::TableCellTopPadding, QTextFormat::TableCellBottomPadding,
                                                 QTextFormat::TableCellLeftPadding,
                                                 QTextFormat::TableCellRightPadding};
const std::initializer_list<int> kFrameLengths = {
    QTextFormat::FrameBorder,       QTextFormat::FrameMargin,       QTextFormat::FramePadding,
    QTextFormat::FrameWidth,        QTextFormat::FrameHeight,       QTextFormat::FrameTopMargin,
    QTextFormat::FrameBottomMargin, QTextFormat::FrameLeftMargin,   QTextFormat::FrameRightMargin,
    QTextFormat::TableCellSpacing,  QTextFormat::TableCellPadding};

void ScaleFrames(QTextFrame *frame, qreal factor)
{
    for (QTextFrame *child : frame->childFrames()) {
        QTextFrameFormat format = child->frameFormat();
        bool changed = ScaleProperties(format, kFrameLengths, factor, kLargestZoomedLength);
        if (format.isTableFormat()) {
            QTextTableFormat table = format.toTableFormat();
            QList<QTextLength> widths = table.columnWidthConstraints();
            const QString ownWidths = QStringLiteral("ownColumnWidths");
            Q_UNUSED(ownWidths);
            if (!table.hasProperty(kOwnValue + QTextFormat::TableColumnWidthConstraints))
                table.setProperty(kOwnValue + QTextFormat::TableColumnWidthConstraints,
                                  QVariant::fromValue(widths));
            const auto own = table.property(kOwnValue + QTextFormat::TableColumnWidthConstraints).value<QList<QTextLength>>();
            QList<QTextLength> scaled;
            for (const QTextLength &w : own)
                scaled << (w.type() == QTextLength::FixedLength
                               ? QTextLength(QTextLength::FixedLength, std::min(w.rawValue() * factor, kLargestZoomedLength))
                               : w);
            if (scaled != widths) {
                table.setColumnWidthConstraints(scaled);
                changed = true;
            }
            format = table;
        }
        if (changed)
            child->setFrameFormat(format);
        ScaleFrames(child, factor);
    }
}

void ScaleDocumentDefaults(QTextDocument &document, qreal factor)
{
    if (!document.property(kOwnFont).isValid()) {
        document.setProperty(kOwnFont, document.defaultFont());
        document.setProperty(kOwnIndent, document.indentWidth());
        document.setProperty(kOwnMargin, document.documentMargin());
    }
    QFont font = document.property(kOwnFont).value<QFont>();
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, qRound(std::min(font.pixelSize() * factor, kLargestZoomedFontPixels))));
    else
        font.setPointSizeF(std::min(font.pointSizeF() * factor, kLargestZoomedFontPixels));
    if (font != document.defaultFont())
        document.setDefaultFont(font);
    document.setIndentWidth(document.property(kOwnIndent).toReal() * factor);
    document.setDocumentMargin(document.property(kOwnMargin).toReal() * factor);
}

} // namespace

void UnzoomIndentAndMargin(QTextDocument &document)
{
    if (!document.property(kOwnFont).isValid())
        return;
    document.setIndentWidth(document.property(kOwnIndent).toReal());
    document.setDocumentMargin(document.property(kOwnMargin).toReal());
}

void ScaleDocument(QTextDocument &document, qreal factor)
{
    ScaleDocumentDefaults(document, factor);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat blockFormat = block.blockFormat();
        if (ScaleProperties(blockFormat, kBlockLengths, factor, kLargestZoomedLength)) {
            cursor.setPosition(block.position());
            cursor.setBlockFormat(blockFormat);
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            bool changed = ScaleProperties(format, kFontSizes, factor, kLargestZoomedFontPixels);
            if (format.isImageFormat())
                changed = ScaleProperties(format, kPictureSizes, factor, kLargestZoomedLength) || changed;
            if (format.isTableCellFormat())
                changed = ScaleProperties(format, kCellLengths, factor, kLargestZoomedLength) || changed;
            if (changed) {
                cursor.setPosition(fragment.position());
                cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
                cursor.setCharFormat(format);
            }
        }
    }
    ScaleFrames(document.rootFrame(), factor);
    cursor.endEditBlock();
}

int ZoomKeyDirection(int key, Qt::KeyboardModifiers modifiers)
{
    if (!(modifiers & Qt::ControlModifier) || (modifiers & (Qt::AltModifier | Qt::MetaModifier)))
        return kNoZoomKey;
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: // plus without Shift on most keyboards
        return 1;
    case Qt::Key_Minus:
        return -1;
    case Qt::Key_0:
        return 0;
    default:
        return kNoZoomKey;
    }
}

QString ZoomHint()
{
    return QStringLiteral("Ctrl+plus and Ctrl+minus make the text bigger or smaller; Ctrl+0 sets it back.");
}

TViewZoom::TViewZoom(QTextBrowser *view, bool keys)
    : QObject(view), view_(view), keys_(keys)
{
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    connect(view, &QTextBrowser::textChanged, this, &TViewZoom::ContentChanged);
}

void TViewZoom::Zoom(int direction)
{
    SetStep(direction == 0 ? 0 : step_ + direction);
}

void TViewZoom::SetStep(int step)
{
    step = std::clamp(step, 0, kLargestZoomStep);
    if (step == step_)
        return;
    // The reader's place: the text at the top of the view stays at the top.
    QScrollBar *scroll = view_->verticalScrollBar();
    const bool atTop = scroll->value() == scroll->minimum();
    const int top = view_->cursorForPosition(QPoint(0, 0)).position();
    step_ = step;
    Apply();
    if (atTop)
        return;
    QTextCursor place(view_->document());
    place.setPosition(std::min(top, view_->document()->characterCount() - 1));
    scroll->setValue(scroll->value() + view_->cursorRect(place).top());
}

void TViewZoom::Apply()
{
    const bool was = applying_;
    applying_ = true;
    ScaleDocument(*view_->document(), kZoomPercents[static_cast<std::size_t>(step_)] / 100.0);
    applying_ = was;
}

void TViewZoom::ContentChanged()
{
    // A new page: its own sizes, zoomed as the page before.
    if (!applying_ && step_ != 0)
        Apply();
}

bool TViewZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && watched == view_->viewport()) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            const int delta = wheel->angleDelta().y();
            if (delta != 0) {
                const int direction = delta > 0 ? 1 : -1;
                keys_ ? Zoom(direction) : emit zoomAsked(direction);
            }
            return true; // the toolkit's own wheel zoom scales only some of the text
        }
    }
    if (watched == view_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto *key = static_cast<QKeyEvent *>(event);
        const int direction = ZoomKeyDirection(key->key(), key->modifiers());
        if (direction != kNoZoomKey && keys_) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                Zoom(direction);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace oathmark
