#pragma once

#include "standins/device/responder.hpp"
#include "standins/social/social_account_file.hpp"

#include <filesystem>

namespace lumora {

class CosmeticRandom;
class Log;
class NativeDialogs;
struct StandInTexts;

/// Stands in for the social network: one test account, whose profile and friends are in a file that the
/// first login writes and that is read anew for every request. Nothing leaves the machine.
class LocalSocialNetwork final : public SocialNetwork {
public:
    static constexpr std::string_view FILE_NAME = "social_account.json";

    LocalSocialNetwork(const std::filesystem::path& dataFolder, NativeDialogs& dialogs,
                       const StandInTexts& texts, Scheduler& scheduler, CosmeticRandom& random, Log& log);

    [[nodiscard]] bool isSupported() const override { return supported; }
    void init(const std::string& applicationId) override;
    [[nodiscard]] bool isAuthenticated() const override { return authenticated_; }
    void login(std::string_view permissions) override;
    void logout() override;

    void requestProfile(const Lifetime& owner, std::string_view fields, UserCallback callback) override;
    void requestFriends(const Lifetime& owner, ListCallback callback) override;
    void requestInvitableFriends(const Lifetime& owner, ListCallback callback) override;

    void showGameRequest(const Lifetime& owner, const GameRequest& request, DialogCallback callback) override;
    void showAppInvite(const std::string& appLink, const std::string& imageUrl) override;

    // For tests to set and to read.
    bool supported = true;
    Responder loggingIn;
    Responder loggingOut;
    Responder readingProfile;
    Responder listingFriends;
    Responder listingInvitable;
    Responder requesting;
    /// What a login or a game request that fails ends in.
    Outcome failure = Outcome::Failed;
    std::vector<GameRequest> gameRequests;

private:
    template <typename Value>
    void request(Responder& responder, const Lifetime& owner, Value SocialAccountFile::*part,
                 std::function<void(const Reply<Value>&)> callback);

    [[nodiscard]] Reply<SocialAccountFile> readAccount() const;
    bool storeLogin(bool loggedIn);

    std::filesystem::path file_;
    NativeDialogs& dialogs_;
    const StandInTexts& texts_;
    CosmeticRandom& random_;
    Log& log_;
    bool authenticated_ = false;
};

} // namespace lumora
