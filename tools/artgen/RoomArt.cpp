/*
 * Paints the room's background picture, its door, its window and a darkening overlay from plain
 * shapes and seeded noise. Room builds the background in layers, where a later layer covers an
 * earlier one: wall, the caller's optional repaint, floor, window, and then the door with its
 * shadow, light and blood. Door and Window return pictures of their own, which Room places and
 * DrawRoomArt also writes out alone. The noise seeds are fixed numbers, so repeated calls paint
 * the same grain, tears and stains.
 */
#include "tools/artgen/RoomArt.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/Palette.h"
#include "tools/artgen/ValueNoise.h"

namespace dh::artgen {
namespace {

constexpr int roomWidth = 1280;
constexpr int roomHeight = 720;
constexpr float floorLine = 540.0f;  // the wall meets the floor here

Bitmap Door() {
    const ValueNoise grain(11);
    Bitmap door(120, 222);
    door.Fill(Shape::Box({0, 0}, {120, 222}), palette::frame);
    // The wood starts 8 pixels in and runs to the bottom edge, so the frame painted before it
    // stays visible at the sides and top but not at the foot.
    door.Fill(Shape::Box({8, 8}, {112, 222}), [&](Vec p) {
        // The noise changes nearly seven times slower down the door than across it (0.012 against
        // 0.08), which stretches it into upright grain.
        const float g = grain.Fractal(p.x * 0.08f, p.y * 0.012f, 3);
        return palette::doorWood.Shade(0.8f + 0.4f * g);
    });
    // Four sunken panels.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) {
            // Panels start at x 18 and 62 and at y 20 and 120; at 40 by 88 pixels they leave 4
            // pixels of wood between columns and 12 between rows.
            const Vec lo{18.0f + 44.0f * static_cast<float>(col), 20.0f + 100.0f * static_cast<float>(row)};
            const Vec hi{lo.x + 40.0f, lo.y + 88.0f};
            // The dark box goes first; the face on top is 3 pixels smaller on each side, and the
            // rim left over reads as the recess.
            door.Fill(Shape::Box(lo, hi, 2), palette::doorWood.Shade(0.55f));
            door.Fill(Shape::Box({lo.x + 3, lo.y + 3}, {hi.x - 3, hi.y - 3}, 2), [&](Vec p) {
                // Adding 9 to the noise row samples another stretch of the same field, so a
                // panel's grain does not run on from the wood around it.
                return palette::doorWood.Shade(0.75f + 0.3f * grain.Fractal(p.x * 0.1f, p.y * 0.02f + 9.0f, 3));
            });
        }
    door.Fill(Shape::Circle({100, 122}, 5), palette::brass);
    door.Fill(Shape::Circle({99, 121}, 2), palette::brass.Shade(1.4f));
    door.Fill(Shape::Box({97, 130}, {103, 138}, 1), palette::ink);
    // A bloody hand smeared down beside the handle.
    const ValueNoise smear(12);
    // The stroke narrows from 7 to 3 pixels of half-width on its way down, and the noise moves its
    // alpha between 0.55 and 0.95.
    door.Fill(Shape::Capsule({84, 100}, {78, 170}, 7, 3),
              [&](Vec p) { return palette::bloodDark.WithAlpha(0.55f + 0.4f * smear.Sample(p.x * 0.3f, p.y * 0.3f)); });
    // The finger marks end at y = 104, just below where the smear begins, so the two read as one
    // hand.
    for (int f = 0; f < 4; ++f) {
        const float x = 76.0f + 5.0f * static_cast<float>(f);
        door.Fill(Shape::Capsule({x, 84}, {x - 2, 104}, 2.2f, 1.5f), palette::bloodDark.WithAlpha(0.8f));
    }
    return door;
}

// The window's pane, in its own pixels.
constexpr Vec paneMin{10, 10};
// The frame's cut-out, the night painting and the hole Room clears in the wall line up because
// they share these corners.
constexpr Vec paneMax{150, 140};

// The night behind a closed window: sky, moon and bare trees.
void DrawNightInPane(Bitmap& window) {
    const ValueNoise cloud(21);
    window.Fill(Shape::Box(paneMin, paneMax), [&](Vec p) {
        // The 10 and 140 repeat the pane's top and bottom rows, so they have to follow paneMin.y
        // and paneMax.y.
        Rgba sky = VerticalGradient(palette::nightTop, palette::nightBottom, 10, 140)(p);
        const float c = cloud.Fractal(p.x * 0.03f, p.y * 0.06f, 4);
        // Noise up to 0.5 leaves clear sky; above that the cloud colour comes in, by half at most.
        // A value of 0.75 gives a mix of 0.25.
        return Mix(sky, palette::nightBottom.Shade(1.25f), std::clamp((c - 0.5f) * 2.0f, 0.0f, 1.0f) * 0.5f);
    });
    // Glow, disc and spots go from large to small, since each is painted over the one before.
    window.Fill(Shape::Circle({108, 46}, 26), Rgba::Hex(0x6c7a86, 0.25f));
    window.Fill(Shape::Circle({108, 46}, 15), palette::moon);
    window.Fill(Shape::Circle({103, 43}, 4), palette::moon.Shade(0.85f));
    window.Fill(Shape::Circle({113, 52}, 3), palette::moon.Shade(0.85f));
    // Bare trees against the sky.
    for (int t = 0; t < 3; ++t) {
        const float x = 30.0f + 45.0f * static_cast<float>(t);
        window.Fill(Shape::Capsule({x, 140}, {x + 4, 95}, 3, 1.5f), palette::ink);
        window.Fill(Shape::Capsule({x + 3, 110}, {x + 16, 92}, 1.5f, 0.8f), palette::ink);
        window.Fill(Shape::Capsule({x + 2, 118}, {x - 10, 100}, 1.5f, 0.8f), palette::ink);
    }
}

// A boarded window; an open one has no pane, so whatever lies behind the wall shows.
Bitmap Window(bool open = false) {
    Bitmap window(160, 160);
    if (open) {
        // Cutting the pane out of the shape leaves its pixels unpainted, which is what makes the
        // window open.
        window.Fill(Shape::Box({0, 0}, {160, 150}).Minus(Shape::Box(paneMin, paneMax)), palette::frame);
    } else {
        window.Fill(Shape::Box({0, 0}, {160, 150}), palette::frame);
        DrawNightInPane(window);
    }
    // The bars cross at the pane's centre, (80, 75). They come after the night so that it does not
    // cover them, and an open window has them too.
    window.Fill(Shape::Box({76, 10}, {84, 140}), palette::frame);
    window.Fill(Shape::Box({10, 71}, {150, 79}), palette::frame);
    // Boards nailed across from the inside.
    const ValueNoise grain(22);
    const auto board = [&](Vec a, Vec b) {
        // The same stroke, 1.5 pixels wider and in ink, goes underneath and shows as the board's
        // outline.
        window.Fill(Shape::Capsule(a, b, 10, 10).Grown(1.5f), palette::ink);
        window.Fill(Shape::Capsule(a, b, 10, 10), [&](Vec p) {
            return palette::plank.Shade(0.75f + 0.4f * grain.Fractal(p.x * 0.05f, p.y * 0.3f, 3));
        });
        // For boards from x = -6 to 166 the nails fall at about 7.8 and 152.2, on the 10-pixel
        // sides of the frame.
        window.Fill(Shape::Circle(a + (b - a) * 0.08f, 2), palette::nail);
        window.Fill(Shape::Circle(a + (b - a) * 0.92f, 2), palette::nail);
    };
    // Both ends lie outside the 160-pixel picture, so the round caps are cut off and the boards
    // seem to run past the frame.
    board({-6, 40}, {166, 70});
    board({-6, 118}, {166, 88});
    window.Fill(Shape::Box({-4, 146}, {164, 160}, 2), palette::frame.Shade(1.3f));
    return window;
}

// Works out each wall pixel in the order pattern, dirt, light, tears. A tear replaces the colour
// reached so far, so it has to come after the pattern and dirt and take the light again.
void DrawWall(Bitmap& room) {
    const ValueNoise grime(31), figure(32), stains(33), peel(34);
    for (int y = 0; y < static_cast<int>(floorLine); ++y)
        for (int x = 0; x < roomWidth; ++x) {
            const Vec p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float stripe = std::fmod(p.x, 64.0f);
            Rgba c = stripe < 10.0f || (stripe > 30.0f && stripe < 34.0f) ? palette::wallpaperStripe
                                                                          : palette::wallpaper;
            // A diamond figure on every other stripe, half a repeat lower on the next.
            const float cellX = std::fmod(p.x + 32.0f, 64.0f) - 32.0f;
            // Figures are centred on multiples of 64 across. Even columns centre them at y 36, 108
            // and so on, odd ones at 72, 144; the 0.5 here and the 36 in cellY make that shift
            // together and must change together.
            const float row = std::floor(p.y / 72.0f + (static_cast<int>((p.x + 32.0f) / 64.0f) % 2 ? 0.5f : 0.0f));
            const float cellY = p.y - (row + 0.5f) * 72.0f +
                                (static_cast<int>((p.x + 32.0f) / 64.0f) % 2 ? 36.0f : 0.0f);
            const float diamond = std::abs(cellX) / 12.0f + std::abs(cellY) / 20.0f;
            // The measure reaches 1 at 12 pixels sideways or 20 up or down. The band from 0.55 to
            // 1 is the outline, and below 0.25 lies a small solid heart.
            if (diamond < 1.0f && diamond > 0.55f) c = Mix(c, palette::wallpaperFigure, 0.8f);
            if (diamond < 0.25f) c = Mix(c, palette::wallpaperFigure, 0.6f);
            // Grime, water stains running down, and dark towards the ceiling and corners.
            c = c.Shade(0.82f + 0.3f * grime.Fractal(p.x * 0.02f, p.y * 0.02f, 5));
            const float s = stains.Fractal(p.x * 0.012f, p.y * 0.004f, 4);
            // The stain fades in from the threshold: 0.62 mixes in 0.24, and from about 0.67 on it
            // stays at 0.55 so the pattern still shows.
            if (s > 0.58f) c = Mix(c, palette::stain, std::clamp((s - 0.58f) * 6.0f, 0.0f, 0.55f));
            const float fx = (p.x - roomWidth * 0.5f) / (roomWidth * 0.5f);
            // Mid-wall below y = 160 gets 1.05, the side edges about 0.70 and the top corners
            // about 0.35.
            const float light = 1.05f - 0.35f * fx * fx - 0.35f * std::max(0.0f, 1.0f - p.y / 160.0f);
            c = c.Shade(light);
            // Torn wallpaper shows plaster, and under that, brick.
            const float torn = peel.Fractal(p.x * 0.006f + 3.0f, p.y * 0.009f, 5);
            // The thresholds nest because the noise is smooth: going into a tear, 0.69 is curled
            // edge, 0.72 plaster and 0.75 brick.
            if (torn > 0.70f) {
                Rgba under = palette::plaster.Shade(0.55f + 0.3f * grime.Fractal(p.x * 0.08f, p.y * 0.08f, 3));
                if (torn > 0.745f) {
                    const int course = static_cast<int>(p.y / 18.0f);
                    // Odd courses shift by half a 40-pixel brick. The same shift goes into the
                    // Lattice column below, so the tone changes at the mortar and not in the
                    // middle of a brick.
                    const float bx = std::fmod(p.x + (course % 2 ? 20.0f : 0.0f), 40.0f);
                    const float by = std::fmod(p.y, 18.0f);
                    under = (bx < 3.0f || by < 3.0f)
                                ? palette::mortar
                                : palette::brick.Shade(
                                      0.8f + 0.4f * figure.Lattice(
                                                        static_cast<int>((p.x + (course % 2 ? 20.0f : 0.0f)) / 40.0f),
                                                        course));
                }
                c = under.Shade(light);
            } else if (torn > 0.68f) {
                c = c.Shade(0.55f);  // the curled edge of the paper
            }
            room.At(x, y) = c;
        }
    // Cornice along the ceiling and the skirting board along the floor.
    room.Fill(Shape::Box({0, 0}, {static_cast<float>(roomWidth), 22}), palette::skirting.Shade(0.8f));
    room.Fill(Shape::Box({0, 22}, {static_cast<float>(roomWidth), 28}), palette::skirting.Shade(1.3f));
    room.Fill(Shape::Box({0, floorLine - 26}, {static_cast<float>(roomWidth), floorLine}), palette::skirting);
    room.Fill(Shape::Box({0, floorLine - 26}, {static_cast<float>(roomWidth), floorLine - 22}),
              palette::skirting.Shade(1.6f));
}

void DrawFloor(Bitmap& room) {
    const ValueNoise grain(41), wear(42);
    // Boards widen towards the viewer.
    float top = floorLine;
    int board = 0;
    while (top < roomHeight) {
        // Heights of 22, 29, 36, 43 and 50 add up to 180, exactly the floor from 540 to 720. With
        // other numbers the min in the row loop keeps the last board inside the picture.
        const float height = 22.0f + 7.0f * static_cast<float>(board);
        // Shifts the joints from board to board: the first has them at x 300 and 600, the second
        // at 163 and 463.
        const float offset = 137.0f * static_cast<float>(board);
        for (int y = static_cast<int>(top); y < std::min(roomHeight, static_cast<int>(top + height)); ++y)
            for (int x = 0; x < roomWidth; ++x) {
                const Vec p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                const float along = std::fmod(p.x + offset, 300.0f);
                const int plankIndex = static_cast<int>((p.x + offset) / 300.0f);
                const float tone = 0.8f + 0.3f * grain.Lattice(plankIndex, board);
                // Adding 7 per board moves to another part of the noise, so the grain breaks at
                // the gap.
                const float g = grain.Fractal(p.x * 0.01f + static_cast<float>(board) * 7.0f, p.y * 0.25f, 4);
                Rgba c = palette::floorWood.Shade(tone * (0.78f + 0.4f * g));
                c = c.Shade(0.85f + 0.25f * wear.Fractal(p.x * 0.01f, p.y * 0.02f, 3));
                if (along < 2.0f || y - static_cast<int>(top) < 2) c = palette::floorGap;
                // Far boards sit in the wall's shadow.
                c = c.Shade(0.55f + 0.45f * std::clamp((p.y - floorLine) / 160.0f, 0.0f, 1.0f));
                room.At(x, y) = c;
            }
        top += height;
        ++board;
    }
}

Bitmap Room(const std::function<void(Bitmap&)>& repaintWall, bool openWindow) {
    Bitmap room(roomWidth, roomHeight, palette::ink);
    DrawWall(room);
    // An empty std::function throws when called, hence the test. DrawFloor then repaints from
    // floorLine down, so a repaint that strays below the wall leaves no trace there.
    if (repaintWall) repaintWall(room);
    DrawFloor(room);
    const Vec windowPivot{80, 80}, windowAt{300, 300};
    if (openWindow) {
        // The wall behind the pane goes, so the sky drawn behind the room shows through.
        const Vec origin = windowAt - windowPivot;
        // With the origin at (220, 220) this clears x 230 to 370 and y 230 to 360. It has to
        // happen before the window is drawn, or it would wipe out the bars and boards across the
        // pane.
        for (int y = static_cast<int>(origin.y + paneMin.y); y < static_cast<int>(origin.y + paneMax.y); ++y)
            for (int x = static_cast<int>(origin.x + paneMin.x); x < static_cast<int>(origin.x + paneMax.x); ++x)
                room.At(x, y) = Rgba{0, 0, 0, 0};
    }
    room.Draw(Window(openWindow), windowPivot, windowAt);
    const Bitmap door = Door();
    // Reaches 2 pixels past the door on either side and 12 above it, so a dark rim remains once
    // the door covers the rest.
    room.Fill(Shape::Box({888, floorLine - 234}, {1012, floorLine}), palette::ink.WithAlpha(0.6f));
    // The pivot is the door's lower left corner, which stands it on the floor line from x 890 to
    // 1010.
    room.Draw(door, {0, 222}, {890, floorLine});
    // Light spilling under the door and a pool of it on the floor.
    room.Fill(Shape::Box({898, floorLine - 3}, {1002, floorLine}), Rgba::Hex(0xd9b26a, 0.5f));
    // Old blood on the floor boards in front of the door.
    const ValueNoise pool(43);
    room.Fill(Shape::Ellipse({960, 600}, {120, 14}), [&](Vec p) {
        return palette::bloodDark.WithAlpha(0.5f + 0.4f * pool.Fractal(p.x * 0.05f, p.y * 0.2f, 3));
    });
    return room;
}

// Darkness closing in from the edges, laid over the whole room; drawn small and scaled up.
Bitmap Vignette() {
    // Half the room's size in both directions; the centre and radii below are in these smaller
    // pixels.
    Bitmap shade(640, 360);
    for (int y = 0; y < shade.Height(); ++y)
        for (int x = 0; x < shade.Width(); ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - 320.0f) / 320.0f;
            // The centre sits 10 pixels above the middle, so the bottom edge, at distance 1, gets
            // darker than the top, at about 0.89.
            const float dy = (static_cast<float>(y) + 0.5f - 170.0f) / 190.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Clear out to 0.45, then darker: about 0.6 at the middle of the side edges, and held
            // at 0.8 in the lower corners.
            shade.At(x, y) = palette::ink.WithAlpha(std::clamp((r - 0.45f) * 1.1f, 0.0f, 0.8f));
        }
    return shade;
}

}  // namespace

Bitmap RoomPicture(const std::function<void(Bitmap&)>& repaintWall, bool openWindow) {
    return Room(repaintWall, openWindow);
}

void DrawRoomArt(SpriteWriter& out) {
    out.Write("room_background", Room({}, false));
    out.Write("room_background_open", Room({}, true));
    // The pivot is the middle of the door's foot, whereas Room places the same picture by its
    // corner.
    out.WriteWithPivotPixel("room_door", Door(), {60, 222});
    out.WriteWithPivotPixel("room_window", Window(), {80, 80});
    out.Write("room_vignette", Vignette());
}

}  // namespace dh::artgen
