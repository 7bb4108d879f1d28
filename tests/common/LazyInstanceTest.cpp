/*
 * Checks the life of a LazyInstance: built on first use, kept until Reset or the end of its
 * thread, and separate for each thread. Probe's static members outlive its instances, so the tests
 * can read what a destructor saw after the object is gone. Each test resets first, so that an
 * instance left on this thread cannot stand in for a first use.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "common/LazyInstance.h"

namespace elevator {
namespace {

// An instance that records what it finds of itself while it is torn down, and whose
// construction can be made to fail.
class Probe {
  public:
    static inline bool failNext = false;
    static inline bool foundWhileTornDown = false;
    static inline int built = 0;

    ~Probe() { foundWhileTornDown = LazyInstance<Probe>::Find() != nullptr; }
    int serial = 0;

  private:
    friend class LazyInstance<Probe>;
    // The serial is taken before the throw, so a failed construction uses one up too.
    Probe() : serial(++built) {
        if (failNext) {
            failNext = false;
            throw std::runtime_error("refused");
        }
    }
};

TEST(LazyInstanceTest, BuildsOnFirstUseKeepsItAndForgetsItBeforeTearingItDown) {
    LazyInstance<Probe>::Reset();
    EXPECT_EQ(LazyInstance<Probe>::Find(), nullptr);
    Probe& first = LazyInstance<Probe>::Get();
    const int firstSerial = first.serial;
    EXPECT_EQ(LazyInstance<Probe>::Find(), &first);
    EXPECT_EQ(&LazyInstance<Probe>::Get(), &first);

    // Set to true beforehand, so that finding false proves the destructor ran and wrote it.
    Probe::foundWhileTornDown = true;
    LazyInstance<Probe>::Reset();
    EXPECT_FALSE(Probe::foundWhileTornDown);
    EXPECT_EQ(LazyInstance<Probe>::Find(), nullptr);
    // The serial tells a new instance from the old one even if it is built at the same address.
    EXPECT_EQ(LazyInstance<Probe>::Get().serial, firstSerial + 1);
    LazyInstance<Probe>::Reset();
}

TEST(LazyInstanceTest, AConstructorThatThrowsLeavesNoneAndTheNextUseTriesAgain) {
    LazyInstance<Probe>::Reset();
    Probe::failNext = true;
    EXPECT_THROW(LazyInstance<Probe>::Get(), std::runtime_error);
    EXPECT_EQ(LazyInstance<Probe>::Find(), nullptr);
    const int serial = LazyInstance<Probe>::Get().serial;
    EXPECT_EQ(LazyInstance<Probe>::Find()->serial, serial);
    LazyInstance<Probe>::Reset();
}

TEST(LazyInstanceTest, EachThreadHasItsOwnAndTearsItDownWhenItEnds) {
    LazyInstance<Probe>::Reset();
    const Probe* here = &LazyInstance<Probe>::Get();
    const Probe* there = nullptr;
    bool foundBeforeFirstUse = true;
    Probe::foundWhileTornDown = true;
    std::thread other([&] {
        foundBeforeFirstUse = LazyInstance<Probe>::Find() != nullptr;
        there = &LazyInstance<Probe>::Get();
    });
    // The join returns only after the thread's own instance is destroyed, so the flag and both
    // captured variables can be read without a race.
    other.join();
    EXPECT_FALSE(foundBeforeFirstUse);
    // Both instances existed at once, so their addresses must differ.
    EXPECT_NE(there, here);
    EXPECT_FALSE(Probe::foundWhileTornDown);
    EXPECT_EQ(LazyInstance<Probe>::Find(), here);
    LazyInstance<Probe>::Reset();
}

}  // namespace
}  // namespace elevator
