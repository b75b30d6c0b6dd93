/*
 * Passes the arguments, without the program's name, to RunAuthor and returns its code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "common/authoring/commands.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return velmora::authoring::RunAuthor(args, std::cout, std::cerr);
}
