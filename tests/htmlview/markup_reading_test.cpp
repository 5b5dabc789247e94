// SPDX-License-Identifier: GPL-3.0-or-later
// The layout check reads markup as the toolkit does: for each way a hostile page tried to
// read differently, the tables the check counts are the tables the real QTextDocument builds,
// and the elements a probe sits in are the ones the document's own style matching sees.
#include "markup_reader.h"
#include "page_text.h"
#include "style_sheet.h"
#include "qtest_oathmark.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

using namespace oathmark;

namespace {

std::size_t TableDepth(const QTextFrame *frame)
{
    std::size_t deepest = 0;
    for (const QTextFrame *child : frame->childFrames())
        deepest = std::max(deepest, TableDepth(child));
    return deepest + (qobject_cast<const QTextTable *>(frame) ? 1 : 0);
}

// A document that records the style sheets it is asked to read.
// The first is "sheet.css", whose text it is given.
class TRequestRecorder : public QTextDocument {
public:
    explicit TRequestRecorder(const QString &sheet) : sheet_(sheet) {}
    QStringList sheets;

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type != QTextDocument::StyleSheetResource)
            return QVariant(QByteArray());
        if (name.toString() == QLatin1String("sheet.css"))
            return sheet_;
        sheets << name.toString();
        return QVariant(QString());
    }

private:
    QString sheet_;
};

// Every cell of every table, as the document makes them.
std::size_t GridCells(const QTextFrame *frame)
{
    std::size_t cells = 0;
    if (const auto *table = qobject_cast<const QTextTable *>(frame))
        cells += static_cast<std::size_t>(table->rows()) * static_cast<std::size_t>(table->columns());
    for (const QTextFrame *child : frame->childFrames())
        cells += GridCells(child);
    return cells;
}

bool IsCssName(const std::string &tag)
{
    if (tag.empty() || !((tag[0] >= 'a' && tag[0] <= 'z') || tag[0] == '_'))
        return false;
    return std::all_of(tag.begin(), tag.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'; });
}

// The probe (<span class=probe>) as the reader finds it: the elements around it, outermost
// first (none when there is no probe), and whether they hide it.
struct TProbe {
    QStringList ancestors;
    bool hidden = false;
};

TProbe FindProbe(const std::string &html)
{
    TMarkupReader reader(html);
    TMarkupPiece piece;
    while (reader.Next(piece)) {
        if (piece.element < 0 || reader.Node(piece.element).tag != "span")
            continue;
        const auto isProbe = [](const auto &attribute) { return attribute.first == "class" && attribute.second == "probe"; };
        if (std::none_of(piece.attributes.begin(), piece.attributes.end(), isProbe))
            continue;
        TProbe probe;
        probe.hidden = reader.Node(piece.element).display == TDisplay::None;
        for (std::int32_t node = piece.element; node != 0; node = reader.Node(node).parent)
            probe.ancestors.prepend(QString::fromStdString(reader.Node(node).tag));
        return probe;
    }
    return {};
}

// The probe's colour in the real document when the probe is red exactly where its ancestors
// are the given ones, and blue when there are more of them; invalid when the document does
// not show it.
QColor ProbeColourInTheDocument(const std::string &html, const QStringList &ancestors)
{
    const QString selector = ancestors.join(QStringLiteral(" > "));
    QTextDocument document;
    document.setDefaultStyleSheet(selector + QStringLiteral(" { color: #ff0000 } * > ") + selector
                                  + QStringLiteral(" { color: #0000ff }"));
    document.setHtml(QString::fromStdString(html));
    const QTextCursor found = document.find(QStringLiteral("PROBE"));
    return found.isNull() ? QColor() : found.charFormat().foreground().color();
}

} // namespace

class MarkupReadingTest : public QObject {
    Q_OBJECT
private slots:
    void readsMarkupAsTheToolkitDoes_data()
    {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<int>("tables");
        // What the check counts when it differs: tables that the document does not build
        // because they are hidden or empty still count.
        QTest::addColumn<int>("counted");
        const QByteArray probe = "<span class=probe>PROBE</span>";
        const auto repeated = [](const QByteArray &part, int times) { return part.repeated(times); };
        // The hostile pages' ways of hiding tables.
        QTest::newRow("a blank after <") << repeated("< table><tr><td>", 3) + probe << 3 << -1;
        QTest::newRow("blanks of every kind after <")
            << QByteArray("<\t\n table><tr><td><\xC2\xA0table><tr><td><\xE3\x80\x80table><tr><td>") + probe << 3 << -1;
        QTest::newRow("a quote that does not start a value")
            << "<p title=a\"b>" + repeated("<table><tr><td>", 3) + probe + "<p title=\"c\">" << 3 << -1;
        QTest::newRow("tables inside a text area") << "<textarea>" + repeated("<table><tr><td>", 3) + probe << 3 << -1;
        QTest::newRow("tables inside a script and a style")
            << "<p><script>" + repeated("<table><tr><td>", 2) + "</script><style><table><tr><td>" + probe << 0 << 2;
        for (const char *section : {"thead", "tbody", "tfoot"})
            QTest::newRow(qPrintable(QStringLiteral("table sections inside cells, %1").arg(QLatin1String(section))))
                << repeated("<td><" + QByteArray(section) + "><p><td><tr><p><td", 3) + ">" + probe << 7 << -1;
        QTest::newRow("a table inside what a section holds outside its rows")
            << QByteArray("<td><tfoot>\tp><td><tr><<td<><td<td><tfoot><pfoot>0<p><td><tr><p><td<><td<td>"
                          "<tfoot><p><td><tr><p><td>") + probe
            << 6 << -1;
        QTest::newRow("a table beside the rows of a table whose cells are used up")
            << "<table><tr><td><table><tr><td>a</table></table>" + repeated("<table><tr><td>b</td></tr><table><tr><td>", 2) + probe
            << 4 << 5;
        QTest::newRow("odd names nest") << repeated("<_>", 5) + repeated("<x-y>", 2) + probe << 0 << -1;
        QTest::newRow("unclosed options nest") << repeated("<option>o", 6) + probe << 0 << -1;
        // The toolkit's own rules for where an element goes.
        QTest::newRow("a quoted name") << repeated("<\"table\"><tr><td>", 2) + "<'td'>" + probe << 2 << -1;
        QTest::newRow("a cell outside a row opens a table") << "<td>a<td><table><tr><td>b</table><td>" + probe << 2 << -1;
        QTest::newRow("an empty table") << "<table></table><table><tr></table><b>" + probe << 0 << 1;
        QTest::newRow("a row outside a table opens one") << "<tr><td><tr><th>" + probe << 1 << -1;
        QTest::newRow("a cell closes what is open in its row") << "<table><tr><td><div><b><td>" + probe << 1 << -1;
        QTest::newRow("an end tag with a blank closes nothing")
            << "<table><tr><td></ table><table><tr><td>" + probe << 2 << -1;
        QTest::newRow("an end tag closes what was opened inside its element")
            << "<div><table><tr><td><b></div>" + probe << 1 << -1;
        QTest::newRow("a stray end tag changes nothing") << "<div></span></table><b>" + probe << 0 << -1;
        QTest::newRow("paragraphs and items never nest in their own kind")
            << "<p><b><p><i><li><u><li>" + probe << 0 << -1;
        QTest::newRow("a paragraph nests inside an item") << "<li><p><li><p><b>" + probe << 0 << -1;
        QTest::newRow("terms and definitions outside a list") << "<dd><dt><dl><dt><dd><b>" + probe << 0 << -1;
        QTest::newRow("elements that hold nothing") << "<img src=x><br><hr><meta><b>" + probe << 0 << -1;
        QTest::newRow("a slash in a tag closes it") << "<div/><p / title=x><b /><i>" + probe << 0 << -1;
        QTest::newRow("a tag swallows the next one when it meets <") << "<div a<table><div>" + probe << 0 << -1;
        QTest::newRow("two < swallow a tag") << "<<table><tr><td>" + probe << 1 << -1;
        QTest::newRow("a word in a tag after a value") << "<p title=\"x\" <table><tr><td>>" + probe << 1 << -1;
        QTest::newRow("comments and declarations") << "<!-- <table> --><!doctype <table>><!--><table>-->" + probe << 0 << -1;
        QTest::newRow("references never make markup") << "&lt;table&gt;&#60;table><b>" + probe << 0 << -1;
        QTest::newRow("link elements hold what follows") << "<link rel=x><div><b>" + probe << 0 << -1;
        QTest::newRow("a kelvin sign in a name") << "<lin\xE2\x84\xAA><b>" + probe << 0 << -1;
        QTest::newRow("text after the head") << "<head><title>t</title></head><_><b>" + probe << 0 << -1;
        QTest::newRow("blank text between blocks") << "<div> </div> <div><p> </p> <b>" + probe << 0 << -1;
        QTest::newRow("line feeds after a preformatted block")
            << "<pre>\n<div>\n</div>\n</pre>\n<br>\n</br><b>" + probe << 0 << -1;
        QTest::newRow("a fragment is read alone")
            << "<p title='<!--StartFragment-->'>" + repeated("<table><tr><td>", 2) + probe + "<!--EndFragment--><table>" << 2 << -1;
    }
    void readsMarkupAsTheToolkitDoes()
    {
        QFETCH(QByteArray, html);
        QFETCH(int, tables);
        QFETCH(int, counted);
        const std::string page = html.toStdString();
        QTextDocument document;
        document.setHtml(QString::fromUtf8(html));
        QCOMPARE(TableDepth(document.rootFrame()), std::size_t(tables));
        const TLayoutLimits deep{.deepestNesting = 1000};
        QCOMPARE(MeasureLayoutCost(page, deep).deepestTableNesting, std::size_t(counted < 0 ? tables : counted));

        const TProbe probe = FindProbe(page);
        QVERIFY(!probe.ancestors.isEmpty());
        for (const QString &tag : probe.ancestors)
            QVERIFY2(IsCssName(tag.toStdString()), qPrintable(tag));
        QCOMPARE(ProbeColourInTheDocument(page, probe.ancestors), probe.hidden ? QColor() : QColor(Qt::red));
        QVERIFY(MeasureLayoutCost(page, deep).deepestNesting >= std::size_t(probe.ancestors.size()));
    }

    // The document makes every cell of a table's grid: a few cells that span many columns
    // make many cells.
    void cellsAreCountedAsTheGridTheDocumentMakes_data()
    {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<int>("cells");
        QTest::newRow("one wide cell widens every row") << QByteArray("<table><tr><td colspan=30>a<tr><td>b<tr><td>c") << 90;
        QTest::newRow("spans with blanks and signs")
            << QByteArray("<table><tr><td colspan=\" +4 \">a<td colspan=-3>b<td colspan=2x>c<tr><td>d") << 12;
        QTest::newRow("a span read up to a zero character")
            << "<table><tr><td colspan=\"3" + QByteArray(1, '\0') + "x\">a<td colspan=\"2\xC2\xA0\">b<tr><td>c" << 8;
        QTest::newRow("a cell reaching down takes its column")
            << QByteArray("<table><tr><td rowspan=3>a<td>b<tr><td>c<td>d<tr><td>e") << 9;
        QTest::newRow("rows of a head, a body and a foot")
            << QByteArray("<table><thead><tr><th>h<tbody><tr><td>a<td>b<tfoot><tr><td>f") << 6;
        QTest::newRow("rows without cells") << QByteArray("<table><tr><tr><td>a<td>b<tr>") << 6;
        QTest::newRow("tags without a name are cells and rows again")
            << QByteArray("<table><><tr><td>a<tr><><><td>b<tr><td>c") << 12;
        QTest::newRow("tables made for stray rows and cells") << QByteArray("<td colspan=5>a<p><tr><td>b") << 10;
        QTest::newRow("a reference too long to be read")
            << QByteArray("<table><tr><td colspan=&#0000000051;>a<tr><td>b") << 2;
        QTest::newRow("a span past every whole number")
            << QByteArray("<table><tr><td colspan=18446744073709551621>a<tr><td>b") << 2;
        QTest::newRow("a span of nothing") << QByteArray("<table><tr><td colspan=0>a<td>b<tr><td>c") << 4;
        QTest::newRow("a span wider than the document makes") << QByteArray("<table><tr><td colspan=30000>a") << 20480;
    }
    void cellsAreCountedAsTheGridTheDocumentMakes()
    {
        QFETCH(QByteArray, html);
        QFETCH(int, cells);
        QTextDocument document;
        document.setHtml(QString::fromUtf8(html));
        QCOMPARE(GridCells(document.rootFrame()), std::size_t(cells));
        QCOMPARE(MeasureLayoutCost(html.toStdString()).tableCells, std::size_t(cells));
    }

    // The imports the check reads from a sheet are the ones the document asks for.
    void importsAreTheOnesTheDocumentFollows_data()
    {
        QTest::addColumn<QString>("css");
        QTest::newRow("strings, addresses and media")
            << "@import \"a.css\";\n@import url(b.css) screen, print;@import url( 'c.css' ) print; p{}";
        QTest::newRow("comments and html comments between") << "<!-- /* note */ @IMPORT 'a.css'; --> @media screen { }";
        QTest::newRow("an import after a rule") << "p {} @import \"late.css\";";
        QTest::newRow("a leading character set") << "@charset \"utf-8\";@import \"a.css\";";
        QTest::newRow("a character set after a blank") << "@charset \"utf-8\"; @import \"a.css\";";
        QTest::newRow("a character set with a blank before its name") << "@charset  \"utf-8\"; @import \"a.css\"; p{}";
        QTest::newRow("a malformed import") << "@import \"a.css\"; @import \"b.css\" p {}";
        QTest::newRow("a keyword that ends in import") << "@x-import \"a.css\";";
        QTest::newRow("an unclosed string") << "@import \"a.css\n\";";
        QTest::newRow("blanks before the semicolon and none before the media")
            << "@import 'a.css' ;@import url(b.css)screen ;@import 'c.css'";
    }
    void importsAreTheOnesTheDocumentFollows()
    {
        QFETCH(QString, css);
        TRequestRecorder document(css);
        document.setHtml(QStringLiteral("<link type=\"text/css\" href=\"sheet.css\"><p>x"));
        QStringList read;
        for (const TStyleImport &import : ReadLeadingImports(css.toStdString()).imports)
            if (import.followed)
                read << QString::fromStdString(import.href);
        const TLeadingImports leading = ReadLeadingImports(css.toStdString());
        if (leading.understood)
            QCOMPARE(read, document.sheets);
        else
            QVERIFY(ImportsAtMost(css.toStdString()) >= std::size_t(document.sheets.size()));
    }

    void blankSpaceIsTheToolkitsBlankSpace()
    {
        for (char32_t c = 0; c <= 0xFFFF; ++c)
            QVERIFY2(IsToolkitSpace(c) == QChar(c).isSpace(), qPrintable(QString::number(c, 16)));
    }
};

OATHMARK_QTEST_MAIN(MarkupReadingTest)
#include "markup_reading_test.moc"
