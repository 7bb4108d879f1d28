#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/CountdownTable.h"
#include "common/LazyInstance.h"
#include "common/SimTypes.h"
#include "locations/Floor.h"

namespace elevator {

class ElevatorCar;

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

    // The coming frames that can be foreseen: how many there are, and whether people get on or
    // off in them.
    struct Foreseen {
        std::int64_t frames = 0;
        bool transfers = false;
    };

    // How many of the coming frames, `dt` apart, are foreseen to change nothing but the cars'
    // timers (and, `carsPassingFloors`, the floors of moving cars that pass them without
    // stopping), and to let people on or off cars one a car and frame: no other car acts, and
    // the dispatch would give no car a floor it does not have. At most `limit`. Where they
    // transfer, TransferFrames then says how many of the first `limit` of them do, and they are
    // passed by running TransferOne for each; and then PassQuietFrames. With a transfer time it
    // says how many may, and they are run by TransferOneTimed, which says whether the frame it
    // ran is the last: a car moved the last person it may.
    Foreseen ForeseeFrames(float dt, std::int64_t limit, bool carsPassingFloors);
    std::int64_t TransferFrames(std::int64_t limit);
    void TransferOne();
    bool TransferOneTimed();
    void PassQuietFrames(std::int64_t frames);
    // Whether a car that transfers in those frames loads at the ground floor.
    bool LoadsAtTheGroundFloor() const;
    // With a transfer time: whether a car that transfers in those frames has its doors still
    // opening; then how many of the first `frames` come before the first in which anybody gets
    // on or off, and passing such frames at once.
    bool DoorsOpenToTransfer() const;
    std::int64_t FramesBeforeAMove(std::int64_t frames) const;
    void CountTransfersDown(std::int64_t frames);

    // Whether somebody who comes on `floor` leaves the frames foreseen for the cars as they
    // are: no car stands at the floor, where its frames may look at the floor's queues.
    bool NoCarStandsAt(FloorNumber floor) const;
    // Whether the dispatch, run now, would give a car a floor it does not have. Where it would
    // not, it is taken as run. Inline: what it reads has seldom changed since the last one.
    bool DispatchWouldGiveANewStop() {
        const std::uint64_t inputs = DispatchInputs();
        if (inputs == dispatchedInputs) {
            return false;
        }
        return inputs == probedInputs || ProbeDispatch(inputs);
    }

  private:
    friend class LazyInstance<Building>;
    // Tests make the dispatch forget what it read, to compare with a day that keeps nothing.
    friend class BuildingTestPeer;
    Building();

    // What the dispatch reads, as a version that grows whenever it changes.
    std::uint64_t DispatchInputs() const { return dispatchChanges.Total(); }
    // Runs the rules on what the dispatch reads now, `inputs`, without giving anything.
    bool ProbeDispatch(std::uint64_t inputs);
    void CollectCalls();
    // How often the two steps that serve two-way traffic gave a car a floor: the tie of one
    // idle car's two lists, and a floor in no car's stops handed to an idle car. The program's
    // own day, whose calls are all bound up from the ground floor, needs neither.
    struct TwoWayGives {
        std::uint64_t tie = 0;
        std::uint64_t unserved = 0;
    };

    // The dispatch rules, each calling give(car, floor) for every floor they hand a car, and
    // counting in `counted`, if given, what the steps of two-way traffic gave.
    template <typename Give>
    void Assign(Give&& give, TwoWayGives* counted);
    template <typename Give>
    void AssignOneIdleCar(Give&& give, ElevatorCar& car, TwoWayGives* counted);
    // The floor where people wait nearest to `from`, the lower of two as near.
    FloorNumber NearestWaitingFloor(FloorNumber from) const;
    template <typename Give>
    void AssignTwoIdleCars(Give&& give, ElevatorCar& first, ElevatorCar& second);
    template <typename Give>
    void AssignMovingCars(Give&& give);
    template <typename Give>
    void AssignUnservedFloors(Give&& give, TwoWayGives* counted);

    std::vector<std::unique_ptr<ElevatorCar>> elevators;
    std::vector<std::unique_ptr<Floor>> floors;

    // The floors' calls for the dispatch, collected again whenever a floor's calls changed.
    // upFloors holds floors with someone waiting to go down and downFloors floors with
    // someone waiting to go up: an idle car sent down to the ground floor serves the morning's
    // up-bound queue there.
    std::vector<FloorNumber> upFloors;
    std::vector<FloorNumber> downFloors;
    // The floors of both, as FloorBit; none in a building taller than the bits.
    std::optional<std::uint64_t> waitingFloors;

    // Every floor and car counts here each change of what the dispatch reads of it, and each
    // car keeps itself in the lists of idle, moving and working cars there.
    DispatchChanges dispatchChanges;
    std::uint64_t collectedCalls = std::numeric_limits<std::uint64_t>::max();
    // The inputs of the last dispatch that ran (or would have changed nothing), and of the last
    // probe that found the dispatch would give a car a new stop.
    std::uint64_t dispatchedInputs = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t probedInputs = std::numeric_limits<std::uint64_t>::max();

    // The queues that loading cars take from, and how many take from each (see TransferFrames);
    // kept only for their capacity.
    std::vector<std::pair<const Floor::Queue*, std::int64_t>> loadingQueues;

    // The cars that transfer in the frames ForeseeFrames foresaw last, in car order, and how
    // many each may still move in them.
    struct TransferringCar {
        ElevatorCar* car;
        std::int64_t people;
    };
    std::vector<TransferringCar> transferringCars;
    // Whether the day's cars have a transfer time.
    bool transfersTimed = false;
    // How many of them load.
    std::size_t loadingCars = 0;
    // Bounds `limit`, the frames that the cars that transfer may run, for those that load from
    // one queue, and with a transfer time (`timed`) what they may move; says how many may run.
    std::int64_t ShareQueues(std::int64_t limit, bool timed);

    // The cars' timers' paths for the step of the frames being passed.
    std::optional<CountdownTables> timers;

    TwoWayGives twoWayGives;
};

}  // namespace elevator
