#pragma once

#include <QList>
#include <QRect>

namespace qx {

// The order in which a person reads places on a page: rows from top to bottom, each row from left
// to right. Places whose middles lie within a few pixels of height form one row, so a field and its
// SET button (drawn a pixel higher) read as field, then button. Returns the indexes of `places`.
QList<int> readingOrder(const QList<QRect>& places);

}  // namespace qx
