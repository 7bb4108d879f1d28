/*
 * Turns figures, names and study rows into the strings and chart points that the page's sections
 * put together. Text goes through the chart's own `Escape`, and numbers through `ReportFormat`, so
 * the tables read alike.
 */
#include "report/output/PageMarkup.h"

#include <algorithm>
#include <cmath>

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

// The pointer leads into the caller's rows and lasts no longer than they do; no count and no match
// both give null.
const StudyRow* RowOf(std::span<const StudyRow> rows, std::optional<std::int64_t> cars) {
    if (!cars) {
        return nullptr;
    }
    const auto found = std::find_if(rows.begin(), rows.end(), [cars](const StudyRow& row) {
        return row.scenario.cars == *cars;
    });
    return found == rows.end() ? nullptr : &*found;
}

// The error bar's ends stay empty unless both the mean and its interval exist.
SvgChart::Point CarsPoint(const StudyRow& row, DayFigure figure) {
    const StudyRow::Averaged& value = row[figure];
    SvgChart::Point point{static_cast<double>(row.scenario.cars), value.mean, {}, {}};
    if (value.mean && value.halfWidth95) {
        point.low = *value.mean - *value.halfWidth95;
        point.high = *value.mean + *value.halfWidth95;
    }
    return point;
}

// Needs a value above zero: 30 gives 10 here and 100 from `DecadeAbove`, while 100 gives 100 from
// both.
double DecadeBelow(double value) { return std::pow(10.0, std::floor(std::log10(value))); }

double DecadeAbove(double value) { return std::pow(10.0, std::ceil(std::log10(value))); }

}  // namespace elevator::page
