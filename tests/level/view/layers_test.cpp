#include "level/view/drawn_board.hpp"
#include "platform/arithmetic.hpp"
#include "platform/image/image_codec.hpp"

namespace lumora::test {
namespace {

using rules::Cell;

/// An obstacle drawn with each count of its layers, from one up, in the cells (0, row), (2, row) and so on.
struct Layered {
    const char* name;
    int level;
    int row;
    int counts;

    friend void PrintTo(const Layered& self, std::ostream* out) { *out << self.name; }
};

// Between the rows of obstacles lie rows of gems that make no line with them; the gems inside or under an
// obstacle are all of the first colour, so that only the obstacle tells the cells apart.
constexpr std::string_view BETWEEN = "2 3 4 3 2 3 4 3 2";

std::string obstacleRow(std::string_view first, std::string_view second, std::string_view third,
                        std::string_view fourth = "5", std::string_view fifth = "5") {
    return fmt::format("{} 4 {} 5 {} 4 {} 4 {}", first, second, third, fourth, fifth);
}

std::string board(const std::vector<std::string>& rows) {
    std::string text;
    for (std::size_t row = 0; row < 9; ++row) {
        const std::string plain = row % 2 == 0 ? obstacleRow("3", "2", "3") : std::string(BETWEEN);
        text += (row % 2 == 0 && row / 2 < rows.size() ? rows[row / 2] : plain) + "/";
    }
    return text;
}

/// The blockers of one kind and skin, with one to five layers, over the gems of a row of obstacles.
std::string blockers(std::string_view kind, int skin) {
    std::string row = fmt::format("{}1:{}", kind, skin);
    for (int layers = 2; layers <= 5; ++layers) {
        row += fmt::format(" . {}{}:{}", kind, layers, skin);
    }
    return row + "/. . . . . . . . ./";
}

const std::vector<std::string>& levels() {
    static const std::vector<std::string> texts{
        levelText(
            "gameMode = 1/moveLimit = 9",
            board({obstacleRow("1", "1", "1"), obstacleRow("B1", "B2", "B3"), obstacleRow("T1", "T2", "T3"),
                   obstacleRow("H1:1", "H2:1", "H3:1"), obstacleRow("S1", "S2", "S3")}) +
                "[floor]/1 . 2 . 3/"),
        levelText("useBlockersA = true/useBlockersB = true/moveLimit = 9",
                  board({obstacleRow("1", "1", "1", "1", "1"), obstacleRow("1", "1", "1", "1", "1"),
                         obstacleRow("1", "1", "1", "1", "1"), obstacleRow("1", "1", "1", "1", "1")}) +
                      "[blockers]/" + blockers("A", 0) + blockers("A", 1) + blockers("B", 0) +
                      blockers("B", 1)),
        levelText("gameMode = 3/moveLimit = 9", board({obstacleRow("C1:1", "C2:1", "C3:1")})),
        // Hardened lava breaks back into slow lava.
        levelText("gameMode = 4/moveLimit = 9", board({obstacleRow("LB", "LU", "4")})),
    };
    return texts;
}

constexpr Layered LAYERED[] = {
    {"IceUnderAGem", 1, 0, 3}, {"Box", 1, 2, 3},        {"Totem", 1, 4, 3},        {"Chain", 1, 6, 3},
    {"Shield", 1, 8, 3},       {"IceBlocker", 2, 0, 5}, {"HoneyBlocker", 2, 2, 5}, {"ThornBlocker", 2, 4, 5},
    {"NetBlocker", 2, 6, 5},   {"Cage", 3, 0, 3},       {"Lava", 4, 0, 2},
};

/// The pixels of one cell of the shot.
struct CellShot {
    int left;
    int top;
    int side;
};

/// The share of the cell's pixels whose colour differs by more than a glance would miss.
double differingShare(const Bitmap& shot, CellShot one, CellShot other) {
    constexpr int CLEAR_DIFFERENCE = 48;
    int differing = 0;
    for (int y = 0; y < one.side; ++y) {
        for (int x = 0; x < one.side; ++x) {
            const auto a = shot.pixel(one.left + x, one.top + y);
            const auto b = shot.pixel(other.left + x, other.top + y);
            int most = 0;
            for (int channel = 0; channel < 3; ++channel) {
                most = std::max(most, std::abs(a[channel] - b[channel]));
            }
            differing += most > CLEAR_DIFFERENCE ? 1 : 0;
        }
    }
    return static_cast<double>(differing) / (one.side * one.side);
}

/// The cells side by side, as a contact sheet.
Bitmap sheetOf(const Bitmap& shot, const std::vector<CellShot>& cells) {
    const int side = cells.front().side;
    Bitmap sheet(side * static_cast<int>(cells.size()), side);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const auto from = shot.pixel(cells[i].left + x, cells[i].top + y);
                std::ranges::copy(from, sheet.pixel(static_cast<int>(i) * side + x, y).begin());
            }
        }
    }
    return sheet;
}

class LayerCounts : public ::testing::TestWithParam<Layered> {
protected:
    static void SetUpTestSuite() { t = std::make_unique<TestLevel>(levels()); }
    static void TearDownTestSuite() { t.reset(); }

    static std::unique_ptr<TestLevel> t;
};

std::unique_ptr<TestLevel> LayerCounts::t;

TEST_P(LayerCounts, EachCountOfLayersDrawsItsOwnPicture) {
    const auto& [name, level, row, counts] = GetParam();
    t->start({LevelId{level}});
    t->run(300);
    const Bitmap shot = t->shoot();
    const Point first = t->level.cellCentre({0, row});
    const int side = toInt(t->level.cellCentre({1, row}).x - first.x);
    std::vector<CellShot> cells;
    for (int count = 1; count <= counts; ++count) {
        const Point centre = t->level.cellCentre({2 * (count - 1), row});
        cells.push_back({toInt(centre.x) - side / 2, toInt(centre.y) - side / 2, side});
    }
    if (const char* folder = std::getenv("LUMORA_BOARD_SHOTS")) {
        ASSERT_TRUE(savePng(sheetOf(shot, cells), fmt::format("{}/layers_{}.png", folder, name)));
    }
    // At least a tenth of the cell tells any two counts apart.
    constexpr double AT_A_GLANCE = 0.1;
    for (std::size_t fewer = 0; fewer < cells.size(); ++fewer) {
        for (std::size_t more = fewer + 1; more < cells.size(); ++more) {
            EXPECT_GT(differingShare(shot, cells[fewer], cells[more]), AT_A_GLANCE)
                << fewer + 1 << " and " << more + 1 << " layers";
        }
    }
    EXPECT_EQ(t->missing, std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Board, LayerCounts, ::testing::ValuesIn(LAYERED),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace lumora::test
