#include "report/output/PageMarkup.h"

#include <algorithm>
#include <cmath>

#include "report/output/SvgChart.h"
#include "report/study/ReportFormat.h"

namespace elevator::page {

std::string Escape(const std::string& text) { return SvgChart::Escape(text); }

std::string Cell(const std::string& text) { return "<td>" + Escape(text) + "</td>"; }

std::string Number(double value) { return ReportFormat::Fixed(value); }

std::string WithSpread(const MeanInterval& figure) {
    if (!figure.mean) {
        return "-";
    }
    return Number(*figure.mean) +
           (figure.halfWidth95 ? " \u00b1 " + Number(*figure.halfWidth95) : std::string());
}

std::string Cars(std::int64_t count) { return ReportFormat::Count(count, "car", "cars"); }

const StudyRow* RowOf(std::span<const StudyRow> rows, std::optional<std::int64_t> cars) {
    if (!cars) {
        return nullptr;
    }
    const auto found = std::find_if(rows.begin(), rows.end(), [cars](const StudyRow& row) {
        return row.scenario.cars == *cars;
    });
    return found == rows.end() ? nullptr : &*found;
}

double DecadeBelow(double value) { return std::pow(10.0, std::floor(std::log10(value))); }

double DecadeAbove(double value) { return std::pow(10.0, std::ceil(std::log10(value))); }

}  // namespace elevator::page
