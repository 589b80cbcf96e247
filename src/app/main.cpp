/*
 * Runs one of three things by the command line, the help text, the version or the game, and turns
 * an exception into a message and a failing exit code.
 */
#include <cstdlib>
#include <iostream>

#include "app/application.h"

int main(int argc, char** argv) {
    try {
        const vf::Options options = vf::ParseOptions(argc, argv);
        if (!options.help.empty()) {
            std::cout << options.help;
        } else if (options.showVersion) {
            std::cout << vf::Application::NameAndVersion() << '\n';
        } else {
            vf::Application(options).Run();
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "voltfist: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
