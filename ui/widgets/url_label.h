// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link_opener.h"

#include <QColor>
#include <QFont>
#include <QLabel>

namespace oathmark::ui {

// A label that opens its target through openLink when clicked. While
// the mouse is over it, it shows its hover caption, colour, font, alignment and layout, and
// restores the previous ones when the mouse leaves.
class TAsUrlLabel : public QLabel {
    Q_OBJECT
public:
    explicit TAsUrlLabel(TLinkOpener openLink, QWidget *parent = nullptr);

    void SetCaption(const QString &caption);
    void SetHoverCaption(const QString &caption) { hoverCaption_ = caption; }
    void SetUrl(const QString &url) { url_ = url; }
    QString Url() const { return url_; }
    void SetHoverColor(const QColor &color) { hoverColor_ = color; }
    void SetHoverFont(const QFont &font) { hoverFont_ = font; }
    void SetHoverBackground(const QColor &color) { hoverBackground_ = color; }
    void SetHoverAlignment(Qt::Alignment alignment) { hoverAlignment_ = alignment; }

    // The link target with leading and trailing characters of codes 0 to 32 removed.
    static QString TrimmedTarget(const QString &url);
    // Opens the target, as a click does (for the keyboard and screen readers).
    void Activate();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // What the hover look replaces, to be put back when the mouse leaves.
    struct Look {
        QPalette palette;
        QFont font;
        Qt::Alignment alignment;
        bool autoFill = false;
    };

    TLinkOpener openLink_;
    QString caption_;
    QString hoverCaption_;
    QString url_;
    QColor hoverColor_;
    QColor hoverBackground_;
    QFont hoverFont_;
    Qt::Alignment hoverAlignment_ = Qt::AlignLeft | Qt::AlignTop;
    Look saved_;
    bool hovering_ = false;
};

} // namespace oathmark::ui
