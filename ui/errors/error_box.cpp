// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_reporter.h"

#include "error_box_text.h"

#include <QMessageBox>

namespace oathmark::ui {

void ShowModalErrorBox(const QString &title, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, title, WithBreakOpportunities(message), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText); // a file name is not markup
    CopiedWithoutBreakOpportunities(&box, message);
    box.exec();
}

} // namespace oathmark::ui
