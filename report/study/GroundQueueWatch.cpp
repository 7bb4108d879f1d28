/*
 * Records the longest ground-floor queue of each window into an array the caller owns. Each
 * frame's end, or a stretch of quiet frames, raises a window's figure but does not lower it.
 */
#include "report/study/GroundQueueWatch.h"

#include <algorithm>

#include "building/Building.h"
#include "locations/Floor.h"

namespace elevator {

GroundQueueWatch::GroundQueueWatch(Longest& longest) : longestQueue(longest) {}

std::uint32_t GroundQueueWatch::Waiting() {
    const Floor* ground = Building::GetInstance().GetFloor(GroundFloorNumber);
    return ground == nullptr ? 0U
                             : static_cast<std::uint32_t>(ground->GetUpQueue().size() +
                                                          ground->GetDownQueue().size());
}

void GroundQueueWatch::FrameEnded(SimTime time) {
    std::uint32_t& longest = longestQueue[DaySeries::WindowOf(time)];
    longest = std::max(longest, Waiting());
}

void GroundQueueWatch::QuietFramesPassed(SimTime first, SimTime last) {
    const std::uint32_t waiting = Waiting();
    // Both end windows count: a stretch from 08:04 to 08:11 touches those starting at 08:00, 08:05
    // and 08:10.
    for (std::size_t window = DaySeries::WindowOf(first); window <= DaySeries::WindowOf(last);
         ++window) {
        longestQueue[window] = std::max(longestQueue[window], waiting);
    }
}

}  // namespace elevator
