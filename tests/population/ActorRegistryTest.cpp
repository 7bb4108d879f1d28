/*
 * Checks the process-wide registry: empty before anyone is added, one actor for each id among
 * employees and among customers, and a walk in id order. The actors live on each test's stack and
 * are registered by address, so comparing pointers shows which of two with the same id was kept.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "population/ActorRegistry.h"
#include "population/Customer.h"
#include "support/WorldFixture.h"

namespace elevator {
namespace {

using ActorRegistryTest = WorldFixture;

std::string CountLine() {
    std::ostringstream out;
    ActorRegistry::GetInstance().DrawCount(out);
    return out.str();
}

TEST_F(ActorRegistryTest, CountsNobodyBeforeAnyoneArrives) {
    EXPECT_EQ(CountLine(), "Actors In System: 0\n");
}

TEST_F(ActorRegistryTest, KeepsTheFirstActorOfAnIdInEachMap) {
    BuildBuilding(0);
    ActorRegistry& registry = ActorRegistry::GetInstance();
    Employee first(7, 5);
    Employee impostor(7, 3);
    Customer sameIdCustomer(900, 7, 2);
    Customer customerImpostor(900, 7, 4);
    registry.AddEmployee(&first);
    registry.AddEmployee(&impostor);
    // Id 7 is already an employee's, yet this customer must be kept: the two kinds don't share ids
    // here.
    registry.AddCustomer(&sameIdCustomer);
    registry.AddCustomer(&customerImpostor);
    EXPECT_EQ(registry.FindEmployee(7), &first);
    EXPECT_EQ(registry.FindCustomer(7), &sameIdCustomer);
    // One employee and one customer; the two refused duplicates add nothing.
    EXPECT_EQ(CountLine(), "Actors In System: 2\n");
}

TEST_F(ActorRegistryTest, VisitsActorsInAscendingIdOrder) {
    BuildBuilding(0);
    Employee third(3, 5);
    Employee first(1, 5);
    Employee second(2, 5);
    // Added as 3, 1, 2, so neither this order nor its reverse would pass for ascending.
    for (Employee* employee : {&third, &first, &second}) {
        ActorRegistry::GetInstance().AddEmployee(employee);
    }
    std::vector<ActorId> ids;
    for (const Employee* employee : ActorRegistry::GetInstance().Employees()) {
        ids.push_back(employee->GetId());
    }
    EXPECT_EQ(ids, (std::vector<ActorId>{1, 2, 3}));
}

}  // namespace
}  // namespace elevator
