/*
 * Gathers the state of the game into a JSON object and prints it on one line. Keys keep the order
 * in which they are added here, since the ordered JSON type is used. The level's part is present
 * only while a board is in play.
 */
#include "game_report.hpp"

#include "app/game.hpp"
#include "level/rules/play.hpp"
#include "level/view/level.hpp"
#include "sight.hpp"

#include <nlohmann/json.hpp>

namespace lumora::drive {
namespace {

using Json = nlohmann::ordered_json;

/// Rows of types: 1 to 7 are the colours, 0 is a hole or an empty cell.
Json describeBoard(const rules::Board& board) {
    // Made an array explicitly, since a default JSON value is null and a board without rows would
    // be reported as that.
    Json rows = Json::array();
    for (const rules::Board::Row& row : board.rows()) {
        Json& types = rows.emplace_back(Json::array());
        for (const rules::Square& square : row) {
            types.push_back(square.gem ? square.gem->type : 0);
        }
    }
    return rows;
}

} // namespace

std::string describeGame(Game& game) {
    SaveManager& save = game.services().save;
    Json report{{"screen", shownScreen(game.stage())},
                {"dialogs", openDialogs(game.stage())},
                {"lives", save.lives.state().heart},
                {"coins", save.coins.getCoinsLocal()},
                {"won", save.scores.lastLevel().value()}};

    const auto* level = findShown<Level>(game.stage(), "Level");
    // A level can be shown before it has a play, so both pointers are tested.
    if (const rules::Play* play = level != nullptr ? level->play() : nullptr) {
        report["level"] = game.services().levels.level().value();
        report["board"] = describeBoard(play->board());
        report["score"] = toInt(play->score());
        report["moves"] = play->limit().movesLeft();
        if (play->limit().timed()) {
            report["time"] = play->limit().left();
        }
    }
    return report.dump();
}

} // namespace lumora::drive
