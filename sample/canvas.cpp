/*
 * Draws into an RGB32 image through a painter the canvas owns, and keeps the named item rectangles
 * until something drawn covers them. DetailMap builds prefix counts of sharp colour changes, so
 * busy() tests a box by reading two counts per column and per row.
 */
#include "sample/canvas.h"

#include <algorithm>
#include <cstdlib>

namespace sample {

Canvas::Canvas(QSize size, QColor fill)
    : img(size, QImage::Format_RGB32)
{
    img.fill(fill);
    painter = std::make_unique<QPainter>(&img);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
}

Canvas::~Canvas() = default;

void Canvas::cover(const QRect& r)
{
    for (auto it = marks.begin(); it != marks.end();) {
        if (it.value().intersects(r))
            it = marks.erase(it);
        else
            ++it;
    }
}

QImage Canvas::finish()
{
    // Resetting the painter ends the painting before the image is returned; after this, p()
    // dereferences a null painter.
    painter.reset();
    return img;
}

namespace {

bool apart(QRgb a, QRgb b)
{
    // Sharp means some channel differs by more than 60: (100,100,100) against (170,100,100) is
    // apart, since 70 > 60.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))}) > 60;
}

constexpr int Spread = 4;

} // namespace

// w and h leave out the last column and row, which have no right or lower neighbour; an image 1
// pixel wide gives w = 0, empty counts and no busy box.
DetailMap::DetailMap(const QImage& image)
    : w(std::max(0, image.width() - 1))
    , h(std::max(0, image.height() - 1))
    , across(size_t(w * (h + 1)), 0)
    , down(size_t(h * (w + 1)), 0)
{
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            across[size_t(x * (h + 1) + y + 1)] =
                across[size_t(x * (h + 1) + y)] + apart(p, image.pixel(x + 1, y));
            down[size_t(y * (w + 1) + x + 1)] =
                down[size_t(y * (w + 1) + x)] + apart(p, image.pixel(x, y + 1));
        }
    }
}

bool DetailMap::busy(const QRect& box) const
{
    const QRect r = box.intersected(QRect(0, 0, w, h));
    if (r.isEmpty()) return false;
    int columns = 0, rows = 0;
    for (int x = r.left(); x <= r.right() && columns < Spread; ++x)
        columns += across[size_t(x * (h + 1) + r.bottom() + 1)] > across[size_t(x * (h + 1) + r.top())];
    for (int y = r.top(); y <= r.bottom() && rows < Spread; ++y)
        rows += down[size_t(y * (w + 1) + r.right() + 1)] > down[size_t(y * (w + 1) + r.left())];
    // A lone vertical line fails this test: its colour changes across in only its two edge columns
    // and never changes down.
    return columns >= Spread && rows >= Spread;
}

} // namespace sample
