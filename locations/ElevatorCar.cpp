#include "locations/ElevatorCar.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <ostream>

#include "building/Building.h"
#include "common/CountdownTable.h"
#include "common/Scenario.h"
#include "locations/Floor.h"
#include "population/Actor.h"
#include "sim/DayNow.h"
#include "sim/DayObserver.h"

namespace elevator {

namespace {

const char* StateWord(ElevatorState state) {
    switch (state) {
        case ElevatorState::Moving:
            return "Moving ";
        case ElevatorState::Loading:
            return "Loading ";
        case ElevatorState::Unloading:
            return "Unloading ";
        case ElevatorState::Idle:
            return "Idle ";
    }
    return "InvalidState ";
}

const char* DirectionWord(Direction direction) {
    return direction == Direction::Up ? "Up " : "Down ";
}

}  // namespace

ElevatorCar::ElevatorCar(std::int64_t carId) : id(carId) {
    const Scenario& scenario = DayNow::GetScenario();
    capacity = scenario.carCapacity;
    floorTravelTime = scenario.floorTravelTime;
    doorHalfTime = scenario.doorTime / 2.0F;
    transferTime = scenario.transferTime;
    dwellTime = scenario.dwellTime;
    topFloor = scenario.TopFloor();
    travelTimer.Set(floorTravelTime);
    passengers.reserve(static_cast<std::size_t>(std::max<std::int64_t>(capacity, 0)));
    stops.reserve(static_cast<std::size_t>(std::max<FloorNumber>(topFloor, 0)));
}

FloorNumber ElevatorCar::GetCurrentFloor() const { return currentFloor; }

Direction ElevatorCar::GetDirection() const { return direction; }

ElevatorState ElevatorCar::GetState() const { return state; }

std::int64_t ElevatorCar::GetId() const { return id; }

const std::vector<Actor*>& ElevatorCar::GetPassengers() const { return passengers; }

const std::vector<FloorNumber>& ElevatorCar::GetStops() const { return stops; }

float ElevatorCar::GetTravelTimer() const { return travelTimer.Value(); }

float ElevatorCar::GetFloorTravelTime() const { return floorTravelTime; }

void ElevatorCar::AddPassenger(Actor* actor) {
    Changed();
    if (std::find(passengers.begin(), passengers.end(), actor) == passengers.end()) {
        passengers.push_back(actor);
    }
}

void ElevatorCar::AddDestination(FloorNumber floor) {
    Changed();
    // The stops stay ascending: the new one goes where it belongs. The dispatch gives most
    // floors again that the car has already.
    const auto at = std::lower_bound(stops.begin(), stops.end(), floor);
    if (at == stops.end() || *at != floor) {
        InsertStop(at, floor);
    }
}

void ElevatorCar::InsertStop(std::vector<FloorNumber>::iterator at, FloorNumber floor) {
    stops.insert(at, floor);
    // A car waiting without stops has work now.
    if (stops.size() == 1) {
        Relist();
    }
}

void ElevatorCar::RemovePassenger(Actor* actor) {
    Changed();
    const auto found = std::find(passengers.begin(), passengers.end(), actor);
    if (found != passengers.end()) {
        passengers.erase(found);
    }
}

void ElevatorCar::Draw(std::ostream& out) const {
    out << "Elevator " << id << " State: " << StateWord(state)
        << "Direction: " << DirectionWord(direction) << "Passengers: " << passengers.size()
        << " Current Floor: " << currentFloor << std::endl;
}

void ElevatorCar::Update(float dt) {
    if (quietFrames > 0 && dt == quietStep) {
        --quietFrames;
        if (state == ElevatorState::Moving) {
            if (quietToZero > 0) {
                travelTimer.Subtract(dt);
                --quietToZero;
            } else {
                // A floor where it has no stop: on to the next.
                ComeToNextFloor();
                travelTimer.Set(floorTravelTime);
                quietTable = floorTable;
                quietToZero = floorSteps;
            }
        } else if (state != ElevatorState::Idle) {
            FaceAwayFromItsEnd();
            doorTimer.Subtract(dt);
            --quietToZero;
        }
        return;
    }
    UpdateFully(dt);
}

void ElevatorCar::UpdateFully(float dt) {
    Changed();
    const ElevatorState stateBefore = state;
    const Direction directionBefore = direction;
    UpdateState(dt);
    // The dispatch reads the idle cars and the cars moving each way, with their floors and
    // stops. An idle car neither moves nor loses a stop, and a moving car loses none and, at
    // each floor it comes to, only has fewer floors ahead of it, which the dispatch gave it
    // already: only a car that comes into one of those lists, or leaves the idle cars, changes
    // what it gives.
    if ((state != stateBefore || direction != directionBefore) && Relist()) {
        ++dispatchChanges->carLists;
    }
}

void ElevatorCar::DispatchInputChanged() {
    Changed();
    Relist();
    if (dispatchChanges != nullptr) {
        ++dispatchChanges->carLists;
    }
}

void ElevatorCar::CountChangesIn(DispatchChanges& changes, std::size_t carPosition) {
    dispatchChanges = &changes;
    position = carPosition;
    Relist();
}

bool ElevatorCar::Relist() {
    if (dispatchChanges == nullptr) {
        return false;
    }
    std::uint8_t lists = InWorkingCars;
    if (state == ElevatorState::Idle) {
        // An idle car without stops whose direction its floor leaves alone does nothing in a
        // frame.
        lists = stops.empty() && DirectionSettled() ? InIdleCars : InIdleCars | InWorkingCars;
    } else if (state == ElevatorState::Moving) {
        lists |= direction == Direction::Up ? InCarsGoingUp : InCarsGoingDown;
    }
    const auto changed = static_cast<std::uint8_t>(lists ^ listedIn);
    if (changed == 0) {
        return false;
    }
    listedIn = lists;
    if ((changed & InIdleCars) != 0) {
        dispatchChanges->idleCars.Put(position, (lists & InIdleCars) != 0);
    }
    if ((changed & InCarsGoingUp) != 0) {
        dispatchChanges->carsGoingUp.Put(position, (lists & InCarsGoingUp) != 0);
    }
    if ((changed & InCarsGoingDown) != 0) {
        dispatchChanges->carsGoingDown.Put(position, (lists & InCarsGoingDown) != 0);
    }
    if ((changed & InWorkingCars) != 0) {
        dispatchChanges->workingCars.Put(position, this, (lists & InWorkingCars) != 0);
    }
    // A car that stops moving takes only its own floors ahead out of what the dispatch gives:
    // it gives every moving car those on its own, and the idle cars what it gave them.
    constexpr std::uint8_t readByTheDispatch = InIdleCars | InCarsGoingUp | InCarsGoingDown;
    return (changed & lists & readByTheDispatch) != 0 || (changed & ~lists & InIdleCars) != 0;
}

bool ElevatorCar::DirectionSettled() const {
    if (currentFloor == topFloor) {
        return direction == Direction::Down;
    }
    if (currentFloor == BottomFloor) {
        return direction == Direction::Up;
    }
    return true;
}

void ElevatorCar::FaceAwayFromItsEnd() {
    if (currentFloor == topFloor) {
        direction = Direction::Down;
    } else if (currentFloor == BottomFloor) {
        direction = Direction::Up;
    }
}

void ElevatorCar::UpdateState(float dt) {
    FaceAwayFromItsEnd();
    switch (state) {
        case ElevatorState::Idle:
            UpdateIdle();
            break;
        case ElevatorState::Moving:
            UpdateMoving(dt);
            break;
        case ElevatorState::Unloading:
        case ElevatorState::Loading:
            if (doorTimer.Value() > 0.0F) {
                doorTimer.Subtract(dt);
                break;
            }
            if (transferTime) {
                transferTimer.Subtract(dt);
            }
            if (state == ElevatorState::Unloading) {
                UpdateUnloading();
            } else {
                UpdateLoading(dt);
            }
            break;
    }
}

void ElevatorCar::UpdateIdle() {
    if (stops.empty()) {
        return;
    }
    // The lowest stop decides, not the nearest one.
    const FloorNumber lowestStop = stops.front();
    if (lowestStop < currentFloor) {
        direction = Direction::Down;
        state = ElevatorState::Moving;
        Depart();
    } else if (lowestStop > currentFloor) {
        direction = Direction::Up;
        state = ElevatorState::Moving;
        Depart();
    } else {
        state = ElevatorState::Loading;
        BeginStop();
    }
}

void ElevatorCar::UpdateMoving(float dt) {
    if (travelTimer.Value() > 0.0F) {
        travelTimer.Subtract(dt);
        return;
    }
    ComeToNextFloor();
    if (HasStop(currentFloor)) {
        state = ElevatorState::Unloading;
        BeginStop();
    }
    // Whatever the timer went below zero is dropped.
    travelTimer.Set(floorTravelTime);
}

void ElevatorCar::ComeToNextFloor() {
    if (direction == Direction::Up) {
        if (currentFloor < topFloor) {
            ++currentFloor;
        }
    } else if (direction == Direction::Down) {
        if (currentFloor > BottomFloor) {
            --currentFloor;
        }
    }
}

void ElevatorCar::UpdateUnloading() {
    if (passengers.empty()) {
        stops.clear();
        state = ElevatorState::Idle;
        return;
    }
    if (!transferTime) {
        if (!LetOneOut()) {
            state = ElevatorState::Loading;
        }
        return;
    }
    if (PeopleToMove(nullptr) == 0) {
        state = ElevatorState::Loading;
        return;
    }
    while (transferTimer.Value() <= 0.0F && LetOneOut()) {
        transferTimer.Add(*transferTime);
    }
}

void ElevatorCar::BeginStop() {
    dwelling = false;
    if (!doorsOpen && doorHalfTime > 0.0F) {
        doorsOpen = true;
        doorTimer.Set(doorHalfTime);
        opensToTransfer =
            transferTime && state == ElevatorState::Unloading && PeopleToMove(nullptr) > 0;
    }
    if (transferTime) {
        transferTimer.Set(*transferTime);
    }
}

void ElevatorCar::Depart() {
    if (doorsOpen) {
        doorsOpen = false;
        travelTimer.Set(floorTravelTime + doorHalfTime);
    }
}

void ElevatorCar::SetOff() {
    dwelling = false;
    state = ElevatorState::Moving;
    Depart();
    if (currentFloor == BottomFloor) {
        if (DayObserver* observer = DayNow::Observer()) {
            observer->CarLeftGroundFloor(id, passengers.size(), DayNow::Time());
        }
    }
}

bool ElevatorCar::LetOneOut() {
    // Alighting removes the passenger from this list, so the scan ends with the first one.
    for (Actor* passenger : passengers) {
        if (passenger->GetDestination() == currentFloor) {
            passenger->Alight();
            return true;
        }
    }
    return false;
}

void ElevatorCar::UpdateLoading(float dt) {
    if (static_cast<std::int64_t>(passengers.size()) >= capacity) {
        SetOff();
        return;
    }
    Floor* floor = Building::GetInstance().GetFloor(currentFloor);
    if (floor == nullptr) {
        return;
    }
    const bool waitingUp = floor->HasUpCalls();
    const bool waitingDown = floor->HasDownCalls();
    const bool canBoard = direction == Direction::Up ? waitingUp : waitingDown;
    if (canBoard) {
        dwelling = false;
        Board(*floor);
        return;
    }
    // Nobody here goes our way. Only this floor's stop is served; a stop elsewhere may be a
    // rider's destination and must stay.
    const auto here = std::find(stops.begin(), stops.end(), currentFloor);
    const bool dropped = here != stops.end();
    if (dropped) {
        stops.erase(here);
    }
    if (!passengers.empty()) {
        if (!HoldsForMore(dt)) {
            SetOff();
        }
    } else if (direction == Direction::Up ? waitingDown : waitingUp) {
        // Turn to serve the other queue rather than go idle and be sent back here facing
        // the same way, for ever. The car stays in the lists it was in, but the floor is no
        // longer among its stops, which the dispatch reads.
        direction = direction == Direction::Up ? Direction::Down : Direction::Up;
        if (dropped && dispatchChanges != nullptr) {
            ++dispatchChanges->droppedStops;
        }
    } else {
        state = ElevatorState::Idle;
    }
}

bool ElevatorCar::HoldsForMore(float dt) {
    if (dwellTime <= 0.0F || currentFloor != BottomFloor) {
        return false;
    }
    if (!dwelling) {
        dwelling = true;
        dwellTimer.Set(dwellTime);
        return true;
    }
    dwellTimer.Subtract(dt);
    return dwellTimer.Value() > 0.0F;
}

void ElevatorCar::Board(Floor& floor) {
    if (!transferTime) {
        floor.BoardNextWaiting(this);
        return;
    }
    while (transferTimer.Value() <= 0.0F && PeopleToMove(&floor) > 0) {
        floor.BoardNextWaiting(this);
        transferTimer.Add(*transferTime);
    }
}

bool ElevatorCar::TurnsAtItsEnd() const {
    return (currentFloor == topFloor && direction != Direction::Down) ||
           (currentFloor == BottomFloor && direction != Direction::Up);
}

std::int64_t ElevatorCar::QuietFrames(const CountdownTables& timers, const Floor* here,
                                      bool passingFloors) {
    if (quietFrames != Unknown && quietTables == timers.Serial() &&
        quietPassingFloors == passingFloors) {
        return quietFrames;
    }
    // While a car only travels, opens its doors or waits, the count depends on it alone, and
    // it keeps it; a car that lets people on and off depends on the floor's queue too.
    std::int64_t frames = 0;
    const CountdownTable* table = nullptr;
    std::int64_t toZero = 0;
    if (!TurnsAtItsEnd()) {
        switch (state) {
            case ElevatorState::Idle:
                frames = stops.empty() ? std::numeric_limits<std::int64_t>::max() : 0;
                break;
            case ElevatorState::Moving:
                table = &timers.TableOf(travelTimer);
                toZero = table->StepsToZero(travelTimer);
                frames = toZero;
                floorTable = nullptr;
                if (passingFloors && toZero != std::numeric_limits<std::int64_t>::max()) {
                    // A floor's time has the same path all day while the step stays.
                    if (floorTables != timers.Serial() || wholeFloor == nullptr) {
                        wholeFloor = &timers.TableFor(floorTravelTime);
                        wholeFloorSteps = wholeFloor->StepsFromTheStart();
                        floorTables = timers.Serial();
                    }
                    floorTable = wholeFloor;
                    floorSteps = wholeFloorSteps;
                    if (floorSteps != std::numeric_limits<std::int64_t>::max()) {
                        frames += FloorsToPass() * (floorSteps + 1);
                    } else {
                        floorTable = nullptr;
                    }
                }
                break;
            case ElevatorState::Loading:
            case ElevatorState::Unloading:
                if (doorTimer.Value() <= 0.0F) {
                    return TransferTimerQuietFrames(timers, here);
                }
                table = &timers.TableOf(doorTimer);
                toZero = table->StepsToZero(doorTimer);
                frames = toZero;
                break;
        }
    } else if (state != ElevatorState::Idle && state != ElevatorState::Moving) {
        if (doorTimer.Value() <= 0.0F) {
            return 0;
        }
        // A car at a stop is in none of the lists that the dispatch reads by direction: the
        // first frame of its doors' opening turns it, and the frames only count them down.
        table = &timers.TableOf(doorTimer);
        toZero = table->StepsToZero(doorTimer);
        frames = toZero;
    }
    quietFrames = frames;
    quietStep = timers.Step();
    quietTables = timers.Serial();
    quietPassingFloors = passingFloors;
    quietTable = table;
    quietToZero = toZero;
    return frames;
}

std::int64_t ElevatorCar::TransferTimerQuietFrames(const CountdownTables& timers,
                                                   const Floor* here) const {
    // Holding for more with nobody there: the frame that takes the hold to zero sets off.
    if (dwelling && state == ElevatorState::Loading && PeopleToMove(here) == 0) {
        return std::max<std::int64_t>(0, timers.StepsToZero(dwellTimer) - 1);
    }
    // Somebody came while it held: the frame that takes the transfer timer to zero moves them.
    if (transferTime && PeopleToMove(here) > 0) {
        return std::max<std::int64_t>(0, timers.StepsToZero(transferTimer) - 1);
    }
    return 0;
}

std::int64_t ElevatorCar::FloorsToPass() const {
    // The floors strictly between this one and the first stop ahead, or the end of the shaft
    // where there is none: the stops ascend.
    if (direction == Direction::Up) {
        const auto ahead = std::upper_bound(stops.begin(), stops.end(), currentFloor);
        const FloorNumber end = ahead == stops.end() ? topFloor : std::min(*ahead, topFloor);
        return std::max<std::int64_t>(0, end - currentFloor - 1);
    }
    const auto ahead = std::lower_bound(stops.begin(), stops.end(), currentFloor);
    const FloorNumber end =
        ahead == stops.begin() ? BottomFloor : std::max(*std::prev(ahead), BottomFloor);
    return std::max<std::int64_t>(0, currentFloor - end - 1);
}

bool ElevatorCar::TransfersByTheFrame() const {
    return (state == ElevatorState::Loading || state == ElevatorState::Unloading) &&
           (doorTimer.Value() <= 0.0F || opensToTransfer) && !dwelling;
}

std::int64_t ElevatorCar::PeopleToMove(const Floor* here) const {
    switch (state) {
        case ElevatorState::Loading: {
            if (here == nullptr) {
                return 0;
            }
            const auto room = capacity - static_cast<std::int64_t>(passengers.size());
            const auto& queue = QueueAt(*here);
            return std::max<std::int64_t>(0,
                                          std::min(room, static_cast<std::int64_t>(queue.size())));
        }
        case ElevatorState::Unloading:
            return std::count_if(passengers.begin(), passengers.end(), [this](const Actor* rider) {
                return rider->GetDestination() == currentFloor;
            });
        default:
            return 0;
    }
}

std::int64_t ElevatorCar::FramesToMove(std::int64_t people, const CountdownTables& timers,
                                       std::int64_t most) const {
    // The doors' frames first, while they open: the transfer timer waits for them.
    std::int64_t frames = doorTimer.Value() > 0.0F ? DoorFrames(timers) : 0;
    if (frames >= most) {
        return most;
    }
    const float step = timers.Step();
    // A transfer time no longer than a frame moves somebody in every frame, and may move
    // several in one: none are foreseen.
    if (*transferTime <= step) {
        return frames;
    }
    // The frames up to the one that moves the last of them, the timer counted down as the
    // frames count it: at most one moves in a frame, as the time restarts above the step.
    // Where it may move nobody, the frames before the one that would.
    const float transfer = *transferTime;
    float timer = transferTimer.Value();
    for (std::int64_t moved = 0; moved < std::max<std::int64_t>(people, 1); ++moved) {
        // The frames to the one in which the timer runs out and somebody moves.
        do {
            const float next = timer - step;
            if (next >= timer || frames == most) {
                return most;
            }
            timer = next;
            ++frames;
        } while (timer > 0.0F);
        timer += transfer;
    }
    return people == 0 ? frames - 1 : frames;
}

std::int64_t ElevatorCar::DoorFrames(const CountdownTables& timers) const {
    // The doors open from their start at most stops: how long they take from there is kept
    // for the tables, as a floor's time is.
    if (doorTimer.Value() != doorHalfTime) {
        return timers.StepsToZero(doorTimer);
    }
    if (openingTables != timers.Serial()) {
        openingFrames = timers.TableFor(doorHalfTime).StepsFromTheStart();
        openingTables = timers.Serial();
    }
    return openingFrames;
}

void ElevatorCar::CountTransferDown(std::int64_t frames, const CountdownTables& timers) {
    if (frames > 0 && doorTimer.Value() > 0.0F) {
        FaceAwayFromItsEnd();
        const std::int64_t opening = std::min(frames, timers.StepsToZero(doorTimer));
        timers.Pass(doorTimer, opening);
        frames -= opening;
    }
    if (frames > 0) {
        timers.Pass(transferTimer, frames);
    }
}

void ElevatorCar::TransferOne(float step) {
    // The frame as the car's own update runs it. In the frames the building foresaw for it, the
    // car has room and somebody to move in each as its time comes.
    if (transferTime) {
        TransferOneTimed(step);
    } else {
        MoveOne();
    }
}

bool ElevatorCar::TransferOneTimed(float step) {
    // A frame only counts the doors' timer down while they open, then the transfer timer, and
    // one in which that runs out moves one person and starts it again, above the frame's step.
    if (doorTimer.Value() > 0.0F) {
        FaceAwayFromItsEnd();
        doorTimer.Subtract(step);
        return false;
    }
    transferTimer.Subtract(step);
    if (transferTimer.Value() > 0.0F) {
        return false;
    }
    transferTimer.Add(*transferTime);
    MoveOne();
    return true;
}

void ElevatorCar::MoveOne() {
    if (state == ElevatorState::Loading) {
        if (Floor* floor = Building::GetInstance().GetFloor(currentFloor)) {
            floor->BoardNextWaiting(this);
        }
    } else {
        LetOneOut();
    }
}

void ElevatorCar::PassQuietFrames(std::int64_t frames, const CountdownTables& timers) {
    // The table of the timer QuietFrames counted, where it was.
    const CountdownTable* kept =
        quietFrames != Unknown && quietTables == timers.Serial() ? quietTable : nullptr;
    if (quietFrames != Unknown) {
        quietFrames -= std::min(quietFrames, frames);
    }
    switch (state) {
        case ElevatorState::Moving:
            if (kept != nullptr) {
                // The timer runs out, and starts again at each floor that the car comes to and
                // passes.
                for (; frames > quietToZero && floorTable != nullptr; kept = floorTable) {
                    kept->Pass(travelTimer, quietToZero);
                    frames -= quietToZero + 1;
                    ComeToNextFloor();
                    travelTimer.Set(floorTravelTime);
                    quietToZero = floorSteps;
                }
                kept->Pass(travelTimer, frames);
                quietTable = kept;
                quietToZero -= std::min(quietToZero, frames);
                break;
            }
            for (std::int64_t toNextFloor = timers.StepsToZero(travelTimer); frames > toNextFloor;
                 toNextFloor = timers.StepsToZero(travelTimer)) {
                timers.Pass(travelTimer, toNextFloor);
                frames -= toNextFloor + 1;
                ComeToNextFloor();
                travelTimer.Set(floorTravelTime);
            }
            timers.Pass(travelTimer, frames);
            break;
        case ElevatorState::Loading:
        case ElevatorState::Unloading:
            // A car that opens its doors to transfer had them counted with its transfers.
            if (doorTimer.Value() > 0.0F && !opensToTransfer) {
                FaceAwayFromItsEnd();
                if (kept != nullptr) {
                    kept->Pass(doorTimer, frames);
                    quietToZero -= std::min(quietToZero, frames);
                } else {
                    timers.Pass(doorTimer, frames);
                }
            } else if (dwelling) {
                // A car that moves people had its frames run one by one (TransferOne).
                if (transferTime) {
                    timers.Pass(transferTimer, frames);
                }
                timers.Pass(dwellTimer, frames);
            }
            break;
        case ElevatorState::Idle:
            break;
    }
}

bool ElevatorCar::HasStop(FloorNumber floor) const {
    return std::find(stops.begin(), stops.end(), floor) != stops.end();
}

}  // namespace elevator
