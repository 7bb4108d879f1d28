#include "sim/DayRecorder.h"

#include <algorithm>
#include <utility>

#include "building/Building.h"
#include "locations/ElevatorCar.h"
#include "locations/Floor.h"

namespace elevator {

DayRecorder::DayRecorder(const Scenario& scenario) : windows(scenario.dayStart, scenario.dayEnd) {
    result.longestGroundQueue.assign(windows.Count(), 0);
    // Room for everyone the scenario brings, so that nobody's arrival or ride allocates.
    const auto customers = static_cast<std::size_t>(
        (scenario.customerWindowEnd - scenario.customerWindowStart) / scenario.customerInterval);
    const std::size_t people = static_cast<std::size_t>(scenario.employees) + customers + 1;
    result.people.reserve(people);
    result.trips.reserve(people);
    result.riders.reserve(people);
}

void DayRecorder::PersonEntered(ActorId /*id*/, bool employee, FloorNumber destination,
                                SimTime time) {
    result.people.push_back({time, destination, employee});
}

void DayRecorder::TripEnded(ActorId rider, const TripRecord& trip) {
    result.trips.push_back(trip);
    result.riders.push_back(rider);
}

std::uint32_t DayRecorder::GroundFloorWaiting() {
    // The building is built before the first frame and keeps its floors all day.
    if (!groundFloorFound) {
        groundFloor = Building::GetInstance().GetFloor(GroundFloorNumber);
        groundFloorFound = true;
    }
    return groundFloor == nullptr ? 0U : static_cast<std::uint32_t>(groundFloor->Waiting());
}

std::size_t DayRecorder::WindowOf(SimTime time) {
    // The frames come in time order: the window moves on only when a frame is past its end.
    if (windowEnd < 0.0) {
        window = windows.Of(time);
        windowEnd = windows.Start(window + 1);
    }
    while (time >= windowEnd && window + 1 < windows.Count()) {
        ++window;
        windowEnd = windows.Start(window + 1);
    }
    return window;
}

void DayRecorder::CarLeftGroundFloor(std::int64_t car, std::size_t riders, SimTime time) {
    result.groundDepartures.push_back({time, car, riders, groundFloorLastEmpty});
}

void DayRecorder::SawGroundFloor(SimTime time, std::uint32_t waiting) {
    if (waiting == 0) {
        groundFloorLastEmpty = time;
    }
}

void DayRecorder::FrameEnded(SimTime time) {
    const std::uint32_t waiting = GroundFloorWaiting();
    std::uint32_t& longest = result.longestGroundQueue[WindowOf(time)];
    longest = std::max(longest, waiting);
    SawGroundFloor(time, waiting);
}

void DayRecorder::QuietFramesPassed(SimTime first, SimTime last) {
    // Nobody boards or arrives in such frames: the queue stays as it was.
    const std::uint32_t waiting = GroundFloorWaiting();
    for (std::size_t from = WindowOf(first), to = WindowOf(last); from <= to; ++from) {
        result.longestGroundQueue[from] = std::max(result.longestGroundQueue[from], waiting);
    }
    SawGroundFloor(last, waiting);
}

DayResult DayRecorder::Finish(int status) {
    const Building& building = Building::GetInstance();
    for (FloorNumber number = 1; const Floor* floor = building.GetFloor(number); ++number) {
        result.stillWaiting += floor->GetUpQueue().size() + floor->GetDownQueue().size();
    }
    for (std::size_t position = 0; const ElevatorCar* car = building.GetCar(position); ++position) {
        result.stillRiding += car->GetPassengers().size();
    }
    result.status = status;
    return std::move(result);
}

}  // namespace elevator
