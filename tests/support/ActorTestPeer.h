#pragma once

#include "population/Actor.h"

namespace elevator {

// Stands an actor on any floor, where walking it there through rides would hide what a test
// is about.
class ActorTestPeer {
  public:
    static void StandOn(Actor& actor, Location& location) { actor.location = &location; }
};

}  // namespace elevator
