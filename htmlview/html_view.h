// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link_opener.h"
#include "page_text.h"

#include <QTextBrowser>
#include <QUrl>

namespace oathmark {

// A read-only HTML view of local files. A width of 0 hides it while it keeps (and keeps
// loading) its page; widening it shows that page at once.
//
// Every file it reads is untrusted: pages, the pictures and style sheets they pull in and the
// pages their links lead to are read only when they are regular files within size limits, and
// a page whose layout would take too long is named instead of shown. What a page pulls in and
// where its links lead must lie inside the working folder's study/ or answers/ folder once
// every link is followed. The view keeps no history: the toolkit's back and forward keys and
// mouse buttons do nothing, so a view always shows the page its owner navigated to, or a page
// reached from it by a link. Links to the web and to mail go to openLink (a mail link with its
// address, subject and body only); a view given none opens none of them.
class THtmlView : public QTextBrowser {
    Q_OBJECT
public:
    explicit THtmlView(QWidget *parent = nullptr);
    explicit THtmlView(TLinkOpener openLink, QWidget *parent = nullptr);

    // Shows the file at an absolute path; the same path again re-reads the file from disk.
    void Navigate(const QString &path);
    // Shows one line of text in place of a page, until the next navigation.
    void ShowNote(const QString &text);
    // The file last navigated to or followed through a link.
    QString CurrentPath() const;

    // Larger pages are not shown: four times our largest page, and our largest possible report.
    static constexpr qint64 kLargestPage = 256 * 1024;
    // One picture's file; a picture's sides, and its scans when it is a progressive JPEG (each
    // scan costs a pass over the whole picture); the pictures one page reads, however they are
    // named, and the memory their files and decoded pixels take together.
    static constexpr qint64 kLargestPicture = 2 * 1024 * 1024;
    static constexpr int kLargestPictureSide = 4096;
    static constexpr int kMostJpegScans = 64;
    static constexpr int kMostPicturesInPage = 100;
    static constexpr qint64 kLargestPicturesInPage = 32 * 1024 * 1024;
    // The style sheets one page reads, its imports included, and their bytes together.
    static constexpr int kMostStyleSheetsInPage = 8;
    static constexpr qint64 kLargestStyleSheets = 64 * 1024;

public slots:
    void backward() override {}
    void forward() override {}

protected:
    QVariant loadResource(int type, const QUrl &name) override;
    void keyPressEvent(QKeyEvent *event) override;
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;

private:
    void FollowLink(const QUrl &link);
    QVariant LoadPage(const QUrl &name);
    void MeasureHeldPage();
    QVariant LoadPicture(const QUrl &name);
    QVariant LoadStyleSheet(const QUrl &name);
    std::string ReadStyleSheet(const QUrl &name);
    void TrimLinkTargets();

    TLinkOpener openLink_;
    // What the page being shown has pulled in so far.
    TLayoutCost pageCost_;
    int picturesInPage_ = 0;
    qint64 pictureBytesInPage_ = 0;
    int styleSheetsInPage_ = 0;
    qint64 styleSheetBytesInPage_ = 0;
    std::size_t styleRuleChecksInPage_ = 0;
    // The page being read, against which its style sheets' imports are resolved.
    QUrl pageUrl_;
    // The file of the page the toolkit is building in the view's document, its layout held back
    // until the document is measured (MeasureHeldPage); empty when no page is held.
    QString heldPage_;
};

// Whether a link may be followed inside a view: a file in the working folder's study/ or
// answers/ folder, or the report, where it really is after every link.
bool IsContentLink(const QUrl &link);
// Whether a link goes to the desktop's browser or mail program.
bool IsExternalLink(const QUrl &link);

// Why a page is shown in its place: each says what the learner can do about it.
enum class TPageTrouble { Unusable, Missing, NotOnThisComputer, OutOfMemory };

// The page shown in place of a content file that cannot be shown: what to do, then the file
// and the reason.
QString UnusablePageHtml(const QString &path, const QString &reason, TPageTrouble trouble = TPageTrouble::Unusable);

} // namespace oathmark
