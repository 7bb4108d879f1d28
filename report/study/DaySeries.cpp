#include "report/study/DaySeries.h"

namespace elevator {

DaySeries::DaySeries(std::size_t windows)
    : arrivals(windows),
      delivered(windows),
      requested(windows),
      waitSum(windows),
      toDestinationSum(windows),
      longestGroundQueue(windows) {}

void DaySeries::Add(const DaySeries& day) {
    if (Windows() == 0) {
        *this = DaySeries(day.Windows());
    }
    for (std::size_t window = 0; window < Windows() && window < day.Windows(); ++window) {
        arrivals[window] += day.arrivals[window];
        delivered[window] += day.delivered[window];
        requested[window] += day.requested[window];
        waitSum[window] += day.waitSum[window];
        toDestinationSum[window] += day.toDestinationSum[window];
        longestGroundQueue[window] += day.longestGroundQueue[window];
    }
}

}  // namespace elevator
