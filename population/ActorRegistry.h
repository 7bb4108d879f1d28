#pragma once

#include <cstddef>
#include <iosfwd>
#include <map>
#include <memory_resource>

#include "common/LazyInstance.h"
#include "common/SimTypes.h"

namespace elevator {

class Customer;
class Employee;

// Every actor of the day, customers and employees apart, by id. The registry does not own the
// actors: the spawner that creates them does.
class ActorRegistry {
  public:
    static ActorRegistry& GetInstance();
    static void ResetInstance();

    ActorRegistry(const ActorRegistry&) = delete;
    ActorRegistry& operator=(const ActorRegistry&) = delete;

    // An id already registered in the same map keeps its first actor.
    void AddCustomer(Customer* customer);
    void AddEmployee(Employee* employee);

    // "Actors In System: <count>"
    void DrawCount(std::ostream& out) const;

    std::size_t GetCount() const;
    const std::pmr::map<ActorId, Customer*>& GetCustomers() const;
    const std::pmr::map<ActorId, Employee*>& GetEmployees() const;

  private:
    friend class LazyInstance<ActorRegistry>;
    ActorRegistry() = default;

    // The maps' entries come from one pool that grows with the day and goes with it, rather
    // than from an allocation each. A day brings about 500 people.
    static constexpr std::size_t ExpectedEntriesSize = 32 * 1024;
    std::pmr::monotonic_buffer_resource entries{ExpectedEntriesSize};
    std::pmr::map<ActorId, Customer*> customers{&entries};
    std::pmr::map<ActorId, Employee*> employees{&entries};
};

}  // namespace elevator
