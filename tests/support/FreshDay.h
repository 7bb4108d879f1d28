#pragma once

#include <gtest/gtest.h>

#include "sim/Environment.h"
#include "sim/Simulation.h"

namespace elevator {

// A test that starts from a fresh day and leaves none behind: every process-wide instance torn
// down, and the simulation connected to nothing once the test is over.
template <typename Base = ::testing::Test>
class FreshDay : public Base {
  protected:
    void SetUp() override { Simulation::ResetDay(); }
    void TearDown() override {
        Simulation::ResetDay();
        Simulation::GetInstance().Configure(Environment{});
    }
};

}  // namespace elevator
