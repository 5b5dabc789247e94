// SPDX-License-Identifier: GPL-3.0-or-later
// The "About" page: its links and labels.
#include "about_page.h"
#include "main_window.h"
#include "qtest_oathmark.h"
#include "url_label.h"

#include <QLabel>

using namespace oathmark;
using namespace oathmark::ui;

class AboutPageTest : public QObject {
    Q_OBJECT

    oathmark::test::TTestSeams seams_;

private slots:
    void aboutPageLinksUseTheBuildSettings()
    {
        TAboutPage page(seams_.Seams());
        QVERIFY(page.EmailLink()->Url().startsWith(QStringLiteral("mailto:")));
        QCOMPARE(page.EmailLink()->Url().mid(7), page.EmailLink()->text());
        QCOMPARE(page.SiteLink()->Url(), page.SiteLink()->text());
        QCOMPARE(page.UpgradesLink()->Url(), page.SiteLink()->Url());
        QCOMPARE(page.EmailLink()->pos(), QPoint(283, 124));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("Label11"))->text(), QStringLiteral("Developed by: Quillon"));
    }

    void aboutPageLinksOpenThroughTheOpenerTheyAreGiven()
    {
        TAboutPage page(seams_.Seams());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        seams_.links.opened.clear();
        for (TAsUrlLabel *link : {page.EmailLink(), page.SiteLink(), page.UpgradesLink()})
            QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(seams_.links.opened, (QList<QUrl>{QUrl(page.EmailLink()->Url()), QUrl(page.SiteLink()->Url()),
                                                   QUrl(page.UpgradesLink()->Url())}));
    }

    void aboutPageShowsEveryLabelWhole()
    {
        TForm1 form(seams_.Seams());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TAboutPage *page = form.EnsureAboutPage();
        form.ShowPage(page);
        const QList<QLabel *> labels = page->findChildren<QLabel *>();
        QVERIFY(labels.size() >= 7);
        for (const QLabel *label : labels) {
            if (label->text().isEmpty())
                continue;
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
        }
        // The links of one row keep their gap and stay inside the frame around them.
        const QRect email = page->EmailLink()->geometry();
        const QRect site = page->SiteLink()->geometry();
        QVERIFY(site.left() > email.right());
        QVERIFY(site.right() < 56 + 641);
    }
};

OATHMARK_QTEST_MAIN(AboutPageTest)
#include "about_page_test.moc"
