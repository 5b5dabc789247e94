// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBrowser>

#include <functional>

namespace oathmark {

// A read-only HTML view of local files. A width of 0 hides it while it keeps (and keeps
// loading) its page; widening it shows that page at once.
class THtmlView : public QTextBrowser {
    Q_OBJECT
public:
    explicit THtmlView(QWidget *parent = nullptr);

    // Shows the file at an absolute path; the same path again re-reads the file from disk.
    void Navigate(const QString &path);
    // The file last navigated to or followed through a link.
    QString CurrentPath() const;

    // Opens web and mail links; the desktop's browser or mail program unless a test puts its own in.
    void SetExternalOpener(std::function<bool(const QUrl &)> opener) { externalOpener_ = std::move(opener); }

    // Pages larger than this are not shown (ours are a few kilobytes).
    static constexpr qint64 kLargestPage = 4 * 1024 * 1024;

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    void FollowLink(const QUrl &link);

    std::function<bool(const QUrl &)> externalOpener_;
};

// The page shown in place of a content file that is missing or unreadable.
QString MissingPageHtml(const QString &path);
// The page shown in place of a content file that cannot be shown, with the reason.
QString UnusablePageHtml(const QString &path, const QString &reason);

} // namespace oathmark
