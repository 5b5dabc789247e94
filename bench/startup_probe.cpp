// SPDX-License-Identifier: GPL-3.0-or-later
// Starts exactly as the program does and quits once the window is shown and the first study
// guide has been loaded and laid out.
#include "application.h"
#include "html_view.h"
#include "main_window.h"
#include "startup.h"
#include "study_page.h"

#include <QAbstractTextDocumentLayout>
#include <QTimer>

int main(int argc, char *argv[])
{
    oathmark::ui::TApplication application(argc, argv);
    return oathmark::ui::RunOathmark(application, [&](oathmark::ui::TForm1 &form) {
        oathmark::THtmlView *guide = form.StudyPage()->View();
        QObject::connect(guide, &QTextBrowser::sourceChanged, &application, [guide] {
            guide->document()->documentLayout()->documentSize(); // laid out
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);   // after the first paint
        });
    });
}
