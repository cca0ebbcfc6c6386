/*
 * Geometry on copies of the input. alignRects moves each rectangle relative to the first or
 * centres it in its own area, and equal spacing runs after that on its axis. sizeRects picks one
 * width and one height, the smallest, the largest or a given value, and gives it to every size; -1
 * from pick means that dimension stays.
 */
#include "app/surface/selection_alignment.h"

#include <algorithm>
#include <numeric>

namespace dd::gui {

namespace {

// Spreads the items between the first and the last (by position) with equal gaps.
void spaceEqually(QList<QRect> &rects, bool horizontal)
{
    // With fewer than three the first and last are all there is, so nothing moves.
    if (rects.size() < 3)
        return;
    QList<qsizetype> order(rects.size());
    std::iota(order.begin(), order.end(), 0);
    const auto start = [&](qsizetype i) { return horizontal ? rects[i].left() : rects[i].top(); };
    const auto extent = [&](qsizetype i) { return horizontal ? rects[i].width() : rects[i].height(); };
    // Stable, so items that start at the same place keep their selection order.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return start(a) < start(b); });
    const int first = start(order.first());
    const int end = start(order.last()) + extent(order.last());
    int used = 0;
    for (qsizetype i : order)
        used += extent(i);
    // Lefts 0, 15, 50 with widths 10, 10, 20: end 70, used 40, gap 15, giving lefts 0, 25, 50.
    const double gap = double(end - first - used) / double(rects.size() - 1);
    // Kept as a double and rounded half up at each item, so rounding never adds up along the row.
    double at = first;
    for (qsizetype i : order) {
        if (horizontal)
            rects[i].moveLeft(int(at + 0.5));
        else
            rects[i].moveTop(int(at + 0.5));
        at += extent(i) + gap;
    }
}

} // namespace

QList<QRect> alignRects(const QList<QRect> &input, const QList<QRect> &areas, AlignH horizontal, AlignV vertical)
{
    QList<QRect> rects = input;
    if (rects.isEmpty())
        return rects;
    const QRect ref = rects.first();
    for (qsizetype i = 0; i < rects.size(); ++i) {
        QRect &r = rects[i];
        switch (horizontal) {
        case AlignH::LeftSides: r.moveLeft(ref.left()); break;
        // Reference left 10 and width 100 with a width of 40 gives left 40; odd differences round
        // toward zero.
        case AlignH::Centers: r.moveLeft(ref.left() + (ref.width() - r.width()) / 2); break;
        case AlignH::RightSides: r.moveLeft(ref.left() + ref.width() - r.width()); break;
        // Needs `areas` at least as long as the rectangles, matched by index.
        case AlignH::CenterInWindow: r.moveLeft(areas[i].left() + (areas[i].width() - r.width()) / 2); break;
        default: break;
        }
        switch (vertical) {
        case AlignV::Tops: r.moveTop(ref.top()); break;
        case AlignV::Centers: r.moveTop(ref.top() + (ref.height() - r.height()) / 2); break;
        case AlignV::Bottoms: r.moveTop(ref.top() + ref.height() - r.height()); break;
        case AlignV::CenterInWindow: r.moveTop(areas[i].top() + (areas[i].height() - r.height()) / 2); break;
        default: break;
        }
    }
    // Runs after the switches, so spacing on one axis combines with alignment on the other.
    if (horizontal == AlignH::SpaceEqually)
        spaceEqually(rects, true);
    if (vertical == AlignV::SpaceEqually)
        spaceEqually(rects, false);
    return rects;
}

QList<QSize> sizeRects(const QList<QSize> &input, SizeChoice width, SizeChoice height)
{
    QList<QSize> sizes = input;
    if (sizes.isEmpty())
        return sizes;
    // Smallest and largest are taken over all sizes; NoChange gives -1.
    const auto pick = [&](SizeChoice choice, auto get) {
        int smallest = get(sizes.first()), largest = smallest;
        for (const QSize &s : sizes) {
            smallest = std::min(smallest, get(s));
            largest = std::max(largest, get(s));
        }
        switch (choice.rule) {
        case SizeRule::ShrinkToSmallest: return smallest;
        case SizeRule::GrowToLargest: return largest;
        case SizeRule::Value: return choice.value;
        default: return -1;
        }
    };
    const int w = pick(width, [](const QSize &s) { return s.width(); });
    const int h = pick(height, [](const QSize &s) { return s.height(); });
    for (QSize &s : sizes) {
        if (w >= 0)
            s.setWidth(w);
        if (h >= 0)
            s.setHeight(h);
    }
    return sizes;
}

} // namespace dd::gui
