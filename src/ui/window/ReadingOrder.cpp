/*
 * Sorts the indexes of places by vertical middle, then cuts that list into rows and sorts each row
 * by left edge, giving rows from top to bottom, each read from left to right.
 */
#include "ui/window/ReadingOrder.h"

#include <algorithm>
#include <numeric>

namespace qx {

namespace {

// Middles further apart than this start a new row: less than half the height of a field.
constexpr int kRowTolerance = 6;

}  // namespace

QList<int> readingOrder(const QList<QRect>& places) {
    QList<int> byHeight(places.size());
    std::iota(byHeight.begin(), byHeight.end(), 0);
    // Stable, so places at one height keep their given order.
    std::stable_sort(byHeight.begin(), byHeight.end(), [&places](int a, int b) {
        return places[a].center().y() < places[b].center().y();
    });
    QList<int> order;
    for (qsizetype start = 0; start < byHeight.size();) {
        const int rowMiddle = places[byHeight[start]].center().y();
        qsizetype end = start;
        // A row takes each place whose middle is at most kRowTolerance below the row's first
        // middle, not below the previous one: middles 100, 104 and 107 give rows {100, 104} and
        // {107}.
        while (end < byHeight.size() &&
               places[byHeight[end]].center().y() - rowMiddle <= kRowTolerance)
            ++end;
        QList<int> row = byHeight.mid(start, end - start);
        std::stable_sort(row.begin(), row.end(),
                         [&places](int a, int b) { return places[a].x() < places[b].x(); });
        order += row;
        start = end;
    }
    return order;
}

}  // namespace qx
