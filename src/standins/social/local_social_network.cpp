/*
 * Answers social calls from a JSON account file, through one responder for each kind of
 * asynchronous call. Each answer is given as a pair of callbacks, one that does the work and one
 * that reports a refusal, so a test can steer either outcome. The login state is held in memory
 * and in the file: `init` restores it, while `login` and `logout` write it through `storeLogin`.
 * Requests check the state in memory first, and then fetch their part of the file.
 */
#include "standins/social/local_social_network.hpp"

#include "platform/cosmetic_random.hpp"
#include "platform/device/native_dialogs.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"
#include "standins/device/stand_in_texts.hpp"

namespace lumora {
namespace {

using Account = SocialNetwork::Reply<SocialAccountFile>;

constexpr const char* REFUSAL = "the test network was told to fail";

/// Random, or every installation that shares a database would be the same player.
std::string freshAccountId(CosmeticRandom& random) {
    constexpr double RANGE = 1e15;
    // The range stays below 2^53, so a double holds its whole numbers exactly. Padding keeps the
    // ids equally long: a draw of 0.25 gives "test-250000000000000", and a draw of 0.000001 gives
    // "test-000001000000000".
    return fmt::format("test-{:015}", static_cast<std::int64_t>(random.next() * RANGE));
}

} // namespace

LocalSocialNetwork::LocalSocialNetwork(const std::filesystem::path& dataFolder, NativeDialogs& dialogs,
                                       const StandInTexts& texts, Scheduler& scheduler,
                                       CosmeticRandom& random, Log& log)
    : loggingIn(scheduler),
      loggingOut(scheduler),
      readingProfile(scheduler),
      listingFriends(scheduler),
      listingInvitable(scheduler),
      requesting(scheduler),
      file_(dataFolder / FILE_NAME),
      dialogs_(dialogs),
      texts_(texts),
      random_(random),
      log_(log) {}

void LocalSocialNetwork::init(const std::string& /*applicationId*/) {
    // The reason for a missing or malformed file is dropped here: either one simply means that
    // nobody is logged in.
    const auto account = readAccount().value;
    authenticated_ = account && account->loggedIn;
}

void LocalSocialNetwork::login(std::string_view /*permissions*/) {
    // The state changes when the answer runs, not when `login` is called, and it is set before the
    // signal goes out, so listeners already see it. A login that cannot be stored counts as
    // failed.
    const auto logIn = [this] {
        authenticated_ = storeLogin(true);
        loginEnded.emit(authenticated_ ? Outcome::Finished : Outcome::Failed);
    };
    // `failure` is read through `this` when the refusal runs, so a value set after the call still
    // counts.
    loggingIn.answer(logIn, [this] { loginEnded.emit(failure); });
}

void LocalSocialNetwork::logout() {
    const auto logOut = [this] {
        storeLogin(false);
        authenticated_ = false;
        loggedOut.emit();
    };
    // A network has no word for a logout that failed.
    loggingOut.answer(logOut, [] {});
}

// The member pointer picks which part of the account the callback receives, which lets the profile
// and both friend lists share this one path.
template <typename Value>
void LocalSocialNetwork::request(Responder& responder, const Lifetime& owner, Value SocialAccountFile::*part,
                                 std::function<void(const Reply<Value>&)> callback) {
    const auto read = [this, part, callback] {
        // Checked as the answer is made: a logout between the request and its answer yields "not
        // logged in".
        const auto [account, error] = authenticated_ ? readAccount() : Account{.error = "not logged in"};
        callback({account ? std::optional((*account).*part) : std::nullopt, error});
    };
    // `read` already holds its own copy of the callback, so moving the original into the refusal
    // does not empty it.
    responder.answer(owner.guard(read),
                     owner.guard([callback = std::move(callback)] { callback({.error = REFUSAL}); }));
}

void LocalSocialNetwork::requestProfile(const Lifetime& owner, std::string_view /*fields*/,
                                        UserCallback callback) {
    request(readingProfile, owner, &SocialAccountFile::profile, std::move(callback));
}

void LocalSocialNetwork::requestFriends(const Lifetime& owner, ListCallback callback) {
    request(listingFriends, owner, &SocialAccountFile::friends, std::move(callback));
}

void LocalSocialNetwork::requestInvitableFriends(const Lifetime& owner, ListCallback callback) {
    request(listingInvitable, owner, &SocialAccountFile::invitable, std::move(callback));
}

void LocalSocialNetwork::showGameRequest(const Lifetime& owner, const GameRequest& request,
                                         DialogCallback callback) {
    // Recorded before the answer, so refused requests are in the list as well.
    gameRequests.push_back(request);
    log_.info("Test social network: request \"{}\"", request.title);
    requesting.answer(owner.guard([callback] { callback(Outcome::Finished, ""); }),
                      owner.guard([this, callback] { callback(failure, REFUSAL); }));
}

void LocalSocialNetwork::showAppInvite(const std::string& /*appLink*/, const std::string& /*imageUrl*/) {
    dialogs_.showAlert(texts_.testNetwork, fmt::format("{}\n{}", texts_.noInvitation, FILE_NAME));
}

Account LocalSocialNetwork::readAccount() const {
    const auto text = readFile(file_);
    return text ? SocialAccountFile::parse(*text) : Account{.error = "there is no account file"};
}

bool LocalSocialNetwork::storeLogin(bool loggedIn) {
    // A file with a typing error in it is left for its author to mend.
    auto [account, error] =
        readFile(file_) ? readAccount() : Account{SocialAccountFile::sample(freshAccountId(random_))};
    if (account) {
        account->loggedIn = loggedIn;
        // The file is rewritten from the parsed fields, so extra keys that someone added by hand
        // are not kept.
        if (writeFile(file_, account->text())) {
            return true;
        }
    }
    // Reached in two ways: without an account the parser's message is logged, with one it was the
    // writing that failed.
    log_.warning("{}: {}", file_.string(), account ? "cannot be written" : error);
    return false;
}

} // namespace lumora
