#pragma once

#include <set>

namespace lumora {

class BackKey;
class ConnectionInt;
class ErrorDialog;
class Node;
class TimeController;
struct UiKit;

/// Keeps the player from acting while a server's answer is awaited. The overlay and the lock on the back key
/// come and go together, and stay until nothing is awaited any more. It follows the store by itself.
class ConnectionWait {
public:
    enum class Awaited { Store, SocialNetwork };

    ConnectionWait(Node& root, const UiKit& kit, const TimeController& time, BackKey& backKey,
                   ErrorDialog& error);

    void begin(Awaited awaited);
    void end(Awaited awaited);

private:
    ConnectionInt& overlay_;
    BackKey& backKey_;
    std::set<Awaited> awaited_;
};

} // namespace lumora
