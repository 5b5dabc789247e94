// SPDX-License-Identifier: GPL-3.0-or-later
#include "styles.h"

#include <QLabel>
#include <QPalette>

#include <algorithm>

namespace oathmark::ui {

QFont PixelFont(const QString &family, int pixelHeight, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QFont DefaultFont()
{
    return PixelFont(QStringLiteral("MS Sans Serif"), 11);
}

void InstallFontSubstitutes()
{
    // The layout was drawn with the Windows fonts; these installed faces have close widths,
    // so the texts fit their labels as drawn.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Trebuchet MS"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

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

QLabel *PageTitle(QWidget *parent, const QString &text, int left)
{
    QLabel *title = PlacedLabel(parent, text, left, 4, 727, 17);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13, true));
    SetColors(title, kRed, Qt::white);
    return title;
}

void FitWidth(QLabel *label, bool keepCentre)
{
    const int needed = label->sizeHint().width();
    if (needed <= label->width())
        return;
    const int left = keepCentre ? label->x() - (needed - label->width() + 1) / 2 : label->x();
    label->setGeometry(left, label->y(), needed, label->height());
}

QLabel *FieldLabel(QWidget *parent, const QString &text, int left, int top, int width, int height, const QColor &color)
{
    QLabel *label = PlacedLabel(parent, text, left, top, width, height);
    label->setFont(PixelFont(QStringLiteral("Verdana"), 9, true));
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
    label->setFont(PixelFont(QStringLiteral("Trebuchet MS"), 11, true));
    label->setWordWrap(true);
    label->setMinimumWidth(width);
    label->setMaximumWidth(width);
    SetColors(label, kGreen);
    return label;
}

} // namespace oathmark::ui

namespace oathmark::ui {

void SetWrappedText(QLabel *label, const QString &text)
{
    static constexpr const char *kDesignHeight = "designHeight";
    if (!label->property(kDesignHeight).isValid())
        label->setProperty(kDesignHeight, label->height());
    label->setText(text);
    const int designHeight = label->property(kDesignHeight).toInt();
    label->resize(label->width(), std::max(designHeight, label->heightForWidth(label->width())));
}

} // namespace oathmark::ui

namespace oathmark::ui {

void SetValueText(QLabel *label, const QString &text)
{
    label->setText(text);
    FitWidth(label);
}

} // namespace oathmark::ui
