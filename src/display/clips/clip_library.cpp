/*
 * Keeps parsed clip files and an index from clip names to their elements. `add` parses and
 * indexes, while `find` builds a clip afresh from the index on each call. A `ClipError` from
 * either step is caught here and logged, so it does not reach the caller.
 */
#include "display/clips/clip_library.hpp"

#include "display/clips/clip_error.hpp"
#include "display/clips/clip_reader.hpp"
#include "platform/files.hpp"

#include <list>
#include <set>

namespace lumora {

// The indexed elements are handles into the documents, so these must live as long as the index. A
// list never moves its items when it grows.
struct ClipLibrary::Files {
    std::list<pugi::xml_document> documents;
    ClipIndex index;
};

ClipLibrary::ClipLibrary(Log& log) : log_(log), files_(std::make_unique<Files>()) {}

ClipLibrary::~ClipLibrary() = default;

void ClipLibrary::addFolder(const std::filesystem::path& folder) {
    // Directories are walked in no fixed order. Sorting the paths makes it predictable which of
    // two clips with the same name comes first and is kept.
    std::set<std::filesystem::path> sorted;
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, unreadable)) {
        if (entry.path().extension() == ".xml") {
            sorted.insert(entry.path());
        }
    }
    for (const auto& file : sorted) {
        add(readFile(file).value_or(""), file.filename().string());
    }
}

void ClipLibrary::add(std::string_view text, std::string_view source) {
    pugi::xml_document& document = files_->documents.emplace_back();
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
        log_.missing("WARNING! ClipLibrary, {} line {}: {}", source, line, result.description());
        return;
    }
    try {
        for (const ClipElement& element : ClipElement(document.document_element(), {}).children()) {
            if (const std::string name = element.requiredText("name");
                !files_->index.emplace(name, element).second) {
                log_.missing("WARNING! ClipLibrary, {}: there is a clip '{}' already", source, name);
            }
        }
    } catch (const ClipError& error) {
        log_.missing("WARNING! ClipLibrary, {}: {}", source, error.what());
    }
}

std::optional<Clip> ClipLibrary::find(std::string_view name) const {
    if (!files_->index.contains(name)) {
        return std::nullopt;
    }
    try {
        return readClip(files_->index, name);
    } catch (const ClipError& error) {
        log_.missing("WARNING! ClipLibrary, clip '{}': {}", name, error.what());
        return std::nullopt;
    }
}

std::optional<Clip> ClipLibrary::require(std::string_view name) const {
    // Only absence is reported here, since `find` is silent about it but reports a malformed clip
    // itself.
    if (!files_->index.contains(name)) {
        log_.missing("WARNING! ClipLibrary, there is no clip '{}'", name);
    }
    return find(name);
}

std::vector<std::string> ClipLibrary::names() const {
    std::vector<std::string> names;
    for (const auto& [name, element] : files_->index) {
        names.push_back(name);
    }
    return names;
}

} // namespace lumora
