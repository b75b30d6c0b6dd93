/*
 * Turns the command line into options and runs the game; help goes to stdout, a faulty argument to
 * stderr, both without starting it.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/game_program.h"
#include "app/options.h"

int main(int argc, char** argv) {
    const velmora::ParsedOptions parsed =
        velmora::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        (parsed.exitStatus == 0 ? std::cout : std::cerr) << parsed.message << "\n";
        return parsed.exitStatus;
    }
    return velmora::RunGame(*parsed.options);
}
