#pragma once

#include <cstddef>

namespace elevator {

// Counts every heap allocation made through operator new in this process.
class AllocationCounter {
  public:
    static std::size_t Count();
};

}  // namespace elevator
