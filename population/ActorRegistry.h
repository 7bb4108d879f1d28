#pragma once

#include <cstddef>
#include <iosfwd>
#include <map>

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
    const std::map<ActorId, Customer*>& GetCustomers() const;
    const std::map<ActorId, Employee*>& GetEmployees() const;

  private:
    friend class LazyInstance<ActorRegistry>;
    ActorRegistry() = default;

    std::map<ActorId, Customer*> customers;
    std::map<ActorId, Employee*> employees;
};

}  // namespace elevator
