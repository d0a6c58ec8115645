#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lumora {

/// What the stand-ins ask of the desktop around the game.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// Hands a web or mail address to the player's own program. False if that cannot be done.
    virtual bool openUrl(const std::string& url) = 0;
    virtual void showNotification(const std::string& title, const std::string& message) = 0;
};

/// Runs the desktop's own helpers, xdg-open and notify-send, directly and never through a shell.
class SystemDesktop final : public Desktop {
public:
    bool openUrl(const std::string& url) override;
    void showNotification(const std::string& title, const std::string& message) override;

private:
    bool spawn(std::vector<std::string> arguments);

    /// Not yet reaped.
    std::vector<int> children_;
};

/// For tests and scripted runs, which must open nothing.
class RecordingDesktop final : public Desktop {
public:
    bool openUrl(const std::string& url) override {
        opened.push_back(url);
        return canOpen;
    }
    void showNotification(const std::string& title, const std::string& message) override {
        notifications.emplace_back(title, message);
    }

    bool canOpen = true;
    std::vector<std::string> opened;
    std::vector<std::pair<std::string, std::string>> notifications;
};

} // namespace lumora
