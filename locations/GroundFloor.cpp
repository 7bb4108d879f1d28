#include "locations/GroundFloor.h"

namespace elevator {

GroundFloor::GroundFloor() : Floor(1) {}

}  // namespace elevator
