#pragma once

#include "platform/json_fields.hpp"

namespace lumora {

/// The server's decoded reply. It never leaves this folder: `Database` turns it into rows.
struct DatabaseReply {
    Json json;
};

} // namespace lumora
