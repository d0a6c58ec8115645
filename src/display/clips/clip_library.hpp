#pragma once

#include "display/clips/clip.hpp"
#include "platform/log.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace lumora {

/// Every clip of the game, by name. Files are only indexed when they are added; a clip is built when it
/// is asked for. What is wrong with either is reported, and leaves the other clips usable.
class ClipLibrary {
public:
    explicit ClipLibrary(Log& log);
    ~ClipLibrary();

    /// All the XML files in it and below it.
    void addFolder(const std::filesystem::path& folder);
    /// `source` names the text in reports.
    void add(std::string_view text, std::string_view source);

    /// A new copy; nothing when there is no such clip, or it is malformed.
    [[nodiscard]] std::optional<Clip> find(std::string_view name) const;
    /// As `find`, but a clip that is not there is reported too.
    [[nodiscard]] std::optional<Clip> require(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> names() const;

private:
    struct Files;

    Log& log_;
    std::unique_ptr<Files> files_;
};

} // namespace lumora
