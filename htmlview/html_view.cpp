// SPDX-License-Identifier: GPL-3.0-or-later
#include "html_view.h"

#include "content_file.h"
#include "content_folders.h"
#include "document_cost.h"
#include "link_announcer.h"
#include "link_target.h"
#include "native_path.h"
#include "view_zoom.h"
#include "page_text.h"
#include "style_sheet.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QPixmap>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <new>
#include <utility>
#include <vector>

namespace oathmark {
namespace {

// What a resource that is not to be read resolves to. It must not be a null QVariant: for that
// the document would go and read the file itself, unchecked.
QVariant Nothing()
{
    return QVariant(QByteArray());
}

// What a picture that is not to be shown resolves to: a picture of one clear pixel. Any picture
// that cannot be drawn would have the toolkit read the file itself, unchecked, by its name.
QVariant NoPicture()
{
    static const QPixmap clear = [] {
        QPixmap pixel(1, 1);
        pixel.fill(Qt::transparent);
        return pixel;
    }();
    return clear;
}

// The picture formats our content uses, judged by a file's first bytes, never by its name: no
// other decoder the toolkit may have on this computer (SVG, which reads files of its own and
// takes any time and memory; TIFF; the rest) ever sees a content file. Empty when the bytes
// start no format of these.
QByteArray PictureFormatOf(const QByteArray &bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return QByteArrayLiteral("png");
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return QByteArrayLiteral("jpeg");
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return QByteArrayLiteral("gif");
    if (bytes.startsWith("BM"))
        return QByteArrayLiteral("bmp");
    return {};
}

// Put before every style sheet the view hands on: a rule, so that the toolkit takes no later
// @import for one (the view has read the sheet's imports itself).
constexpr const char *kImportFence = "oathmark-no-imports-past-here {}\n";

QString PathOf(const QUrl &url)
{
    return QDir::cleanPath(url.toLocalFile());
}

// The page's text as UTF-8: a charset only the toolkit knows is decoded by it.
std::string DecodePage(const QByteArray &bytes)
{
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const TEncodingChoice choice = ChooseEncoding(view);
    if (choice.encoding != TPageEncoding::Declared)
        return DecodeToUtf8(view, choice);
    QStringDecoder decoder(choice.declaredName.c_str());
    if (!decoder.isValid())
        return DecodeUndeclared(view);
    return QString(decoder(bytes)).toStdString();
}

// href without the blanks and controls around it (TrimmedLinkTarget); href itself, not a copy,
// when it has none.
QString TrimmedHref(const QString &href)
{
    const QByteArray utf8 = href.toUtf8();
    const std::string_view trimmed = TrimmedLinkTarget(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    if (trimmed.size() == static_cast<std::size_t>(utf8.size()))
        return href;
    return QString::fromUtf8(trimmed.data(), static_cast<qsizetype>(trimmed.size()));
}

// Whether a visible view's toolkit shows a page in a pop-up of its own (a first tag
// <qt type=detail>, as QTextBrowser reads it) rather than build it in the view's document.
bool ShownInAPopUp(const QString &page)
{
    const QStringView firstTag = QStringView(page).left(page.indexOf(u'>') + 1);
    return firstTag.startsWith(u"<qt") && firstTag.contains(u"type") && firstTag.contains(u"detail");
}

// A document built from a page apart from the view, to be measured (MeasureDocument) and
// thrown away: for a page the view's own document never holds. It reads the page's style
// sheets through the view and no pictures (only the layout needs their sizes).
class TMeasuredDocument : public QTextDocument {
public:
    explicit TMeasuredDocument(std::function<QVariant(const QUrl &)> loadStyleSheet)
        : loadStyleSheet_(std::move(loadStyleSheet))
    {
    }

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type == QTextDocument::StyleSheetResource)
            return loadStyleSheet_(name);
        return type == QTextDocument::ImageResource ? NoPicture() : Nothing();
    }

private:
    std::function<QVariant(const QUrl &)> loadStyleSheet_;
};

} // namespace

THtmlView::THtmlView(QWidget *parent)
    : THtmlView(TLinkOpener(), parent)
{
}

THtmlView::THtmlView(TLinkOpener openLink, QWidget *parent)
    : QTextBrowser(parent)
    , openLink_(std::move(openLink))
{
    setMinimumSize(0, 0);
    setTabChangesFocus(true);
    // Links are followed here, under the rules of FollowLink.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &THtmlView::FollowLink);
    // First of all that hear of a new page: the page is measured before anything else looks
    // at it, lays it out or zooms it.
    connect(this, &QTextBrowser::textChanged, this, &THtmlView::MeasureHeldPage);
    AnnounceFocusedLinks(this);
    new TViewZoom(this);
    setToolTip(ZoomHint());
}

bool IsExternalLink(const QUrl &link)
{
    const QString scheme = link.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

bool IsContentLink(const QUrl &link)
{
    return link.isLocalFile() && !RealPathInContentFolders(NativePath(PathOf(link)), true).isEmpty();
}

void THtmlView::FollowLink(const QUrl &link)
{
    if (IsExternalLink(link)) {
        // A link the desktop cannot open is not reported.
        if (!openLink_)
            return;
        if (link.scheme().toLower() == QLatin1String("mailto"))
            openLink_(QUrl::fromEncoded(QByteArray::fromStdString(MailtoForMailProgram(link.toEncoded().toStdString())),
                                        QUrl::StrictMode));
        else
            openLink_(link);
        return;
    }
    const QUrl target = source().resolved(link);
    const bool samePage = target.adjusted(QUrl::RemoveFragment) == source().adjusted(QUrl::RemoveFragment);
    if (!samePage && !IsContentLink(target))
        return;
    // Called from the toolkit's signal: nothing may escape from here. Pages are read by
    // loadResource, which names every failure; only running out of memory is left.
    try {
        setSource(target);
    } catch (const std::bad_alloc &) {
        ShowNote(QStringLiteral("There is not enough memory to show this page."));
    }
}

void THtmlView::Navigate(const QString &path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    if (url == source())
        reload();
    else
        setSource(url, QTextDocument::HtmlResource);
}

void THtmlView::ShowNote(const QString &text)
{
    setHtml(QStringLiteral("<p style=\"font-family: Verdana; font-size: 12px\">%1</p>").arg(text.toHtmlEscaped()));
}

QString THtmlView::CurrentPath() const
{
    return source().toLocalFile();
}

void THtmlView::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+Home and Ctrl+End go to the top and the bottom of the page, as in any reader: the
    // toolkit moves only a text cursor with them, which a read-only view does not show. The
    // cursor goes there too, so that Tab then walks the links from there.
    const bool top = event->matches(QKeySequence::MoveToStartOfDocument);
    if (top || event->matches(QKeySequence::MoveToEndOfDocument)) {
        QTextCursor cursor = textCursor();
        cursor.movePosition(top ? QTextCursor::Start : QTextCursor::End);
        setTextCursor(cursor);
        verticalScrollBar()->triggerAction(top ? QAbstractSlider::SliderToMinimum : QAbstractSlider::SliderToMaximum);
        event->accept();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

void THtmlView::doSetSource(const QUrl &name, QTextDocument::ResourceType type)
{
    pageCost_ = {};
    picturesInPage_ = 0;
    pictureBytesInPage_ = 0;
    styleSheetsInPage_ = 0;
    styleSheetBytesInPage_ = 0;
    styleRuleChecksInPage_ = 0;
    QTextBrowser::doSetSource(name, type);
    TrimLinkTargets();
}

// A link with blanks or control characters around its target (" https://...") would be taken
// for a file beside the page: its target loses them, as the About page's links do.
void THtmlView::TrimLinkTargets()
{
    // The document's formats first, a few hundred at most: real pages have nothing to trim,
    // and then their every fragment need not be looked at.
    const QList<QTextFormat> formats = document()->allFormats();
    const bool anyToTrim = std::any_of(formats.begin(), formats.end(), [](const QTextFormat &format) {
        if (!format.isCharFormat() || !format.boolProperty(QTextFormat::IsAnchor))
            return false;
        const QString href = format.stringProperty(QTextFormat::AnchorHref);
        return !href.isEmpty() && TrimmedHref(href) != href;
    });
    if (!anyToTrim)
        return;
    std::vector<std::pair<QTextFragment, QString>> untrimmed;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            const QString href = format.anchorHref();
            const QString trimmed = TrimmedHref(href);
            if (trimmed != href)
                untrimmed.emplace_back(it.fragment(), trimmed);
        }
    // All in one edit, so that the page is laid out again once, not once for every link; and
    // nothing kept to undo.
    const bool undo = document()->isUndoRedoEnabled();
    document()->setUndoRedoEnabled(false);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (const auto &[fragment, trimmed] : untrimmed) {
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setAnchorHref(trimmed);
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
    document()->setUndoRedoEnabled(undo);
}

QVariant THtmlView::loadResource(int type, const QUrl &name)
{
    // Called by the toolkit in the middle of its own work: nothing may escape from here.
    try {
        switch (type) {
        case QTextDocument::HtmlResource:
            return LoadPage(name);
        case QTextDocument::ImageResource:
            return LoadPicture(name);
        case QTextDocument::StyleSheetResource:
            return LoadStyleSheet(name);
        default:
            return Nothing();
        }
    } catch (const std::bad_alloc &) {
        if (type == QTextDocument::HtmlResource)
            return UnusablePageHtml(name.toString(), QStringLiteral("There is not enough memory to show it."),
                                    TPageTrouble::OutOfMemory);
    } catch (...) {
        if (type == QTextDocument::HtmlResource)
            return UnusablePageHtml(name.toString(), QStringLiteral("It could not be read."));
    }
    return type == QTextDocument::ImageResource ? NoPicture() : Nothing();
}

QVariant THtmlView::LoadPage(const QUrl &name)
{
    if (!name.isLocalFile())
        return UnusablePageHtml(name.toString(), QStringLiteral("Only pages on this computer are shown."),
                                TPageTrouble::NotOnThisComputer);
    const QString path = PathOf(name);
    QByteArray bytes;
    QString reason;
    if (!ReadContentFile(NativePath(path), kLargestPage, bytes, reason))
        return UnusablePageHtml(path, reason, QFileInfo::exists(path) ? TPageTrouble::Unusable : TPageTrouble::Missing);
    std::string html;
    std::string refusal;
    if (!PrepareDecodedPage(DecodePage(bytes), html, refusal, &pageCost_))
        return UnusablePageHtml(path, QString::fromStdString(refusal));
    styleRuleChecksInPage_ = pageCost_.styleRuleUnits * pageCost_.ancestorVisits;
    QString page = QString::fromStdString(html);
    pageUrl_ = name;
    if (isVisible() && ShownInAPopUp(page)) {
        // Never in the view's document, so measured in a document of its own.
        TMeasuredDocument built([this](const QUrl &sheet) { return LoadStyleSheet(sheet); });
        built.setDefaultFont(document()->defaultFont());
        built.setBaseUrl(name);
        built.setHtml(page);
        const std::string tooLarge = DocumentRefusal(MeasureDocument(built));
        if (!tooLarge.empty())
            return UnusablePageHtml(path, QString::fromStdString(tooLarge));
        return page;
    }
    // The toolkit builds the page in the view's document as soon as this returns; what it
    // builds is measured there before it is laid out (MeasureHeldPage): the reading of the
    // markup may have missed something, the document cannot. Named held first, so that
    // whatever the toolkit builds next (this page, or the one that says why when something
    // here fails) is measured and then laid out.
    heldPage_ = path;
    document()->setLayoutEnabled(false);
    // Built with the page's own indent and margin, as in a document of its own; the zoom
    // scales them afterwards. Quietly, so that the zoom does not take this for a new page.
    {
        const QSignalBlocker quietly(document());
        UnzoomIndentAndMargin(*document());
    }
    return page;
}

// Measures the page the toolkit has just built in the view's document, its layout held back,
// and puts in its place the page that says why when it is too costly to lay out; then lets the
// document be laid out. Called by the toolkit once the page is built (textChanged), before the
// view scrolls to an anchor or tells anyone of the new page.
void THtmlView::MeasureHeldPage()
{
    if (heldPage_.isEmpty())
        return;
    const QString path = std::exchange(heldPage_, QString());
    // Called from the toolkit's signal: nothing may escape from here, and nothing unmeasured
    // is laid out.
    const auto showInstead = [this, &path](const QString &reason, TPageTrouble trouble) {
        try {
            document()->setHtml(UnusablePageHtml(path, reason, trouble));
        } catch (...) {
            document()->clear();
        }
    };
    try {
        const std::string tooLarge = DocumentRefusal(MeasureDocument(*document()));
        if (!tooLarge.empty())
            showInstead(QString::fromStdString(tooLarge), TPageTrouble::Unusable);
    } catch (const std::bad_alloc &) {
        showInstead(QStringLiteral("There is not enough memory to show it."), TPageTrouble::OutOfMemory);
    } catch (...) {
        showInstead(QStringLiteral("It could not be read."), TPageTrouble::Unusable);
    }
    document()->setLayoutEnabled(true);
}

QVariant THtmlView::LoadPicture(const QUrl &name)
{
    if (++picturesInPage_ > kMostPicturesInPage)
        return NoPicture();
    const QByteArray path = RealPathInContentFolders(NativePath(PathOf(name)));
    if (path.isEmpty())
        return NoPicture();
    QByteArray bytes;
    QString reason;
    if (!ReadContentFile(path, kLargestPicture, bytes, reason))
        return NoPicture();
    pictureBytesInPage_ += bytes.size();
    const QByteArray format = PictureFormatOf(bytes);
    if (format.isEmpty())
        return NoPicture();
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
    // That decoder alone: none other is asked whether it can read the bytes.
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kLargestPictureSide || size.height() > kLargestPictureSide)
        return NoPicture();
    // Counted before anything is decoded: a scan is a few bytes, decoding it a pass over all.
    if (format == "jpeg" && bytes.count("\xFF\xDA") > kMostJpegScans)
        return NoPicture();
    // Pixels as the picture is decoded: 16 bits a channel take twice the usual.
    const qint64 bytesPerPixel = std::max(4, QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel() / 8);
    if (bytesPerPixel * size.width() * size.height() > kLargestPicturesInPage - pictureBytesInPage_)
        return NoPicture();
    QImage picture = reader.read();
    if (picture.isNull())
        return NoPicture();
    pictureBytesInPage_ += picture.sizeInBytes();
    // Converted for the screen once here, not each time the page is laid out or painted.
    return QPixmap::fromImage(std::move(picture));
}

QVariant THtmlView::LoadStyleSheet(const QUrl &name)
{
    const std::string sheet = ReadStyleSheet(name);
    if (sheet.empty())
        return Nothing();
    // Every rule is matched against every element and its ancestors, once for every name
    // the page gives a sheet (the toolkit reads a sheet again under another name).
    const std::size_t checks = StyleRuleUnits(sheet) * pageCost_.ancestorVisits
                               * std::max<std::size_t>(1, pageCost_.styleSheets);
    if (styleRuleChecksInPage_ + checks > TLayoutLimits{}.styleRuleChecks)
        return Nothing();
    styleRuleChecksInPage_ += checks;
    return QString::fromUtf8(kImportFence) + QString::fromStdString(sheet);
}

// A style sheet with its imports read in place of their rules, so that the toolkit reads no
// sheet of its own accord: it would follow any number of them, as deep as they go.
std::string THtmlView::ReadStyleSheet(const QUrl &name)
{
    if (++styleSheetsInPage_ > kMostStyleSheetsInPage)
        return {};
    const QByteArray path = RealPathInContentFolders(NativePath(PathOf(name)));
    if (path.isEmpty())
        return {};
    QByteArray bytes;
    QString reason;
    if (!ReadContentFile(path, kLargestStyleSheets - styleSheetBytesInPage_, bytes, reason))
        return {};
    styleSheetBytesInPage_ += bytes.size();
    const std::string text = DecodePage(bytes);
    const TLeadingImports leading = ReadLeadingImports(text);
    std::string sheet;
    for (const TStyleImport &import : leading.imports)
        if (import.followed) // as the toolkit resolves them: against the page
            sheet += ReadStyleSheet(pageUrl_.resolved(QUrl(QString::fromStdString(import.href))));
    sheet.append(text, leading.end);
    return sheet;
}

QString UnusablePageHtml(const QString &path, const QString &reason, TPageTrouble trouble)
{
    // What to do comes first and in plain words; the file and the reason follow, smaller, for
    // whoever mends it. Starting elsewhere mends only a page that is not there.
    QString advice;
    switch (trouble) {
    case TPageTrouble::Missing:
        advice = QStringLiteral("Start Oathmark from the folder that holds its <i>study</i> and <i>answers</i> folders.");
        break;
    case TPageTrouble::NotOnThisComputer:
        advice = QStringLiteral("Oathmark shows only its own pages. Open this address in your web browser.");
        break;
    case TPageTrouble::OutOfMemory:
        advice = QStringLiteral("Close some other programs, then open this page again.");
        break;
    case TPageTrouble::Unusable:
        advice = QStringLiteral("Reinstall Oathmark to get this page back. The other pages still work.");
        break;
    }
    return QStringLiteral("<html><body style=\"font-family: Verdana; font-size: 12px\">"
                          "<p style=\"color: #800000; font-weight: bold\">This page is not available.</p>"
                          "<p>%3</p><p style=\"font-size: 10px\">Oathmark could not open <b>%1</b>. %2</p></body></html>")
        .arg(path.toHtmlEscaped(), reason.toHtmlEscaped(), advice);
}

} // namespace oathmark
