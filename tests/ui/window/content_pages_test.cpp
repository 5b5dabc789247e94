// SPDX-License-Identifier: GPL-3.0-or-later
// The content pages as the program shows them, run from the folder that holds them: every
// answer fits the revealed answer view, every link of a guide finds its anchor and scrolls its
// question's heading into sight, and the limits that keep hostile pages out change nothing of ours.
#include "document_cost.h"
#include "html_view.h"
#include "page_text.h"
#include "qtest_oathmark.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>

#include <tuple>

using namespace oathmark;

namespace {

// The answer view once revealed.
constexpr QSize kAnswerViewSize(713, 85);

// Links to an anchor in the page itself or in a page beside it ("2.html#q57"), quoted either
// way: the page is the second group, the anchor the third.
const QRegularExpression kLinkPattern(QStringLiteral("\\bhref\\s*=\\s*([\"'])([^\"'#:/]*)#([^\"']*)\\1"));
// Anchors, quoted either way; the name is the second group.
const QRegularExpression kAnchorPattern(QStringLiteral("\\b(?:name|id)\\s*=\\s*([\"'])([^\"']*)\\1"));

QString ReadPage(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QSet<QString> Anchors(const QString &html)
{
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : kAnchorPattern.globalMatch(html))
        found.insert(match.captured(2));
    return found;
}

// The text of the first block whose lower edge is in sight: what the reader sees at the top.
QString TopBlockText(const QTextBrowser &view)
{
    const int top = view.verticalScrollBar()->value();
    const QAbstractTextDocumentLayout *layout = view.document()->documentLayout();
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next())
        if (layout->blockBoundingRect(block).bottom() > top + 1)
            return block.text();
    return {};
}

} // namespace

class ContentPagesTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            window->close();
    }

    void answerFitsTheRevealedView_data()
    {
        QTest::addColumn<QString>("page");
        for (int number = 1; number <= 100; ++number) {
            const QString page = QStringLiteral("answers/%1.html").arg(number);
            QTest::newRow(qPrintable(page)) << page;
        }
    }

    void answerFitsTheRevealedView()
    {
        QFETCH(QString, page);
        QVERIFY2(QFile::exists(page), qPrintable(page));
        THtmlView view;
        view.resize(kAnswerViewSize);
        view.Navigate(QDir::current().absoluteFilePath(page));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.size(), kAnswerViewSize);

        const int textHeight = qCeil(view.document()->size().height());
        QVERIFY2(view.verticalScrollBar()->maximum() == 0,
                 qPrintable(QStringLiteral("%1 needs %2 pixels, the view shows %3")
                                .arg(page).arg(textHeight).arg(view.viewport()->height())));
        QCOMPARE(view.horizontalScrollBar()->maximum(), 0);
    }

    void pagesPassTheLimitsForHostilePagesUnchanged_data()
    {
        QTest::addColumn<QString>("page");
        for (const char *folder : {"study", "answers"})
            for (const QString &name : QDir(QLatin1String(folder)).entryList({QStringLiteral("*.html")}, QDir::Files))
                QTest::newRow(qPrintable(name)) << QLatin1String(folder) + QLatin1Char('/') + name;
    }

    void pagesPassTheLimitsForHostilePagesUnchanged()
    {
        QFETCH(QString, page);
        QFile file(page);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(page));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.size() * 4 <= THtmlView::kLargestPage);
        std::string html;
        std::string refusal;
        QVERIFY2(PreparePage(bytes.toStdString(), html, refusal), refusal.c_str());
        QVERIFY(html == bytes.toStdString());
        // A fifth of each limit at most, so that pages can grow without meeting one.
        const TLayoutCost cost = MeasureLayoutCost(html);
        const TLayoutLimits limits;
        QVERIFY(cost.deepestNesting * 5 <= limits.deepestNesting);
        QVERIFY(cost.deepestTableNesting * 5 <= limits.deepestTableNesting);
        QVERIFY(cost.tableCells * 5 <= limits.tableCells);
        QVERIFY(cost.listItems * 5 <= limits.listItems);
        QVERIFY(cost.pictures * 5 <= limits.pictures);
        QVERIFY(cost.elements * 5 <= limits.elements);
        QVERIFY(cost.textBytes * 5 <= limits.textBytes);
        // And the document the toolkit builds from them.
        QTextDocument document;
        document.setHtml(QString::fromStdString(html));
        const TDocumentCost built = MeasureDocument(document);
        const TDocumentLimits most;
        qInfo("%s: %zu fonts, %zu families, %.0f px longest length, %.0f px font, %.0f %%, %.0f x %.0f px", qPrintable(page),
              built.fonts, built.fontFamilies, built.longestLength, built.largestFont, built.largestPercentage, built.width,
              built.height);
        QVERIFY(built.deepestTableNesting * 5 <= most.deepestTableNesting);
        QVERIFY(built.tableCells * 5 <= most.tableCells);
        QVERIFY(built.floats * 5 <= most.floats);
        QVERIFY(built.fonts * 5 <= most.fonts);
        QVERIFY(built.fontFamilies * 5 <= most.fontFamilies);
        QVERIFY(built.longestLength * 5 <= most.longestLength);
        QVERIFY(built.largestFont * 5 <= most.largestFont);
        QVERIFY(built.largestPercentage * 5 <= most.largestPercentage);
        QVERIFY(built.height * 5 <= most.height);
        QVERIFY(built.width * 5 <= most.width);
    }

    void guideLinksFindTheirAnchors_data()
    {
        QTest::addColumn<QString>("page");
        const QStringList guides = QDir(QStringLiteral("study")).entryList({QStringLiteral("*.html")}, QDir::Files);
        QVERIFY(!guides.isEmpty());
        for (const QString &guide : guides)
            QTest::newRow(qPrintable(guide)) << QStringLiteral("study/") + guide;
    }

    void guideLinksFindTheirAnchors()
    {
        QFETCH(QString, page);
        QFile file(page);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(page));
        const QString html = QString::fromUtf8(file.readAll());

        QHash<QString, QSet<QString>> anchorsOf{{QString(), Anchors(html)}};
        QStringList unresolved;
        int links = 0;
        for (const QRegularExpressionMatch &match : kLinkPattern.globalMatch(html)) {
            ++links;
            const QString target = match.captured(2);
            if (!anchorsOf.contains(target))
                anchorsOf.insert(target, Anchors(ReadPage(QFileInfo(page).dir().filePath(target))));
            if (!anchorsOf.value(target).contains(match.captured(3)))
                unresolved << target + QLatin1Char('#') + match.captured(3);
        }
        QVERIFY2(links > 0, qPrintable(page));
        unresolved.sort();
        QVERIFY2(unresolved.isEmpty(), qPrintable(page + QStringLiteral(": no anchor for ") + unresolved.join(QStringLiteral(", "))));
    }

    // Following a question's link, in its own guide or into the other, shows its heading at the top.
    void questionLinkShowsItsHeadingAtTheTop_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("heading");
        QTest::newRow("in the same guide") << "study/2.html" << "#q57" << "study/2.html" << "57. Who is the Chief Justice";
        QTest::newRow("into the other guide") << "study/1.html" << "2.html#q57" << "study/2.html" << "57. Who is the Chief Justice";
        QTest::newRow("and back") << "study/2.html" << "1.html#q113" << "study/1.html" << "113. Martin Luther King";
    }

    void questionLinkShowsItsHeadingAtTheTop()
    {
        QFETCH(QString, page);
        QFETCH(QString, link);
        QFETCH(QString, target);
        QFETCH(QString, heading);
        THtmlView view;
        view.resize(729, 329);
        view.Navigate(QDir::current().absoluteFilePath(page));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.verticalScrollBar()->value(), 0);

        emit view.anchorClicked(QUrl(link));
        QCOMPARE(QFileInfo(view.CurrentPath()).canonicalFilePath(), QFileInfo(target).canonicalFilePath());
        QVERIFY(view.verticalScrollBar()->value() > 0);
        QVERIFY2(TopBlockText(view).startsWith(heading), qPrintable(TopBlockText(view)));
    }

    // Every question of both guides, as the page that rehearses the test scrolls to it.
    void scrollToAnchorShowsEveryQuestionsHeading()
    {
        for (const auto &[page, first, last] : {std::tuple{"study/2.html", 1, 72}, std::tuple{"study/1.html", 73, 128}}) {
            THtmlView view;
            view.resize(729, 329);
            view.Navigate(QDir::current().absoluteFilePath(QLatin1String(page)));
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            for (int n = first; n <= last; ++n) {
                view.verticalScrollBar()->setValue(0);
                view.scrollToAnchor(QStringLiteral("q%1").arg(n));
                QScrollBar *bar = view.verticalScrollBar();
                // Near the end the page cannot scroll the heading up to the top: it is then in sight.
                const QString top = TopBlockText(view);
                QVERIFY2(top.startsWith(QStringLiteral("%1. ").arg(n)) || (bar->value() == bar->maximum() && bar->value() > 0),
                         qPrintable(QStringLiteral("q%1: %2").arg(n).arg(top)));
            }
        }
    }
};

OATHMARK_QTEST_MAIN(ContentPagesTest)
#include "content_pages_test.moc"
