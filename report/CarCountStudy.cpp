/*
 * Runs simulated days for a given number of cars and averages what they gave. RunDay plays one
 * seeded day and reads its figures from the simulation's shared instances: the trip records, the
 * employees, the floors and the cars. Run repeats this with consecutive seeds, sums as it goes and
 * divides at the end. Figures that a day may lack go through Mean, which keeps its own count of
 * days.
 */
#include "report/CarCountStudy.h"

#include <algorithm>

#include "building/Building.h"
#include "locations/ElevatorCar.h"
#include "locations/Floor.h"
#include "population/ActorRegistry.h"
#include "population/Employee.h"
#include "report/SeededDay.h"
#include "sim/ElevatorOutput.h"

namespace elevator {

namespace {

std::optional<SimTime> RushClearedAt() {
    // With no employees at all the result is this 0, not none.
    SimTime lastArrival = 0.0F;
    // An employee rides once: it has arrived when its ride ended at its floor.
    for (const auto& [id, employee] : ActorRegistry::GetInstance().GetEmployees()) {
        // One employee short of its destination is enough to leave the rush uncleared.
        if (employee->GetTrip().arrivalFloor != employee->GetDestination()) {
            return std::nullopt;
        }
        lastArrival = std::max(lastArrival, employee->GetTrip().arrivalTime);
    }
    return lastArrival;
}

std::size_t PeopleLeftInSystem() {
    const Building& building = Building::GetInstance();
    std::size_t left = 0;
    // Both loops stop at the first null pointer, so floors are counted from 1 and cars from
    // position 0 without gaps.
    for (FloorNumber number = 1; const Floor* floor = building.GetFloor(number); ++number) {
        left += floor->GetUpQueue().size() + floor->GetDownQueue().size();
    }
    for (std::size_t position = 0; const ElevatorCar* car = building.GetCar(position); ++position) {
        left += car->GetPassengers().size();
    }
    return left;
}

// Averages a figure over the days that completed a trip.
class Mean {
  public:
    void Add(double value) {
        sum += value;
        ++count;
    }
    std::optional<double> Get() const {
        // Without a day added there is no average, which also avoids dividing by zero.
        return count == 0 ? std::nullopt : std::optional<double>(sum / count);
    }

  private:
    double sum = 0.0;
    int count = 0;
};

}  // namespace

DayFigures CarCountStudy::RunDay(std::int64_t cars, std::uint32_t seed, int framesPerSecond) {
    DayFigures figures;
    // The figures are gathered inside the callback handed to Run, not after it returns.
    SeededDay(cars, seed, framesPerSecond).Run([&figures] {
        figures.trips = TripStatistics::Compute(ElevatorOutput::GetInstance().GetTripRecords());
        figures.rushCleared = RushClearedAt();
        figures.leftInSystem = PeopleLeftInSystem();
        figures.people = ActorRegistry::GetInstance().GetCount();
    });
    return figures;
}

StudyRow CarCountStudy::Run(std::int64_t cars, int days, std::uint32_t firstSeed,
                            int framesPerSecond, const std::function<void()>& onDayDone) {
    StudyRow row;
    row.cars = cars;
    row.days = days;
    Mean averageWait, percentile95Wait, longestWait, worstWindow, averageRide, toDestination;
    double rushClearedSum = 0.0;
    bool rushAlwaysCleared = true;
    for (int day = 0; day < days; ++day) {
        // Seeds wrap around modulo 2^32, as the engine's seed does.
        const auto seed = static_cast<std::uint32_t>(firstSeed + static_cast<std::uint32_t>(day));
        const DayFigures figures = RunDay(cars, seed, framesPerSecond);
        const TripStatistics& trips = figures.trips;
        row.trips += static_cast<double>(trips.trips);
        // A day without trips has no waits to average, so it is kept out of these means: waits of
        // 20 and 40 over three days, one of them without trips, give 30. The trip count above
        // still takes in all three days.
        if (trips.trips > 0) {
            averageWait.Add(trips.averageWait);
            percentile95Wait.Add(trips.percentile95Wait);
            longestWait.Add(trips.longestWait);
            worstWindow.Add(trips.worstWindowAverageWait);
            averageRide.Add(trips.averageRide);
            toDestination.Add(trips.averageTimeToDestination);
        }
        row.busiestWindowArrivals += static_cast<double>(trips.busiestWindowArrivals);
        if (figures.rushCleared) {
            rushClearedSum += *figures.rushCleared;
        } else {
            // A single uncleared day withholds the average for the whole row, since a mean of the
            // other days would look better than the days were.
            rushAlwaysCleared = false;
        }
        row.leftInSystem += static_cast<double>(figures.leftInSystem);
        // An empty std::function throws when called, hence the test.
        if (onDayDone) {
            onDayDone();
        }
    }
    // The row's own fields hold sums until here. With no days they stay at 0 and the rush time
    // stays none.
    if (days > 0) {
        row.trips /= days;
        row.busiestWindowArrivals /= days;
        row.leftInSystem /= days;
        if (rushAlwaysCleared) {
            row.rushCleared = rushClearedSum / days;
        }
    }
    row.averageWait = averageWait.Get();
    row.percentile95Wait = percentile95Wait.Get();
    row.longestWait = longestWait.Get();
    row.worstWindowAverageWait = worstWindow.Get();
    row.averageRide = averageRide.Get();
    row.averageTimeToDestination = toDestination.Get();
    return row;
}

}  // namespace elevator
