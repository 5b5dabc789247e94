// SPDX-License-Identifier: GPL-3.0-or-later
#include "about_page.h"

#include "build_settings.h"
#include "caption.h"
#include "fonts.h"
#include "url_label.h"
#include "widget_factories.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

namespace oathmark::ui {
namespace {

TAsUrlLabel *Link(QWidget *parent, const TLinkOpener &openLink, const char *name, const QString &address,
                  const QString &target, int left, int top, int width)
{
    auto *link = new TAsUrlLabel(openLink, parent);
    link->setObjectName(QLatin1String(name));
    link->setGeometry(left, top, width, 13);
    const QFont font = PixelFont(QStringLiteral("MS Sans Serif"), 11);
    link->setFont(font);
    SetColors(link, kRed);
    link->SetCaption(address);
    link->SetHoverCaption(address);
    link->SetUrl(target);
    link->SetHoverFont(font);
    link->SetHoverColor(kRed);
    link->SetHoverBackground(link->palette().color(QPalette::Button));
    link->SetHoverAlignment(Qt::AlignLeft | Qt::AlignTop);
    link->setAccessibleName(address);
    link->setAccessibleDescription(QStringLiteral("Opens %1").arg(target));
    // The whole address shows: a longer one than the layout planned for widens the label.
    link->resize(std::max(width, link->sizeHint().width()), link->height());
    return link;
}

// Keeps the gap the layout left between two labels of one row when the first has widened.
void KeepGap(const QWidget *first, QWidget *second, int plannedGap)
{
    const int left = std::max(second->x(), first->geometry().right() + 1 + plannedGap);
    second->move(left, second->y());
}

} // namespace

TAboutPage::TAboutPage(const TSeams &seams, QWidget *parent)
    : QWidget(parent)
{
    // The white band sits under the title and shows as a 3-pixel strip left of it.
    QLabel *band = PlacedLabel(this, QString(), 2, 4, 727, 17);
    band->setObjectName(QStringLiteral("Label15"));
    SetColors(band, Qt::white, Qt::white);
    PageTitle(this, QString::fromLatin1(kCaption), 5)->setObjectName(QStringLiteral("Label16"));

    PlacedLabel(this, QStringLiteral("Developed by: Quillon"), 290, 30, 151, 13)->setObjectName(QStringLiteral("Label11"));

    Bevel(this, "Bevel1", 56, 96, 641, 97);

    FieldLabel(this, QStringLiteral("Contact Us :"), 211, 125, 61, 12)->setObjectName(QStringLiteral("Label8"));
    FieldLabel(this, QStringLiteral("Upgrades at :"), 208, 152, 67, 12)->setObjectName(QStringLiteral("Label30"));

    const QString email = QString::fromUtf8(kMakerEmail);
    const QString site = QString::fromUtf8(kMakerWebSite);
    asUrlLabel1_ = Link(this, seams.openLink, "AsUrlLabel1", email, QStringLiteral("mailto:") + email, 283, 124, 121);
    asUrlLabel2_ = Link(this, seams.openLink, "AsUrlLabel2", site, site, 414, 124, 129);
    asUrlLabel4_ = Link(this, seams.openLink, "AsUrlLabel4", site, site, 285, 152, 129);
    KeepGap(asUrlLabel1_, asUrlLabel2_, 414 - (283 + 121));
}

} // namespace oathmark::ui
