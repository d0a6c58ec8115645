/*
 * Declares the handlers behind the script commands, all with the one signature that the table in
 * `run` needs. The finger and the pilot work on the same device as the handlers; it is held by
 * reference and must outlive this object.
 */
#pragma once

#include "finger.hpp"
#include "level_pilot.hpp"
#include "script_line.hpp"

namespace lumora::drive {

/// The commands of a script; docs/TOOLS.md lists them.
class Commands {
public:
    explicit Commands(VirtualDevice& device) : device_(device), finger_(device), pilot_(device) {}

    /// Throws `StepFailure`.
    void run(ScriptLine line);

private:
    void wait(ScriptLine& line);
    void skip(ScriptLine& line);
    void until(ScriptLine& line);
    void tap(ScriptLine& line);
    void drag(ScriptLine& line);
    void wheel(ScriptLine& line);
    void resize(ScriptLine& line);
    void type(ScriptLine& line);
    void swap(ScriptLine& line);
    void level(ScriptLine& line);
    void autoplay(ScriptLine& line);
    void random(ScriptLine& line);
    void dump(ScriptLine& line);
    void memory(ScriptLine& line);
    void store(ScriptLine& line);
    void won(ScriptLine& line);
    void expect(ScriptLine& line);
    void screenshot(ScriptLine& line);

    // Serves the commands that only pass on an event without data. The table names the event type,
    // which must be default-constructible.
    template <typename DeviceEvent>
    void send(ScriptLine& /*line*/) {
        finger_.send(DeviceEvent{});
    }
    template <bool ONLINE>
    void connect(ScriptLine& /*line*/) {
        device_.setOnline(ONLINE);
    }
    void restart(ScriptLine& /*line*/) { device_.restart(); }

    void expectStored(std::string_view store, ScriptLine& line);
    [[nodiscard]] Point point(ScriptLine& line) const;
    [[nodiscard]] Node* find(std::string_view name);

    VirtualDevice& device_;
    Finger finger_;
    // Kept from line to line, so a bot found by one `autoplay` goes on playing in the next.
    LevelPilot pilot_;
};

} // namespace lumora::drive
