#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "report/study/DayFigure.h"
#include "report/study/DayFigures.h"
#include "statistics/RunningMean.h"

namespace elevator {

// Two rows of a study set side by side on the same seeds: each day figure of one minus that of
// the other, day by day, averaged with its paired 95 % interval (Student's t over the days that
// both had the figure), which is far tighter than the two averages' own. The days are added as
// they come and none is kept, so a comparison costs the same however many days it has.
class Comparison {
  public:
    // What a row is compared against: its own scenario with one car more (what that car saves),
    // the design's first named scenario at as many cars, or the base scenario that the
    // sensitivity steps from, at as many cars.
    enum class Kind : std::uint8_t { NextCar, AgainstFirst, AgainstBase };

    // Against the row of scenario `againstScenario` of the study with `againstCars` cars.
    Comparison(Kind kind, std::size_t againstScenario, std::int64_t againstCars);

    // The day of one seed of the row, and of the row it is compared against.
    void Add(const DayFigures::Values& day, const DayFigures::Values& againstDay);

    // The row's figure minus the other's, on average, with its paired interval; none where no
    // day had both.
    MeanInterval operator[](DayFigure figure) const;

    // The seeds on which both rows ran.
    int Days() const { return days; }
    Kind GetKind() const { return kind; }
    std::size_t AgainstScenario() const { return againstScenario; }
    std::int64_t AgainstCars() const { return againstCars; }

  private:
    Kind kind;
    std::size_t againstScenario;
    std::int64_t againstCars;
    int days = 0;
    std::array<RunningMean, DayFigureCount> differences{};
};

}  // namespace elevator
