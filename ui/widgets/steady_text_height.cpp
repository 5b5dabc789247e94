// SPDX-License-Identifier: GPL-3.0-or-later
#include "steady_text_height.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>
#include <utility>

namespace oathmark::ui {

TSteadyTextHeight::TSteadyTextHeight(QLabel *label, QStringList texts)
    : QObject(label)
    , label_(label)
    , texts_(std::move(texts))
    , measure_(std::make_unique<QLabel>()) // no parent: a child would be laid out and read aloud
{
    label_->installEventFilter(this);
    if (QWidget *parent = label_->parentWidget())
        parent->installEventFilter(this);
    Update();
}

TSteadyTextHeight::~TSteadyTextHeight() = default;

bool TSteadyTextHeight::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == label_ && type == QEvent::FontChange)
        width_ = -1; // the same width holds fewer words now
    // A hidden label is given its width without a resize event (it waits for the label to show):
    // after each layout of its parent, and as the parent shows, look again.
    const bool labelChanged = watched == label_ && (type == QEvent::Resize || type == QEvent::FontChange || type == QEvent::Show);
    const bool parentLaidOut = watched == label_->parentWidget()
                               && (type == QEvent::LayoutRequest || type == QEvent::Resize || type == QEvent::Show);
    if ((labelChanged || parentLaidOut) && !updateDue_) {
        updateDue_ = true;
        QMetaObject::invokeMethod(this, [this] { Update(); }, Qt::QueuedConnection);
    }
    return false;
}

void TSteadyTextHeight::Update()
{
    updateDue_ = false;
    const int width = label_->width();
    if (width == width_)
        return;
    width_ = width;
    measure_->setFont(label_->font());
    measure_->setWordWrap(label_->wordWrap());
    measure_->setTextFormat(label_->textFormat());
    measure_->setAlignment(label_->alignment());
    measure_->setMargin(label_->margin());
    measure_->setIndent(label_->indent());
    measure_->setContentsMargins(label_->contentsMargins());
    int tallest = 0;
    for (const QString &text : std::as_const(texts_)) {
        measure_->setText(text);
        tallest = std::max(tallest, label_->wordWrap() ? measure_->heightForWidth(width) : measure_->sizeHint().height());
    }
    label_->setFixedHeight(tallest);
}

} // namespace oathmark::ui
