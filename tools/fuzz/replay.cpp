#include "platform/files.hpp"

#include <fmt/core.h>

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size); // NOLINT: libFuzzer's name

/// Feeds every file of a folder to the reader, as libFuzzer would.
int main(int argumentCount, const char* const* arguments) {
    if (argumentCount != 2) {
        fmt::print(stderr, "usage: LUMORA_READER=NAME lumora-fuzz FOLDER\n");
        return EXIT_FAILURE;
    }
    for (const auto& entry : std::filesystem::directory_iterator(arguments[1])) {
        fmt::print(stderr, "{}\n", entry.path().string());
        const std::string bytes = lumora::readFile(entry).value();
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    return EXIT_SUCCESS;
}
