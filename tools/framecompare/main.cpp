// deadhall-framecompare A.png B.png [TOLERANCE]
// Two screenshots agree when they have the same size and no pixel differs in any channel
// by more than TOLERANCE (0..255, default 8). Prints how many pixels differ and by how
// much at most; exits 0 when they agree, 1 when not, 2 when a file cannot be read.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr Load(const char* file) {
    SurfacePtr raw(IMG_Load(file), SDL_FreeSurface);
    if (!raw) {
        std::fprintf(stderr, "cannot read %s: %s\n", file, IMG_GetError());
        return {nullptr, SDL_FreeSurface};
    }
    return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: deadhall-framecompare A.png B.png [TOLERANCE]\n");
        return 2;
    }
    const int tolerance = argc == 4 ? std::atoi(argv[3]) : 8;
    const SurfacePtr a = Load(argv[1]);
    const SurfacePtr b = Load(argv[2]);
    if (!a || !b) return 2;
    if (a->w != b->w || a->h != b->h) {
        std::printf("sizes differ: %dx%d and %dx%d\n", a->w, a->h, b->w, b->h);
        return 1;
    }
    long differing = 0;
    int largest = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w; ++x) {
            int worst = 0;
            for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(rowA[x * 4 + c] - rowB[x * 4 + c]));
            largest = std::max(largest, worst);
            if (worst > tolerance) ++differing;
        }
    }
    std::printf("%ld of %d pixels differ by more than %d; the largest difference is %d\n", differing, a->w * a->h,
                tolerance, largest);
    return differing == 0 ? 0 : 1;
}
