// The per-frame dispatch of Building: which waiting floors go to which cars.

#include <algorithm>
#include <limits>

#include "building/Building.h"
#include "common/Scenario.h"
#include "locations/ElevatorCar.h"
#include "locations/Floor.h"

namespace elevator {

void Building::Update(float dt) {
    // The rules read only which floors have calls and the cars' states, directions and floors,
    // and giving a car a floor it has is nothing: while none of that changed and no car lost a
    // stop, the dispatch would give just what it gave before.
    if (const std::uint64_t inputs = DispatchInputs(); inputs != dispatchedInputs) {
        CollectCalls();
        Assign([](ElevatorCar& car, FloorNumber floor) { car.AddDestination(floor); },
               &twoWayGives);
        dispatchedInputs = inputs;
    }
    // A car waiting without stops would change nothing. One that goes to wait so leaves the
    // list as it is updated.
    const CarList& working = dispatchChanges.workingCars;
    for (std::size_t index = 0; index < working.Size();) {
        ElevatorCar* car = working[index];
        car->Update(dt);
        if (index < working.Size() && working[index] == car) {
            ++index;
        }
    }
}

Building::Foreseen Building::ForeseeFrames(float dt, std::int64_t limit, bool carsPassingFloors) {
    if (!timers || timers->Step() != dt) {
        timers.emplace(dt);
    }
    // The cars that transfer are only found here, and how many each may move: counting their
    // frames waits until the other cars, the arrivals and closing time have bounded them.
    transferringCars.clear();
    loadingCars = 0;
    for (ElevatorCar* working : dispatchChanges.workingCars.Cars()) {
        ElevatorCar& car = *working;
        const Floor* here = GetFloor(car.GetCurrentFloor());
        if (car.TransfersByTheFrame()) {
            const std::int64_t people = car.PeopleToTransfer(here, dt);
            if (people == 0) {
                return {0, true};
            }
            transferringCars.push_back({&car, people});
            loadingCars += car.GetState() == ElevatorState::Loading ? 1 : 0;
        } else {
            limit = std::min(limit, car.QuietFrames(*timers, here, carsPassingFloors));
            if (limit <= 0) {
                return {0, !transferringCars.empty()};
            }
        }
    }
    // The cars keep their states meanwhile, and a moving car that passes a floor only has fewer
    // floors ahead of it, so a dispatch that gives nothing new now gives nothing new in any of
    // these frames (those that transfer among them, as long as no queue empties before the
    // last of them: see TransferFrames).
    const bool transfers = !transferringCars.empty();
    if (DispatchWouldGiveANewStop()) {
        return {0, transfers};
    }
    return {limit, transfers};
}

std::int64_t Building::TransferFrames(std::int64_t limit) {
    // Without a transfer time a car moves somebody in every frame: its frames are its moves.
    // With one, the frames run until a car has moved all it may, which TransferOneTimed says.
    const bool timed = transfersTimed;
    if (!timed) {
        for (const auto& [car, people] : transferringCars) {
            limit = std::min(limit, people);
        }
    }
    // A car alone at its queue takes no more than the queue holds already.
    if (loadingCars > 1) {
        limit = ShareQueues(limit, timed);
    }
    if (!timed) {
        return limit;
    }
    // A car that may move nobody, or whose transfer time is no longer than a frame, has no
    // move counted: its frames end before it would move anybody, or once its doors are open.
    const float step = timers->Step();
    for (const auto& [car, people] : transferringCars) {
        if (people == 0 || !car->MovesOneAtATime(step)) {
            limit = car->FramesToTransfer(people, *timers, limit);
        }
    }
    return limit;
}

std::int64_t Building::ShareQueues(std::int64_t limit, bool timed) {
    // The queues the loading cars take from, and how many take from each: cars loading from
    // one queue each take the next of it in every frame, in car order.
    loadingQueues.clear();
    for (const auto& [car, people] : transferringCars) {
        if (car->GetState() == ElevatorState::Loading) {
            const Floor::Queue* queue = &car->QueueAt(*GetFloor(car->GetCurrentFloor()));
            const auto found =
                std::find_if(loadingQueues.begin(), loadingQueues.end(),
                             [queue](const auto& loading) { return loading.first == queue; });
            if (found == loadingQueues.end()) {
                loadingQueues.emplace_back(queue, 1);
            } else {
                ++found->second;
            }
        }
    }
    // Every car taking from a queue must find somebody in each of these frames. A queue may
    // empty only in the last of them, so the dispatch of every one reads what it reads now.
    // Cars that share one take no more than their share each, at most one a frame, which
    // frames no more than the share keep to already.
    for (const auto& [queue, cars] : loadingQueues) {
        const auto share = static_cast<std::int64_t>(queue->size()) / cars;
        if (cars < 2 || limit <= share) {
            continue;
        }
        if (!timed) {
            limit = share;
            continue;
        }
        for (auto& [car, people] : transferringCars) {
            if (car->GetState() == ElevatorState::Loading &&
                &car->QueueAt(*GetFloor(car->GetCurrentFloor())) == queue) {
                people = std::min(people, share);
            }
        }
    }
    return limit;
}

void Building::TransferOne() {
    for (const TransferringCar& transferring : transferringCars) {
        transferring.car->TransferOne(timers->Step());
    }
}

bool Building::TransferOneTimed() {
    const float step = timers->Step();
    bool last = false;
    for (TransferringCar& transferring : transferringCars) {
        if (transferring.car->TransferOneTimed(step) && --transferring.people == 0) {
            last = true;
        }
    }
    return last;
}

bool Building::DoorsOpenToTransfer() const {
    return std::ranges::any_of(transferringCars, [](const TransferringCar& transferring) {
        return transferring.car->DoorsAreOpening();
    });
}

bool Building::LoadsAtTheGroundFloor() const {
    return std::ranges::any_of(transferringCars, [](const TransferringCar& transferring) {
        return transferring.car->GetState() == ElevatorState::Loading &&
               transferring.car->GetCurrentFloor() == GroundFloorNumber;
    });
}

std::int64_t Building::FramesBeforeAMove(std::int64_t frames) const {
    for (const TransferringCar& transferring : transferringCars) {
        frames = std::min(frames, transferring.car->FramesToTransfer(0, *timers, frames));
    }
    return frames;
}

void Building::CountTransfersDown(std::int64_t frames) {
    for (const TransferringCar& transferring : transferringCars) {
        transferring.car->CountTransferDown(frames, *timers);
    }
}

void Building::PassQuietFrames(std::int64_t frames) {
    for (ElevatorCar* car : dispatchChanges.workingCars.Cars()) {
        car->PassQuietFrames(frames, *timers);
    }
}

bool Building::NoCarStandsAt(FloorNumber floor) const {
    return std::ranges::none_of(
        dispatchChanges.workingCars.Cars(), [floor](const ElevatorCar* car) {
            return car->GetState() != ElevatorState::Moving && car->GetCurrentFloor() == floor;
        });
}

bool Building::ProbeDispatch(std::uint64_t inputs) {
    CollectCalls();
    bool givesANewStop = false;
    if (!upFloors.empty() || !downFloors.empty()) {
        Assign(
            [&givesANewStop](const ElevatorCar& car, FloorNumber floor) {
                givesANewStop = givesANewStop || !car.HasStop(floor);
            },
            nullptr);
    }
    // A dispatch that would give nothing new would change nothing: it may as well have run.
    (givesANewStop ? probedInputs : dispatchedInputs) = inputs;
    return givesANewStop;
}

void Building::CollectCalls() {
    if (collectedCalls == dispatchChanges.calls) {
        return;
    }
    collectedCalls = dispatchChanges.calls;
    upFloors.clear();
    downFloors.clear();
    waitingFloors = 0;
    for (auto floorItr = floors.begin(); floorItr != floors.end(); ++floorItr) {
        const Floor& floor = **floorItr;
        const bool down = floor.HasDownCalls();
        const bool up = floor.HasUpCalls();
        if (down) {
            upFloors.push_back(floor.GetNumber());
        }
        if (up) {
            downFloors.push_back(floor.GetNumber());
        }
        if ((down || up) && waitingFloors) {
            const std::uint64_t bit = FloorBit(floor.GetNumber());
            waitingFloors = bit != 0 ? std::optional(*waitingFloors | bit) : std::nullopt;
        }
    }
    // The floors are visited in ascending order, so both lists are sorted already.
}

template <typename Give>
void Building::Assign(Give&& give, TwoWayGives* counted) {
    // The rules tell the cars beyond the second idle one from none.
    ElevatorCar* idle[2] = {nullptr, nullptr};
    std::size_t idleCars = 0;
    dispatchChanges.idleCars.VisitWhile([&](std::size_t position) {
        idle[idleCars++] = elevators[position].get();
        return idleCars < 2;
    });
    if (idleCars == 0) {
        AssignMovingCars(give);
        return;
    }
    // The floors the rules give, as FloorBit: where they are every floor where people wait, as
    // they are all day in the program's day, no floor is left unserved.
    std::uint64_t given = 0;
    const auto giveAndNote = [&give, &given](ElevatorCar& car, FloorNumber floor) {
        given |= FloorBit(floor);
        give(car, floor);
    };
    if (idleCars == 1) {
        AssignOneIdleCar(giveAndNote, *idle[0], counted);
    } else {
        AssignTwoIdleCars(giveAndNote, *idle[0], *idle[1]);
    }
    if (waitingFloors == std::nullopt || (*waitingFloors & ~given) != 0) {
        AssignUnservedFloors(give, counted);
    }
}

FloorNumber Building::NearestWaitingFloor(FloorNumber from) const {
    // Both lists ascend, so the first floor of the nearest distance found is the lower one.
    FloorNumber nearest = 0;
    FloorNumber distance = std::numeric_limits<FloorNumber>::max();
    for (const std::vector<FloorNumber>* waiting : {&upFloors, &downFloors}) {
        for (const FloorNumber floor : *waiting) {
            const FloorNumber away = floor > from ? floor - from : from - floor;
            if (away < distance || (away == distance && floor < nearest)) {
                nearest = floor;
                distance = away;
            }
        }
    }
    return nearest;
}

// With one idle car only the longer of the two floor lists is served. Lists of equal length
// give it the nearest floor where people wait, its own first: in two-way traffic as many floors
// call each way as often as not, and a car given nothing then would never move again.
template <typename Give>
void Building::AssignOneIdleCar(Give&& give, ElevatorCar& car, TwoWayGives* counted) {
    if (upFloors.size() == downFloors.size()) {
        if (!upFloors.empty()) {
            give(car, NearestWaitingFloor(car.GetCurrentFloor()));
            if (counted != nullptr) {
                ++counted->tie;
            }
        }
        return;
    }
    if (upFloors.size() > downFloors.size()) {
        for (const FloorNumber floor : upFloors) {
            if (floor >= car.GetCurrentFloor()) {
                give(car, floor);
            }
        }
    }
    if (upFloors.size() < downFloors.size()) {
        for (const FloorNumber floor : downFloors) {
            if (floor <= car.GetCurrentFloor()) {
                give(car, floor);
            }
        }
    }
}

// The first idle car takes the floors of downFloors at or below it, the second those of
// upFloors at or above it; further idle cars wait for a later frame.
template <typename Give>
void Building::AssignTwoIdleCars(Give&& give, ElevatorCar& first, ElevatorCar& second) {
    for (const FloorNumber floor : downFloors) {
        if (floor <= first.GetCurrentFloor()) {
            give(first, floor);
        }
    }
    for (const FloorNumber floor : upFloors) {
        if (floor >= second.GetCurrentFloor()) {
            give(second, floor);
        }
    }
}

// The rules give an upper floor's call bound up only to an idle car at or above it, and one
// bound down only to a car at or below it: a passenger between floors with the idle cars on the
// wrong side would wait for ever. So each floor where people wait that no car has among its
// stops goes to the nearest idle car that has no stops (the lower position on equal distance),
// which takes no other floor so in the frame.
template <typename Give>
void Building::AssignUnservedFloors(Give&& give, TwoWayGives* counted) {
    const auto free = [this](std::size_t position) {
        return elevators[position]->GetStops().empty();
    };
    bool anyCarFree = false;
    dispatchChanges.idleCars.VisitWhile([&](std::size_t position) {
        anyCarFree = free(position);
        return !anyCarFree;
    });
    if (!anyCarFree) {
        return;
    }
    // The floors among some car's stops, as FloorBit; those of a taller building are searched.
    std::uint64_t held = 0;
    for (const auto& car : elevators) {
        for (const FloorNumber stop : car->GetStops()) {
            held |= FloorBit(stop);
        }
    }
    const auto isHeld = [&](FloorNumber floor) {
        if (floor >= 1 && floor <= FloorsWithABit) {
            return (held >> (floor - 1) & 1U) != 0;
        }
        return std::any_of(elevators.begin(), elevators.end(),
                           [floor](const auto& car) { return car->HasStop(floor); });
    };
    const auto serve = [&](FloorNumber floor) {
        if (isHeld(floor)) {
            return;
        }
        ElevatorCar* nearest = nullptr;
        FloorNumber distance = std::numeric_limits<FloorNumber>::max();
        dispatchChanges.idleCars.VisitWhile([&](std::size_t position) {
            ElevatorCar& car = *elevators[position];
            const FloorNumber at = car.GetCurrentFloor();
            const FloorNumber away = at > floor ? at - floor : floor - at;
            if (away < distance && free(position)) {
                nearest = &car;
                distance = away;
            }
            return true;
        });
        if (nearest != nullptr) {
            give(*nearest, floor);
            if (counted != nullptr) {
                ++counted->unserved;
            }
        }
    };
    // The floors where people wait, ascending, each once: both lists ascend.
    auto up = upFloors.begin();
    auto down = downFloors.begin();
    while (up != upFloors.end() || down != downFloors.end()) {
        FloorNumber floor = 0;
        if (down == downFloors.end() || (up != upFloors.end() && *up < *down)) {
            floor = *up++;
        } else {
            if (up != upFloors.end() && *up == *down) {
                ++up;
            }
            floor = *down++;
        }
        serve(floor);
    }
}

// Each moving car takes the floors strictly ahead of it in its direction of travel.
template <typename Give>
void Building::AssignMovingCars(Give&& give) {
    if (!downFloors.empty()) {
        dispatchChanges.carsGoingDown.VisitWhile([&](std::size_t position) {
            ElevatorCar& car = *elevators[position];
            for (const FloorNumber floor : downFloors) {
                if (floor < car.GetCurrentFloor()) {
                    give(car, floor);
                }
            }
            return true;
        });
    }
    if (!upFloors.empty()) {
        dispatchChanges.carsGoingUp.VisitWhile([&](std::size_t position) {
            ElevatorCar& car = *elevators[position];
            for (const FloorNumber floor : upFloors) {
                if (floor > car.GetCurrentFloor()) {
                    give(car, floor);
                }
            }
            return true;
        });
    }
}

}  // namespace elevator
