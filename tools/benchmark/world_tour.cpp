// Wins all fifty levels in a real window, from each score scene on by its next button and from the last one back to the
// world menu, and ends: the run whose peak memory is measured.

#include "benchmark/windowed_game.h"

int main() {
    tools::WindowedGame game(scripts::levelCount);
    game.win(scripts::levelCount);
    game.waitAndTap({142, 180}); // menu
    game.await(scripts::scene::worldMenu);
}
