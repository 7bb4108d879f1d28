#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "report/output/SvgChart.h"
#include "report/study/StudyRow.h"

namespace elevator::page {

// The small pieces of the page's markup that its sections share.

// Text as it may stand in XML, and a table cell of it.
std::string Escape(const std::string& text);
std::string Cell(const std::string& text);

// A figure with one decimal, and with " ± " and its spread where it has one ("-" for none).
std::string Number(double value);
std::string WithSpread(const MeanInterval& figure);

// "1 car", "3 cars".
std::string Cars(std::int64_t count);

// The row of `cars` cars, if there is one.
const StudyRow* RowOf(std::span<const StudyRow> rows, std::optional<std::int64_t> cars);

// A row's figure against its number of cars, its 95 % interval the point's error bar.
SvgChart::Point CarsPoint(const StudyRow& row, DayFigure figure);

// The power of ten at or below `value`, and at or above it.
double DecadeBelow(double value);
double DecadeAbove(double value);

}  // namespace elevator::page
