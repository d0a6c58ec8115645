/*
 * Reads and changes the music and sound switches directly in the player's record. A change made
 * before the store is open is not written, and open replaces it.
 */
#pragma once

#include "core/record/player_store.hpp"

namespace lumora {

/// The switches of the options dialog.
class Preferences {
public:
    explicit Preferences(PlayerStore& store) : store_(store) {}

    [[nodiscard]] bool music() const { return store_->music; }
    void setMusic(bool on) { store_.set(&SharedUserData::music, on); }
    [[nodiscard]] bool sound() const { return store_->sound; }
    void setSound(bool on) { store_.set(&SharedUserData::sound, on); }

private:
    PlayerStore& store_;
};

} // namespace lumora
