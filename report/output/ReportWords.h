#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "report/study/CarCountStudy.h"
#include "report/study/Sensitivity.h"
#include "report/study/StudyRow.h"

namespace elevator {

// The words the table and the page share: what the figures are for, what they cover, and the
// study's answers in sentences.
class ReportWords {
  public:
    // What the figures of one scenario's rows are for: its name, where the design names it; the
    // scenario, where the plan varies the day; the population (and how many came, where fewer
    // than asked), the days and how they were run.
    static std::string Title(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows);

    // What the whole plan's figures are for: the Title of its one scenario, or the design's
    // scenarios, the days and how they were run.
    static std::string PlanTitle(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows);

    // The fewest cars that do something, or that more than the most of `rows` are needed; as
    // far as the car counts studied tell: "9 or fewer" where it is the fewest studied, "3 to
    // 4" where the one before it studied is 2.
    static std::string Fewest(std::optional<std::int64_t> count, std::span<const StudyRow> rows);
    // The same, marked where it is not decided at 95 %.
    static std::string FewestDecided(std::optional<std::int64_t> count, bool decided,
                                     std::span<const StudyRow> rows);
    // After the fewest cars meeting every criterion: whether that answer is decided at 95 %.
    static std::string AllDecidedWords(bool decided);

    // The scenario of one scenario's rows (the plan's first, without rows), and its name in the
    // design (empty in a grid).
    static const Scenario& ScenarioOf(const CarCountStudy::Plan& plan,
                                      std::span<const StudyRow> rows);
    static std::string NameOf(const CarCountStudy::Plan& plan, std::span<const StudyRow> rows);

    // What the spread is, and what the frame rate does.
    static std::string SpreadNote(std::span<const StudyRow> rows);
    static std::string FrameRateNote(const CarCountStudy::Plan& plan);
    // What the averages cover, of a plan with periods of traffic or without.
    static std::string AveragesNote(bool periods = false);

    // The criteria, and the fewest cars of one scenario's rows that meet them and that keep the
    // day's average wait within a minute; only the latter without employees. A period of
    // traffic: its criteria and the fewest cars meeting them.
    static std::string CriteriaLine(const CarCountStudy::Plan& plan);
    static std::vector<std::string> AnswerLines(const CarCountStudy::Plan& plan,
                                                std::span<const StudyRow> rows);

    // A period of traffic by name ("Lunch", "The morning up-peak"), and with what defines it
    // ("Lunch, 12:00 for 60 minutes, ..."), of a scenario.
    static std::string PeriodName(const Scenario& scenario);
    static std::string PeriodTitle(const Scenario& scenario);
    // A period's targets: "Lunch criteria: average wait at most 40.0 s and ...", or that it has
    // none.
    static std::string PeriodCriteriaLine(const TrafficPeriod& period);

    // The fewest cars with which one building (see Answers::Buildings) meets the criteria of
    // every period judged, and each period's own: "Fewest cars meeting every period's
    // criteria: 11 (the morning up-peak 11, lunch 5; down-peak not judged)."
    static std::string EveryPeriodLine(std::span<const std::span<const StudyRow>> periods);

    // Which of the design's scenarios meets the criteria with the fewest cars, and what the
    // others need.
    static std::string FewestOfScenarios(const CarCountStudy::Plan& plan,
                                         std::span<const StudyRow> rows);

    // A step's fewest cars meeting the criteria beside the base's: "13 (+2)", "11 (same)", or
    // more than the most of `rows` ("more than 12").
    static std::string CarsChange(std::optional<std::int64_t> cars,
                                  std::optional<std::int64_t> base, std::span<const StudyRow> rows);

    // What the sensitivity's steps are measured at: the car count, and the base's wait there.
    static std::string SensitivityNote(const Sensitivity& sensitivity,
                                       std::span<const StudyRow> baseRows);

    // A figure's change with its interval: "+62.1 ± 10.2", "−0.3".
    static std::string Change(const MeanInterval& change);

    // A period of traffic's criteria and the fewest of `rows` meeting them.
    static std::vector<std::string> PeriodAnswerLines(const CarCountStudy::Plan& plan,
                                                      const TrafficPeriod& period,
                                                      std::span<const StudyRow> rows);

    // What a stopped run has, when it was stopped: which car counts (of which scenario, where
    // there are several) have how many of the days asked for, and which none. None when every
    // car count has all its days.
    static std::optional<std::string> StoppedNote(const CarCountStudy::Plan& plan,
                                                  std::span<const StudyRow> rows);
};

}  // namespace elevator
