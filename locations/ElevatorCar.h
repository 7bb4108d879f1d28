#pragma once

#include <algorithm>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <optional>
#include <vector>

#include "common/CountdownTable.h"
#include "common/SimTypes.h"
#include "locations/Direction.h"
#include "locations/DispatchChanges.h"
#include "locations/ElevatorState.h"
#include "locations/Floor.h"
#include "locations/Location.h"

namespace elevator {

class Actor;

// One car and its four-state machine, run once per frame. `stops` is ascending without
// duplicates and is the only record of where the car must halt; every rider's destination
// stays in it until the rider alights. Passengers are not owned. The car's size, speed and
// the floors it serves come from the scenario of the day it is made in.
class ElevatorCar : public Location {
  public:
    static constexpr FloorNumber BottomFloor = GroundFloorNumber;

    explicit ElevatorCar(std::int64_t carId);

    FloorNumber GetCurrentFloor() const;
    Direction GetDirection() const;
    ElevatorState GetState() const;
    std::int64_t GetId() const;
    const std::vector<Actor*>& GetPassengers() const;
    const std::vector<FloorNumber>& GetStops() const;
    float GetTravelTimer() const;
    // Simulated seconds from one floor to the next.
    float GetFloorTravelTime() const;

    void AddPassenger(Actor* actor);
    void AddDestination(FloorNumber floor);
    void RemovePassenger(Actor* actor);

    // "Elevator <id> State: <state> Direction: <direction> Passengers: <n> Current Floor: <f>"
    void Draw(std::ostream& out) const;

    void Update(float dt) override;
    ElevatorCar* AsCar() override { return this; }

    // Whether `floor` is one of the stops.
    bool HasStop(FloorNumber floor) const;

    // How many of the coming frames only count one of this car's timers down by the tables'
    // step: its travel, its doors opening, or the time until the next person may get on or off
    // while somebody waits to (or leave an idle car without stops as it is); `passingFloors`,
    // also those in which a moving car comes to a floor where it has no stop and which is not
    // the top or the bottom, and travels on. None if the next frame changes its state,
    // direction, floor or lists, or moves a person; `here` is its floor. Where the count depends
    // on the car alone, the car keeps it until it changes, and its frames until then only do
    // what the count says, without the rest of an update.
    std::int64_t QuietFrames(const CountdownTables& timers, const Floor* here, bool passingFloors);

    // Passes `frames` such frames, or frames in which the car moved people by the frame.
    void PassQuietFrames(std::int64_t frames, const CountdownTables& timers);

    // Whether the car stands with its doors open and lets people on or off, one each frame or
    // one each time its transfer timer runs out, without holding for more; or stands with
    // them opening before it does so, as an unloading car with a transfer time and riders for
    // its floor.
    bool TransfersByTheFrame() const;

    // For such a car, in two steps: how many people it may move on `here`, its floor, in the
    // frames to come (a loading car with room and somebody there waiting to go its way, or an
    // unloading car with riders for this floor), none where it finds no frames: unless its doors
    // still open, none if the next frame turns it at its end, the transfer time is no longer
    // than a frame or the timer ran out so long before that the next frame may move several.
    // Then the coming frames, of the step of `timers` and at most `most`, that do
    // nothing for it but count its doors' opening and its transfer timer down and let one
    // person on or off, in each frame or as the timer runs out, up to the one that moves the
    // last of `people` (with `people` 0, those before the first that moves anybody). A car whose
    // doors open unloads, and the way it faces, which its first frame may turn, does not matter
    // to it.
    std::int64_t PeopleToTransfer(const Floor* here, float step) const {
        if ((TurnsAtItsEnd() || (transferTime && *transferTime <= step) ||
             MayMoveSeveralNext(step)) &&
            doorTimer.Value() <= 0.0F) {
            return 0;
        }
        return PeopleToMove(here);
    }
    std::int64_t FramesToTransfer(std::int64_t people, const CountdownTables& timers,
                                  std::int64_t most) const {
        return transferTime ? FramesToMove(people, timers, most) : std::min(people, most);
    }

    // Whether its transfer time is longer than a frame of `step`: the timer then restarts above
    // the step, and it moves one person in the frame in which the timer runs out, none in the
    // others.
    bool MovesOneAtATime(float step) const { return transferTime && *transferTime > step; }

    // For a car with a transfer time that transfers by the frame: whether its doors are still
    // opening, and passing `frames` of the frames before it next lets somebody on or off, of
    // the step of `timers`, which only count its doors' timer and then its transfer timer down.
    bool DoorsAreOpening() const { return doorTimer.Value() > 0.0F; }
    void CountTransferDown(std::int64_t frames, const CountdownTables& timers);

    // The queue on `here` that the car, loading there, takes from: the one going its way.
    const Floor::Queue& QueueAt(const Floor& here) const {
        return direction == Direction::Up ? here.GetUpQueue() : here.GetDownQueue();
    }

    // One of the frames the building foresaw for it, `step` long: the next person on or off, or
    // the transfer timer (or the opening doors' timer) counted down and whoever it lets move.
    // Only for a car that transfers by the frame. TransferOneTimed is the frame of a car with a
    // transfer time, and says whether somebody moved.
    void TransferOne(float step);
    bool TransferOneTimed(float step);

    // Keeps the car, at `position`, in the lists of cars of `changes` (the building's, for all
    // its floors and cars, which must outlive the car), and counts there each move from one
    // of the lists the dispatch reads to another: while it makes none, the dispatch gives the
    // car what it gave it before.
    void CountChangesIn(DispatchChanges& changes, std::size_t position);

  private:
    // Tests place cars in chosen states through this peer; the running system changes state,
    // direction and floor only in Update.
    friend class ElevatorCarTestPeer;

    // A frame that is not one of the quiet frames it kept: kept out of line, so that those
    // take a few instructions.
    [[gnu::noinline]] void UpdateFully(float dt);
    void UpdateState(float dt);
    // Counts a change of what the dispatch reads of the car, whatever its lists, after a test
    // placed it.
    void DispatchInputChanged();
    // Puts the car in the building's lists of cars that its state, direction and stops call
    // for; says whether the move may change what the dispatch gives: it came into one of the
    // lists the dispatch reads, or left the idle cars.
    bool Relist();
    // Whether the car already faces the way that its floor turns it (down at the top, up at the
    // bottom), so that its next frame leaves its direction as it is.
    bool DirectionSettled() const;
    void UpdateIdle();
    void UpdateMoving(float dt);
    void UpdateUnloading();
    // The next person gets on, loading, or off.
    void MoveOne();
    // The first rider bound for this floor steps out; false if there is none.
    bool LetOneOut();
    // Turns the car at the top or the bottom to face the way it can go, as each frame does
    // first.
    void FaceAwayFromItsEnd();
    // Whether the next frame turns the car at the top or the bottom.
    bool TurnsAtItsEnd() const;
    // Whether its transfer timer ran out so long before that the next frame, `step` long, may
    // move more than one person: it moves people while the timer stays at or below zero, adding
    // the transfer time for each (a car that found nobody to move, or turned, kept counting). A
    // timer above zero runs out in a frame at most a step below zero.
    bool MayMoveSeveralNext(float step) const {
        return transferTime && transferTimer.Value() <= 0.0F &&
               transferTimer.Value() - step + *transferTime <= 0.0F;
    }
    // Kept out of line, so that a whole frame of a car in its other states takes few
    // instructions.
    [[gnu::noinline]] void UpdateLoading(float dt);
    // Whether a car with riders and room, at the ground floor with nobody left to board, holds
    // its doors a frame more for anyone who comes: it starts to hold the first frame it finds
    // nobody and holds until the dwell time has passed; none without a dwell time.
    bool HoldsForMore(float dt);
    // Boards the next of `floor` going its way, or with a transfer time as many as the time
    // since the last one allows (none if it does not yet).
    void Board(Floor& floor);
    // Leaves the floor it loaded at, with whoever boarded.
    void SetOff();
    // Stops at its floor to let people on or off: the doors open, if they are shut, and with a
    // transfer time the first person moves once it has passed.
    void BeginStop();
    // Sets off from its floor, its doors closing first if they are open.
    void Depart();
    // What QuietFrames finds for a car that holds for more at its stop, which it does not
    // keep.
    std::int64_t TransferTimerQuietFrames(const CountdownTables& timers, const Floor* here) const;
    // What FramesToTransfer finds for a car with a transfer time that may move `people`, at most
    // `most`: kept out of line, so that a car without one is counted in a few instructions.
    [[gnu::noinline]] std::int64_t FramesToMove(
        std::int64_t people, const CountdownTables& timers,
        std::int64_t most = std::numeric_limits<std::int64_t>::max()) const;
    // The frames, of the step of `timers`, that its opening doors still take.
    std::int64_t DoorFrames(const CountdownTables& timers) const;
    // Of the floors after the next one that a moving car comes to, how many it passes without
    // stopping there before it comes to a stop, the top or the bottom.
    std::int64_t FloorsToPass() const;
    // Comes one floor further the way it goes, but never beyond the top or the bottom.
    void ComeToNextFloor();
    // Puts `floor` among the stops at `at`, where it belongs: kept out of line, so that giving a
    // car a floor it has takes a few instructions.
    [[gnu::noinline]] void InsertStop(std::vector<FloorNumber>::iterator at, FloorNumber floor);
    // Forgets the quiet frames it kept.
    void Changed() { quietFrames = Unknown; }
    // How many could get on at `here` or off as the car stands, if time allowed (riders for
    // its floor when unloading, whatever `here` is).
    std::int64_t PeopleToMove(const Floor* here) const;

    ElevatorState state = ElevatorState::Idle;
    Direction direction = Direction::Up;
    std::vector<Actor*> passengers;
    std::vector<FloorNumber> stops;
    FloorNumber currentFloor = BottomFloor;
    std::int64_t capacity;
    float floorTravelTime;
    // Half the time the doors take at a stop: opening before anyone moves, closing before the
    // car sets off.
    float doorHalfTime;
    // Seconds one person takes to get on or off; none: one each frame.
    std::optional<float> transferTime;
    FloorNumber topFloor;
    DispatchChanges* dispatchChanges = nullptr;
    std::size_t position = 0;
    // The building's lists the car is in, as bits.
    static constexpr std::uint8_t InIdleCars = 1;
    static constexpr std::uint8_t InCarsGoingUp = 2;
    static constexpr std::uint8_t InCarsGoingDown = 4;
    static constexpr std::uint8_t InWorkingCars = 8;
    std::uint8_t listedIn = 0;
    // The coming frames known to only count the travel timer (moving) or the doors' timer (at
    // a stop) down by `quietStep`, or to change nothing (idle), as QuietFrames found them with
    // the tables of serial `quietTables`; Unknown once anything else changed. Of the timer they
    // count, its table there and the steps before it runs out; of a floor's time, the same
    // from the start (for a moving car that passes floors).
    static constexpr std::int64_t Unknown = -1;
    std::int64_t quietFrames = Unknown;
    float quietStep = 0.0F;
    std::uint64_t quietTables = 0;
    bool quietPassingFloors = false;
    const CountdownTable* quietTable = nullptr;
    std::int64_t quietToZero = 0;
    const CountdownTable* floorTable = nullptr;
    std::int64_t floorSteps = 0;
    // A whole floor's time, its table and steps, as found with the tables of serial
    // `floorTables`.
    const CountdownTable* wholeFloor = nullptr;
    std::int64_t wholeFloorSteps = 0;
    std::uint64_t floorTables = 0;
    Countdown travelTimer{0.0F};
    bool doorsOpen = false;
    // Counts the doors' opening down; they are open once it is not above zero.
    Countdown doorTimer{0.0F};
    // Whether, as its doors opened, the car had riders to let out one by one at its stop.
    bool opensToTransfer = false;
    // How many frames its doors take to open from their start, as found with the tables of
    // serial `openingTables`.
    mutable std::int64_t openingFrames = 0;
    mutable std::uint64_t openingTables = 0;
    // Counts down to the next person getting on or off, with a transfer time.
    Countdown transferTimer{0.0F};
    // Seconds a car holds at the ground floor for more after the last boarded; while it holds,
    // the time left.
    float dwellTime = 0.0F;
    bool dwelling = false;
    Countdown dwellTimer{0.0F};
    std::int64_t id;
};

}  // namespace elevator
