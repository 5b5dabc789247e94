// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "seams.h"

#include <QWidget>

namespace oathmark::ui {

class TAsUrlLabel;

// The "About" page: title, credit line and the maker's contact links.
class TAboutPage : public QWidget {
    Q_OBJECT
public:
    explicit TAboutPage(const TSeams &seams, QWidget *parent = nullptr);

    TAsUrlLabel *EmailLink() const { return asUrlLabel1_; }
    TAsUrlLabel *SiteLink() const { return asUrlLabel2_; }
    TAsUrlLabel *UpgradesLink() const { return asUrlLabel4_; }

private:
    TAsUrlLabel *asUrlLabel1_;
    TAsUrlLabel *asUrlLabel2_;
    TAsUrlLabel *asUrlLabel4_;
};

} // namespace oathmark::ui
