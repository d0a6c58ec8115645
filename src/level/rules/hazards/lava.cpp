/*
 * Lets both kinds of lava grow on the board. Each kind has its own flag in `play_.hazards`, and
 * `step()` passes over a kind whose flag is down. Spreading and hardening both end in `become()`,
 * which changes one drawn cell.
 */
#include "level/rules/hazards/lava.hpp"

#include "level/rules/effects/gem_changer.hpp"
#include "level/rules/model/draws.hpp"
#include "level/rules/turn/scorekeeper.hpp"

namespace lumora::rules {

using namespace layout_code;

namespace {

// Hardened lava still counts as a source when the second kind spreads.
bool isOfKind(const Gem& gem, int type) {
    return gem.type == type || (type == LAVA_B && gem.type == LAVA_UPGRADED);
}

bool burns(const Gem& gem) {
    return gem.hasColor() && !gem.useCounter() && gem.subType != SubType::Repainter &&
           gem.subType != SubType::NeverRepainted;
}

} // namespace

void Lava::step() {
    // The old flag decides and the new one is always up, so a lowered flag spares this kind for
    // one step only.
    if (std::exchange(play_.hazards.lavaBornFlagA, true)) {
        spread(LAVA_A);
    }
    if (std::exchange(play_.hazards.lavaBornFlagB, true)) {
        stepKindB();
    }
}

void Lava::stepKindB() {
    // The chance is drawn only if there is soft lava to harden. Without that draw, hardening is
    // still the way out when spreading fails.
    const bool hardens = board_.holds([](const Gem& gem) { return gem.type == LAVA_B; }) &&
                         play_.random.boolean(play_.params.lavaUpgradeRatio);
    if (hardens || !spread(LAVA_B)) {
        harden();
    }
}

bool Lava::spread(int type) {
    // A gem is listed once for each lava that it touches, and is that much likelier to go.
    std::vector<Cell> plain;
    std::vector<Cell> precious;
    for (const Cell source : board_.freeCells([type](const Gem& gem) { return isOfKind(gem, type); })) {
        for (const Cell step : {RIGHT, LEFT, DOWN, UP}) {
            if (const Gem* gem = board_.freeGem(source + step); gem && burns(*gem)) {
                (gem->isPlain() ? plain : precious).push_back(source + step);
            }
        }
    }
    if (plain.empty() && precious.empty()) {
        return false;
    }
    // Other gems go only when no plain one is in reach: one plain gem beside four specials is the
    // one taken.
    become(plain.empty() ? precious : plain, type);
    Scorekeeper(play_).advanceGoal(GameMode::Lava, -1);
    return true;
}

void Lava::harden() {
    if (const auto soft = board_.freeCells([](const Gem& gem) { return gem.type == LAVA_B; });
        !soft.empty()) {
        become(soft, LAVA_UPGRADED);
    }
}

void Lava::become(const std::vector<Cell>& candidates, int type) {
    // Needs at least one candidate; both callers check that first.
    const Cell cell = shuffled(play_.random, candidates).front();
    GemChanger(play_).change(cell, type, SubType::Plain);
    events_.add(event::LavaBorn{cell, *board_.gem(cell)});
}

} // namespace lumora::rules
