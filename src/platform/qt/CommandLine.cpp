// The command line of the program on Linux, answered before main runs: the
// program itself reads none, but a desktop program answers --help (-h) and
// --version, as users and bug reports expect, without reaching a display,
// and refuses anything else with its usage and exit code 2. Linked into the
// program alone, not into the tests that drive its window with command
// lines of their own.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace ui::detail {

namespace {

// The arguments after the program's name, as the kernel keeps them.
std::vector<std::string> Arguments() {
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string all{std::istreambuf_iterator<char>(file), {}};
    std::vector<std::string> arguments;
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = all.find('\0', start);
        arguments.push_back(all.substr(start, end - start));
        start = end == std::string::npos ? all.size() : end + 1;
    }
    if (!arguments.empty()) {
        arguments.erase(arguments.begin());
    }
    return arguments;
}

void PrintUsage(std::FILE* stream) {
    std::fprintf(stream,
                 "Usage: %s [--help | --version]\n"
                 "Opens a window whose button fills an array of 1000 random integers,\n"
                 "sorts it by exchanges and tells whether it came out in order.\n"
                 "\n"
                 "  -h, --help     print this help and exit\n"
                 "      --version  print the version and exit\n",
                 program_invocation_short_name);
}

void AnswerCommandLine() {
    const std::vector<std::string> arguments = Arguments();
    if (arguments.empty()) {
        return;
    }
    const std::string& first = arguments.front();
    const bool help = first == "--help" || first == "-h";
    const bool version = first == "--version";
    if (arguments.size() == 1 && help) {
        PrintUsage(stdout);
        std::exit(EXIT_SUCCESS);
    }
    if (arguments.size() == 1 && version) {
        std::printf("%s %s\n", program_invocation_short_name, SORTDEMO_VERSION);
        std::exit(EXIT_SUCCESS);
    }
    const std::string& unexpected = help || version ? arguments[1] : first;
    std::fprintf(stderr, "%s: unexpected argument '%s'\n", program_invocation_short_name,
                 unexpected.c_str());
    PrintUsage(stderr);
    std::exit(2);
}

const bool Answered = (AnswerCommandLine(), true);

} // namespace

} // namespace ui::detail
