#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/output/ReportPage.h"
#include "report/output/SeriesCsv.h"
#include "report/study/CarCountStudy.h"
#include "support/FreshDay.h"
#include "support/Text.h"

namespace elevator {
namespace {

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

class ReportPageTest : public FreshDay<> {
  protected:
    static void SetUpTestSuite() { rows = CarCountStudy::Run(plan, 4); }
    static void TearDownTestSuite() { rows.clear(); }

    static inline const CarCountStudy::Plan plan{{1, 2, 3, 5, 8}, 3, 21, 60, 400};
    static inline std::vector<StudyRow> rows;
};

// The page must open anywhere: nothing it refers to may lie outside it.
TEST_F(ReportPageTest, RefersToNothingOutsideItself) {
    const std::string html = ReportPage::Html(plan, rows);
    for (const char* outside : {"<script", "src=", "href=", "url(", "@import", "<link", "<img"}) {
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    }
    // The only addresses are the two namespaces, which name and fetch nothing.
    EXPECT_EQ(Count(html, "http"), 1 + Count(html, "<svg"));
    EXPECT_EQ(Count(html, "<svg"), 4U);
}

TEST_F(ReportPageTest, SaysWhatWasRunAndAnswersAtAGlance) {
    const std::string html = ReportPage::Html(plan, rows);
    EXPECT_NE(html.find("400 employees, 3 days per car count from seed 21, 60 frames/s"),
              std::string::npos);
    EXPECT_NE(html.find("elevator-report --cars 1-3,5,8 --days 3 --seed 21 --employees 400 "
                        "--fps 60"),
              std::string::npos);
    EXPECT_NE(html.find("Fewest cars that keep the average wait within a minute: <strong>8 cars"),
              std::string::npos);
    EXPECT_NE(html.find("<td>2</td>"), std::string::npos);
    EXPECT_EQ(Count(html, "<tr>"), 1 + rows.size());
}

TEST_F(ReportPageTest, AStoppedRunSaysSo) {
    const std::vector<StudyRow> finished(rows.begin(), rows.begin() + 2);
    const std::string html = ReportPage::Html(plan, finished);
    EXPECT_NE(html.find("Stopped early: 2 of 5 car counts finished."), std::string::npos);
    EXPECT_NE(ReportPage::Html(plan, {}).find("No car count finished."), std::string::npos);
}

TEST_F(ReportPageTest, ChartsWithALinePerCarCountShowAtMostEightSpreadOverAll) {
    std::vector<StudyRow> many(20);
    for (std::size_t i = 0; i < many.size(); ++i) {
        many[i].cars = static_cast<std::int64_t>(i + 1);
    }
    std::vector<std::int64_t> shown;
    for (const StudyRow& row : ReportPage::ShownRows(many)) {
        shown.push_back(row.cars);
    }
    EXPECT_EQ(shown, (std::vector<std::int64_t>{1, 3, 6, 9, 11, 14, 17, 20}));
}

TEST_F(ReportPageTest, TheSeriesHasARowPerCarCountAndWindow) {
    std::ostringstream csv;
    SeriesCsv::Write(csv, rows);
    const auto lines = Lines(csv.str());
    ASSERT_EQ(lines.size(), 1 + rows.size() * 122);
    EXPECT_EQ(lines[0], SeriesCsv::Header);
    EXPECT_TRUE(lines[1].starts_with("1,3,400,07:25,07:30,")) << lines[1];
    EXPECT_TRUE(lines.back().starts_with("8,3,400,17:30,17:35,")) << lines.back();
    for (const std::string& line : lines) {
        EXPECT_EQ(Fields(line, ',').size(), 10U) << line;
    }
}

}  // namespace
}  // namespace elevator
