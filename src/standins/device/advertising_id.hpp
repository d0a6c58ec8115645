#pragma once

#include <string>

namespace lumora {

class Storage;

/// This installation's id, drawn the first time and stored. It comes from the system's own randomness and
/// never from a seed: the database takes all who share an id for one player.
[[nodiscard]] std::string storedAdvertisingId(Storage& storage);

} // namespace lumora
