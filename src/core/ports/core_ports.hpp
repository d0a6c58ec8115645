#pragma once

#include "core/ports/analytics.hpp"
#include "core/ports/database_client.hpp"
#include "core/ports/level_facts.hpp"
#include "core/ports/mobile_facts.hpp"
#include "core/ports/port.hpp"

namespace lumora {

/// The four services of higher folders that this one calls. No constructor here uses them, so they can be
/// built afterwards, from the very objects that will call them.
struct CorePorts {
    Port<Analytics> analytics;
    Port<DatabaseClient> database;
    Port<LevelFacts> levels;
    Port<MobileFacts> mobile;
};

} // namespace lumora
