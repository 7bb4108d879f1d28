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
    const std::size_t people =
        scenario.period ? static_cast<std::size_t>(
                              scenario.period->ExpectedPassengers(scenario.employees) * 1.2)
                        : static_cast<std::size_t>(scenario.employees) + customers + 1;
    result.people.reserve(people);
    result.trips.reserve(people);
    result.riders.reserve(people);
}

void DayRecorder::TraceUntil(SimTime until) {
    result.trace.emplace();
    result.trace->until = until;
}

void DayRecorder::Trace(SimTime time, std::uint32_t waiting) {
    DayResult::Trace& trace = *result.trace;
    const Building& building = Building::GetInstance();
    if (trace.carFloors.empty()) {
        trace.carFloors.resize(building.GetCarCount());
        carsMoving.assign(building.GetCarCount(), false);
    }
    for (std::size_t position = 0; position < trace.carFloors.size(); ++position) {
        const ElevatorCar& car = *building.GetCar(position);
        const auto floor = static_cast<double>(car.GetCurrentFloor());
        const bool moving = car.GetState() == ElevatorState::Moving;
        std::vector<DayResult::TracePoint>& floors = trace.carFloors[position];
        if (floors.empty() || floors.back().value != floor || carsMoving[position] != moving) {
            floors.push_back({time, floor});
            carsMoving[position] = moving;
        }
    }
    const auto queue = static_cast<double>(waiting);
    if (trace.groundQueue.empty()) {
        trace.groundQueue.push_back({time, queue});
    } else if (trace.groundQueue.back().value != queue) {
        trace.groundQueue.push_back({time, trace.groundQueue.back().value});
        trace.groundQueue.push_back({time, queue});
    }
}

void DayRecorder::PersonEntered(ActorId /*id*/, bool employee, FloorNumber destination,
                                SimTime time) {
    result.people.push_back({time, destination, employee});
}

void DayRecorder::PassengerAppeared(ActorId /*id*/, FloorNumber origin, FloorNumber destination,
                                    SimTime time) {
    result.people.push_back({time, destination, false, true, origin});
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
    // The window's longest queue holds the queue as last seen already: only a queue that
    // changed, or a new window, can raise it.
    if (waiting != seenInWindow || time >= windowEnd) {
        std::uint32_t& longest = result.longestGroundQueue[WindowOf(time)];
        longest = std::max(longest, waiting);
        seenInWindow = waiting;
    }
    SawGroundFloor(time, waiting);
    if (result.trace && time <= result.trace->until) {
        Trace(time, waiting);
    }
}

void DayRecorder::QuietFramesPassed(SimTime first, SimTime last) {
    // Nobody boards or arrives in such frames: the queue stays as it was.
    const std::uint32_t waiting = GroundFloorWaiting();
    // Frames after the last one seen and within its window only hold the queue as it was seen.
    if (waiting != seenInWindow || last >= windowEnd) {
        for (std::size_t from = WindowOf(first), to = WindowOf(last); from <= to; ++from) {
            result.longestGroundQueue[from] = std::max(result.longestGroundQueue[from], waiting);
        }
        seenInWindow = waiting;
    }
    SawGroundFloor(last, waiting);
}

bool DayRecorder::FollowsCarFloors(SimTime time) const {
    return result.trace && time <= result.trace->until;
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
    // Whatever was last seen held until the trace's end.
    if (result.trace) {
        const SimTime until = result.trace->until;
        for (std::vector<DayResult::TracePoint>& floors : result.trace->carFloors) {
            if (!floors.empty()) {
                floors.push_back({until, floors.back().value});
            }
        }
        if (!result.trace->groundQueue.empty()) {
            result.trace->groundQueue.push_back({until, result.trace->groundQueue.back().value});
        }
    }
    return std::move(result);
}

}  // namespace elevator
