// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "about_page.h"
#include "main_window.h"
#include "practice_page.h"
#include "scratch_folder.h"
#include "test_page.h"
#include "test_seams.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace oathmark::test {

// The real window, shown and active, in a scratch working folder (the report is written
// there) that links to the program's content; and the ways a user brings it into each state.
class TWindowInStates {
public:
    TWindowInStates()
    {
        form_ = std::make_unique<ui::TForm1>(seams_.Seams());
        form_->show();
        active_ = folder_.IsValid() && QTest::qWaitForWindowActive(form_.get());
    }
    ~TWindowInStates() { form_.reset(); }
    TWindowInStates(const TWindowInStates &) = delete;
    TWindowInStates &operator=(const TWindowInStates &) = delete;

    bool Active() const { return active_; }
    TTestSeams &Seams() { return seams_; }
    ui::TForm1 &Form() const { return *form_; }
    ui::TTestPage *TestPage() const { return form_->EnsureTestPage(); }
    template <typename T> T *OnTestPage(const QString &name) const { return TestPage()->findChild<T *>(name); }
    QPushButton *Start() const { return OnTestPage<QPushButton>(QStringLiteral("Button1")); }
    QPushButton *Submit() const { return OnTestPage<QPushButton>(QStringLiteral("Button2")); }
    QPushButton *End() const { return OnTestPage<QPushButton>(QStringLiteral("Button3")); }
    QComboBox *Length() const { return OnTestPage<QComboBox>(QStringLiteral("ComboBox2")); }
    QRadioButton *Option(int k) const { return OnTestPage<QRadioButton>(QStringLiteral("RadioButton%1").arg(k)); }
    int Right() const { return TestPage()->Run().CorrectOption()[TestPage()->Run().AskedCount()]; }

    // The page at index, with the keyboard focus on the tab bar, as after clicking its tab.
    void ShowPageAt(int index) const
    {
        form_->PageControl()->setCurrentIndex(index);
        form_->PageControl()->tabBar()->setFocus(Qt::MouseFocusReason);
    }
    void Show(QWidget *page) const { ShowPageAt(form_->PageControl()->indexOf(Tab(page))); }

    // The states the issue names, by their row names in the tests' tables.
    static QStringList StateNames()
    {
        return {"practice",          "practice revealed", "test idle",   "test first question drawn",
                "test running",      "test asked for an option",       "test finished", "test ended"};
    }
    // A table's rows: each page as first opened (column "page", its index; "state" empty), then
    // each named state (column "state"; "page" -1). ReachRow brings a window to the row's state.
    static void AddStateRows()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("page");
        TWindowInStates window;
        for (int page = 0; page < window.Form().PageControl()->count(); ++page)
            QTest::addRow("page %d as first opened", page) << QString() << page;
        for (const QString &state : StateNames())
            QTest::newRow(qPrintable(state)) << state << -1;
    }
    void ReachRow(const QString &state, int page) const
    {
        if (page >= 0)
            ShowPageAt(page);
        else
            Reach(state);
    }
    void Reach(const QString &state) const
    {
        if (state.startsWith(QLatin1String("practice"))) {
            Show(form_->PracticePage());
            if (state.endsWith(QLatin1String("revealed")))
                QTest::mouseClick(form_->PracticePage()->findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
            return;
        }
        Show(TestPage());
        if (state == QLatin1String("test first question drawn")) {
            Length()->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } else if (state != QLatin1String("test idle")) {
            if (state == QLatin1String("test finished"))
                Length()->setEditText(QStringLiteral("1"));
            QTest::mouseClick(Start(), Qt::LeftButton);
            if (state == QLatin1String("test asked for an option"))
                QTest::mouseClick(Submit(), Qt::LeftButton);
            if (state == QLatin1String("test finished")) {
                QTest::mouseClick(Option(Right()), Qt::LeftButton, {}, QPoint(30, 8));
                QTest::mouseClick(Submit(), Qt::LeftButton);
            }
            if (state == QLatin1String("test ended"))
                QTest::mouseClick(End(), Qt::LeftButton);
        }
    }

private:
    // The tab's own widget that holds page (pages built on first use sit in a place holder).
    QWidget *Tab(QWidget *page) const
    {
        while (page && page->parentWidget() && form_->PageControl()->indexOf(page) < 0)
            page = page->parentWidget();
        return page;
    }

    TScratchWorkingFolder folder_;
    TTestSeams seams_;
    std::unique_ptr<ui::TForm1> form_;
    bool active_ = false;
};

} // namespace oathmark::test
