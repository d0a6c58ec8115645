#include <benchmark/benchmark.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <string_view>

namespace {

/// Debian builds the benchmark library with its default optimisation but without NDEBUG, so the library
/// reports itself as a debug build. What it times is the benchmarks' own loop, which its header compiles
/// into this program with this build's flags; only its own checks outside that loop stay on. The context is
/// printed as the library prints it, without that line.
class Reporter final : public benchmark::ConsoleReporter {
public:
    /// In colour on a terminal, as the library's own reporter.
    Reporter() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_Color : OO_None) {}

    bool ReportContext(const Context& context) override {
        name_field_width_ = context.name_field_width;
        printed_header_ = false;
        prev_counters_.clear();
        std::ostringstream printed;
        PrintBasicContext(&printed, context);
        std::istringstream lines(printed.str());
        for (std::string line; std::getline(lines, line);) {
            if (line.find(LIBRARY_BUILD) == std::string::npos) {
                GetErrorStream() << line << '\n';
            }
        }
        return true;
    }

private:
    static constexpr std::string_view LIBRARY_BUILD = "Library was built as DEBUG";
};

/// Other formats than the console's are left to the library.
bool consoleFormat(int argc, char** argv) {
    constexpr std::string_view FORMAT = "--benchmark_format=";
    for (int at = 1; at < argc; ++at) {
        if (const std::string_view argument = argv[at]; argument.starts_with(FORMAT)) {
            return argument.substr(FORMAT.size()) == "console";
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const bool console = consoleFormat(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    if (console) {
        Reporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
