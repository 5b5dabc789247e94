// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "about_page.h"
#include "deferred_page.h"
#include "html_view.h"
#include "page_palette.h"
#include "practice_page.h"
#include "study_page.h"
#include "test_page.h"
#include "screen_fit.h"
#include "window_placement.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollArea>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>

namespace oathmark::ui {
namespace {

// Tabs drawn as flat buttons: no frame, the front tab sunken; in the page's colours (a style
// sheet reads a palette once, as it is set).
QString FlatTabs(const QPalette &page)
{
    return QStringLiteral(R"(
QTabBar::tab { background: transparent; border: 1px solid transparent; padding: 2px 8px; margin: 1px 2px; color: %4; }
QTabBar::tab:hover { border-color: %1 %2 %2 %1; }
QTabBar::tab:selected { border-color: %2 %1 %1 %2; background: %3; }
QTabBar::tab:focus { text-decoration: underline; }
)")
        .arg(page.color(QPalette::Light).name(), page.color(QPalette::Dark).name(), page.color(QPalette::Midlight).name(),
             page.color(QPalette::WindowText).name());
}

} // namespace

TForm1::TForm1(const TSeams &seams, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , TGuardedHandlers(seams.reportError)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(kCaption));
    // The page control at 4, 3, 748 x 422 with the same margin right and bottom, in a window
    // that fits the screen: on a screen too small for it (large fonts, a small screen) the
    // contents scroll inside.
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("WindowScroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    auto *contents = new QWidget;
    contents->setFixedSize(kContentsSize);
    FitToScreen(this, scroller_, kContentsSize);
    OpenOnScreen(this, kWindowPosition);
    UsePagePalette();
    setAttribute(Qt::WA_WindowPropagation); // the drop-down lists too

    pageControl1_ = new QTabWidget(contents);
    pageControl1_->setObjectName(QStringLiteral("PageControl1"));
    pageControl1_->setGeometry(4, 3, 748, 422);
    pageControl1_->setDocumentMode(true);
    pageControl1_->tabBar()->setDrawBase(false);
    UsePagePalette(); // the tabs' too, now that they are there

    studyPage_ = new TStudyPage(seams);
    practicePage_ = new TPracticePage(seams);
    // The test, interview and About pages have nothing to do before they are first opened.
    testPage_ = new TDeferredPage([seams] { return new TTestPage(seams); }, seams.reportError);
    interviewPage_ = new TDeferredPage(
        [this, seams] { return seams.makeInterviewPage(seams, [this](int number) { OpenGuideAt(number); }); },
        seams.reportError);
    englishPage_ = new TDeferredPage(
        [seams] { return seams.makeEnglishPage ? seams.makeEnglishPage(seams) : new QWidget; }, seams.reportError);
    aboutPage_ = new TDeferredPage([seams] { return new TAboutPage(seams); }, seams.reportError);
    pageControl1_->addTab(studyPage_, QStringLiteral("Study Guide"));
    pageControl1_->addTab(practicePage_, QStringLiteral("Practice Section"));
    pageControl1_->addTab(testPage_, QStringLiteral("Test Yourself"));
    pageControl1_->addTab(interviewPage_, QStringLiteral("2025 Interview"));
    pageControl1_->addTab(englishPage_, QStringLiteral("English Test"));
    pageControl1_->addTab(aboutPage_, QStringLiteral("About"));
    pageControl1_->setCurrentWidget(studyPage_);

    scroller_->setWidget(contents);

    // Created: the practice page shows its first question before anyone opens it.
    practicePage_->ListBox1Click();
}

void TForm1::UsePagePalette()
{
    // The pages' named colours were chosen for a light background: under a dark desktop
    // palette they keep a light one.
    QPalette buttonFace = PagePalette(QApplication::palette());
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    // A widget with a style sheet of its own takes the desktop's palette, not its parent's: the
    // flat tabs are given the page's.
    if (pageControl1_) {
        pageControl1_->tabBar()->setPalette(buttonFace);
        pageControl1_->tabBar()->setStyleSheet(FlatTabs(buttonFace));
    }
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ApplicationPaletteChange)
        UsePagePalette();
    QWidget::changeEvent(event);
}

TTestPage *TForm1::EnsureTestPage()
{
    return static_cast<TTestPage *>(testPage_->EnsureBuilt());
}

QWidget *TForm1::EnsureInterviewPage()
{
    return interviewPage_->EnsureBuilt();
}

QWidget *TForm1::EnsureEnglishPage()
{
    return englishPage_->EnsureBuilt();
}

TAboutPage *TForm1::EnsureAboutPage()
{
    return static_cast<TAboutPage *>(aboutPage_->EnsureBuilt());
}

void TForm1::ShowPage(QWidget *page)
{
    while (page && pageControl1_->indexOf(page) < 0)
        page = page->parentWidget();
    if (page)
        pageControl1_->setCurrentWidget(page);
}

void TForm1::OpenGuideAt(int questionNumber)
{
    guideLoaded_ = true; // the first activation must not take the reader back to the top
    ShowPage(studyPage_);
    studyPage_->OpenGuideAt(questionNumber);
}

bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        LoadFirstGuide();
    return QWidget::event(event);
}

void TForm1::showEvent(QShowEvent *event)
{
    FitToScreen(this, scroller_, kContentsSize); // on the screen it opens on, framed
    QWidget::showEvent(event);
    // Where no activation comes (a desktop that never gives a new window the focus, or none
    // at all), the guide loads as soon as the window is on screen.
    if (!event->spontaneous())
        QMetaObject::invokeMethod(this, &TForm1::LoadFirstGuide, Qt::QueuedConnection);
}

void TForm1::LoadFirstGuide()
{
    // Only once: coming back from another program, from a minimised window or from an error
    // box keeps the page as the user left it.
    if (guideLoaded_)
        return;
    guideLoaded_ = true;
    RunGuarded([this] { studyPage_->ComboBox1Change(); });
}

} // namespace oathmark::ui
