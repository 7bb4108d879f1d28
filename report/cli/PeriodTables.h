#pragma once

#include <optional>
#include <string>
#include <vector>

#include "report/cli/BuildingFile.h"
#include "report/study/PeriodCatalogue.h"

namespace elevator {

// A building file's [[period]] tables: each a period of traffic, a name and what defines it
// (start, minutes, demand, incoming, outgoing, interfloor) with the targets that judge it
// (target-wait, target-time-to-destination, target-handling). A table of a built-in period's
// name redefines it, keeping what it does not give; a new period gives all that defines it.
class PeriodTables {
  public:
    // Defines the tables' periods in `catalogue`, and lists their names in `names` in the file's
    // order; what was wrong (the file, the line and the key or value), if anything.
    static std::optional<std::string> Read(const std::string& path,
                                           const std::vector<BuildingFile::Table>& tables,
                                           PeriodCatalogue& catalogue,
                                           std::vector<std::string>& names);
};

}  // namespace elevator
