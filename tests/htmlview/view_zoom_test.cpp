// SPDX-License-Identifier: GPL-3.0-or-later
// Zooming a view: every size the page sets grows, the reader keeps their place, a new page
// comes zoomed, and a hostile page stays within bounds at the largest zoom.
#include "html_view.h"
#include "qtest_oathmark.h"
#include "scratch_folder.h"
#include "view_zoom.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>
#include <QWheelEvent>

using namespace oathmark;

namespace {

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The first fragment's format in the block whose text starts with text.
QTextCharFormat FormatOf(const QTextDocument &document, const QString &text)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.text().startsWith(text))
            return block.begin().fragment().charFormat();
    return {};
}

void CtrlWheelUp(QWidget *widget)
{
    QWheelEvent wheel(QPointF(10, 10), widget->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

QTextImageFormat PictureOf(const QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                return it.fragment().charFormat().toImageFormat();
    return {};
}

QTextTable *FirstTable(const QTextDocument &document)
{
    for (QTextFrame *frame : document.rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(frame))
            return table;
    return nullptr;
}

const QByteArray kPage = "<p style=\"font-size: 20px; margin-top: 8px\">Big text</p>"
                         "<p>Plain text</p>"
                         "<p><img src=\"none.png\" width=\"100\" height=\"40\"></p>"
                         "<table cellpadding=\"4\" border=\"1\"><tr><td width=\"120\">Cell</td></tr></table>";

} // namespace

class ViewZoomTest : public QObject {
    Q_OBJECT

    std::unique_ptr<oathmark::test::TScratchWorkingFolder> folder_;
    std::unique_ptr<THtmlView> view_;

    QString Page(const char *name) const { return QDir::current().absoluteFilePath(QLatin1String(name)); }
    static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }

private slots:
    void init()
    {
        folder_ = std::make_unique<oathmark::test::TScratchWorkingFolder>(
            oathmark::test::TScratchWorkingFolder::Content::None);
        QDir().mkdir(QStringLiteral("study"));
        WriteFile(QStringLiteral("study/a.html"), kPage);
        QByteArray longPage;
        for (int i = 1; i <= 200; ++i)
            longPage += "<p style=\"font-size: 12px\">Line " + QByteArray::number(i) + " of the long page</p>";
        WriteFile(QStringLiteral("study/long.html"), longPage);
        view_ = std::make_unique<THtmlView>();
        view_->resize(400, 300);
        view_->show();
        QVERIFY(QTest::qWaitForWindowActive(view_.get()));
        view_->setFocus();
    }
    void cleanup()
    {
        view_.reset();
        folder_.reset();
    }

    // GIVEN a page that sets its sizes in pixels WHEN Ctrl+plus, Ctrl+minus, Ctrl+0 THEN every
    // size the page set follows the zoom, and Ctrl+0 gives the page as written back exactly.
    void everySizeThePageSetsFollowsTheZoom()
    {
        view_->Navigate(Page("study/a.html"));
        const QTextDocument &doc = *view_->document();
        const int plainFont = doc.defaultFont().pixelSize() > 0 ? doc.defaultFont().pixelSize() : -1;
        const qreal plainPoints = doc.defaultFont().pointSizeF();
        QCOMPARE(FormatOf(doc, QStringLiteral("Big")).property(QTextFormat::FontPixelSize).toInt(), 20);
        Key(Qt::Key_Plus);
        Key(Qt::Key_Plus); // 150 %
        QCOMPARE(FormatOf(doc, QStringLiteral("Big")).property(QTextFormat::FontPixelSize).toInt(), 30);
        QCOMPARE(doc.begin().blockFormat().topMargin(), 12.0);
        QCOMPARE(PictureOf(doc).width(), 150.0);
        QCOMPARE(PictureOf(doc).height(), 60.0);
        QTextTable *table = FirstTable(doc);
        QVERIFY(table);
        QCOMPARE(table->format().cellPadding(), 6.0);
        if (plainFont > 0)
            QCOMPARE(doc.defaultFont().pixelSize(), qRound(plainFont * 1.5));
        else
            QCOMPARE(doc.defaultFont().pointSizeF(), plainPoints * 1.5);
        Key(Qt::Key_Minus); // 125 %
        QCOMPARE(FormatOf(doc, QStringLiteral("Big")).property(QTextFormat::FontPixelSize).toInt(), 25);
        for (int i = 0; i < 3; ++i) // Ctrl+wheel up: 200 %
            CtrlWheelUp(view_->viewport());
        QCOMPARE(FormatOf(doc, QStringLiteral("Big")).property(QTextFormat::FontPixelSize).toInt(), 40);
        Key(Qt::Key_0);
        QCOMPARE(FormatOf(doc, QStringLiteral("Big")).property(QTextFormat::FontPixelSize).toInt(), 20);
        QCOMPARE(doc.begin().blockFormat().topMargin(), 8.0);
        QCOMPARE(PictureOf(doc).width(), 100.0);
        QCOMPARE(FirstTable(doc)->format().cellPadding(), 4.0);
        if (plainFont > 0)
            QCOMPARE(doc.defaultFont().pixelSize(), plainFont);
        else
            QCOMPARE(doc.defaultFont().pointSizeF(), plainPoints);
    }

    // GIVEN a zoomed view WHEN it shows another page THEN that page comes zoomed too, and the
    // zoom stops at its largest step.
    void theZoomHoldsForTheNextPageAndStopsAtItsLargest()
    {
        view_->Navigate(Page("study/a.html"));
        for (int i = 0; i < 20; ++i)
            Key(Qt::Key_Equal); // Ctrl+= as plus
        view_->Navigate(Page("study/long.html"));
        QCOMPARE(FormatOf(*view_->document(), QStringLiteral("Line 1 ")).property(QTextFormat::FontPixelSize).toInt(),
                 12 * kZoomPercents.back() / 100);
    }

    // GIVEN a reader halfway down a page WHEN they zoom in and out THEN the line at the top of the
    // view stays at the top.
    void theReaderKeepsTheirPlace()
    {
        view_->Navigate(Page("study/long.html"));
        QScrollBar *scroll = view_->verticalScrollBar();
        scroll->setValue(scroll->maximum() / 2);
        const QString top = view_->cursorForPosition(QPoint(0, 0)).block().text();
        QVERIFY(top.startsWith(QStringLiteral("Line ")) && top != QStringLiteral("Line 1 of the long page"));
        for (const int key : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_0}) {
            Key(key);
            const QString now = view_->cursorForPosition(QPoint(0, 4)).block().text();
            QVERIFY2(now == top, qPrintable(now + QStringLiteral(" after, ") + top + QStringLiteral(" before")));
        }
    }

    // GIVEN a view at the largest zoom WHEN it shows a page indented as far as a page may be as
    // written, and one indented further THEN the first is shown and the second refused: a page is
    // measured at its own sizes, whatever the zoom makes of them afterwards.
    void aPageIsMeasuredAtItsOwnSizesWhateverTheZoom()
    {
        const auto indented = [](int levels) {
            return "<p style=\"-qt-block-indent: " + QByteArray::number(levels) + "\">Indented</p>";
        };
        WriteFile(QStringLiteral("study/within.html"), indented(200)); // 8,000 px as written, 24,000 zoomed
        WriteFile(QStringLiteral("study/past.html"), indented(300));   // 12,000 px as written
        view_->Navigate(Page("study/a.html"));
        for (int i = 0; i < kLargestZoomStep; ++i)
            Key(Qt::Key_Plus);
        view_->Navigate(Page("study/within.html"));
        QCOMPARE(view_->toPlainText(), QStringLiteral("Indented"));
        QCOMPARE(view_->document()->indentWidth(), QTextDocument().indentWidth() * kZoomPercents.back() / 100);
        view_->Navigate(Page("study/past.html"));
        QVERIFY2(view_->toPlainText().contains(QStringLiteral("It is too complex to show: a space or size too large")),
                 qPrintable(view_->toPlainText()));
    }

    // GIVEN a page whose own sizes are as large as a page may set WHEN zoomed to the largest THEN
    // no font and no length passes the zoom's bounds.
    void aHostilePageStaysWithinBoundsAtTheLargestZoom()
    {
        const QByteArray side = QByteArray::number(THtmlView::kLargestPictureSide);
        WriteFile(QStringLiteral("study/huge.html"),
                  "<p style=\"font-size: 200px; margin-left: 10000px\">Huge</p>"
                  "<p style=\"font-size: 100pt\">Points</p><img src=\"none.png\" width=\"" + side +
                      "\" height=\"" + side + "\"><table cellpadding=\"9000\"><tr><td>x</td></tr></table>");
        view_->Navigate(Page("study/huge.html"));
        QVERIFY(view_->toPlainText().contains(QStringLiteral("Huge")));
        for (int i = 0; i < kLargestZoomStep; ++i)
            Key(Qt::Key_Plus);
        const QTextDocument &doc = *view_->document();
        QCOMPARE(FormatOf(doc, QStringLiteral("Huge")).property(QTextFormat::FontPixelSize).toInt(),
                 static_cast<int>(kLargestZoomedFontPixels));
        QVERIFY(FormatOf(doc, QStringLiteral("Points")).fontPointSize() <= kLargestZoomedFontPixels);
        QVERIFY(doc.begin().blockFormat().leftMargin() <= kLargestZoomedLength);
        QVERIFY(PictureOf(doc).width() <= THtmlView::kLargestPictureSide);
        QVERIFY(PictureOf(doc).height() <= THtmlView::kLargestPictureSide);
        QVERIFY(FirstTable(doc)->format().cellPadding() <= kLargestZoomedLength);
        QVERIFY(kLargestZoomedLength <= THtmlView::kLargestPictureSide); // a picture never outgrows the decoder's bound
    }
};

OATHMARK_QTEST_MAIN(ViewZoomTest)
#include "view_zoom_test.moc"
