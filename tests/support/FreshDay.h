#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "sim/DayScope.h"

namespace elevator {

// A test that starts from a fresh day and leaves none behind.
template <typename Base = ::testing::Test>
class FreshDay : public Base {
  protected:
    void SetUp() override { day.emplace(); }
    void TearDown() override { day.reset(); }

    std::optional<DayScope> day;
};

}  // namespace elevator
