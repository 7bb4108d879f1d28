/*
 * Carries one run of the report tool from its arguments to an exit status. Run wraps RunHolding,
 * which parses the options, opens the files asked for, runs the study and then writes the results.
 * Both share the string holding, which RunHolding renames before each large part so that Run can
 * say what did not fit in memory. The rows of the one study feed the standard output first, then
 * the series, the comparisons and the page. A failed write is remembered in the status but does
 * not stop the outputs after it.
 */
#include "report/cli/ReportProgram.h"

#include <cerrno>
#include <cstdint>
#include <iterator>
#include <new>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/SignalGuard.h"
#include "report/cli/ProgressLine.h"
#include "report/cli/ReportFile.h"
#include "report/cli/ReportOptions.h"
#include "report/output/ComparisonsCsv.h"
#include "report/output/ReportPage.h"
#include "report/output/ReportTable.h"
#include "report/output/SeriesCsv.h"
#include "report/study/CarCountStudy.h"
#include "report/study/DayReplay.h"
#include "report/study/ReportFormat.h"

namespace elevator {

namespace {

constexpr const char* Name = "elevator-report: ";

// Writes `text` to `out` at once; false, with a line on `errors`, when it could not.
bool Emit(std::ostream& out, std::ostream& errors, const std::string& what,
          const std::string& text) {
    // The library leaves errno alone on success, so an old value would otherwise be reported as
    // the reason for this failure.
    errno = 0;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Text may sit in the stream's buffer after write, so a full disk or closed pipe may show only
    // here; the state is tested after the flush.
    out.flush();
    if (out) {
        return true;
    }
    errors << Name << what << " could not be written";
    // A stream that had already failed before the call writes nothing and leaves errno at 0, so
    // the line then ends without a reason.
    if (errno != 0) {
        errors << ": " << std::generic_category().message(errno);
    }
    errors << '\n';
    return false;
}

std::string Result(const ReportOptions& options, const CarCountStudy::Plan& plan,
                   const std::vector<StudyRow>& rows) {
    std::ostringstream result;
    if (options.csv) {
        ReportTable::WriteCsv(result, rows, plan.VariesTheDay(), plan.design.Names(),
                              plan.design.Scenarios());
    } else if (options.wide) {
        ReportTable::WriteWideTable(result, plan, rows);
    } else {
        ReportTable::WriteTable(result, plan, rows);
    }
    return result.str();
}

// The whole run, saying in `holding` what it holds while it makes each part, so that running
// out of memory is said with what could not be held.
int RunHolding(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& errors,
               bool showProgress, std::string& holding) {
    holding = "the options and their plan";
    const auto parsed = ReportOptions::Parse(arguments);
    if (!parsed.options) {
        errors << Name << parsed.error << " (see --help)\n";
        return 2;
    }
    const ReportOptions& options = *parsed.options;
    // One file named twice would lose one of the outputs.
    const std::pair<const char*, const std::optional<std::string>*> files[] = {
        {"--series", &options.seriesFile},
        {"--html", &options.htmlFile},
        {"--comparisons", &options.comparisonsFile}};
    // Visits each pair once: 0-1, 0-2, 1-2. Both paths are tested before they are dereferenced, so
    // an output not asked for never clashes.
    for (std::size_t first = 0; first < std::size(files); ++first) {
        for (std::size_t second = first + 1; second < std::size(files); ++second) {
            const auto& [firstName, firstPath] = files[first];
            const auto& [secondName, secondPath] = files[second];
            if (*firstPath && *secondPath && ReportFile::SameFile(**firstPath, **secondPath)) {
                errors << Name << firstName << " and " << secondName << " name the same file '"
                       << **secondPath << "' (see --help)\n";
                return 2;
            }
        }
    }
    // Declared before the files, so it is destroyed after them, on early returns too.
    const SignalGuard signals(SignalGuard::Guarding::Study);
    if (options.help) {
        return Emit(out, errors, "standard output", ReportOptions::Usage()) ? 0 : 1;
    }
    // Every file is opened before the first day: a wrong path costs no run.
    std::optional<ReportFile> seriesFile;
    std::optional<ReportFile> htmlFile;
    std::optional<ReportFile> comparisonsFile;
    // The pairs hold pointers, so although each pair is copied, emplace fills the optionals
    // declared above. If a later file fails to open, the earlier ones are destroyed without a
    // Commit.
    for (auto [path, file] :
         {std::pair{&options.seriesFile, &seriesFile}, std::pair{&options.htmlFile, &htmlFile},
          std::pair{&options.comparisonsFile, &comparisonsFile}}) {
        if (*path) {
            ReportFile::Opened opened = ReportFile::Open(**path);
            if (!opened.file) {
                errors << Name << opened.error << '\n';
                return 1;
            }
            file->emplace(std::move(*opened.file));
        }
    }

    const CarCountStudy::Plan plan = options.StudyPlan();
    // Each case gives one row per car count: two cases with 3 and 4 counts make 7 rows. The sum
    // serves only the out-of-memory message.
    std::size_t rowsAsked = 0;
    for (const Design::Case& each : plan.design.cases) {
        rowsAsked += each.cars.size();
    }
    holding = "the study of " +
              ReportFormat::Count(static_cast<std::int64_t>(rowsAsked), "row", "rows") + " of " +
              ReportFormat::Count(plan.days, "day", "days") + " each";
    ProgressLine progress(errors, showProgress);
    const std::vector<StudyRow> rows = CarCountStudy::Run(
        plan, options.jobs,
        [&progress](std::size_t done, std::size_t total, double workDone) {
            progress.Update(done, total, workDone);
        },
        SignalGuard::DayIsEnding,
        [&progress](int round, std::size_t undecided, std::size_t cases, int days) {
            progress.Round(round, undecided, cases, days);
        });
    // Progress shares the error stream with the messages below, so its line is cleared before any
    // can be written.
    progress.Clear();

    holding = options.csv ? "the CSV" : "the table";
    bool written = Emit(out, errors, "standard output", Result(options, plan, rows));
    // Only ever turns written to false, so a later success cannot hide an earlier failure. A value
    // returned by Commit is the error's text.
    const auto commit = [&errors, &written](ReportFile& file, const std::string& text) {
        if (const auto error = file.Commit(text)) {
            errors << Name << *error << '\n';
            written = false;
        }
    };
    if (seriesFile) {
        holding = "the series";
        std::ostringstream series;
        SeriesCsv::Write(series, rows, plan.VariesTheDay(), plan.design.Names(),
                         plan.design.Scenarios());
        commit(*seriesFile, series.str());
    }
    if (comparisonsFile) {
        holding = "the comparisons";
        std::ostringstream comparisons;
        ComparisonsCsv::Write(comparisons, plan, rows);
        commit(*comparisonsFile, comparisons.str());
    }
    if (htmlFile) {
        holding = "the page";
        // A stopped run replays no day.
        std::optional<DayReplay> replay;
        if (options.replay && SignalGuard::ReceivedSignal() == 0) {
            replay = DayReplay::Run(plan, rows, options.replayCars);
        }
        commit(*htmlFile, ReportPage::Html(plan, rows, replay));
    }
    // Checked after the outputs, and ahead of written: SIGINT (2) gives 130 even if a write failed
    // too.
    if (const int stoppedBy = SignalGuard::ReceivedSignal(); stoppedBy != 0) {
        return 128 + stoppedBy;
    }
    return written ? 0 : 1;
}

}  // namespace

int ReportProgram::Run(std::span<const std::string_view> arguments, std::ostream& out,
                       std::ostream& errors, bool showProgress) {
    // Lives outside the try block, so its text outlasts the unwinding, which frees the plan, rows
    // and files before the message is written.
    std::string holding;
    try {
        return RunHolding(arguments, out, errors, showProgress, holding);
    } catch (const std::bad_alloc&) {
        errors << Name << "not enough memory to hold " << holding << '\n';
        return 1;
    }
}

}  // namespace elevator
