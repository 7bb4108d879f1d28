#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "report/output/SvgChart.h"

namespace elevator {
namespace {

// One end of an error bar as drawn: its tip, and for an arrowhead the height of its arms.
struct BarEnd {
    double y = 0.0;
    std::optional<double> armsY;
};

struct Bar {
    BarEnd low;
    BarEnd high;
};

// The error bars of a chart, each as its path draws it: a line from the low end to the high,
// then each end, a flat cap ("M x,y h8") or an arrowhead ("M x,arms L x,tip L x,arms").
std::vector<Bar> ErrorBars(const std::string& svg) {
    static const std::regex path("class=\"error\" d=\"M[-0-9.]+,([-0-9.]+)V([-0-9.]+)([^\"]*)\"");
    static const std::regex end(
        "M[-0-9.]+,([-0-9.]+)(?:h8|L[-0-9.]+,([-0-9.]+)L[-0-9.]+,[-0-9.]+)");
    std::vector<Bar> bars;
    for (auto found = std::sregex_iterator(svg.begin(), svg.end(), path);
         found != std::sregex_iterator(); ++found) {
        const std::string ends = (*found)[3];
        std::vector<BarEnd> drawn;
        for (auto each = std::sregex_iterator(ends.begin(), ends.end(), end);
             each != std::sregex_iterator(); ++each) {
            const bool arrow = (*each)[2].matched;
            drawn.push_back(arrow ? BarEnd{std::stod((*each)[2]), std::stod((*each)[1])}
                                  : BarEnd{std::stod((*each)[1]), std::nullopt});
        }
        EXPECT_EQ(drawn.size(), 2U) << ends;
        if (drawn.size() == 2) {
            EXPECT_EQ(drawn[0].y, std::stod((*found)[1])) << "the low end's cap where it starts";
            EXPECT_EQ(drawn[1].y, std::stod((*found)[2])) << "the high end's cap where it ends";
            bars.push_back({drawn[0], drawn[1]});
        }
    }
    return bars;
}

// An error bar that runs past the axis is cut at the plot's edge and ends there in an arrowhead
// pointing out of the plot; the end within the axis keeps its flat cap. So a reader sees which
// way the interval goes on, below, above or both.
TEST(SvgChartTest, AClippedErrorBarPointsOutOfThePlotAtTheEndItRunsPast) {
    SvgChart chart("Waits", SvgChart::Axis("Cars", 1.0, 4.0), SvgChart::Axis("Wait", 10.0, 100.0));
    chart.AddLine({"Wait",
                   {{1.0, 20.0, 5.0, 30.0},
                    {2.0, 50.0, 40.0, 150.0},
                    {3.0, 50.0, 40.0, 60.0},
                    {4.0, 50.0, 1.0, 500.0}}});
    const std::vector<Bar> bars = ErrorBars(chart.Svg());
    ASSERT_EQ(bars.size(), 4U);
    // The screen's y grows downwards: the low end is the lower on the page.
    const double bottom = bars[0].low.y;
    const double top = bars[1].high.y;
    ASSERT_GT(bottom, top);
    const struct {
        bool lowArrow;
        bool highArrow;
    } expected[] = {{true, false}, {false, true}, {false, false}, {true, true}};
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        const Bar& drawn = bars[bar];
        EXPECT_EQ(drawn.low.armsY.has_value(), expected[bar].lowArrow) << bar;
        EXPECT_EQ(drawn.high.armsY.has_value(), expected[bar].highArrow) << bar;
        if (drawn.low.armsY) {
            EXPECT_EQ(drawn.low.y, bottom) << "cut at the plot's bottom " << bar;
            EXPECT_LT(*drawn.low.armsY, drawn.low.y) << "pointing down " << bar;
        }
        if (drawn.high.armsY) {
            EXPECT_EQ(drawn.high.y, top) << "cut at the plot's top " << bar;
            EXPECT_GT(*drawn.high.armsY, drawn.high.y) << "pointing up " << bar;
        }
    }
}

}  // namespace
}  // namespace elevator
