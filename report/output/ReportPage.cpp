#include "report/output/ReportPage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "report/output/Column.h"
#include "report/output/ReportFormat.h"
#include "report/output/ReportTable.h"

namespace elevator {

namespace {

constexpr std::size_t MostLines = 8;
constexpr double Minute = 60.0;
constexpr double HalfHour = 1800.0;

const char* const Style = R"(
body { font-family: system-ui, "Segoe UI", Helvetica, Arial, sans-serif; color: #1a1a1a;
       max-width: 60em; margin: 2em auto; padding: 0 1em; line-height: 1.4; }
h1 { font-size: 1.6em; margin-bottom: 0.2em; }
h2 { font-size: 1.2em; margin: 1.6em 0 0.4em; }
.plan { color: #444; margin-top: 0; }
code { font-size: 0.9em; }
.glance { border-left: 4px solid #0072B2; background: #f2f7fb; padding: 0.6em 1em; }
.glance li { margin: 0.2em 0; }
table { border-collapse: collapse; font-size: 0.85em; }
th, td { border-bottom: 1px solid #ccc; padding: 0.25em 0.5em; text-align: right; }
td { white-space: nowrap; }
th { border-bottom: 2px solid #444; }
figure { margin: 0 0 1.2em; break-inside: avoid; page-break-inside: avoid; }
figcaption { font-size: 0.85em; color: #444; }
svg { width: 100%; height: auto; font-size: 13px; }
svg text { fill: #1a1a1a; }
svg .grid { stroke: #e4e4e4; }
svg .tick, svg .frame { stroke: #444; fill: none; }
svg .label { font-size: 14px; }
svg .reference { stroke: #777; stroke-dasharray: 6 4; }
svg .reference-label { fill: #555; font-size: 12px; }
svg .error { stroke-width: 1.5; fill: none; }
@page { size: A4; margin: 14mm; }
@media print { body { margin: 0; max-width: none; font-size: 10pt; } h2 { break-after: avoid; } }
)";

std::string Escape(const std::string& text) { return SvgChart::Escape(text); }

std::string Cell(const std::string& text) { return "<td>" + Escape(text) + "</td>"; }

std::string WithSpread(const StudyRow::Averaged& figure) {
    if (!figure.mean) {
        return "-";
    }
    return ReportFormat::Fixed(*figure.mean) +
           (figure.halfWidth95 ? " \u00b1 " + ReportFormat::Fixed(*figure.halfWidth95)
                               : std::string());
}

// A figure's average, or infinity when there is none, so that it meets no upper bound.
double Mean(const StudyRow& row, DayFigure figure) {
    return row[figure].mean.value_or(std::numeric_limits<double>::infinity());
}

std::string Cars(std::int64_t count) {
    return std::to_string(count) + (count == 1 ? " car" : " cars");
}

SvgChart::Axis TimeOfDay(double start, double end) {
    SvgChart::Axis axis{"Time of day (window start, hh:mm)", start, end,
                        [](double seconds) { return ReportFormat::HoursAndMinutes(seconds); }};
    for (const double step : {900.0, 1800.0, 3600.0, 7200.0}) {
        axis.tickStep = step;
        if ((end - start) / step <= 8.0) {
            break;
        }
    }
    return axis;
}

double Largest(std::span<const StudyRow> rows, double least,
               const std::function<double(const StudyRow&)>& figure) {
    double largest = least;
    for (const StudyRow& row : rows) {
        largest = std::max(largest, figure(row));
    }
    return largest;
}

}  // namespace

std::string ReportPage::CommandLine(const CarCountStudy::Plan& plan) {
    return "elevator-report --cars " + ReportFormat::NumberList(plan.cars) + " --days " +
           std::to_string(plan.days) + " --seed " + std::to_string(plan.firstSeed) +
           " --employees " + std::to_string(plan.scenario.employees) + " --fps " +
           std::to_string(plan.framesPerSecond);
}

std::vector<StudyRow> ReportPage::ShownRows(std::span<const StudyRow> rows) {
    if (rows.size() <= MostLines) {
        return {rows.begin(), rows.end()};
    }
    std::vector<StudyRow> shown;
    for (std::size_t line = 0; line < MostLines; ++line) {
        shown.push_back(rows[line * (rows.size() - 1) / (MostLines - 1)]);
    }
    return shown;
}

std::string ReportPage::AtAGlance(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows) {
    const auto fewest = [rows](const std::function<bool(const StudyRow&)>& meets) {
        const auto found = std::find_if(rows.begin(), rows.end(), meets);
        return found == rows.end() ? nullptr : &*found;
    };
    std::string html = "<section class=\"glance\"><h2>At a glance</h2><ul>";
    const StudyRow* minute =
        fewest([](const StudyRow& row) { return Mean(row, DayFigure::AverageWait) <= Minute; });
    html += "<li>";
    html += minute != nullptr
                ? "Fewest cars that keep the average wait within a minute: <strong>" +
                      Cars(minute->cars) + "</strong> (" +
                      WithSpread((*minute)[DayFigure::AverageWait]) + " s)."
                : std::string(
                      "None of the car counts studied keeps the average wait within a "
                      "minute.");
    html += "</li>";
    // Five minutes after the last of the rush has come in.
    const double rushEnd = plan.scenario.RushEnd() + 5.0 * Minute;
    const std::string by = ReportFormat::HoursAndMinutes(rushEnd);
    const StudyRow* rush = fewest(
        [rushEnd](const StudyRow& row) { return Mean(row, DayFigure::RushCleared) <= rushEnd; });
    html += "<li>";
    html += rush != nullptr
                ? "Fewest cars that bring all " + std::to_string(plan.scenario.employees) +
                      " employees to their floor by " + by + ": <strong>" + Cars(rush->cars) +
                      "</strong> (the last arrives at " +
                      ReportFormat::ClockTime((*rush)[DayFigure::RushCleared].mean, "") + ")."
                : "None of the car counts studied brings all the employees to their floor by " +
                      by + ".";
    html += "</li></ul></section>";
    return html;
}

std::string ReportPage::SummaryTable(std::span<const StudyRow> rows) {
    std::string html = "<table><thead><tr>";
    for (const Column& column : Column::Summary()) {
        if (column.onPage) {
            html += "<th>" + Escape(column.PageHeading()) + "</th>";
        }
    }
    html += "</tr></thead><tbody>";
    for (const StudyRow& row : rows) {
        html += "<tr>";
        for (const Column& column : Column::Summary()) {
            if (column.onPage) {
                html += Cell(column.PageText(row));
            }
        }
        html += "</tr>";
    }
    return html + "</tbody></table>";
}

SvgChart ReportPage::WaitByCars(std::span<const StudyRow> rows) {
    const double first = static_cast<double>(rows.front().cars);
    const double last = static_cast<double>(rows.back().cars);
    // Waits run from seconds to hours: a logarithmic axis shows them all, a minute included.
    const double top = Largest(rows, 2.0 * Minute, [](const StudyRow& row) {
        const StudyRow::Averaged& percentile = row[DayFigure::Percentile95Wait];
        return percentile.mean.value_or(0.0) + percentile.halfWidth95.value_or(0.0);
    });
    double bottom = Minute;
    for (const StudyRow& row : rows) {
        const StudyRow::Averaged& average = row[DayFigure::AverageWait];
        if (average.mean) {
            bottom = std::min(bottom, std::max(*average.mean - average.halfWidth95.value_or(0.0),
                                               *average.mean / 2.0));
        }
    }
    bottom = std::max(0.1, std::pow(10.0, std::floor(std::log10(bottom))));
    SvgChart chart(
        "Average and 95th-percentile wait in seconds against the number of cars",
        {"Number of cars", first == last ? first - 1 : first, first == last ? last + 1 : last},
        SvgChart::Axis::Logarithmic("Wait (seconds, logarithmic scale)", bottom,
                                    std::pow(10.0, std::ceil(std::log10(top)))));
    SvgChart::Line average{"Average wait, \u00b1 95 % confidence", {}};
    SvgChart::Line percentile{"95th-percentile wait, \u00b1 95 % confidence", {}};
    for (const StudyRow& row : rows) {
        const auto point = [&row](DayFigure figure) {
            const StudyRow::Averaged& value = row[figure];
            SvgChart::Point at{static_cast<double>(row.cars), value.mean, {}, {}};
            if (value.mean && value.halfWidth95) {
                at.low = *value.mean - *value.halfWidth95;
                at.high = *value.mean + *value.halfWidth95;
            }
            return at;
        };
        average.points.push_back(point(DayFigure::AverageWait));
        percentile.points.push_back(point(DayFigure::Percentile95Wait));
    }
    chart.AddLine(std::move(average));
    chart.AddLine(std::move(percentile));
    chart.AddReference(Minute, "1 minute");
    return chart;
}

double ReportPage::MorningEnd(std::span<const StudyRow> shown) {
    double lastBusyEnd = 0.0;
    double dayEnd = 9.0 * 3600.0;
    for (const StudyRow& row : shown) {
        for (const StudyRow::Window& window : row.windows) {
            // One customer at a time keeps a queue of one; the rush keeps more.
            if (window.longestGroundQueue >= 1.5) {
                lastBusyEnd = std::max(lastBusyEnd, window.end);
            }
            dayEnd = std::max(dayEnd, window.end);
        }
    }
    const double end = std::ceil(lastBusyEnd / HalfHour) * HalfHour;
    return std::clamp(end, 9.0 * 3600.0, dayEnd);
}

SvgChart ReportPage::ThroughTheMorning(std::span<const StudyRow> shown, double morningEnd,
                                       const std::string& description, const std::string& yLabel,
                                       double leastTop, const WindowFigure& figure) {
    const double top = Largest(shown, leastTop, [&figure](const StudyRow& row) {
        double largest = 0.0;
        for (const StudyRow::Window& window : row.windows) {
            largest = std::max(largest, figure(window).value_or(0.0));
        }
        return largest;
    });
    const double dayStart = shown.empty() || shown.front().windows.empty()
                                ? morningEnd
                                : shown.front().windows.front().start;
    SvgChart chart(description, TimeOfDay(dayStart, morningEnd), {yLabel, 0.0, 1.05 * top});
    for (const StudyRow& row : shown) {
        SvgChart::Line line{Cars(row.cars), {}};
        for (const StudyRow::Window& window : row.windows) {
            if (window.start >= morningEnd) {
                break;
            }
            line.points.push_back({window.start, figure(window), {}, {}});
        }
        chart.AddLine(std::move(line));
    }
    return chart;
}

SvgChart ReportPage::WaitDistribution(std::span<const StudyRow> shown) {
    // Up to where the slowest car count's 95 % have boarded, in whole five minutes, 5 to 30.
    const double slowest = Largest(shown, 0.0, [](const StudyRow& row) {
        return row[DayFigure::Percentile95Wait].mean.value_or(0.0);
    });
    const double minutes = std::clamp(std::ceil(slowest / Minute / 5.0) * 5.0, 5.0, 30.0);
    SvgChart chart(
        "Share of the people who rode that waited at most so many minutes, one line "
        "per number of cars",
        {"Wait (minutes)", 0.0, minutes},
        {"People who waited at most that long (%)", 0.0, 100.0, {}, 20.0});
    for (const StudyRow& row : shown) {
        SvgChart::Line line{Cars(row.cars), {}};
        std::uint64_t total = 0;
        for (const std::uint64_t count : row.waitCounts) {
            total += count;
        }
        std::uint64_t atMost = 0;
        for (std::size_t bin = 0; bin < row.waitCounts.size(); ++bin) {
            atMost += row.waitCounts[bin];
            const double upTo =
                static_cast<double>((bin + 1) * DayFigures::WaitBinSeconds) / Minute;
            if (upTo > minutes) {
                break;
            }
            line.points.push_back({upTo,
                                   total == 0
                                       ? std::nullopt
                                       : std::optional<double>(100.0 * static_cast<double>(atMost) /
                                                               static_cast<double>(total)),
                                   {},
                                   {}});
        }
        chart.AddLine(std::move(line));
    }
    return chart;
}

std::string ReportPage::Introduction(const CarCountStudy::Plan& plan,
                                     std::span<const StudyRow> rows) {
    std::string html =
        "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" "
        "lang=\"en\">\n<head><meta charset=\"utf-8\"/><title>How many cars does "
        "the building need? " +
        Escape(ReportTable::Title(plan)) + "</title><style>" + Style +
        "</style></head>\n<body>\n<h1>How many cars does the building need?</h1>"
        "\n<p class=\"plan\">" +
        Escape(ReportTable::Title(plan)) + ". Made by <code>" + Escape(CommandLine(plan)) +
        "</code>.";
    if (const auto stopped = ReportTable::StoppedNote(plan, rows)) {
        html += " " + Escape(*stopped);
    }
    return html + "</p>\n";
}

std::string ReportPage::Figures(std::span<const StudyRow> rows) {
    const std::vector<StudyRow> shown = ShownRows(rows);
    const std::string lines = shown.size() < rows.size()
                                  ? " Shown: " + std::to_string(shown.size()) + " of the " +
                                        std::to_string(rows.size()) +
                                        " car counts, spread over them."
                                  : std::string();
    const double morningEnd = MorningEnd(shown);
    std::string html;
    const auto figure = [&html](const char* title, const SvgChart& chart,
                                const std::string& caption) {
        html += std::string("<figure><h2>") + title + "</h2>" + chart.Svg() + "<figcaption>" +
                Escape(caption) + "</figcaption></figure>\n";
    };
    figure("Waiting time by number of cars", WaitByCars(rows),
           "Averages over the days; the bars give the 95 % confidence interval.");
    figure("Average wait through the morning",
           ThroughTheMorning(shown, morningEnd,
                             "Average wait in seconds of the people who called a car in each "
                             "five-minute window, one line per number of cars",
                             "Average wait (seconds)", Minute,
                             [](const StudyRow::Window& window) { return window.averageWait; }),
           "The average wait of the people who called a car in each five-minute window, from "
           "07:25 to " +
               ReportFormat::HoursAndMinutes(morningEnd) + "; gaps where nobody called." + lines);
    figure("People waiting on the ground floor",
           ThroughTheMorning(shown, morningEnd,
                             "The most people waiting on the ground floor in each five-minute "
                             "window, one line per number of cars",
                             "People waiting on the ground floor", 1.0,
                             [](const StudyRow::Window& window) {
                                 return std::optional<double>(window.longestGroundQueue);
                             }),
           "The most people seen waiting on the ground floor in each five-minute window, "
           "averaged over the days." +
               lines);
    figure("How long people waited", WaitDistribution(shown),
           "Of everyone who rode, on all the days: the share who waited at most so long." + lines);
    return html;
}

std::string ReportPage::Html(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows) {
    std::string html = Introduction(plan, rows);
    if (rows.empty()) {
        return html + "<p>No car count finished.</p>\n</body>\n</html>\n";
    }
    return html + AtAGlance(plan, rows) + "\n<h2>Summary</h2>\n" + SummaryTable(rows) +
           "\n<p class=\"plan\">Times in seconds, averaged over the days; \u00b1 gives the 95 % "
           "confidence interval (Student's t over the days).</p>\n" +
           Figures(rows) + "</body>\n</html>\n";
}

}  // namespace elevator
