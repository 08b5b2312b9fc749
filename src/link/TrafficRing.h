#pragma once

#include <functional>
#include <vector>

#include "link/TrafficText.h"

namespace qx {

// Every record of the links and the parser from start-up, for the support report: the last
// `capacity` of them in a ring that is allocated as it fills and never moves a row, with the
// scheduler's time of each. The open traffic monitor, if any, is told of each record as well.
class TrafficRing : public TrafficObserver {
public:
    static constexpr int kCapacity = 10000;

    explicit TrafficRing(std::function<double()> nowMs, int capacity = kCapacity);

    void record(const TrafficRecord& record) override;

    // Who else is told (the traffic monitor); null: nobody.
    void setMonitor(TrafficObserver* monitor) { monitor_ = monitor; }
    TrafficObserver* monitor() const { return monitor_; }

    // The rows kept, oldest first, whose time is at or after `sinceMs`; their times are the
    // scheduler's.
    std::vector<TrafficRow> rowsSince(double sinceMs) const;
    int size() const { return int(rows_.size()); }

private:
    std::function<double()> nowMs_;
    std::size_t capacity_;
    std::size_t next_ = 0;  // where the next row goes once the ring is full
    std::vector<TrafficRow> rows_;
    TrafficObserver* monitor_ = nullptr;
};

}  // namespace qx
