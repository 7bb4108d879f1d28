#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory_resource>
#include <optional>
#include <span>
#include <vector>

#include "common/CountdownTable.h"
#include "common/FrameSchedule.h"
#include "common/LazyInstance.h"
#include "common/Scenario.h"
#include "common/SimTypes.h"
#include "population/ArrivalSchedule.h"
#include "population/UpperFloors.h"

namespace elevator {

class Actor;

// Creates the day's people and owns them, as the day's scenario has them come: the morning rush
// of employees, minute by minute (07:30 to 08:00 in the program's day) on a schedule drawn once
// at construction (the employees of a minute that no frame fell in come with the next frame),
// and a customer every so often through the customers' window (every 300 simulated seconds from
// 08:00 to 17:00); or, in a period of traffic, only the period's passengers, each in the first
// frame at or after its time. Every actor is registered with ActorRegistry.
class ActorSpawner {
  public:
    static ActorSpawner& GetInstance();
    static void ResetInstance();

    ActorSpawner(const ActorSpawner&) = delete;
    ActorSpawner& operator=(const ActorSpawner&) = delete;
    ~ActorSpawner();

    // Creates the actors due at the current SimTime.
    void Update(float dt);

    // How many of the `coming` frames bring nobody, at most `limit`. Such frames run of one
    // kind only: all before the customers' window, or all in it, or all after. The spawner
    // keeps the count until somebody comes, and its frames until then only count the
    // customers' countdown down, without the rest of an update.
    std::int64_t QuietFrames(const FrameSchedule& coming, std::int64_t limit);

    // Passes `frames` of the frames that QuietFrames counted last: in the customers' window the
    // countdown goes on. Inline, as the frames passed are most often not among the customers.
    void PassQuietFrames(std::int64_t frames) {
        quietFrames -= std::min(quietFrames, frames);
        if (quietAmongCustomers) {
            PassCustomerCountdown(frames);
        }
    }

    void SpawnCustomer(FloorNumber destination);
    void SpawnEmployee(FloorNumber destination);
    // One who came at `entered`, at or before now, and calls a car from then.
    void SpawnEmployee(FloorNumber destination, SimTime entered);
    void SpawnPassenger(const ArrivalSchedule::Appearance& appearance);

    // Whether a period's every passenger has come (never in the program's day).
    bool AllCome() const;

    // The passengers (or a steady rush's employees) that the last frame to bring anybody
    // brought, as they came.
    std::span<const ArrivalSchedule::Appearance> LatestAppearances() const;

    // Employees still to come in each minute of the rush.
    const std::vector<std::int32_t>& GetEmployeeArrivals() const;
    float GetCustomerCountdown() const;
    ActorId GetNextActorId() const;

  private:
    friend class LazyInstance<ActorSpawner>;
    // Tests set a chosen schedule through this peer; the running system draws it.
    friend class ActorSpawnerTestPeer;
    ActorSpawner();

    ArrivalSchedule DrawSchedule(const std::optional<std::uint32_t>& seed) const;
    // Takes the day's arrivals and engine from `schedule`.
    template <typename Schedule>
    void TakeSchedule(Schedule&& schedule);
    // A frame that may bring somebody: kept out of line, so that the quiet frames it kept take
    // a few instructions.
    [[gnu::noinline]] void UpdateFully(float dt);
    // The coming frames before the next arrival (a customer's aside) or the start or end of
    // the customers' window, for QuietFrames.
    std::int64_t FindFramesBeforeArrival(const FrameSchedule& coming, bool amongCustomers);
    // What QuietFrames finds in a period, and in the program's day.
    std::int64_t FramesBeforePassenger(const FrameSchedule& coming);
    std::int64_t QuietFramesOfTheDay(const FrameSchedule& coming);
    // The customers' countdown's path for frames of `step`. Inline, as it is nearly always the
    // one found last.
    const CountdownTable& CountdownTableFor(float step) {
        if (countdownTable == nullptr || countdownTable->Step() != step) {
            FindCountdownTable(step);
        }
        return *countdownTable;
    }
    void FindCountdownTable(float step);
    // Counts the customers' countdown down by `frames` of the frames QuietFrames counted.
    void PassCustomerCountdown(std::int64_t frames);
    // When the first minute still to come that brings employees begins, or the next one who
    // comes at a time of their own comes; none if none does.
    std::optional<SimTime> NextArrivalTime();
    // About everyone the scenario brings in a day.
    static std::size_t PeopleExpected(const Scenario& scenario);
    void SpawnEmployeesOf(std::size_t minute);
    // Those who come at times of their own and are due by `time`, in the order of their times:
    // a steady rush's employees, or a period's passengers.
    void SpawnAppearancesDue(SimTime time);
    // Where the next employee works: the top floor, or a floor drawn in proportion to the
    // population's people on it.
    FloorNumber EmployeeDestination();
    // Tells the day's observer, if any, that the actor with the next id came in, now or at
    // `entered`.
    void TellObserver(bool employee, FloorNumber destination,
                      std::optional<SimTime> entered = std::nullopt) const;

    // The day's arrivals, as its scenario has them.
    const Scenario scenario;
    // Where the population's employees work.
    const UpperFloors employeeFloors;
    ActorId nextActorId = 1;
    std::vector<std::int32_t> employeeArrivals;
    // A steady rush's employees or a period's passengers, and the first of them still to come.
    std::vector<ArrivalSchedule::Appearance> appearances;
    std::size_t nextAppearance = 0;
    std::size_t latestAppearances = 0;
    // The day's engine as its schedule left it; set at construction (a default engine would be
    // seeded only to be overwritten).
    std::optional<MersenneTwister> engine;
    Countdown customerCountdown{0.0F};
    std::int64_t employeesCome = 0;

    // When the minutes of the rush are over.
    SimTime rushEnd = 0.0F;
    // The first minute of the rush whose employees have not been created yet.
    std::size_t nextRushMinute = 0;
    // The first minute from `busyMinuteFrom` on that has employees (see QuietFrames).
    std::size_t busyMinuteFrom = std::numeric_limits<std::size_t>::max();
    std::size_t busyMinute = 0;
    // The countdown's path for the step of the frames being passed, as the thread keeps it.
    const CountdownTable* countdownTable = nullptr;
    // The coming frames known to bring nobody, frames of `quietStep` all in the customers'
    // window or all out of it, as QuietFrames found them; Unknown once anybody came.
    static constexpr std::int64_t Unknown = -1;
    std::int64_t quietFrames = Unknown;
    float quietStep = 0.0F;
    bool quietAmongCustomers = false;
    // The coming frames before the next arrival other than a customer's, or the start or end
    // of the customers' window, as QuietFrames last counted them in the program's day, and the
    // frames it counted them of (none once anybody else came). Customers come by the countdown
    // only, so until then a later try on the same clock's frames finds the quiet at once.
    std::optional<FrameSchedule> countedFrom;
    std::int64_t framesBeforeArrival = 0;
    // The day's people live in one arena, released at once when the day ends.
    std::pmr::monotonic_buffer_resource people;
    std::vector<Actor*> actors;
};

}  // namespace elevator
