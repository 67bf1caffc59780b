// The desktop program: reads the command line and hands over to the host that runs the game.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Hosts.h"
#include "app/TerminalText.h"

int main(int argc, char** argv) {
    using namespace playhouse::app;
    std::vector<std::string> args(argv + 1, argv + argc);
    AppOptions options;
    // Started from the menu, argv[0] is only "playhouse": the program's own file tells where the
    // installed content is.
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    ParseResult parsed = parseOptions(args, defaultContentDir(ec ? std::filesystem::path(argv[0]) : self), options);
    if (!parsed.run) {
        if (parsed.exitCode == 0)
            std::printf("%s\n", parsed.message.c_str());
        else
            std::fprintf(stderr, "%s\n", oneLine(parsed.message).c_str());
        return parsed.exitCode;
    }
    return runApp(options);
}
