/*
 * Finds actors by using the id as an index: id 1 is slot 0, and a slot has room for one customer,
 * one employee and one passenger. Adding goes through SlotOf, which makes slots as needed, while
 * the lookups go through Find, which does not. The counters move only when a pointer is set or
 * cleared, so counting needs no scan. Nothing here deletes an actor.
 */
#include "population/ActorRegistry.h"

#include <ostream>

#include "population/Customer.h"
#include "population/Employee.h"
#include "population/Passenger.h"

namespace elevator {

ActorRegistry& ActorRegistry::GetInstance() { return LazyInstance<ActorRegistry>::Get(); }

void ActorRegistry::ResetInstance() { LazyInstance<ActorRegistry>::Reset(); }

// Only sets room aside; the number of slots stays the same, so SlotOf still appends.
void ActorRegistry::Reserve(std::size_t people) { slots.reserve(people); }

// Gives null for ids below 1 and otherwise makes the slot if needed. With 3 slots, id 4 has index
// 3 and is appended, while id 7 has index 6 and grows the list to 7. Use the pointer before the
// next growth, which may move the slots.
ActorRegistry::Slot* ActorRegistry::SlotOf(ActorId id) {
    if (id < 1) {
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(id - 1);
    // The day hands its ids out in turn: the next one's slot goes at the end.
    if (index == slots.size()) {
        return &slots.emplace_back();
    }
    if (index > slots.size()) {
        slots.resize(index + 1);
    }
    return &slots[index];
}

// A customer already in the slot stays and the count is unchanged, so adding one twice counts
// once.
void ActorRegistry::AddCustomer(Customer* customer) {
    if (Slot* slot = SlotOf(customer->GetId()); slot != nullptr && slot->customer == nullptr) {
        slot->customer = customer;
        ++customers;
    }
}

void ActorRegistry::AddEmployee(Employee* employee) {
    if (Slot* slot = SlotOf(employee->GetId()); slot != nullptr && slot->employee == nullptr) {
        slot->employee = employee;
        ++employees;
    }
}

void ActorRegistry::AddPassenger(Passenger* passenger) {
    if (Slot* slot = SlotOf(passenger->GetId()); slot != nullptr && slot->passenger == nullptr) {
        slot->passenger = passenger;
        ++passengers;
    }
}

void ActorRegistry::RemovePassenger(ActorId id) {
    if (id >= 1 && static_cast<std::size_t>(id - 1) < slots.size()) {
        // A reference to the slot's own pointer, so the assignment empties the slot. Removing the
        // same id again finds null and leaves the count alone. The slot itself remains, since
        // erasing it would shift the later ids.
        if (Passenger*& passenger = slots[static_cast<std::size_t>(id - 1)].passenger) {
            passenger = nullptr;
            --passengers;
        }
    }
}

void ActorRegistry::DrawCount(std::ostream& out) const {
    out << "Actors In System: " << GetCount() << std::endl;
}

// An id registered in two roles counts twice.
std::size_t ActorRegistry::GetCount() const { return customers + employees + passengers; }

std::size_t ActorRegistry::GetCustomerCount() const { return customers; }

std::size_t ActorRegistry::GetEmployeeCount() const { return employees; }

std::size_t ActorRegistry::GetPassengerCount() const { return passengers; }

// An id past the end gives null and adds no slot: with 3 slots, id 4 has index 3 and is not found.
const ActorRegistry::Slot* ActorRegistry::Find(ActorId id) const {
    return id >= 1 && static_cast<std::size_t>(id - 1) < slots.size()
               ? &slots[static_cast<std::size_t>(id - 1)]
               : nullptr;
}

const Customer* ActorRegistry::FindCustomer(ActorId id) const {
    const Slot* slot = Find(id);
    return slot != nullptr ? slot->customer : nullptr;
}

const Employee* ActorRegistry::FindEmployee(ActorId id) const {
    const Slot* slot = Find(id);
    return slot != nullptr ? slot->employee : nullptr;
}

const Passenger* ActorRegistry::FindPassenger(ActorId id) const {
    const Slot* slot = Find(id);
    return slot != nullptr ? slot->passenger : nullptr;
}

}  // namespace elevator
