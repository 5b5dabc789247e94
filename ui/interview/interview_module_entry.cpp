// SPDX-License-Identifier: GPL-3.0-or-later
// The interview module's entry point, and its way to the program's error display.
#include "english_module.h"
#include "english_page.h"
#include "error_display.h"
#include "interview_module.h"
#include "interview_page.h"

#include <QtGlobal>

namespace oathmark::ui {
namespace {

TErrorReporter &HostReporter()
{
    static TErrorReporter reporter;
    return reporter;
}

} // namespace

// The module's own ReportError, in place of the program's: that one finds the error display
// through the application object's type, which this copy of the window helpers does not share.
void ReportError(const QString &message)
{
    if (HostReporter())
        HostReporter()(message);
    else
        qWarning("%s", qPrintable(message));
}

} // namespace oathmark::ui

extern "C" Q_DECL_EXPORT QWidget *OathmarkMakeInterviewPage(const oathmark::ui::TInterviewHost &host)
{
    oathmark::ui::HostReporter() = host.reportError;
    return new oathmark::ui::TInterviewPage(host.seams, host.openGuide);
}

extern "C" Q_DECL_EXPORT QWidget *OathmarkMakeEnglishPage(const oathmark::ui::TSeams &seams,
                                                          const std::function<void(const QString &)> &reportError)
{
    oathmark::ui::HostReporter() = reportError;
    return new oathmark::ui::TEnglishPage(seams);
}
