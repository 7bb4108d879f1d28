#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "common/CountdownTable.h"
#include "common/LazyInstance.h"
#include "common/SimTypes.h"

namespace elevator {

class ElevatorCar;
class Floor;

// Owns every floor and car, finds floors by number, draws them, and each frame hands waiting
// floors to cars and advances the cars.
class Building {
  public:
    static Building& GetInstance();
    static void ResetInstance();

    Building(const Building&) = delete;
    Building& operator=(const Building&) = delete;
    ~Building();

    // Creates floors 1 to floorCount (the ground floor first), then cars 1 to carCount.
    // Non-positive counts create nothing.
    void Init(std::int64_t floorCount, std::int64_t carCount);

    // The floor with that number, or null outside 1 to the number of floors. Not owned.
    Floor* GetFloor(FloorNumber floorNumber) const;

    std::uint32_t GetCarCount() const;

    // The car at `position` (car position + 1), or null. Not owned.
    ElevatorCar* GetCar(std::size_t position) const;

    // Every car's line in car order, then every floor's line from floor 1 up.
    void Draw(std::ostream& out) const;

    // Hands waiting floors to cars, then advances every car by `dt`.
    void Update(float dt);

    // How many of the coming frames, `dt` apart, change nothing but the cars' travel timers:
    // no car acts, and the dispatch would give no car a floor it does not have. At most
    // `limit`.
    std::int64_t QuietFrames(float dt, std::int64_t limit);

    // Passes `frames` such frames.
    void PassQuietFrames(std::int64_t frames);

  private:
    friend class LazyInstance<Building>;
    Building();

    // What the dispatch reads, as a version that grows whenever it changes.
    std::uint64_t DispatchInputs() const;
    void CollectCalls();
    void SortCars();
    // The dispatch rules, each calling give(car, floor) for every floor they hand a car.
    template <typename Give>
    void Assign(Give&& give);
    template <typename Give>
    void AssignOneIdleCar(Give&& give);
    template <typename Give>
    void AssignTwoIdleCars(Give&& give);
    template <typename Give>
    void AssignMovingCars(Give&& give);
    bool DispatchWouldGiveANewStop();

    std::vector<std::unique_ptr<ElevatorCar>> elevators;
    std::vector<std::unique_ptr<Floor>> floors;

    // Dispatch lists, rebuilt from scratch in every Update; kept only for their capacity.
    // upFloors holds floors with someone waiting to go down and downFloors floors with
    // someone waiting to go up: an idle car sent down to the ground floor serves the morning's
    // up-bound queue there.
    std::vector<FloorNumber> upFloors;
    std::vector<FloorNumber> downFloors;
    std::vector<std::size_t> idleElevators;
    std::vector<std::size_t> upElevators;
    std::vector<std::size_t> downElevators;

    // The inputs of the last dispatch that ran.
    std::uint64_t dispatchedInputs = std::numeric_limits<std::uint64_t>::max();

    // The travel timers' path for the step of the frames being passed.
    std::optional<CountdownTable> travelTable;
};

}  // namespace elevator
