/*
 * Translates a test account to and from JSON text. `parse` and `text` handle the account itself
 * and leave each user to `from_json` and `to_json`, which share one key table so that reading and
 * writing agree on the names. Absent keys become defaults, and malformed input becomes an error
 * reply instead of an exception.
 */
#include "standins/social/social_account_file.hpp"

#include <nlohmann/json.hpp>

namespace lumora {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* ABOUT =
    "A local test account, not a real social network. Edit it freely. With a shared "
    "database, two accounts that list each other's ids are friends.";

// A text field added here is both read and written.
constexpr std::pair<const char*, std::string SocialUser::*> TEXT_KEYS[] = {
    {"id", &SocialUser::id},
    {"name", &SocialUser::name},
    {"first_name", &SocialUser::firstName},
    {"last_name", &SocialUser::lastName},
    {"gender", &SocialUser::gender},
    {"email", &SocialUser::email},
    {"picture", &SocialUser::pictureUrl},
};

} // namespace

// The JSON library finds this by argument-dependent lookup, which would not see it inside the
// unnamed namespace above.
static void from_json(const Json& object, SocialUser& user) {
    for (const auto& [key, member] : TEXT_KEYS) {
        user.*member = object.value(key, "");
    }
    user.ageMin = object.value("age_min", 0);
    // Derived from the picture at each reading, and therefore not written by `to_json`.
    user.isSilhouette = user.pictureUrl.empty();
}

static void to_json(Json& object, const SocialUser& user) {
    object = Json::object();
    for (const auto& [key, member] : TEXT_KEYS) {
        // Empty fields are left out, and `from_json` reads them back as empty.
        if (!(user.*member).empty()) {
            object[key] = user.*member;
        }
    }
    if (user.ageMin != 0) {
        object["age_min"] = user.ageMin;
    }
}

SocialAccountFile SocialAccountFile::sample(std::string id) {
    return {
        .profile = {.id = std::move(id), .name = "Test Player", .firstName = "Test", .lastName = "Player"},
        .friends = {{"sample-1", "Mira"}, {"sample-2", "Tom"}, {"sample-3", "Sonya"}},
        .invitable = {{"sample-4", "Leo"}, {"sample-5", "Nina"}},
    };
}

SocialNetwork::Reply<SocialAccountFile> SocialAccountFile::parse(std::string_view text) {
    using Users = std::vector<SocialUser>;
    try {
        const Json file = Json::parse(text);
        // The values follow the order of the struct's members. The text "{}" gives a logged-out
        // account with an empty profile and no friends.
        return {SocialAccountFile{file.value("logged_in", false), file.value("profile", SocialUser()),
                                  file.value("friends", Users()), file.value("invitable", Users())}};
    } catch (const Json::exception& error) {
        return {.error = error.what()};
    }
}

std::string SocialAccountFile::text() const {
    const Json file{{"about", ABOUT},
                    {"logged_in", loggedIn},
                    {"profile", profile},
                    {"friends", friends},
                    {"invitable", invitable}};
    return file.dump(2) + "\n";
}

} // namespace lumora
