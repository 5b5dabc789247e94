// SPDX-License-Identifier: GPL-3.0-or-later
// The interview module's one entry point.
#include "interview_module.h"
#include "interview_page.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT QWidget *OathmarkMakeInterviewPage(const oathmark::ui::TInterviewHost &host)
{
    return new oathmark::ui::TInterviewPage(host.seams, host.openGuide);
}
