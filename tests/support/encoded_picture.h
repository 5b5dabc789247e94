// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

#include <algorithm>

namespace oathmark::test {

// The bytes of a picture file in the given format ("PNG", "JPEG"), as a page's folder would
// hold it; a progressive JPEG when asked.
inline QByteArray Encoded(const QImage &image, const char *format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// A progressive JPEG of one grey square of the given side, its last scan repeated until it has
// the given number of scans (more than the few it is written with).
inline QByteArray JpegWithScans(int side, int scans)
{
    QImage flat(side, side, QImage::Format_RGB32);
    flat.fill(Qt::gray);
    const QByteArray jpeg = Encoded(flat, "JPEG", true);
    const qsizetype lastScan = jpeg.lastIndexOf("\xFF\xDA");
    const qsizetype end = jpeg.lastIndexOf("\xFF\xD9");
    const int present = int(jpeg.count("\xFF\xDA"));
    return jpeg.left(end) + jpeg.mid(lastScan, end - lastScan).repeated(std::max(0, scans - present)) + "\xFF\xD9";
}

// An SVG picture of the given side: as many squares over all of it, half clear, each drawn
// over the last (each a pass over every pixel), and what else it is given inside.
inline QByteArray SvgPicture(int side, int squares, const QByteArray &inside = {})
{
    const QByteArray size = QByteArray::number(side);
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\""
                     + size + "\" height=\"" + size + "\">";
    for (int i = 0; i < squares; ++i)
        svg += "<rect width=\"" + size + "\" height=\"" + size + "\" fill=\"#" + QByteArray::number(0x100000 + i * 97, 16)
               + "\" fill-opacity=\".5\"/>";
    return svg + inside + "</svg>";
}

} // namespace oathmark::test
