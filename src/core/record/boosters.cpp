/*
 * Keeps booster counts in a list indexed by product id, which grows on demand; an id beyond its
 * end reads as 0.
 */
#include "core/record/boosters.hpp"

#include "platform/arithmetic.hpp"

namespace lumora {

int Boosters::getBustersField(ProductId type) const {
    const std::vector<int>& counts = store_->boostersField;
    const int index = type.value();
    return index >= 0 && index < std::ssize(counts) ? counts[static_cast<std::size_t>(index)] : 0;
}

void Boosters::setBustersField(ProductId type, int count) {
    if (type < BOOSTER_CONTINUE_MOVES || type > MAX_ID) {
        return;
    }
    const auto index = static_cast<std::size_t>(type.value());
    std::vector<int>& counts = store_->boostersField;
    // Never shrinks: with 16 counts, id 20 makes 21, the gap filled with zeros.
    counts.resize(std::max(counts.size(), index + 1));
    counts[index] = count;
    store_.flush();
}

void Boosters::add(ProductId type, int amount) {
    // Summed as double, so a large reward cannot overflow `int`.
    setBustersField(type, toInt(static_cast<double>(getBustersField(type)) + amount));
}

} // namespace lumora
