#pragma once

#include "common/SimTypes.h"

namespace elevator {

// The record of one ride, copied whole.
struct TripRecord {
    SimTime requestTime = 0.0F;    // when the actor last called a car
    SimTime boardTime = 0.0F;      // when it boarded
    SimTime arrivalTime = 0.0F;    // when it alighted
    FloorNumber originFloor = 0;   // where it last called a car
    FloorNumber arrivalFloor = 0;  // where it alighted

    friend bool operator==(const TripRecord&, const TripRecord&) = default;
};

}  // namespace elevator
