// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "accessibility.h"
#include "app_icon.h"
#include "application.h"
#include "build_settings.h"
#include "folder_notice.h"
#include "english_module.h"
#include "fonts.h"
#include "interview_module.h"
#include "main_window.h"
#include "random_source.h"
#include "seams.h"
#include "text_to_speech.h"

namespace oathmark::ui {

void PrepareApplication(TApplication &application)
{
    InstallFontSubstitutes();
    InstallAccessibleInterfaces();
    application.setFont(DefaultFont());

    application.setWindowIcon(ApplicationIcon());
    // Lets the desktop match the window to its menu entry, for the entry's name and icon.
    application.setDesktopFileName(QString::fromLatin1(kDesktopEntryId));
}

} // namespace oathmark::ui

namespace oathmark::ui {

int RunOathmark(TApplication &application, const std::function<void(TForm1 &)> &shown)
{
    PrepareApplication(application);
    // The program's side effects, made here once and handed down.
    application.Errors().SetPresenter(&ShowModalErrorBox);
    TClockRandomSource random;
    TForm1 form({random, SteadyClock(), &OpenWithDesktop, &SystemLocale, TextToSpeechSpeakers(ProgramFolder()),
                 InterviewModulePages(ProgramFolder()), &SystemDateTime, application.Errors().Reporter(),
                 &LearnersStateFolder, &ConfirmWithBox, EnglishModulePages(ProgramFolder())});
    form.show();
    TellIfFolderIsTemporary(form, application.Title());
    if (shown)
        shown(form);
    return application.exec();
}

} // namespace oathmark::ui
