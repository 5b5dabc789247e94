// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "caption.h"
#include "error_boundary.h"
#include "seams.h"

#include <QPoint>
#include <QSize>
#include <QWidget>

class QScrollArea;
class QTabWidget;

namespace oathmark::ui {

class TAboutPage;
class TDeferredPage;
class TPracticePage;
class TStudyPage;
class TTestPage;

// Where the window opens on the screen, as it was laid out.
inline constexpr QPoint kWindowPosition{262, 221};
// The window's inside as laid out: the page control and its margins.
inline constexpr QSize kContentsSize{4 + 748 + 4, 3 + 422 + 3};

// The one window: five pages on a tab control. It composes the pages and wires the events
// that cross them: creation prepares the practice page, the first activation (or, where none
// comes, the first showing) loads the guide, and the interview page's links open the guide at a
// question. Each page gets the side effects it needs from seams.
class TForm1 : public QWidget, private TGuardedHandlers {
    Q_OBJECT
public:
    explicit TForm1(const TSeams &seams, QWidget *parent = nullptr);

    QTabWidget *PageControl() const { return pageControl1_; }
    TStudyPage *StudyPage() const { return studyPage_; }
    TPracticePage *PracticePage() const { return practicePage_; }
    // The test, interview and About pages are built when first opened; these build them now if
    // need be.
    TTestPage *EnsureTestPage();
    QWidget *EnsureInterviewPage();
    QWidget *EnsureEnglishPage();
    TAboutPage *EnsureAboutPage();
    // Brings the tab that holds page (or any widget on it) to the front.
    void ShowPage(QWidget *page);
    // Shows the study guide that teaches 2025 question number (1 to 128) at that question.
    void OpenGuideAt(int questionNumber);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void UsePagePalette();

    QScrollArea *scroller_;
    QTabWidget *pageControl1_ = nullptr;
    TStudyPage *studyPage_;
    TPracticePage *practicePage_;
    TDeferredPage *testPage_;
    TDeferredPage *interviewPage_;
    TDeferredPage *englishPage_;
    TDeferredPage *aboutPage_;
    void LoadFirstGuide();

    bool guideLoaded_ = false;
};

} // namespace oathmark::ui
