/*
 * Turns a finished Bitmap into a PNG and a small JSON file of placement data. WriteWithPivotPixel
 * converts its pivot and hands on to Write, which saves the picture first and the settings second.
 * A name joins the written list only after both succeed.
 */
#include "tools/artgen/SpriteWriter.h"

#include <cmath>
#include <fstream>

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

namespace dh::artgen {
namespace {

// Three decimals are plenty for a pivot and keep the files stable.
double Rounded(float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; }

}  // namespace

bool SpriteWriter::Write(const std::string& name, const Bitmap& picture, const SpriteSettings& settings) {
    std::vector<unsigned char> bytes = picture.Bytes();
    // The surface borrows the pixels in bytes, so that vector must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), picture.Width(), picture.Height(), 32,
                                                              picture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = name + ": " + SDL_GetError();
        return false;
    }
    const std::string png = directory + "/" + name + ".png";
    const int saved = IMG_SavePNG(surface, png.c_str());
    // Freed before the result is checked, so the failure path releases it too.
    SDL_FreeSurface(surface);
    if (saved != 0) {
        error = png + ": " + IMG_GetError();
        return false;
    }
    nlohmann::json data;
    data["pivot"] = {Rounded(settings.pivot.x), Rounded(settings.pivot.y)};
    data["pixelsPerUnit"] = Rounded(settings.pixelsPerUnit);
    if (!settings.border.empty()) data["border"] = settings.border;
    const std::string json = directory + "/" + name + ".json";
    std::ofstream out(json, std::ios::binary);
    out << data.dump(1) << '\n';
    if (!out) {
        error = json + ": cannot write";
        return false;
    }
    written.push_back(name);
    return true;
}

bool SpriteWriter::WriteWithPivotPixel(const std::string& name, const Bitmap& picture, Vec pivotPixel) {
    SpriteSettings settings;
    // JSON pivots count up from the bottom, so y is flipped: pixel (15, 20) of a 64x36 picture is
    // stored as (0.234, 0.444).
    settings.pivot = {pivotPixel.x / static_cast<float>(picture.Width()),
                      1.0f - pivotPixel.y / static_cast<float>(picture.Height())};
    return Write(name, picture, settings);
}

}  // namespace dh::artgen
