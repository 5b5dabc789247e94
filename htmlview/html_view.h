// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link_opener.h"

#include <QTextBrowser>

namespace oathmark {

// A read-only HTML view of local files. A width of 0 hides it while it keeps (and keeps
// loading) its page; widening it shows that page at once.
//
// Every file it reads is untrusted: pages, the pictures and style sheets they pull in and the
// pages their links lead to are read only when they are regular files within size limits, and
// a page whose layout would take too long is named instead of shown. The view keeps no
// history: the toolkit's back and forward keys and mouse buttons do nothing, so a view always
// shows the page its owner navigated to, or a page reached from it by a link. Links to the web
// and to mail go to openLink; a view given none opens none of them.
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
    // Pictures and style sheets a page pulls in, and all the pictures of one page together.
    static constexpr qint64 kLargestPicture = 2 * 1024 * 1024;
    static constexpr qint64 kLargestPicturesInPage = 32 * 1024 * 1024;
    static constexpr qint64 kLargestStyleSheet = 64 * 1024;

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
    QVariant LoadPicture(const QUrl &name);
    QVariant LoadStyleSheet(const QUrl &name);

    TLinkOpener openLink_;
    qint64 pictureBytesInPage_ = 0;
};

// Whether a link may be followed inside a view: a file in the working folder's study/ or
// answers/ folder, or the report.
bool IsContentLink(const QUrl &link);
// Whether a link goes to the desktop's browser or mail program.
bool IsExternalLink(const QUrl &link);

// The page shown in place of a content file that cannot be shown, with the reason.
QString UnusablePageHtml(const QString &path, const QString &reason);

} // namespace oathmark
