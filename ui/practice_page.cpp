// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice_page.h"

#include "styles.h"

#include <QLabel>

namespace oathmark::ui {

TPracticePage::TPracticePage(QWidget *parent)
    : QWidget(parent)
{
    PageTitle(this, QStringLiteral("Oathmark: Practice Section"), 2)->setObjectName(QStringLiteral("Label2"));
}

void TPracticePage::ListBox1Click() {}
void TPracticePage::BitBtn1Click() {}

} // namespace oathmark::ui
