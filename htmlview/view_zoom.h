// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QtGlobal>

#include <array>

class QTextBrowser;
class QTextDocument;

namespace oathmark {

// The zoom steps, in per cent; step 0 is the page as written.
inline constexpr std::array<int, 7> kZoomPercents = {100, 125, 150, 175, 200, 250, 300};
inline constexpr int kLargestZoomStep = static_cast<int>(kZoomPercents.size()) - 1;

// What a zoomed page may become, however large its own sizes: so that the layout stays within
// what the view's limits allow for a page as written. A font grows to at most this height, a
// length (margin, padding, width, a picture's side) to at most this many pixels.
inline constexpr qreal kLargestZoomedFontPixels = 160;
inline constexpr qreal kLargestZoomedLength = 4096;

// Sets every size the document's page sets (fonts in pixels or points, margins, indents,
// paddings, borders, widths, pictures, the default font) to factor times the size the page set,
// capped as above. The page's own sizes are kept in the document, so that scaling again starts
// from them, never from a scaled size.
void ScaleDocument(QTextDocument &document, qreal factor);

// Sets the document's indent width and margin back to the page's own, where a zoom has scaled
// them: what a new page is built and measured with before its zoom is applied. The default
// font stays as it is (the page's relative sizes are built from it).
void UnzoomIndentAndMargin(QTextDocument &document);

// Zooms a view with Ctrl+plus, Ctrl+minus, Ctrl+0 and Ctrl+wheel, keeping the line at the top
// of the view in place; each new page it shows is zoomed as the one before. The step holds
// while the view lives.
class TViewZoom final : public QObject {
    Q_OBJECT
public:
    // keys: whether the view answers the keys and wheel itself; a page that zooms several
    // controls together answers them for it and sets the step.
    explicit TViewZoom(QTextBrowser *view, bool keys = true);

    int Step() const { return step_; }
    void SetStep(int step);
    // One step larger (+1), smaller (-1), or back to the page as written (0).
    void Zoom(int direction);

signals:
    // The view was asked to zoom (Ctrl+wheel, or a key when keys is false): +1, -1 or 0.
    void zoomAsked(int direction);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Apply();
    void ContentChanged();

    QTextBrowser *view_;
    bool keys_;
    int step_ = 0;
    bool applying_ = false;
};

// The direction a key asks the zoom to go (+1, -1, 0 for Ctrl+0), or nothing (2).
int ZoomKeyDirection(int key, Qt::KeyboardModifiers modifiers);

// The short hint the pages give: how to zoom.
QString ZoomHint();

} // namespace oathmark
