#include "population/ActorRegistry.h"

#include <ostream>

#include "population/Customer.h"
#include "population/Employee.h"

namespace elevator {

ActorRegistry& ActorRegistry::GetInstance() { return LazyInstance<ActorRegistry>::Get(); }

void ActorRegistry::ResetInstance() { LazyInstance<ActorRegistry>::Reset(); }

void ActorRegistry::AddCustomer(Customer* customer) {
    customers.try_emplace(customer->GetId(), customer);
}

void ActorRegistry::AddEmployee(Employee* employee) {
    employees.try_emplace(employee->GetId(), employee);
}

void ActorRegistry::DrawCount(std::ostream& out) const {
    out << "Actors In System: " << GetCount() << std::endl;
}

std::size_t ActorRegistry::GetCount() const { return customers.size() + employees.size(); }

const std::pmr::map<ActorId, Customer*>& ActorRegistry::GetCustomers() const { return customers; }

const std::pmr::map<ActorId, Employee*>& ActorRegistry::GetEmployees() const { return employees; }

}  // namespace elevator
