// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "error_reporter.h"
#include "link_opener.h"
#include "speaker.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace oathmark {
class TRandomSource;
}

namespace oathmark::ui {

struct TSeams;

// Milliseconds from a fixed point, never going back.
using TClock = std::function<qint64()>;
// The local date and time as the desktop's calendar has it now. Unlike TClock it may jump
// (the user sets the clock, a time zone changes); it answers "what day is it", never "how long".
using TDateSource = std::function<QDateTime()>;
// The locale the user's desktop is set to, as it is now.
using TLocaleSource = std::function<QLocale()>;
// Shows question number (1 to 128) in the study guide that teaches it.
using TGuideOpener = std::function<void(int questionNumber)>;
// Makes (as needed) and returns the folder that keeps the learner's record of answers; throws
// progress::TRecordError saying why their progress cannot be kept there.
using TRecordFolder = std::function<std::string()>;
// Asks the learner before something that cannot be undone: true when they chose goOn.
using TConfirmer = std::function<bool(QWidget *parent, const QString &title, const QString &text,
                                      const QString &goOn)>;
// Makes the "2025 Interview" page, given the window's seams and the way to its guides.
using TInterviewPageMaker = std::function<QWidget *(const TSeams &seams, TGuideOpener openGuide)>;

// Makes the "English Test" page, given the window's seams.
using TEnglishPageMaker = std::function<QWidget *(const TSeams &seams)>;

// The side effects of the window's pages, made once at start-up (RunOathmark) and handed
// through TForm1 to each page, and to the modules; tests hand in their own.
struct TSeams {
    // Draws the test's questions.
    TRandomSource &random;
    // Times the question list's type-ahead.
    TClock clock;
    // Every link to the web or to mail: the HTML views and the About page's links.
    TLinkOpener openLink;
    // Where the success rate's decimal separator comes from.
    TLocaleSource systemLocale;
    // Reads the interview's questions aloud; called on the first use of speech only.
    TSpeakerFactory makeSpeaker;
    // Builds the interview page when it is first opened: the program loads it from a module
    // then, so that none of it is mapped at start-up.
    TInterviewPageMaker makeInterviewPage;
    // Today's date: what is due for review, the days to an interview, whether a dated fact
    // (an office holder) may have changed.
    TDateSource dateNow;
    // Where every error our handlers catch goes: the application's one error display.
    TErrorReporter reportError;
    // Where the learner's record is kept (the learner's files are a side effect): their state
    // folder in the program, a scratch folder in tests. None: progress is not kept.
    TRecordFolder recordFolder;
    // Asks before forgetting the learner's progress.
    TConfirmer confirm;
    // Builds the English Test page when it is first opened, from the interview's module.
    TEnglishPageMaker makeEnglishPage;
};

// The real clock: a steady one, started when it is made.
TClock SteadyClock();
// The real date source: the system's local date and time (QDateTime::currentDateTime()).
QDateTime SystemDateTime();
// The real confirmer: a modal warning box with goOn and Cancel, Cancel the default.
bool ConfirmWithBox(QWidget *parent, const QString &title, const QString &text, const QString &goOn);
// The real record folder: $XDG_STATE_HOME/oathmark, under the state folder's rules.
std::string LearnersStateFolder();
// The real link opener: the desktop's own (QDesktopServices).
void OpenWithDesktop(const QUrl &link);
// The real locale source: the system's (QLocale::system()).
QLocale SystemLocale();

} // namespace oathmark::ui
