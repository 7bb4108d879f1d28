#pragma once

#include "locations/Floor.h"

namespace elevator {

// Floor 1, where every actor enters the building.
class GroundFloor : public Floor {
  public:
    GroundFloor();
};

}  // namespace elevator
