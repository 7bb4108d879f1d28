#pragma once

#include <cstdint>

#include "support/TempFolder.h"

namespace elevator {

// One whole day through Simulation::Run, as elevator-sim runs it, but on a virtual clock whose
// frames each take `frameCost` nanoseconds, with a seed and the files written into `folder`.
// The screens go to a stream that discards them. Returns Run's exit status; the day's
// instances are torn down afterwards.
int RunSeededDay(const TempFolder& folder, std::int64_t cars, std::uint32_t seed,
                 std::int64_t frameCost);

}  // namespace elevator
