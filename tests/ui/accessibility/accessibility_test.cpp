// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtest_oathmark.h"
#include "sight.h"
#include "html_view.h"
#include "study_page.h"
#include "url_label.h"
#include "window_states.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QLabel>
#include <QListWidget>
#include <QSet>
#include <QTextBrowser>

using namespace oathmark;
using namespace oathmark::test;

namespace {

// Everything a screen reader could read out of a node.
QString Spoken(QAccessibleInterface *node)
{
    QString text = node->text(QAccessible::Name) + u'\n' + node->text(QAccessible::Value) + u'\n'
                   + node->text(QAccessible::Description);
    if (QAccessibleTextInterface *body = node->textInterface())
        text += u'\n' + body->text(0, body->characterCount());
    return text;
}

QAccessibleInterface *Accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The controls the focus came to while it lives: the toolkit tells a screen reader of each. A
// reader speaks a control's description as the focus arrives, not when it changes under the focus.
class TFocusArrivals : public QObject {
public:
    TFocusArrivals() { qApp->installEventFilter(this); }
    QList<QObject *> arrived;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType())
            arrived << watched;
        return false;
    }
};

} // namespace

// What the window offers a screen reader, read through the toolkit's accessibility interfaces
// (the ones the desktop's screen-reader bridge reads).
class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TWindowInStates> window_;

    void ReachRowState()
    {
        QFETCH(QString, state);
        QFETCH(int, page);
        window_->ReachRow(state, page);
    }

private slots:
    void init()
    {
        window_ = std::make_unique<TWindowInStates>();
        QVERIFY(window_->Active());
    }
    void cleanup() { window_.reset(); }

    void nothingOutOfSightIsOffered_data() { TWindowInStates::AddStateRows(); }
    void nothingOutOfSightIsOffered()
    {
        ReachRowState();
        for (const TOfferedNode &offered : OfferedToScreenReaders(&window_->Form())) {
            const QString what = QStringLiteral("%1 (%2, \"%3\")")
                                     .arg(Describe(offered.widget))
                                     .arg(offered.node->role())
                                     .arg(offered.node->text(QAccessible::Name).left(40));
            QVERIFY2(SeenByUser(offered.widget), qPrintable(what + QStringLiteral(" is offered but out of sight")));
            // An item of a list or a tab lies inside its control's part on screen.
            if (offered.node->object() != offered.widget) {
                const QRect shown(offered.widget->mapToGlobal(QPoint(0, 0)), offered.widget->size());
                QVERIFY2(offered.node->rect().intersects(shown), qPrintable(what + QStringLiteral(" lies outside its control")));
            }
        }
    }

    void answerIsNotReadBeforeReveal()
    {
        window_->Reach(QStringLiteral("practice"));
        const auto answerOffered = [&] {
            for (const TOfferedNode &offered : OfferedToScreenReaders(&window_->Form()))
                if (Spoken(offered.node).contains(QStringLiteral("Red, white and blue")))
                    return true;
            return false;
        };
        QVERIFY(!answerOffered());
        window_->Reach(QStringLiteral("practice revealed"));
        QVERIFY(answerOffered());
    }

    void dropDownsAreReadWithTheirLabelAndValue()
    {
        QComboBox *length = window_->Length();
        QComboBox *guide = window_->Form().StudyPage()->Chooser();
        const struct {
            QComboBox *box;
            QString name;
            QString value;
        } boxes[] = {{length, QStringLiteral("Number of questions"), QStringLiteral("5")},
                     {guide, QStringLiteral("Study guide to show"), QStringLiteral("United States History Study Guide")}};
        for (const auto &box : boxes) {
            QAccessibleInterface *node = Accessible(box.box);
            QCOMPARE(node->role(), QAccessible::ComboBox);
            QCOMPARE(node->text(QAccessible::Name), box.name);
            QCOMPARE(node->text(QAccessible::Value), box.value);
            // Still a drop-down: its list (and its editor, when it has one) below it, and an
            // action that opens the list.
            QCOMPARE(node->childCount(), box.box->isEditable() ? 2 : 1);
            QCOMPARE(node->child(0)->object(), box.box->view());
            QVERIFY(node->actionInterface());
            QVERIFY(node->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        }
        QCOMPARE(Accessible(length)->child(1)->object(), length->lineEdit());
        // The value follows the box; the name stays.
        length->setEditText(QStringLiteral("10"));
        QCOMPARE(Accessible(length)->text(QAccessible::Name), QStringLiteral("Number of questions"));
        QCOMPARE(Accessible(length)->text(QAccessible::Value), QStringLiteral("10"));
        guide->setCurrentIndex(1);
        QCOMPARE(Accessible(guide)->text(QAccessible::Value), QStringLiteral("United States Government Structure Study Guide"));
        // The menu action opens the list, as the arrow does.
        window_->Show(window_->Form().StudyPage());
        Accessible(guide)->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(guide->view()->isVisible());
        guide->hidePopup();
    }

    void aboutLinksAreLinksThatOpen()
    {
        TLinkRecorder &links = window_->Seams().links;
        ui::TAboutPage *about = window_->Form().EnsureAboutPage();
        window_->Show(about);
        for (ui::TAsUrlLabel *link : {about->EmailLink(), about->SiteLink(), about->UpgradesLink()}) {
            QAccessibleInterface *node = Accessible(link);
            QCOMPARE(node->role(), QAccessible::Link);
            QCOMPARE(node->text(QAccessible::Name), link->text());
            QAccessibleActionInterface *actions = node->actionInterface();
            QVERIFY(actions);
            QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
            QVERIFY(node->state().focusable);
            links.opened.clear();
            actions->doAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(links.opened, QList<QUrl>{QUrl::fromUserInput(ui::TAsUrlLabel::TrimmedTarget(link->Url()))});
        }
    }

    void tabsAndQuestionsAreChosenByTheirPressAction()
    {
        QTabBar *tabs = window_->Form().PageControl()->tabBar();
        QAccessibleInterface *practiceTab = Accessible(tabs)->child(1);
        QCOMPARE(practiceTab->role(), QAccessible::PageTab);
        QCOMPARE(practiceTab->text(QAccessible::Name), QStringLiteral("Practice Section"));
        practiceTab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(window_->Form().PageControl()->currentIndex(), 1);
        QVERIFY(practiceTab->state().selected);

        ui::TQuestionList *list = window_->Form().PracticePage()->QuestionList();
        QAccessibleInterface *third = Accessible(list)->child(2);
        QCOMPARE(third->role(), QAccessible::ListItem);
        QCOMPARE(Accessible(list)->indexOfChild(third), 2);
        QVERIFY(!third->state().selected);
        third->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(third->state().selected);
        QCOMPARE(window_->Form().PracticePage()->QuestionText()->text(), list->item(2)->text());
        list->setFocus(Qt::TabFocusReason);
        QVERIFY(third->state().focused);
        QCOMPARE(Accessible(list)->focusChild(), third);
    }

    void optionsHaveNamesBeforeTheFirstQuestion()
    {
        QStringList names;
        for (int k = 1; k <= 4; ++k)
            names << Accessible(window_->Option(k))->text(QAccessible::Name);
        QCOMPARE(names, (QStringList{"Option A", "Option B", "Option C", "Option D"}));
    }

    // GIVEN a test by keyboard WHEN a question is shown THEN the focus comes to a control that
    // carries it, so that a screen reader reads it; the next question replaces it, and the focus
    // comes again (left on Submit, Orca said nothing of the next question).
    void questionIsSaidWhereTheFocusLands()
    {
        window_->Show(window_->TestPage());
        window_->Length()->setFocus(Qt::TabFocusReason);
        window_->Length()->setEditText(QStringLiteral("2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // to Start: the first question is drawn
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        auto *question = window_->OnTestPage<QLabel>(QStringLiteral("Label20"));
        QVERIFY(!question->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), window_->Option(1));
        QVERIFY(Accessible(QApplication::focusWidget())->text(QAccessible::Description).contains(question->text()));
        const QString first = question->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // chooses an option
        for (int i = 0; i < 4 && QApplication::focusWidget() != window_->Submit(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const TFocusArrivals focus;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(question->text() != first);
        QVERIFY2(!focus.arrived.isEmpty(), "the focus stayed on Submit: a reader hears nothing of the next question");
        QCOMPARE(focus.arrived.last(), QApplication::focusWidget());
        const QString said = Accessible(QApplication::focusWidget())->text(QAccessible::Description);
        QVERIFY2(said.contains(question->text()), qPrintable(Describe(QApplication::focusWidget()) + u' ' + said));
        for (int k = 1; k <= 4; ++k)
            QVERIFY(Accessible(window_->Option(k))->text(QAccessible::Description).contains(question->text()));
    }

    // GIVEN a guide WHEN Tab walks its links THEN each is said by its text.
    void guideLinksAreSaidAsTabReachesThem()
    {
        ui::TStudyPage *study = window_->Form().StudyPage();
        window_->Show(study);
        QTextBrowser *view = study->View();
        view->setFocus(Qt::TabFocusReason);
        QStringList said;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), view);
            said << Accessible(view)->text(QAccessible::Description);
            QVERIFY2(said.last().startsWith(QStringLiteral("Link: ")) && said.last().size() > 7, qPrintable(said.last()));
            QVERIFY(said.last().endsWith(view->textCursor().selectedText().simplified()));
        }
        QCOMPARE(QSet<QString>(said.begin(), said.end()).size(), 3);
    }

    void onlyTheFocusIsFocused_data() { TWindowInStates::AddStateRows(); }
    void onlyTheFocusIsFocused()
    {
        ReachRowState();
        // Also with the focus inside the page, off the tabs.
        for (int round = 0; round < 2; ++round) {
            QStringList focused;
            WalkAccessibleTree(Accessible(&window_->Form()), [&](QAccessibleInterface *node, QAccessibleInterface *parent) {
                if (!node->state().focused)
                    return;
                const QString what = QStringLiteral("%1 \"%2\"").arg(node->role()).arg(node->text(QAccessible::Name).left(30));
                focused << what;
                auto *widget = qobject_cast<QWidget *>(node->object());
                // An item of a control (a tab, a list item) is focused only while its control is.
                if (!widget && parent)
                    widget = qobject_cast<QWidget *>(parent->object());
                QVERIFY2(widget && widget->hasFocus(), qPrintable(what + QStringLiteral(" is focused; the focus is on ")
                                                                  + Describe(QApplication::focusWidget())));
                QVERIFY2(!node->state().invisible, qPrintable(what + QStringLiteral(" is focused and invisible")));
            });
            QVERIFY2(!focused.isEmpty(), "nothing is focused");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }
};

OATHMARK_QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
