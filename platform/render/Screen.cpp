/*
 * Holds the surface size in two file-level integers; SetSize raises zero or negative values to 1.
 */
#include "platform/render/Screen.h"

namespace dh {
namespace {

int width = 1280;
int height = 720;

}  // namespace

int Screen::Width() { return width; }
int Screen::Height() { return height; }

void Screen::SetSize(int w, int h) {
    width = w > 0 ? w : 1;
    height = h > 0 ? h : 1;
}

void Screen::Reset() { SetSize(1280, 720); }

}  // namespace dh
