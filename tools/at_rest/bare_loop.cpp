// The least that a window costs: it clears and presents 60 times a second with SDL's software renderer, and no
// framebuffer acceleration, to the screen in the same way as the game's window. tools/at-rest measures the game
// against it: quorrin-bare-loop [WIDTH HEIGHT]
#include <SDL.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    const int width = argc == 3 ? std::atoi(argv[1]) : 540, height = argc == 3 ? std::atoi(argv[2]) : 960;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "quorrin-bare-loop: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Bare loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "quorrin-bare-loop: %s\n", SDL_GetError());
        return 1;
    }

    constexpr std::chrono::microseconds frameInterval(1'000'000 / 60);
    for (bool closing = false; !closing;) {
        const auto now = std::chrono::steady_clock::now();
        for (SDL_Event event; SDL_PollEvent(&event);)
            closing = closing || event.type == SDL_QUIT;
        SDL_SetRenderDrawColor(renderer, 0x2a, 0x12, 0x08, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        std::this_thread::sleep_until(now + frameInterval);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
