// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_icon.h"

#include <QIconEngine>
#include <QPainter>

#include <array>
#include <map>

namespace oathmark::ui {
namespace {

constexpr std::array<int, 8> kSizes = {16, 22, 24, 32, 48, 64, 128, 256};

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
        for (int side : kSizes)
            sizes.append(QSize(side, side));
        return sizes;
    }

    QIconEngine *clone() const override { return new TIconFilesEngine(*this); }
    QString key() const override { return QStringLiteral("OathmarkIcon"); }

private:
    // The smallest drawn size at least as large as asked for, else the largest.
    static int DrawnSizeFor(int side)
    {
        for (int drawn : kSizes)
            if (drawn >= side)
                return drawn;
        return kSizes.back();
    }

    std::map<int, QPixmap> loaded_;
};

} // namespace

QIcon ApplicationIcon()
{
    return QIcon(new TIconFilesEngine);
}

} // namespace oathmark::ui
