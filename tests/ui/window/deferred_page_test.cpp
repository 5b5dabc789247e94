// SPDX-License-Identifier: GPL-3.0-or-later
// The place holder that builds a tab's page when it is first shown.
#include "deferred_page.h"
#include "qtest_oathmark.h"

#include <QLabel>
#include <QShowEvent>

#include <stdexcept>

using namespace oathmark::ui;

namespace {

// Lets the test call the show event's handler straight, as the toolkit does.
class TExposedDeferredPage : public TDeferredPage {
public:
    using TDeferredPage::TDeferredPage;
    using TDeferredPage::showEvent;
};

} // namespace

class DeferredPageTest : public QObject {
    Q_OBJECT
private slots:
    void pageIsBuiltOnceWhenFirstShown()
    {
        int built = 0;
        TDeferredPage page([&] {
            ++built;
            return new QLabel(QStringLiteral("the page"));
        }, oathmark::test::Errors().Reporter());
        QCOMPARE(built, 0);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QWidget *first = page.EnsureBuilt();
        page.hide();
        page.show();
        QCOMPARE(page.EnsureBuilt(), first);
        QCOMPARE(built, 1);
        QVERIFY(first->isVisible());
    }

    void pageThatCannotBeBuiltIsReportedNotThrownIntoTheToolkit()
    {
        oathmark::test::TErrorRecorder errors;
        bool fails = true;
        TExposedDeferredPage page([&]() -> QWidget * {
            if (fails)
                throw std::runtime_error("The page could not be built");
            return new QLabel(QStringLiteral("the page"));
        }, oathmark::test::Errors().Reporter());
        QShowEvent show;
        page.showEvent(&show); // nothing may be thrown from here
        QCOMPARE(errors.Messages(), QStringList{"The page could not be built."});

        // The next showing tries again.
        fails = false;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *built = qobject_cast<QLabel *>(page.EnsureBuilt());
        QVERIFY(built && built->isVisible());
        QCOMPARE(errors.Messages(), QStringList{"The page could not be built."});
    }
};

OATHMARK_QTEST_MAIN(DeferredPageTest)
#include "deferred_page_test.moc"
