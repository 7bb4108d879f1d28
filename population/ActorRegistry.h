#pragma once

#include <cstddef>
#include <iosfwd>
#include <ranges>
#include <vector>

#include "common/LazyInstance.h"
#include "common/SimTypes.h"

namespace elevator {

class Customer;
class Employee;
class Passenger;

// Every actor of the day in the building, customers, employees and a period's passengers apart,
// by id: one slot per id, since the day hands its ids out one by one from 1, so that
// registering someone costs a store. A passenger leaves it when it arrives. The registry does
// not own the actors: the spawner that creates them does.
class ActorRegistry {
  public:
    static ActorRegistry& GetInstance();
    static void ResetInstance();

    ActorRegistry(const ActorRegistry&) = delete;
    ActorRegistry& operator=(const ActorRegistry&) = delete;

    // Makes room for the ids up to `people`.
    void Reserve(std::size_t people);

    // An id already registered of the same kind keeps its first actor; ids start at 1, and
    // an actor with an id below that is not registered.
    void AddCustomer(Customer* customer);
    void AddEmployee(Employee* employee);
    void AddPassenger(Passenger* passenger);
    // The passenger of that id leaves the building.
    void RemovePassenger(ActorId id);

    // "Actors In System: <count>"
    void DrawCount(std::ostream& out) const;

    std::size_t GetCount() const;
    std::size_t GetCustomerCount() const;
    std::size_t GetEmployeeCount() const;
    // The passengers still in the building.
    std::size_t GetPassengerCount() const;

    // The actor of that kind registered with the id, or null.
    const Customer* FindCustomer(ActorId id) const;
    const Employee* FindEmployee(ActorId id) const;
    const Passenger* FindPassenger(ActorId id) const;

    // Everyone registered of one kind, in ascending order of id.
    auto Customers() const {
        return slots |
               std::views::filter([](const Slot& slot) { return slot.customer != nullptr; }) |
               std::views::transform(
                   [](const Slot& slot) -> const Customer* { return slot.customer; });
    }
    auto Employees() const {
        return slots |
               std::views::filter([](const Slot& slot) { return slot.employee != nullptr; }) |
               std::views::transform(
                   [](const Slot& slot) -> const Employee* { return slot.employee; });
    }

  private:
    friend class LazyInstance<ActorRegistry>;
    ActorRegistry() = default;

    struct Slot {
        Customer* customer = nullptr;
        Employee* employee = nullptr;
        Passenger* passenger = nullptr;
    };

    // The slot of an id from 1 up, made if there is none yet; null for an id below 1.
    Slot* SlotOf(ActorId id);
    // The slot of an id, if it has one.
    const Slot* Find(ActorId id) const;

    // Id n in slot n - 1.
    std::vector<Slot> slots;
    std::size_t customers = 0;
    std::size_t employees = 0;
    std::size_t passengers = 0;
};

}  // namespace elevator
