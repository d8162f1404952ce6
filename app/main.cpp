/*
 * Parses the arguments after the program name, then returns the game's exit code, or 2 with usage
 * on stderr.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    armory::CommandLine commandLine;
    if (auto error = armory::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), commandLine)) {
        std::cerr << "armory: " << *error << "\n" << armory::CommandLine::Usage();
        return 2;
    }
    armory::GameApp app;
    return app.Run(commandLine);
}
