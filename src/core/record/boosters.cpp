#include "core/record/boosters.hpp"

#include "platform/arithmetic.hpp"

namespace lumora {

int Boosters::getBustersField(ProductId type) const {
    const std::vector<int>& counts = store_->boostersField;
    return type >= 0 && type < std::ssize(counts) ? counts[type] : 0;
}

void Boosters::setBustersField(ProductId type, int count) {
    if (type < 0 || type > MAX_ID) {
        return;
    }
    std::vector<int>& counts = store_->boostersField;
    counts.resize(std::max<std::size_t>(counts.size(), type + 1));
    counts[type] = count;
    store_.flush();
}

void Boosters::add(ProductId type, int amount) {
    setBustersField(type, toInt(static_cast<double>(getBustersField(type)) + amount));
}

} // namespace lumora
