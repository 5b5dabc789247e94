// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_icon.h"

#include "build_settings.h"

#include <QIconEngine>
#include <QPainter>

#include <array>
#include <map>

namespace oathmark::ui {
namespace {

class TIconFilesEngine final : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int drawn = DrawnSizeFor(std::max(size.width(), size.height()));
        QPixmap &loaded = loaded_[drawn];
        if (loaded.isNull())
            loaded.load(QStringLiteral(":/icons/oathmark-%1.png").arg(drawn));
        if (loaded.width() == size.width() && loaded.height() == size.height())
            return loaded;
        return loaded.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : kIconSizes)
            sizes.append(QSize(side, side));
        return sizes;
    }

    QIconEngine *clone() const override { return new TIconFilesEngine(*this); }
    QString key() const override { return QStringLiteral("OathmarkIcon"); }

private:
    // The smallest drawn size at least as large as asked for, else the largest.
    static int DrawnSizeFor(int side)
    {
        for (int drawn : kIconSizes)
            if (drawn >= side)
                return drawn;
        return kIconSizes.back();
    }

    std::map<int, QPixmap> loaded_;
};

} // namespace

QIcon ApplicationIcon()
{
    return QIcon(new TIconFilesEngine);
}

} // namespace oathmark::ui
