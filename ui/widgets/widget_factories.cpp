// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_factories.h"

#include "fonts.h"
#include "label_fit.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>

namespace oathmark::ui {

void SetColors(QWidget *widget, const QColor &text, const QColor &background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

QLabel *PlacedLabel(QWidget *parent, const QString &text, int left, int top, int width, int height)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(left, top, width, height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFrame *Bevel(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(left, top, width, height);
    return frame;
}

QLabel *PageTitle(QWidget *parent, const QString &text, int left)
{
    QLabel *title = PlacedLabel(parent, text, left, 4, 727, 17);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13, QFont::Bold));
    SetColors(title, kRed, Qt::white);
    return title;
}

QLabel *FieldLabel(QWidget *parent, const QString &text, int left, int top, int width, int height, const QColor &color)
{
    QLabel *label = PlacedLabel(parent, text, left, top, width, height);
    label->setFont(PixelFont(QStringLiteral("Verdana"), 9, QFont::Bold));
    SetColors(label, color);
    FitWidth(label);
    return label;
}

QLabel *ValueLabel(QWidget *parent, int left, int top, int width, int height)
{
    return PlacedLabel(parent, QString(), left, top, width, height);
}

QLabel *QuestionLabel(QWidget *parent, int left, int top, int width, int height)
{
    QLabel *label = PlacedLabel(parent, QString(), left, top, width, height);
    label->setFont(PixelFont(QStringLiteral("Trebuchet MS"), 11, QFont::Bold));
    label->setWordWrap(true);
    label->setMinimumWidth(width);
    label->setMaximumWidth(width);
    SetColors(label, kGreen);
    return label;
}

} // namespace oathmark::ui
