#include "report/study/CarCountStudy.h"

#include <algorithm>
#include <span>

#include "building/Building.h"
#include "locations/ElevatorCar.h"
#include "locations/Floor.h"
#include "population/ActorRegistry.h"
#include "population/Customer.h"
#include "population/Employee.h"
#include "report/study/DayAverages.h"
#include "report/study/DayPool.h"
#include "report/study/GroundQueueWatch.h"
#include "report/study/SeededDay.h"
#include "sim/ElevatorOutput.h"

namespace elevator {

namespace {

std::optional<SimTime> RushClearedAt() {
    SimTime lastArrival = 0.0F;
    // An employee rides once: it has arrived when its ride ended at its floor.
    for (const auto& [id, employee] : ActorRegistry::GetInstance().GetEmployees()) {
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
    for (FloorNumber number = 1; const Floor* floor = building.GetFloor(number); ++number) {
        left += floor->GetUpQueue().size() + floor->GetDownQueue().size();
    }
    for (std::size_t position = 0; const ElevatorCar* car = building.GetCar(position); ++position) {
        left += car->GetPassengers().size();
    }
    return left;
}

// Everyone counts in the window of the moment they came in, which their first ride's request
// records.
void CountArrivals(DaySeries& series) {
    const ActorRegistry& registry = ActorRegistry::GetInstance();
    for (const auto& [id, employee] : registry.GetEmployees()) {
        ++series.arrivals[DaySeries::WindowOf(employee->GetTrip().requestTime)];
    }
    for (const auto& [id, customer] : registry.GetCustomers()) {
        ++series.arrivals[DaySeries::WindowOf(customer->GetTrip().requestTime)];
    }
}

void CountTrips(std::span<const TripRecord> trips, DayFigures& figures) {
    figures.waitCounts.assign(DayFigures::WaitBins, 0);
    DaySeries& series = figures.series;
    for (const TripRecord& trip : trips) {
        const double wait = TripStatistics::WaitOf(trip);
        const std::size_t requested = DaySeries::WindowOf(trip.requestTime);
        ++series.requested[requested];
        series.waitSum[requested] += wait;
        series.toDestinationSum[requested] += TripStatistics::TimeToDestinationOf(trip);
        ++series.delivered[DaySeries::WindowOf(trip.arrivalTime)];
        const auto bin = static_cast<std::size_t>(std::max(wait, 0.0) / DayFigures::WaitBinSeconds);
        ++figures.waitCounts[std::min(bin, DayFigures::WaitBins - 1)];
    }
}

}  // namespace

DayFigures CarCountStudy::RunDay(std::int64_t cars, std::uint32_t seed, int framesPerSecond,
                                 std::int64_t employees) {
    DayFigures figures;
    GroundQueueWatch groundQueue(figures.series.longestGroundQueue);
    SeededDay(cars, seed, framesPerSecond)
        .WithEmployees(employees)
        .WithObserver(groundQueue)
        .Run([&figures] {
            const auto& trips = ElevatorOutput::GetInstance().GetTripRecords();
            figures.trips = TripStatistics::Compute(trips);
            figures.rushCleared = RushClearedAt();
            figures.leftInSystem = PeopleLeftInSystem();
            figures.people = ActorRegistry::GetInstance().GetCount();
            CountArrivals(figures.series);
            CountTrips(trips, figures);
        });
    return figures;
}

std::vector<StudyRow> CarCountStudy::Run(const Plan& plan, unsigned threads,
                                         const Progress& progress,
                                         const StopRequested& stopRequested) {
    const auto daysPerCount = static_cast<std::size_t>(plan.days);
    const std::size_t total = plan.cars.size() * daysPerCount;
    std::vector<StudyRow> rows;
    std::vector<DayAverages> counts;
    for (const std::int64_t cars : plan.cars) {
        counts.emplace_back(cars, plan.employees);
    }
    // Day d is day d % days of car count d / days: the car counts finish one after another.
    const auto runDay = [&plan, daysPerCount](std::size_t day) {
        const auto seed = static_cast<std::uint32_t>(plan.firstSeed + day % daysPerCount);
        return RunDay(plan.cars[day / daysPerCount], seed, plan.framesPerSecond, plan.employees);
    };
    const auto onDay = [&](std::size_t day, const DayFigures& figures) {
        DayAverages& count = counts[day / daysPerCount];
        count.Add(figures);
        if (day % daysPerCount == daysPerCount - 1) {
            rows.push_back(count.Row());
        }
        if (progress) {
            progress(day + 1, total);
        }
    };
    DayPool::Run(total, threads, runDay, onDay, stopRequested);
    return rows;
}

}  // namespace elevator
