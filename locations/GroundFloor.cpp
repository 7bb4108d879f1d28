/*
 * Fixes the floor number at GroundFloorNumber and leaves the rest to Floor.
 */
#include "locations/GroundFloor.h"

namespace elevator {

GroundFloor::GroundFloor() : Floor(GroundFloorNumber) {}

}  // namespace elevator
