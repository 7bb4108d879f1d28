#include "report/study/StudyRow.h"

namespace elevator {

const Comparison* StudyRow::Compared(Comparison::Kind kind) const {
    for (const Comparison& comparison : comparisons) {
        if (comparison.GetKind() == kind) {
            return &comparison;
        }
    }
    return nullptr;
}

std::vector<std::span<const StudyRow>> StudyRow::Blocks(std::span<const StudyRow> rows) {
    std::vector<std::span<const StudyRow>> blocks;
    std::size_t first = 0;
    for (std::size_t index = 1; index <= rows.size(); ++index) {
        if (index == rows.size() || rows[index].scenarioIndex != rows[first].scenarioIndex) {
            blocks.push_back(rows.subspan(first, index - first));
            first = index;
        }
    }
    return blocks;
}

}  // namespace elevator
