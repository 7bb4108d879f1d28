#include "report/study/StudyRow.h"

namespace elevator {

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
