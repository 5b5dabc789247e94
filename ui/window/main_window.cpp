// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "about_page.h"
#include "deferred_page.h"
#include "html_view.h"
#include "practice_page.h"
#include "study_page.h"
#include "test_page.h"
#include "window_placement.h"

#include <QComboBox>
#include <QEvent>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>

namespace oathmark::ui {
namespace {

// Tabs drawn as flat buttons: no frame, the front tab sunken.
constexpr const char *kFlatTabs = R"(
QTabBar::tab { background: transparent; border: 1px solid transparent; padding: 2px 8px; margin: 1px 2px; }
QTabBar::tab:hover { border-color: palette(light) palette(dark) palette(dark) palette(light); }
QTabBar::tab:selected { border-color: palette(dark) palette(light) palette(light) palette(dark); background: palette(midlight); }
QTabBar::tab:focus { text-decoration: underline; }
)";

// The last question of the 2025 list that the government guide teaches.
constexpr int kLastGovernmentQuestion = 72;

} // namespace

TForm1::TForm1(const TSeams &seams, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , TGuardedHandlers(seams.reportError)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(kCaption));
    // The page control at 4, 3, 748 x 422 with the same margin right and bottom.
    setFixedSize(4 + 748 + 4, 3 + 422 + 3);
    OpenOnScreen(this, kWindowPosition);
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);

    pageControl1_ = new QTabWidget(this);
    pageControl1_->setObjectName(QStringLiteral("PageControl1"));
    pageControl1_->setGeometry(4, 3, 748, 422);
    pageControl1_->setDocumentMode(true);
    pageControl1_->tabBar()->setDrawBase(false);
    pageControl1_->tabBar()->setStyleSheet(QString::fromLatin1(kFlatTabs));

    studyPage_ = new TStudyPage(seams);
    practicePage_ = new TPracticePage(seams);
    // The test, interview and About pages have nothing to do before they are first opened.
    testPage_ = new TDeferredPage([seams] { return new TTestPage(seams); }, seams.reportError);
    interviewPage_ = new TDeferredPage(
        [this, seams] { return seams.makeInterviewPage(seams, [this](int number) { OpenGuideAt(number); }); },
        seams.reportError);
    aboutPage_ = new TDeferredPage([seams] { return new TAboutPage(seams); }, seams.reportError);
    pageControl1_->addTab(studyPage_, QStringLiteral("Study Guide"));
    pageControl1_->addTab(practicePage_, QStringLiteral("Practice Section"));
    pageControl1_->addTab(testPage_, QStringLiteral("Test Yourself"));
    pageControl1_->addTab(interviewPage_, QStringLiteral("2025 Interview"));
    pageControl1_->addTab(aboutPage_, QStringLiteral("About"));
    pageControl1_->setCurrentWidget(studyPage_);

    // Created: the practice page shows its first question before anyone opens it.
    practicePage_->ListBox1Click();
}

TTestPage *TForm1::EnsureTestPage()
{
    return static_cast<TTestPage *>(testPage_->EnsureBuilt());
}

QWidget *TForm1::EnsureInterviewPage()
{
    return interviewPage_->EnsureBuilt();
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
    // Questions 1 to 72 are taught in the government guide (the second), the rest in the
    // history guide; each question's heading carries the anchor qN.
    const int guide = questionNumber <= kLastGovernmentQuestion ? 1 : 0;
    guideLoaded_ = true; // the first activation must not take the reader back to the top
    ShowPage(studyPage_);
    studyPage_->Chooser()->setCurrentIndex(guide);
    studyPage_->ComboBox1Change();
    studyPage_->View()->scrollToAnchor(QStringLiteral("q%1").arg(questionNumber));
    studyPage_->View()->setFocus(Qt::OtherFocusReason);
}

bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        LoadFirstGuide();
    return QWidget::event(event);
}

void TForm1::showEvent(QShowEvent *event)
{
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
