#pragma once
// A picture being drawn, together with the named items drawn on it: every clickable thing a
// picture shows (an icon, a button, a menu row, a text field) is recorded under a name, so a step
// can aim at it by name and its target always lies on what the candidate sees.
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

namespace sample {

class Canvas {
public:
    explicit Canvas(QSize size, QColor fill = QColor(0xEC, 0xE9, 0xD8));
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    QPainter& p() { return *painter; }
    QSize size() const { return img.size(); }
    QRect rect() const { return img.rect(); }

    // Records an item; a later item of the same name replaces an earlier one (it is drawn above).
    void mark(const QString& name, const QRect& r) { marks.insert(name, r); }
    const QHash<QString, QRect>& items() const { return marks; }
    // Something is drawn over `r`: the items it touches can no longer be clicked.
    void cover(const QRect& r);

    // Ends the drawing and gives the picture.
    QImage finish();

private:
    QImage img;
    std::unique_ptr<QPainter> painter;
    QHash<QString, QRect> marks;
};

// Where a hint laid over a picture would hide something drawn there: text, an icon, a control. A
// box is busy when both of its sharp changes of colour, from a pixel to its right neighbour and
// from a pixel to the one below it, spread over at least four columns and four rows: the strokes of
// a character do, while a plain area, a gradient, a straight edge or a line across does not (the
// first changes only along its few columns, the second along its few rows).
class DetailMap {
public:
    explicit DetailMap(const QImage& image);
    bool busy(const QRect& box) const;

private:
    int w = 0, h = 0;
    std::vector<int> across; // per column x, from row 0: the rows above y whose pixel differs from its right
    std::vector<int> down;   // per row y, from column 0: the columns left of x whose pixel differs from below
};

} // namespace sample
