// SPDX-License-Identifier: GPL-3.0-or-later
// The document the toolkit builds from a page, measured before it is laid out: each hostile
// shape is refused by the document's own count, whatever the reading of the markup made of it,
// and a plain page of the same shape within the limits is not.
#include "document_cost.h"
#include "qtest_oathmark.h"

#include <QTextDocument>

using namespace oathmark;

namespace {

QByteArray Numbered(const char *pattern, int from, int to)
{
    QByteArray bytes;
    for (int i = from; i < to; ++i)
        bytes += QByteArray(pattern).replace("%", QByteArray::number(i));
    return bytes;
}

std::string Refusal(const QByteArray &html)
{
    QTextDocument document;
    document.setHtml(QString::fromUtf8(html));
    return DocumentRefusal(MeasureDocument(document));
}

} // namespace

class DocumentCostTest : public QObject {
    Q_OBJECT
private slots:
    void hostileShapesAreRefusedByTheDocument_data()
    {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QString>("refusal"); // empty: shown
        const QString deep = QStringLiteral("too many tables inside one another");
        QTest::newRow("table sections inside cells, 4 times") << QByteArray("<td><tfoot><p><td><tr><p><td").repeated(4) + ">x"
                                                              << deep;
        QTest::newRow("table sections inside cells, twice") << QByteArray("<td><tfoot><p><td><tr><p><td").repeated(2) + ">x"
                                                            << QString();
        QTest::newRow("a margin of 8,400,000 pixels") << QByteArray("<p style=\"margin-top:8400000px\">x</p>")
                                                      << "a space or size too large";
        QTest::newRow("a margin of 2,000 pixels") << QByteArray("<p style=\"margin-top:2000px\">x</p>") << QString();
        QTest::newRow("a padding in a cell") << QByteArray("<table><tr><td style=\"padding:9000000px\">x</table>")
                                             << "a space or size too large";
        QTest::newRow("an indent") << QByteArray("<p style=\"-qt-block-indent:300000\">x</p>") << "a space or size too large";
        QTest::newRow("a text indent") << QByteArray("<p style=\"text-indent:9000000px\">x</p>") << "a space or size too large";
        QTest::newRow("a picture's height") << QByteArray("<img src=x height=9000000>") << "a space or size too large";
        QTest::newRow("a table's width") << QByteArray("<table width=9000000><tr><td>x</table>") << "a space or size too large";
        QTest::newRow("a table's width in percent") << QByteArray("<table width=900000%><tr><td>x</table>")
                                                    << "a width or height too large";
        QTest::newRow("a line height") << QByteArray("<p style=\"line-height:9000000px\">x</p>") << "a space or size too large";
        QTest::newRow("a line height in percent") << QByteArray("<p style=\"line-height:90000%\">x</p>") << "a width or height too large";
        QTest::newRow("letter spacing") << QByteArray("<p style=\"letter-spacing:9000000px\">x</p>") << "a space or size too large";
        QTest::newRow("word spacing") << QByteArray("<p style=\"word-spacing:9000000px\">x y</p>") << "a space or size too large";
        QTest::newRow("a font of 30,000 pixels") << "<p style=\"font-size:30000px\">" + QByteArray("x ").repeated(1200) + "</p>"
                                                 << "letters too large";
        QTest::newRow("15,000 breaks at 600 pixels") << "<p style=\"line-height:600px\">" + QByteArray("<br>").repeated(15000)
                                                     << "a page too tall to lay out";
        QTest::newRow("15,000 breaks") << "<p>" + QByteArray("<br>").repeated(15000) << QString();
        QTest::newRow("letters of 200 pixels") << "<p style=\"font-size:200px\">" + QByteArray("x ").repeated(4000)
                                               << "a page too tall to lay out";
        QTest::newRow("600 cells 9,000 pixels wide") << "<table><tr>" + QByteArray("<td width=9000>x").repeated(600)
                                                     << "a page too wide to lay out";
        QTest::newRow("1,999 floating tables")
            << QByteArray("<table style=\"float:left\"><tr><td>x</td></tr></table>").repeated(1999)
            << "too many tables and pictures set beside the text";
        QTest::newRow("99 floating tables") << QByteArray("<table style=\"float:left\"><tr><td>x</td></tr></table>").repeated(99)
                                            << QString();
        QTest::newRow("6,500 distinct font sizes") << Numbered("<span style=\"font-size:1.%pt\">x</span>", 0, 6500)
                                                   << "too many sizes and styles of letters";
        QTest::newRow("150 distinct font sizes") << Numbered("<span style=\"font-size:1.%pt\">x</span>", 0, 150) << QString();
        QTest::newRow("5,000 missing font families")
            << Numbered("<span style=\"font-family:missing%\">x</span>", 0, 5000) << "too many typefaces";
        QTest::newRow("20 font families") << Numbered("<span style=\"font-family:missing%\">x</span>", 0, 20) << QString();
    }
    void hostileShapesAreRefusedByTheDocument()
    {
        QFETCH(QByteArray, html);
        QFETCH(QString, refusal);
        const std::string found = Refusal(html);
        if (refusal.isEmpty())
            QVERIFY2(found.empty(), found.c_str());
        else
            QVERIFY2(QString::fromStdString(found).startsWith(QStringLiteral("It is too complex to show: ") + refusal),
                     found.c_str());
    }
};

OATHMARK_QTEST_MAIN(DocumentCostTest)
#include "document_cost_test.moc"
