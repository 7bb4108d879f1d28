#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/SimTypes.h"
#include "common/TripRecord.h"

namespace elevator {

// What one headless day gave: everyone who came in, every ride, the ground floor's queue over
// the day, and who was still in the building at its end.
struct DayResult {
    // An employee, a customer or a period's passenger, who called a car first on `origin`.
    struct Person {
        SimTime entered = 0.0F;
        FloorNumber destination = 0;
        bool employee = false;
        bool passenger = false;
        FloorNumber origin = GroundFloorNumber;
    };

    // Everyone who came into the building (or, a period's passenger, appeared on its floor), in
    // the order they came: person k has id k + 1.
    std::vector<Person> people;
    // Every finished ride in the order the riders stepped out, and who rode it.
    std::vector<TripRecord> trips;
    std::vector<ActorId> riders;
    // For each five-minute window of the day (see DayWindows), the most people seen waiting on
    // the ground floor at the end of a frame.
    std::vector<std::uint32_t> longestGroundQueue;

    // A car leaving the ground floor: when, which car, with how many aboard, and the last frame
    // before it at whose end nobody was waiting there (a queue has stood since).
    struct Departure {
        SimTime time = 0.0F;
        std::int64_t car = 0;
        std::size_t riders = 0;
        SimTime groundFloorLastEmpty = 0.0F;
    };
    std::vector<Departure> groundDepartures;
    // People on a floor's queue, and riding a car, when the day ended.
    std::size_t stillWaiting = 0;
    std::size_t stillRiding = 0;
    // The day's exit status, as elevator-sim would end with it.
    int status = 0;
    // Whether a stop ended the day before its end (see HeadlessDay::Options::StoppingWhen): what
    // it holds is then only the part of the day that ran.
    bool cutShort = false;

    // How the day ran up to a time, when asked for (see HeadlessDay::Options::Tracing): each
    // car's floor whenever it changed or the car set off or stopped, so that a line through
    // the points climbs as the car does, and the ground floor's queue whenever it changed, at
    // both its old and its new length, so that the line steps.
    struct TracePoint {
        SimTime time = 0.0F;
        double value = 0.0;
    };
    struct Trace {
        SimTime until = 0.0F;
        std::vector<std::vector<TracePoint>> carFloors;
        std::vector<TracePoint> groundQueue;
    };
    std::optional<Trace> trace;
};

}  // namespace elevator
