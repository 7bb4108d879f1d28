/*
 * Gathers the differences between two cells' days, figure by figure, and gives each figure's mean
 * difference with its interval.
 */
#include "report/study/Comparison.h"

namespace elevator {

Comparison::Comparison(Kind comparedKind, std::size_t scenario, std::int64_t cars)
    : kind(comparedKind), againstScenario(scenario), againstCars(cars) {}

void Comparison::Add(const DayFigures::Values& day, const DayFigures::Values& againstDay) {
    ++days;
    for (std::size_t figure = 0; figure < DayFigureCount; ++figure) {
        // A figure missing on either side adds no difference, though the day still counts; 12
        // against 15 adds -3.
        if (day[figure] && againstDay[figure]) {
            differences[figure].Add(*day[figure] - *againstDay[figure]);
        }
    }
}

MeanInterval Comparison::operator[](DayFigure figure) const {
    return differences[static_cast<std::size_t>(figure)].Result();
}

}  // namespace elevator
