// SPDX-License-Identifier: GPL-3.0-or-later
#include "url_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QUrl>

#include <utility>

namespace oathmark::ui {

TAsUrlLabel::TAsUrlLabel(TLinkOpener openLink, QWidget *parent)
    : QLabel(parent)
    , openLink_(std::move(openLink))
{
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::TabFocus);
}

void TAsUrlLabel::SetCaption(const QString &caption)
{
    caption_ = caption;
    if (!hovering_)
        setText(caption);
}

QString TAsUrlLabel::TrimmedTarget(const QString &url)
{
    qsizetype first = 0;
    qsizetype last = url.size();
    while (first < last && url.at(first).unicode() <= 32)
        ++first;
    while (last > first && url.at(last - 1).unicode() <= 32)
        --last;
    return url.mid(first, last - first);
}

void TAsUrlLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Reached with Tab, the link shows where the keyboard is.
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect();
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

void TAsUrlLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    if (hovering_)
        return;
    saved_ = {palette(), font(), alignment(), autoFillBackground()};
    hovering_ = true;
    QPalette hover = palette();
    if (hoverColor_.isValid())
        hover.setColor(QPalette::WindowText, hoverColor_);
    if (hoverBackground_.isValid()) {
        hover.setColor(QPalette::Window, hoverBackground_);
        setAutoFillBackground(true);
    }
    setPalette(hover);
    setFont(hoverFont_);
    setAlignment(hoverAlignment_);
    setText(hoverCaption_);
}

void TAsUrlLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    if (!hovering_)
        return;
    hovering_ = false;
    setPalette(saved_.palette);
    setFont(saved_.font);
    setAlignment(saved_.alignment);
    setAutoFillBackground(saved_.autoFill);
    setText(caption_);
}

void TAsUrlLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Activate();
}

void TAsUrlLabel::keyPressEvent(QKeyEvent *event)
{
    // Reached with Tab, the link opens with Enter or Space like a button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        Activate();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TAsUrlLabel::Activate()
{
    emit clicked();
    // A link the desktop cannot open is not reported: the label stays as it is.
    const QString target = TrimmedTarget(url_);
    if (!target.isEmpty() && openLink_)
        openLink_(QUrl::fromUserInput(target));
}

} // namespace oathmark::ui
