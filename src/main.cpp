/*
 * Advances one window until it asks to quit; a FatalError destroys the window, is printed and
 * fails the exit.
 */
#include <cstdio>
#include <cstdlib>

#include "engine/core/FatalError.h"
#include "shell/Window.h"

int main() {
    try {
        solvarra::Window window;
        while (!window.QuitRequested()) window.Advance();
        return EXIT_SUCCESS;
    } catch (const solvarra::FatalError& error) {
        std::fprintf(stderr, "solvarra: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
