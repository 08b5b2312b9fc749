/*
 * Holds the latest traffic records in a ring with the scheduler's time and passes each one on to
 * the monitor.
 */
#include "link/TrafficRing.h"

#include <algorithm>

namespace qx {

TrafficRing::TrafficRing(std::function<double()> nowMs, int capacity)
    : nowMs_(std::move(nowMs)), capacity_(std::size_t(std::max(capacity, 1))) {}

void TrafficRing::record(const TrafficRecord& record) {
    TrafficRow row{nowMs_(), record};
    if (rows_.size() < capacity_) {
        rows_.push_back(std::move(row));
    } else {
        rows_[next_] = std::move(row);
        next_ = (next_ + 1) % capacity_;
    }
    if (monitor_) monitor_->record(record);
}

std::vector<TrafficRow> TrafficRing::rowsSince(double sinceMs) const {
    std::vector<TrafficRow> rows;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Reading from next_ gives oldest first: with capacity 3 and records A to D, D overwrote
        // slot 0 and next_ is 1, so the order is B, C, D.
        const TrafficRow& row = rows_[(next_ + i) % rows_.size()];
        if (row.atMs >= sinceMs) rows.push_back(row);
    }
    return rows;
}

}  // namespace qx
