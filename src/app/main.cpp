/*
 * Parses the arguments and hands over to the game or the art viewer, whose result becomes the exit
 * status. A bad command line prints its message and the usage to standard error and ends with 2;
 * help goes to standard output and ends with 0.
 */
#include "app/GameProgram.h"
#include "app/ProgramOptions.h"
#include "app/ViewerProgram.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    app::ParsedOptions parsed = app::parseProgramOptions(arguments);
    if (!parsed.options) {
        std::cerr << "girlgames: " << parsed.error << "\n\n" << app::ProgramOptions::usage();
        return 2;
    }
    const app::ProgramOptions& options = *parsed.options;
    switch (options.mode) {
    case app::ProgramOptions::Mode::Help:
        std::cout << app::ProgramOptions::usage();
        return 0;
    case app::ProgramOptions::Mode::ArtViewer:
        return app::runArtViewer(options);
    case app::ProgramOptions::Mode::Game:
        break;
    }
    return app::runGame(options);
}
