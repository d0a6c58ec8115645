#include "standins/social/local_social_network.hpp"

#include "platform/cosmetic_random.hpp"
#include "platform/device/native_dialogs.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"

namespace lumora {
namespace {

constexpr const char* REFUSAL = "the test network was told to fail";

/// Random, or every installation that shares a database would be the same player.
std::string freshAccountId(CosmeticRandom& random) {
    constexpr double RANGE = 1e15;
    return fmt::format("test-{:015}", static_cast<std::int64_t>(random.next() * RANGE));
}

} // namespace

LocalSocialNetwork::LocalSocialNetwork(const std::filesystem::path& dataFolder, NativeDialogs& dialogs,
                                       Scheduler& scheduler, CosmeticRandom& random, Log& log)
    : file_(dataFolder / FILE_NAME), dialogs_(dialogs), scheduler_(scheduler), random_(random), log_(log) {}

void LocalSocialNetwork::init(const std::string& /*applicationId*/) {
    const auto account = readAccount().value;
    authenticated_ = account && account->loggedIn;
}

void LocalSocialNetwork::login(std::string_view /*permissions*/) {
    answerLater(Call::Login, lifetime_, [this](Outcome outcome) {
        if (outcome == Outcome::Finished) {
            authenticated_ = storeLogin(true);
            outcome = authenticated_ ? Outcome::Finished : Outcome::Failed;
        }
        loginEnded.emit(outcome);
    });
}

void LocalSocialNetwork::logout() {
    answerLater(Call::Logout, lifetime_, [this](Outcome outcome) {
        if (outcome == Outcome::Finished) {
            storeLogin(false);
            authenticated_ = false;
            loggedOut.emit();
        }
    });
}

template <typename Value>
void LocalSocialNetwork::request(Call call, const Lifetime& owner, Value SocialAccountFile::*part,
                                 std::function<void(const Reply<Value>&)> callback) {
    answerLater(call, owner, [this, part, callback = std::move(callback)](Outcome outcome) {
        if (outcome != Outcome::Finished || !authenticated_) {
            return callback({.error = authenticated_ ? REFUSAL : "not logged in"});
        }
        const auto [account, error] = readAccount();
        callback({account ? std::optional((*account).*part) : std::nullopt, error});
    });
}

void LocalSocialNetwork::requestProfile(const Lifetime& owner, std::string_view /*fields*/,
                                        UserCallback callback) {
    request(Call::Profile, owner, &SocialAccountFile::profile, std::move(callback));
}

void LocalSocialNetwork::requestFriends(const Lifetime& owner, ListCallback callback) {
    request(Call::Friends, owner, &SocialAccountFile::friends, std::move(callback));
}

void LocalSocialNetwork::requestInvitableFriends(const Lifetime& owner, ListCallback callback) {
    request(Call::InvitableFriends, owner, &SocialAccountFile::invitable, std::move(callback));
}

void LocalSocialNetwork::showGameRequest(const Lifetime& owner, const GameRequest& request,
                                         DialogCallback callback) {
    gameRequests.push_back(request);
    log_.info("Test social network: request \"{}\"", request.title);
    answerLater(Call::GameRequest, owner, [callback = std::move(callback)](Outcome outcome) {
        callback(outcome, outcome == Outcome::Failed ? REFUSAL : "");
    });
}

void LocalSocialNetwork::showAppInvite(const std::string& /*appLink*/, const std::string& /*imageUrl*/) {
    dialogs_.showAlert("Test social network",
                       fmt::format("This is a local test account, so no invitation is sent. "
                                   "Its friends are listed in {}, in the game's data folder.",
                                   FILE_NAME));
}

void LocalSocialNetwork::answerLater(Call call, const Lifetime& owner, std::function<void(Outcome)> answer) {
    const auto [outcome, delay] = conduct[call];
    if (delay) {
        scheduler_.after(owner, static_cast<double>(*delay),
                         lifetime_.guard(std::bind_front(answer, outcome)));
    }
}

SocialNetwork::Reply<SocialAccountFile> LocalSocialNetwork::readAccount() const {
    const auto text = readFile(file_);
    return text ? SocialAccountFile::parse(*text)
                : Reply<SocialAccountFile>{.error = "there is no account file"};
}

bool LocalSocialNetwork::storeLogin(bool loggedIn) {
    // A file with a typing error in it is left for its author to mend.
    auto [account, error] =
        readFile(file_) ? readAccount()
                        : Reply<SocialAccountFile>{SocialAccountFile::sample(freshAccountId(random_))};
    if (account) {
        account->loggedIn = loggedIn;
        if (writeFile(file_, account->text())) {
            return true;
        }
    }
    log_.warning("{}: {}", file_.string(), account ? "cannot be written" : error);
    return false;
}

} // namespace lumora
