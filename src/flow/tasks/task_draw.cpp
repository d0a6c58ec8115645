/*
 * Draws a task by trial: a random candidate is built from the usable descriptions and thrown away
 * if it is barred or clashes with a task already held. This repeats until one fits or the tries
 * run out, so an empty answer means that none was found, not that none exists.
 */
#include "flow/tasks/task_draw.hpp"

#include "core/rounded_draw.hpp"

#include <algorithm>

namespace lumora {
namespace {

/// Enough to find even a rare candidate, and too few to be felt.
constexpr int TRIES = 1000;

bool sameGoal(const DayTask& one, const DayTask& other) {
    return one.id == other.id && one.type == other.type;
}

bool aboutBoosters(const DayTask& task) {
    return task.id == TASK_COLLECT_BOOST || task.id == TASK_USE_BOOST;
}

// Tasks clash if they pay the same bonus. With the same id they clash unless the held one may
// repeat and the types differ; with different ids, only if one collects boosters and the other
// uses them.
bool conflict(const DayTask& held, const DayTask& candidate) {
    if (held.bonus == candidate.bonus) {
        return true;
    }
    if (held.id == candidate.id) {
        return !held.repeat || sameGoal(held, candidate);
    }
    return aboutBoosters(held) && aboutBoosters(candidate);
}

int baseTarget(const DayTaskDescription& description, int type) {
    // A type outside the list falls back to the common target instead of indexing past the end.
    const bool listed =
        description.id == TASK_LEVEL_TASK && type >= 0 && type < std::ssize(description.countFullByType);
    return listed ? description.countFullByType[static_cast<std::size_t>(type)] : description.countFull;
}

} // namespace

TaskDraw::TaskDraw(std::span<const std::optional<DayTaskDescription>> descriptions, bool loginAllowed,
                   CosmeticRandom& random)
    : random_(random), loginAllowed_(loginAllowed) {
    for (const std::optional<DayTaskDescription>& description : descriptions) {
        // A candidate picks one entry from each of these lists, so a description with an empty one
        // cannot be used.
        if (description && !description->type.empty() && !description->bonus.empty()) {
            descriptions_.push_back(*description);
        }
    }
}

std::optional<DayTask> TaskDraw::draw(std::span<const DayTask> held, const std::optional<DayTask>& replaced) {
    for (int tries = 0; tries < TRIES && !descriptions_.empty(); ++tries) {
        const DayTask task = candidate();
        // These bars do not depend on the tasks held: the replaced task has already left that
        // list, and without this test it could be drawn straight back.
        const bool barred =
            (task.id == TASK_LOGIN_FB && !loginAllowed_) || (replaced && sameGoal(*replaced, task));
        if (!barred &&
            std::ranges::none_of(held, [&](const DayTask& other) { return conflict(other, task); })) {
            return task;
        }
    }
    return std::nullopt;
}

DayTask TaskDraw::candidate() {
    const DayTaskDescription& description = descriptions_[roundedDraw(random_, descriptions_.size())];
    DayTask task{.id = description.id, .quantity = description.quantity, .repeat = description.repeat};
    task.type = description.type[roundedDraw(random_, description.type.size())];
    task.bonus = description.bonus[roundedDraw(random_, description.bonus.size())];
    const double base = baseTarget(description, task.type);
    // The target is the base plus a random share of it. With a base of 20, a `random` of 0.5 and a
    // draw of 0.4, it is 20 + 4 = 24.
    task.countFull = toInt(base + nearest(base * description.random * random_.next()));
    return task;
}

} // namespace lumora
