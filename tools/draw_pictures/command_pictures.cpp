// Pictures of the main window's command buttons: small drawings on a 20 x 20 square. Outlines
// run along pixel centres (x.5) so that the 1-pixel lines stay crisp at their own size.
#include <QPainterPath>

#include <cmath>
#include <numbers>

#include "pictures.h"

namespace {

using namespace tone;

// Colours beyond the shared palette; kInk, kField, kFace, kBlue, kRed and kGreen come from the
// tone namespace.
const QColor kYellow(0xF5, 0xC8, 0x4C), kDarkYellow(0xB8, 0x86, 0x1A), kGrey(0x90, 0x90, 0x90),
    kBrown(0xA8, 0x74, 0x3E);

// Sets both pen and brush for the shapes that follow, and they stay set until changed; the 1-pixel
// pen on .5 coordinates covers exactly one pixel row or column.
void outlined(QPainter &p, QColor fill, QColor line = kInk)
{
    p.setPen(QPen(line, 1));
    p.setBrush(fill);
}

void hairline(QPainter &p, QColor ink, double x1, double y1, double x2, double y2)
{
    // FlatCap ends the line at its end points, so a hairline does not spill half a pixel past x1
    // or x2.
    p.setPen(QPen(ink, 1, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// A sheet of paper with its top right corner folded, and a few lines of writing.
void page(QPainter &p, double left, double top, double right, double bottom, int writing)
{
    // The folded corner is a triangle 4 pixels on each side.
    const double fold = 4;
    outlined(p, kField);
    // The sheet's outline cuts the top right corner diagonally from (right - fold, top) to (right,
    // top + fold); the next polygon fills that triangle in the face colour as the folded flap.
    p.drawPolygon(QPolygonF({{left, top}, {right - fold, top}, {right, top + fold}, {right, bottom}, {left, bottom}}));
    outlined(p, kFace);
    p.drawPolygon(QPolygonF({{right - fold, top}, {right - fold, top + fold}, {right, top + fold}}));
    // Writing lines are 2 pixels apart, starting 4 below the top, and every other line is 2 pixels
    // shorter: with top 1.5 and writing 3, they lie at y 5.5, 7.5 and 9.5.
    for (int i = 0; i < writing; ++i)
        hairline(p, kGrey, left + 2, top + 4 + 2 * i, right - 2 - (i % 2) * 2, top + 4 + 2 * i);
}

// A dialog: a frame with a blue caption.
void dialog(QPainter &p, const QRectF &frame)
{
    outlined(p, kField);
    p.drawRect(frame);
    // The caption is inset half a pixel to sit inside the border: a frame at x 1.5 and width 14
    // gives a caption from x 2 to 15, 3 pixels tall.
    p.fillRect(QRectF(frame.left() + 0.5, frame.top() + 0.5, frame.width() - 1, 3), kBlue);
}

// Blue bars lined up on a rule at `left`, one per width, each `height` tall and a pixel apart.
void leftAlignedBars(QPainter &p, int left, int top, int height, std::initializer_list<int> widths)
{
    // Bars fill whole pixels one column right of `left`, leaving that column for the rule; for (2,
    // 3, 4, {14, 8, 11}) they fill rows 3–6, 8–11 and 13–16, and the rule runs from y 2 to 18.
    int y = top;
    for (int width : widths) {
        p.fillRect(QRect(left + 1, y, width, height), kBlue);
        y += height + 1;
    }
    hairline(p, kInk, left + 0.5, top - 1, left + 0.5, y);
}

// A filled arrow head with its tip at `tip`, pointing along `angle` degrees (0 is right, 90 down).
void arrowHead(QPainter &p, QColor ink, QPointF tip, double angle, double length)
{
    // The angle is converted to radians; spread, 0.55 radians, is the angle between the shaft and
    // each back corner.
    const double a = angle * std::numbers::pi / 180, spread = 0.55;
    const auto back = [&](double side) {
        // Back corners lie `length` behind the tip, against the pointing direction: for (16, 7.5),
        // angle 0 and length 5, they fall near (11.7, 4.9) and (11.7, 10.1).
        return tip - QPointF(std::cos(a + side), std::sin(a + side)) * length;
    };
    // No pen, so the head keeps its exact size without an outline.
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(QPolygonF({tip, back(spread), back(-spread)}));
}

// A star of `points` points round `centre`, for the sparkle of a new thing.
void star(QPainter &p, QPointF centre, double outer, double inner, int points)
{
    QPolygonF star;
    // The 2 * points vertices alternate between the outer radius (even i) and the inner one (odd),
    // pi / points apart; subtracting pi / 2 puts the first outer point straight up.
    for (int i = 0; i < 2 * points; ++i) {
        const double a = i * std::numbers::pi / points - std::numbers::pi / 2;
        star << centre + QPointF(std::cos(a), std::sin(a)) * (i % 2 ? inner : outer);
    }
    outlined(p, kYellow, kDarkYellow);
    p.drawPolygon(star);
}

void open(QPainter &p)
{
    // Back of the folder first, then the paper, then the yellow front drawn over both; the order
    // gives the layering.
    outlined(p, kDarkYellow, kInk);
    p.drawPolygon(QPolygonF({{1.5, 3.5}, {6.5, 3.5}, {8.5, 5.5}, {15.5, 5.5}, {15.5, 16.5}, {1.5, 16.5}}));
    outlined(p, kField);
    p.drawRect(QRectF(3.5, 7.5, 10, 5));
    outlined(p, kYellow, kInk);
    p.drawPolygon(QPolygonF({{4.5, 9.5}, {18.5, 9.5}, {15.5, 16.5}, {1.5, 16.5}}));
}

void cut(QPainter &p)
{
    p.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 12), QPointF(14, 1.5));
    p.drawLine(QPointF(13, 12), QPointF(6, 1.5));
    p.setPen(QPen(kRed, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(5.5, 14.5), 3, 3);
    p.drawEllipse(QPointF(14.5, 14.5), 3, 3);
}

void copy(QPainter &p)
{
    page(p, 1.5, 1.5, 11.5, 13.5, 3);
    page(p, 7.5, 6.5, 17.5, 18.5, 4);
}

void selectAll(QPainter &p)
{
    outlined(p, kBlue);
    p.drawRect(QRectF(4.5, 4.5, 6, 4));
    p.drawRect(QRectF(8.5, 11.5, 7, 4));
    QPen marquee(kInk, 1);
    // The dash pattern counts in pen widths, so with a 1-pixel pen this gives 2 pixels drawn and 2
    // left blank.
    marquee.setDashPattern({2, 2});
    p.setPen(marquee);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, 17, 17));
}

void alignToGrid(QPainter &p)
{
    // Grid lines at 2, 6, 10, 14 and 18 are drawn first, so the blue square covers them.
    for (int at = 2; at < 20; at += 4) {
        p.fillRect(QRectF(at, 1, 1, 18), kGrey.lighter(125));
        p.fillRect(QRectF(1, at, 18, 1), kGrey.lighter(125));
    }
    outlined(p, kBlue);
    p.drawRect(QRectF(6.5, 6.5, 8, 8));
}

void align(QPainter &p) { leftAlignedBars(p, 2, 3, 4, {14, 8, 11}); }

void tabOrder(QPainter &p)
{
    outlined(p, kFace, kGrey);
    // The frame is drawn first; two arrows then run right along the upper line and left along the
    // lower one.
    p.drawRoundedRect(QRectF(0.5, 2.5, 19, 15), 2, 2);
    hairline(p, kBlue, 3, 7.5, 13, 7.5);
    arrowHead(p, kBlue, {16, 7.5}, 0, 5);
    hairline(p, kBlue, 16.5, 4, 16.5, 11);
    hairline(p, kBlue, 7, 13.5, 17, 13.5);
    arrowHead(p, kBlue, {4, 13.5}, 180, 5);
    hairline(p, kBlue, 3.5, 10, 3.5, 17);
}

void script(QPainter &p)
{
    page(p, 2.5, 1.5, 16.5, 18.5, 0);
    hairline(p, kBlue, 5, 6.5, 11, 6.5);
    hairline(p, kGreen, 7, 9.5, 14, 9.5);
    hairline(p, kGreen, 7, 12.5, 12, 12.5);
    hairline(p, kBlue, 5, 15.5, 10, 15.5);
}

void preview(QPainter &p)
{
    outlined(p, kGreen, kGreen.darker(140));
    // A triangle pointing right.
    p.drawPolygon(QPolygonF({{5.5, 2.5}, {16.5, 10}, {5.5, 17.5}}));
}

void newDialog(QPainter &p)
{
    dialog(p, {1.5, 5.5, 14, 13});
    // The star sits on the dialog's top right corner, which runs from x 1.5 to 15.5 and from y
    // 5.5.
    star(p, {15, 5}, 5, 2, 5);
}

void save(QPainter &p)
{
    outlined(p, kBlue, kBlue.darker(160));
    p.drawPolygon(QPolygonF({{1.5, 1.5}, {16.5, 1.5}, {18.5, 3.5}, {18.5, 18.5}, {1.5, 18.5}}));
    outlined(p, kFace);
    p.drawRect(QRectF(5.5, 1.5, 9, 5));
    // A small ink block on the shutter.
    p.fillRect(QRectF(11, 3, 2, 3), kInk);
    outlined(p, kField);
    p.drawRect(QRectF(4.5, 10.5, 11, 8));
    hairline(p, kGrey, 6, 13.5, 14, 13.5);
    hairline(p, kGrey, 6, 15.5, 12, 15.5);
}

void paste(QPainter &p)
{
    outlined(p, kBrown);
    p.drawRoundedRect(QRectF(1.5, 2.5, 13, 16), 1.5, 1.5);
    outlined(p, kFace);
    p.drawRect(QRectF(4.5, 1.5, 7, 3));
    page(p, 7.5, 7.5, 18.5, 18.5, 4);
}

void remove(QPainter &p)
{
    p.setPen(QPen(kRed, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4.5, 4.5), QPointF(15.5, 15.5));
    p.drawLine(QPointF(15.5, 4.5), QPointF(4.5, 15.5));
}

void alignmentPalette(QPainter &p)
{
    dialog(p, {1.5, 1.5, 17, 17});
    leftAlignedBars(p, 4, 7, 2, {10, 6, 8});
}

void size(QPainter &p)
{
    QPen outline(kInk, 1);
    outline.setDashPattern({2, 2});
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, 17, 17));
    outlined(p, kBlue);
    p.drawRect(QRectF(1.5, 1.5, 8, 8));
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(QPointF(10, 10), QPointF(14, 14));
    arrowHead(p, kInk, {17, 17}, 45, 6);
}

void options(QPainter &p)
{
    const int teeth = 8;
    const QPointF centre(10, 10);
    QPolygonF gear;
    for (int i = 0; i < 4 * teeth; ++i) {
        // 4 * teeth vertices, pi / 16 apart; (i / 2) % 2 keeps pairs of vertices on one radius,
        // making flat tooth tops at 8.5 and gaps at 6.5; the -0.5 centres the first tooth on angle
        // 0.
        const double a = (i - 0.5) * std::numbers::pi / (2 * teeth);
        gear << centre + QPointF(std::cos(a), std::sin(a)) * ((i / 2) % 2 ? 6.5 : 8.5);
    }
    QPainterPath wheel;
    wheel.addPolygon(gear);
    wheel.closeSubpath();
    // QPainterPath fills odd-even by default, so the ellipse inside the polygon stays a hole.
    wheel.addEllipse(centre, 2.5, 2.5);
    outlined(p, kGrey);
    p.drawPath(wheel);
}

void about(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(QRectF(1, 1, 18, 18));
    // The dot and stem are white rectangles on whole pixels.
    p.fillRect(QRectF(9, 4, 2, 2), Qt::white);
    p.fillRect(QRectF(9, 8, 2, 8), Qt::white);
}

void designer(QPainter &p)
{
    // The pencil is drawn along the x axis round the centre, then turned so that its point at
    // (-10, 0) lands lower left; the transform stays on the painter after returning.
    p.translate(10, 10);
    p.rotate(-45);
    outlined(p, kYellow);
    p.drawRect(QRectF(-5, -2.5, 11, 5));
    outlined(p, kRed);
    p.drawRect(QRectF(6, -2.5, 3, 5));
    outlined(p, QColor(0xF2, 0xD9, 0xB0));
    p.drawPolygon(QPolygonF({{-5, -2.5}, {-10, 0}, {-5, 2.5}}));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({{-8, -1}, {-10, 0}, {-8, 1}}));
}

// A curved arrow over the top of the square, its head on the left (undo) or mirrored (redo).
void turningArrow(QPainter &p, bool forward)
{
    // For redo, the x axis is mirrored about x = 10, so the same path and head come out flipped;
    // the transform stays on the painter.
    if (forward) {
        p.translate(20, 0);
        p.scale(-1, 1);
    }
    QPainterPath bend;
    // The path starts beside the head at (6, 8), arcs over the top and ends at (9, 16).
    bend.moveTo(6, 8);
    bend.cubicTo(9, 3.5, 16, 4, 16.5, 10);
    bend.cubicTo(16.5, 14, 13, 16, 9, 16);
    p.setPen(QPen(kBlue, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bend);
    // The head points at 150 degrees: left and a little down, since 90 is straight down.
    arrowHead(p, kBlue, {2, 11}, 150, 7);
}

void undo(QPainter &p) { turningArrow(p, false); }

void redo(QPainter &p) { turningArrow(p, true); }

// Each command's picture under its name.
const std::pair<const char *, void (*)(QPainter &)> kCommands[] = {
    {"CMD_OPEN", open},
    {"CMD_CUT", cut},
    {"CMD_COPY", copy},
    {"CMD_SELECTALL", selectAll},
    {"CMD_ALIGNTOGRID", alignToGrid},
    {"CMD_ALIGN", align},
    {"CMD_TABORDER", tabOrder},
    {"CMD_SCRIPT", script},
    {"CMD_PREVIEW", preview},
    {"CMD_NEWDIALOG", newDialog},
    {"CMD_SAVE", save},
    {"CMD_PASTE", paste},
    {"CMD_DELETE", remove},
    {"CMD_ALIGNPALETTE", alignmentPalette},
    {"CMD_SIZE", size},
    {"CMD_OPTIONS", options},
    {"CMD_ABOUT", about},
    {"CMD_DESIGNER", designer},
    {"CMD_UNDO", undo},
    {"CMD_REDO", redo},
};

} // namespace

QList<PictureRecipe> commandPictures()
{
    QList<PictureRecipe> recipes;
    // Each recipe pairs the name with 20 and a lambda that ignores its rectangle, so each drawing
    // assumes painter coordinates already spanning the 20 x 20 square.
    for (const auto &[name, draw] : kCommands)
        recipes.append({QString::fromLatin1(name), 20, [draw](QPainter &p, const QRectF &) { draw(p); }});
    return recipes;
}
