// SPDX-License-Identifier: GPL-3.0-or-later
// What one view reads for a page from a hostile content folder: each limit and refusal of
// the view shown at work, just inside and just past it.
#include "content_file.h"
#include "encoded_picture.h"
#include "html_view.h"
#include "qtest_oathmark.h"

#include <QDir>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextCursor>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

using namespace oathmark;

namespace {

using oathmark::test::Encoded;
using oathmark::test::JpegWithScans;
using oathmark::test::SvgPicture;

QByteArray Picture(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    image.fill(Qt::darkBlue);
    return Encoded(image, "PNG");
}

QByteArray Numbered(const char *pattern, int from, int to)
{
    QByteArray bytes;
    for (int i = from; i < to; ++i)
        bytes += QByteArray(pattern).replace("%", QByteArray::number(i));
    return bytes;
}

} // namespace

class ViewLimitsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder_;
    QString previous_;
    std::unique_ptr<THtmlView> view_;

    // A file of the scratch working folder.
    void Write(const QString &relative, const QByteArray &bytes)
    {
        QDir(folder_->path()).mkpath(QFileInfo(relative).path());
        QFile file(QDir(folder_->path()).filePath(relative));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // The page answers/page.html, shown and laid out.
    THtmlView &Show(const QByteArray &page)
    {
        Write(QStringLiteral("answers/page.html"), page);
        view_ = std::make_unique<THtmlView>();
        view_->resize(700, 400);
        view_->show();
        view_->Navigate(QDir(folder_->path()).filePath(QStringLiteral("answers/page.html")));
        view_->document()->size(); // laid out: every picture asked for
        return *view_;
    }

    // Whether the page's picture of that name was read and decoded (one that was not is a
    // single clear pixel).
    bool Shown(const QString &picture)
    {
        const QVariant resource = view_->document()->resource(QTextDocument::ImageResource, QUrl(picture));
        const QPixmap pixmap = resource.value<QPixmap>();
        return pixmap.width() > 1;
    }

    int ShownCount(const QString &pattern, int count)
    {
        int shown = 0;
        for (int i = 0; i < count; ++i)
            shown += Shown(QString(pattern).replace(QLatin1Char('%'), QString::number(i))) ? 1 : 0;
        return shown;
    }

    // Whether the first text of that class is red, as the page's style sheets make it.
    bool Red(const QString &text)
    {
        const QTextCursor found = view_->document()->find(text);
        return !found.isNull() && found.charFormat().foreground().color() == QColor(Qt::red);
    }

private slots:
    void init()
    {
        previous_ = QDir::currentPath();
        folder_ = std::make_unique<QTemporaryDir>();
        QDir(folder_->path()).mkdir(QStringLiteral("study"));
        QDir(folder_->path()).mkdir(QStringLiteral("answers"));
        QVERIFY(QDir::setCurrent(folder_->path()));
    }
    void cleanup()
    {
        view_.reset();
        QDir::setCurrent(previous_);
        folder_.reset();
    }

    void picturesOfOnePageAreCountedHoweverTheyAreNamed()
    {
        // Named by a style sheet, which the layout check does not read: each class its own.
        Write(QStringLiteral("answers/p.png"), Picture(20, 20));
        Write(QStringLiteral("answers/pictures.css"), Numbered(".c% { background-image: url(p.png?%) }\n", 0, 120));
        Show("<link type=\"text/css\" href=\"pictures.css\"></link>" + Numbered("<span class=c%>x</span>", 0, 120));
        QCOMPARE(ShownCount(QStringLiteral("p.png?%"), 120), THtmlView::kMostPicturesInPage);
    }

    void picturesOfOnePageShareOneMemoryBudget()
    {
        // Decoded, 16 MB each: the first only.
        for (int i = 0; i < 3; ++i)
            Write(QStringLiteral("answers/big%1.png").arg(i), Picture(2048, 2048));
        Show(Numbered("<img src=\"big%.png\">", 0, 3));
        QCOMPARE(ShownCount(QStringLiteral("big%.png"), 3), 1);

        // Files that are read and turn out not to be pictures count too.
        QByteArray noise(int(THtmlView::kLargestPicture), '\0');
        for (char &byte : noise)
            byte = char(QRandomGenerator::global()->bounded(256));
        for (int i = 0; i < 17; ++i)
            Write(QStringLiteral("answers/noise%1.png").arg(i), noise);
        Write(QStringLiteral("answers/small.png"), Picture(20, 20));
        Show(Numbered("<img src=\"noise%.png\">", 0, 17) + "<img src=\"small.png\">");
        QVERIFY(!Shown(QStringLiteral("small.png")));
    }

    void picturesAreReadOnlyWithinTheirLimits_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("shown");
        const QByteArray withinEverything = Picture(4096, 8);
        QTest::newRow("as wide as allowed") << withinEverything << true;
        QTest::newRow("a pixel wider") << Picture(THtmlView::kLargestPictureSide + 1, 8) << false;
        QTest::newRow("a pixel taller") << Picture(8, THtmlView::kLargestPictureSide + 1) << false;
        QTest::newRow("a progressive picture of 10 scans") << Encoded(QImage(64, 64, QImage::Format_RGB32), "JPEG", true)
                                                           << true;
        QTest::newRow("a picture of one scan too many") << JpegWithScans(64, THtmlView::kMostJpegScans + 1) << false;
        QTest::newRow("8 bits a channel, 19 MB decoded") << Picture(3000, 1600) << true;
        QTest::newRow("16 bits a channel, 38 MB decoded") << Picture(3000, 1600, QImage::Format_RGBA64) << false;
        QImage noise(1100, 1100, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, QRandomGenerator::global()->generate());
        QTest::newRow("a file over 2 MB") << Encoded(noise, "PNG") << false;
    }
    void picturesAreReadOnlyWithinTheirLimits()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, shown);
        if (QByteArray(QTest::currentDataTag()) == "a file over 2 MB")
            QVERIFY(bytes.size() > THtmlView::kLargestPicture);
        Write(QStringLiteral("answers/picture"), bytes);
        Show("<p>x</p><img src=\"picture\">");
        QCOMPARE(Shown(QStringLiteral("picture")), shown);
    }

    // Only PNG, JPEG, GIF and BMP are decoded, known by their bytes whatever the name: no other
    // decoder this computer has (SVG, icons) is given a content file.
    void picturesOnlyOfOurFormatsAreDecoded_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QByteArray>("decoder"); // without which the row shows nothing
        const QImage square = [] {
            QImage image(64, 64, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            return image;
        }();
        QTest::newRow("a PNG") << Encoded(square, "PNG") << "p.png" << true << QByteArray("png");
        QTest::newRow("a JPEG") << Encoded(square, "JPEG") << "p.jpg" << true << QByteArray("jpeg");
        // The toolkit writes no GIF: one of two black pixels side by side, by hand.
        const QByteArray gif("GIF89a\x02\x00\x01\x00\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF"
                             ",\x00\x00\x00\x00\x02\x00\x01\x00\x00\x02\x02\x04\x0A\x00;", 35);
        QTest::newRow("a GIF") << gif << "p.gif" << true << QByteArray("gif");
        QTest::newRow("a BMP") << Encoded(square, "BMP") << "p.bmp" << true << QByteArray("bmp");
        QTest::newRow("a PNG named as an SVG") << Encoded(square, "PNG") << "p.svg" << true << QByteArray("png");
        QTest::newRow("an SVG") << SvgPicture(64, 1) << "p.svg" << false << QByteArray("svg");
        QTest::newRow("an SVG named as a PNG") << SvgPicture(64, 1) << "p.png" << false << QByteArray("svg");
        QTest::newRow("an SVG after blanks") << "  \n" + SvgPicture(64, 1) << "p" << false << QByteArray("svg");
        QTest::newRow("an icon") << Encoded(square, "ICO") << "p.ico" << false << QByteArray("ico");
        QTest::newRow("a picture map") << Encoded(square, "PPM") << "p.ppm" << false << QByteArray("ppm");
    }
    void picturesOnlyOfOurFormatsAreDecoded()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(bool, shown);
        QFETCH(QByteArray, decoder);
        if (!QImageReader::supportedImageFormats().contains(decoder))
            QSKIP(qPrintable(QStringLiteral("no %1 decoder here, so the row would show nothing whatever the view does "
                                            "(libqt6svg6 has the SVG one)").arg(QLatin1String(decoder))));
        QVERIFY(!bytes.isEmpty());
        // The toolkit itself would decode every row.
        QBuffer buffer(&bytes);
        QVERIFY(!QImageReader(&buffer).read().isNull());
        Write(QStringLiteral("answers/") + name, bytes);
        Show("<p>x</p><img src=\"" + name.toUtf8() + "\">");
        QCOMPARE(Shown(name), shown);
    }

    void aPictureRefusedIsNeverReadByTheToolkitItself()
    {
        // The toolkit reads a picture it was not given by its bare name, against the working
        // folder: answers/own.png, which the page's own answers/answers/own.png is not.
        Write(QStringLiteral("answers/own.png"), Picture(400, 400));
        Show("<p>x</p><img src=\"answers/own.png\">");
        QVERIFY2(view_->document()->size().height() < 100, qPrintable(QString::number(view_->document()->size().height())));
        // Nor one whose header reads well and whose pixels do not decode.
        QByteArray broken = Picture(400, 400);
        broken[broken.indexOf("IDAT") + 10] = char(broken[broken.indexOf("IDAT") + 10] ^ 0xFF);
        Write(QStringLiteral("answers/answers/own.png"), broken);
        Show("<p>x</p><img src=\"answers/own.png\">");
        QVERIFY2(view_->document()->size().height() < 100, qPrintable(QString::number(view_->document()->size().height())));
    }

    void aPictureWhoseRealPathCannotBeNamedIsNotRead()
    {
        // Outside the folders, a picture at the end of folders nested deeper than any path may
        // name, reached from answers/ through two links: its real path cannot be found.
        const QByteArray outside = QFile::encodeName(folder_->path()) + "/outside";
        const QByteArray name(200, 'd');
        QByteArray half;
        for (int i = 0; i < 12; ++i)
            half += (i ? "/" : "") + name;
        // Made and removed one folder at a time: no path may name the deepest.
        struct TDeepFolders {
            std::vector<int> fds;
            QByteArray name;
            ~TDeepFolders()
            {
                if (!fds.empty())
                    ::unlinkat(fds.back(), "p.png", 0);
                for (std::size_t i = fds.size(); i-- > 0;) {
                    if (i + 1 < fds.size())
                        ::unlinkat(fds[i], name.constData(), AT_REMOVEDIR);
                    ::close(fds[i]);
                }
            }
        } deep{{}, name};
        QCOMPARE(::mkdir(outside.constData(), 0755), 0);
        deep.fds.push_back(::open(outside.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        for (int i = 0; i < 24; ++i) {
            QCOMPARE(::mkdirat(deep.fds.back(), name.constData(), 0755), 0);
            deep.fds.push_back(::openat(deep.fds.back(), name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        }
        const QByteArray picture = Picture(400, 400);
        const int file = ::openat(deep.fds.back(), "p.png", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        QCOMPARE(::write(file, picture.constData(), size_t(picture.size())), ssize_t(picture.size()));
        ::close(file);
        QCOMPARE(::symlink(half.constData(), (outside + "/half").constData()), 0);
        const QByteArray link = QFile::encodeName(folder_->path()) + "/answers/deep.png";
        QCOMPARE(::symlink((outside + "/half/" + half + "/p.png").constData(), link.constData()), 0);
        QCOMPARE(QImage(QFile::decodeName(link)).width(), 400); // the file system reaches it

        Show("<p>x</p><img src=\"deep.png\">");
        QVERIFY(!Shown(QStringLiteral("deep.png")));
    }

    void theReportIsNeverTakenForAPicture()
    {
        // The report beside the folders may be followed as a page, never read as anything else.
        Write(QStringLiteral("result.html"), Picture(400, 400));
        Show("<p>x</p><img src=\"../result.html\">");
        QVERIFY(!Shown(QStringLiteral("../result.html")));
    }

    void styleSheetsOfOnePageAreCountedAndImportsFollowedByTheView()
    {
        // A chain of imports, each sheet colouring its own class: only the first ones are read.
        for (int i = 0; i < 12; ++i)
            Write(QStringLiteral("answers/chain%1.css").arg(i),
                  "@import \"chain" + QByteArray::number(i + 1) + ".css\";\n.c" + QByteArray::number(i)
                      + " { color: #ff0000 }");
        Show("<link type=\"text/css\" href=\"chain0.css\"></link>" + Numbered("<p class=c%>class%</p>", 0, 12));
        QVERIFY(Red(QStringLiteral("class0")));
        QVERIFY(Red(QStringLiteral("class%1").arg(THtmlView::kMostStyleSheetsInPage - 1)));
        QVERIFY(!Red(QStringLiteral("class%1").arg(THtmlView::kMostStyleSheetsInPage)));

        // Imports are found against the page, as the toolkit finds them.
        Write(QStringLiteral("answers/deeper/first.css"), "@import \"second.css\";");
        Write(QStringLiteral("answers/second.css"), "p { color: #ff0000 }");
        Show("<link type=\"text/css\" href=\"deeper/first.css\"></link><p>imported</p>");
        QVERIFY(Red(QStringLiteral("imported")));
    }

    void styleSheetsOfOnePageShareOneSizeLimit()
    {
        const QByteArray blanks(40 * 1024, ' ');
        Write(QStringLiteral("answers/first.css"), ".first { color: #ff0000 }\n" + blanks);
        Write(QStringLiteral("answers/second.css"), ".second { color: #ff0000 }\n" + blanks);
        Show("<link type=\"text/css\" href=\"first.css\"></link><link type=\"text/css\" href=\"second.css\"></link>"
             "<p class=first>first</p><p class=second>second</p>");
        QVERIFY(Red(QStringLiteral("first")));
        QVERIFY(!Red(QStringLiteral("second"))); // 80 KB together: past the limit
    }

    void anImportTheViewDoesNotReadIsNotReadByTheToolkitEither()
    {
        // An escape spells @import; the view does not follow what it cannot read with certainty,
        // and the toolkit must not follow it on its own.
        Write(QStringLiteral("answers/escaped.css"), "@\\69mport \"red.css\";\np { margin: 0 }");
        Write(QStringLiteral("answers/red.css"), "p { color: #ff0000 }");
        Show("<link type=\"text/css\" href=\"escaped.css\"></link><p>text</p>");
        QVERIFY(!Red(QStringLiteral("text")));
    }

    void importsAreFollowedOnlyWhereTheToolkitWouldFollowThem()
    {
        Write(QStringLiteral("answers/red.css"), "p { color: #ff0000 }");
        // Not for the screen.
        Write(QStringLiteral("answers/print.css"), "@import \"red.css\" print;");
        Show("<link type=\"text/css\" href=\"print.css\"></link><p>printed</p>");
        QVERIFY(!Red(QStringLiteral("printed")));
    }

    void styleRulesTooManyForThePageAreNotApplied()
    {
        Write(QStringLiteral("answers/rules.css"), "p { color: #ff0000 }\n" + QByteArray("b {}\n").repeated(300));
        Show("<link type=\"text/css\" href=\"rules.css\"></link><p>few</p>");
        QVERIFY(Red(QStringLiteral("few")));
        Show("<link type=\"text/css\" href=\"rules.css\"></link><p>many</p>" + QByteArray("<b>x</b>").repeated(2000));
        QVERIFY(!Red(QStringLiteral("many")));
    }

    void pagesAreDecodedByTheCharsetTheyDeclare()
    {
        // Latin-2, which only the toolkit knows; one nobody knows is read as undeclared.
        Show("<meta charset=\"iso-8859-2\"><p>\xB1</p>");
        QCOMPARE(view_->toPlainText(), QStringLiteral("\u0105"));
        Show("<meta charset=\"x-nobody-knows\"><p>\xE9</p>");
        QCOMPARE(view_->toPlainText(), QStringLiteral("\u00E9"));
    }

    void filesThatCannotBeShownAreNamed()
    {
        THtmlView view;
        view.setSource(QUrl(QStringLiteral("https://example.org/")));
        QVERIFY(view.toPlainText().contains(QStringLiteral("Only pages on this computer are shown.")));
        const QString loop = QDir(folder_->path()).filePath(QStringLiteral("answers/loop.html"));
        QVERIFY(QFile::link(loop, loop));
        view.Navigate(loop);
        QVERIFY(view.toPlainText().contains(QStringLiteral("Its links lead round in a circle.")));
    }

    void aFileThatGrowsPastItsLimitWhileReadIsRefused()
    {
        // Files of /proc say they are empty and then give their text.
        QByteArray bytes;
        QString reason;
        // Read no further than one byte past the limit, however long the file turns out to be.
        QVERIFY(!ReadContentFile("/proc/self/maps", 10, bytes, reason));
        QCOMPARE(reason, QStringLiteral("It is too large to show (1 KB; at most 1 KB)."));
        QVERIFY(bytes.isEmpty());
        QVERIFY(ReadContentFile("/proc/self/status", 64 * 1024, bytes, reason));
        QVERIFY(bytes.contains("Name:"));
    }

    void aFileIsRefusedByItsSizeBeforeItIsRead()
    {
        // A terabyte of nothing: read, or even made room for, it would exhaust the memory.
        const QString path = QDir(folder_->path()).filePath(QStringLiteral("answers/huge.html"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(1) << 40));
        file.close();
        QByteArray bytes;
        QString reason;
        QVERIFY(!ReadContentFile(QFile::encodeName(path), 1024, bytes, reason));
        QCOMPARE(reason, QStringLiteral("It is too large to show (1048576 MB; at most 1 KB)."));
    }

    void aFileThatFailsWhileReadIsRefused()
    {
        // A regular file by its type whose reads fail.
        QByteArray bytes;
        QString reason;
        QVERIFY(!ReadContentFile("/proc/self/mem", 1024, bytes, reason));
        QCOMPARE(reason, QStringLiteral("The file cannot be read.")); // not the system's words
        QVERIFY(bytes.isEmpty());
    }
};

OATHMARK_QTEST_MAIN(ViewLimitsTest)
#include "view_limits_test.moc"
