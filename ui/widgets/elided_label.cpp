// SPDX-License-Identifier: GPL-3.0-or-later
#include "elided_label.h"

#include <QEvent>

namespace oathmark::ui {

TElidedLabel::TElidedLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void TElidedLabel::SetFullText(const QString &text)
{
    full_ = text;
    setAccessibleName(text);
    Elide();
}

void TElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    Elide();
}

void TElidedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Elide();
}

void TElidedLabel::Elide()
{
    const int width = contentsRect().width() - 2 * margin();
    setText(width > 0 ? fontMetrics().elidedText(full_, Qt::ElideRight, width) : full_);
}

} // namespace oathmark::ui
