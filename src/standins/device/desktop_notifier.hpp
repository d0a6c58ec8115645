#pragma once

#include "platform/device/notifier.hpp"
#include "platform/storage/storage.hpp"
#include "platform/timer.hpp"
#include "standins/device/desktop.hpp"

namespace lumora {

/// Keeps notifications in a store, and has the desktop show those that fall due while the game runs. One
/// that fell due while it was closed is dropped: the player is back already.
class DesktopNotifier final : public Notifier {
public:
    DesktopNotifier(Desktop& desktop, Storage& storage, const WallClock& clock, Scheduler& scheduler);

    [[nodiscard]] bool registered() const override { return registered_; }
    void registerApp() override { registered_ = permitted; }
    void schedule(const LocalNotification& notification) override;
    void cancel(int notid) override;
    /// A desktop has no badges.
    void setBadge(int /*number*/) override {}

    [[nodiscard]] const std::vector<LocalNotification>& pending() const { return pending_; }

    /// Whether the player lets the game register.
    bool permitted = true;

private:
    void load();
    void save();
    void showDue();

    Desktop& desktop_;
    Storage& storage_;
    const WallClock& clock_;
    bool registered_ = false;
    std::vector<LocalNotification> pending_;
    Timer poll_;
};

} // namespace lumora
