/*
 * Holds per-window sums and adds them up over days, figure by figure.
 */
#include "report/study/DaySeries.h"

namespace elevator {

DaySeries::DaySeries(std::size_t windows) : requested(windows) {
    for (std::vector<double>& sum : sums) {
        sum.assign(windows, 0.0);
    }
}

void DaySeries::Add(const DaySeries& day) {
    // A total made without windows takes its size from the first day added; after that it does not
    // grow, and only windows both have are summed.
    if (Windows() == 0) {
        *this = DaySeries(day.Windows());
    }
    for (std::size_t window = 0; window < Windows() && window < day.Windows(); ++window) {
        for (std::size_t figure = 0; figure < WindowFigureCount; ++figure) {
            sums[figure][window] += day.sums[figure][window];
        }
        requested[window] += day.requested[window];
    }
}

}  // namespace elevator
