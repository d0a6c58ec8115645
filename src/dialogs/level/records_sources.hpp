#pragma once

namespace lumora {

class Account;
class AvatarManager;
class DefaultRivals;
class Scores;
class SocialLists;

/// Where the records strip finds the player and the rivals.
struct RecordsSources {
    const Account& account;
    Scores& scores;
    const SocialLists& socialLists;
    const DefaultRivals& rivals;
    AvatarManager& avatars;
};

} // namespace lumora
