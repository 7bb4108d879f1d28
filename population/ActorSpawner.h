#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "common/CountdownTable.h"
#include "common/FrameSchedule.h"
#include "common/LazyInstance.h"
#include "common/SimTypes.h"

namespace elevator {

class Actor;

// Creates the day's people and owns them: the morning rush of employees, minute by minute
// from 07:30 to 08:00 on a schedule drawn once at construction (the employees of a minute that
// no frame fell in come with the next frame), and a customer every 300 simulated seconds from
// 08:00 to 17:00. Every actor is registered with ActorRegistry.
class ActorSpawner {
  public:
    static constexpr SimTime RushStart = 27000.0F;  // 07:30:00
    static constexpr SimTime RushEnd = 28800.0F;    // 08:00:00
    static constexpr SimTime CustomerWindowStart = RushEnd;
    static constexpr SimTime CustomerWindowEnd = 61200.0F;  // 17:00:00, not the end of the day
    static constexpr std::int64_t SecondsPerSlot = 60;
    static constexpr std::size_t Slots = 30;
    static constexpr double ArrivalMinuteMean = 16.0;
    // For the program's population: one draw more than there are employees, and only ids up to
    // their number are employees. Another population (the report's what-if) keeps the rule.
    static constexpr std::int64_t ScheduleDraws = OfficeEmployees + 1;
    static constexpr ActorId EmployeeIdLimit = OfficeEmployees;
    static constexpr FloorNumber EmployeeDestination = TopFloorNumber;
    static constexpr float CustomerInterval = 300.0F;
    static constexpr FloorNumber LowestDestination = GroundFloorNumber;
    static constexpr FloorNumber HighestDestination = TopFloorNumber;
    static constexpr std::int64_t ShortestVisit = 900;
    static constexpr std::int64_t LongestVisit = 2700;

    static ActorSpawner& GetInstance();
    static void ResetInstance();

    ActorSpawner(const ActorSpawner&) = delete;
    ActorSpawner& operator=(const ActorSpawner&) = delete;
    ~ActorSpawner();

    // Creates the actors due at the current SimTime.
    void Update(float dt);

    // How many of the `coming` frames bring nobody, at most `limit`. Such frames run of one
    // kind only: all before the customers' window, or all in it, or all after.
    std::int64_t QuietFrames(const FrameSchedule& coming, std::int64_t limit);

    // Passes `frames` such frames: in the customers' window the countdown goes on.
    void PassQuietFrames(const FrameSchedule& coming, std::int64_t frames);

    void SpawnCustomer(FloorNumber destination);
    void SpawnEmployee(FloorNumber destination);

    // Employees still to come in each minute of the rush.
    const std::array<std::int32_t, Slots>& GetEmployeeArrivals() const;
    float GetCustomerCountdown() const;
    ActorId GetNextActorId() const;

  private:
    friend class LazyInstance<ActorSpawner>;
    // Tests set a chosen schedule through this peer; the running system draws it.
    friend class ActorSpawnerTestPeer;
    ActorSpawner();

    void SpawnEmployeesOf(std::size_t minute);

    ActorId nextActorId = 1;
    std::array<std::int32_t, Slots> employeeArrivals{};
    std::mt19937 engine;
    float customerCountdown = CustomerInterval;
    // The employees of this day's rush: the id limit, and one draw fewer than the schedule's.
    ActorId employeeIdLimit = EmployeeIdLimit;
    // The first minute of the rush whose employees have not been created yet.
    std::size_t nextRushMinute = 0;
    // The countdown's path for the step of the frames being passed.
    std::optional<CountdownTable> countdownTable;
    std::vector<std::unique_ptr<Actor>> actors;
};

}  // namespace elevator
