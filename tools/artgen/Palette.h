/*
 * Names the colours the art code paints with, so that props, guns, gore and logo draw on the same
 * compile-time values. The drawing functions take an entry as it is or derive variants from it
 * with Shade, Mix and WithAlpha, so changing one constant also moves the gradients, grain and
 * shadows built on it.
 */
#pragma once

#include "tools/artgen/Rgba.h"

// The game's colours: dark and muted, so the red of the gore is what catches the eye.
namespace dh::artgen::palette {

constexpr Rgba ink = Rgba::Hex(0x120e0d);  // outlines and deepest shadow
constexpr Rgba wallpaper = Rgba::Hex(0x3b4a43);
constexpr Rgba wallpaperStripe = Rgba::Hex(0x2f3c36);
constexpr Rgba wallpaperFigure = Rgba::Hex(0x4a5a50);
constexpr Rgba stain = Rgba::Hex(0x4a3b28);
constexpr Rgba plaster = Rgba::Hex(0x6f665a);
constexpr Rgba brick = Rgba::Hex(0x5b3b30);
constexpr Rgba mortar = Rgba::Hex(0x3a302a);
constexpr Rgba skirting = Rgba::Hex(0x2a211c);
constexpr Rgba floorWood = Rgba::Hex(0x4d3827);
constexpr Rgba floorGap = Rgba::Hex(0x1a120d);
constexpr Rgba doorWood = Rgba::Hex(0x3d2b1f);
constexpr Rgba brass = Rgba::Hex(0x8c7a48);
constexpr Rgba frame = Rgba::Hex(0x2c2824);
constexpr Rgba nightTop = Rgba::Hex(0x141b28);
constexpr Rgba nightBottom = Rgba::Hex(0x2c3a4e);
constexpr Rgba moon = Rgba::Hex(0xc9cfc2);
constexpr Rgba plank = Rgba::Hex(0x57432f);
constexpr Rgba nail = Rgba::Hex(0x6d6a66);

constexpr Rgba crateWood = Rgba::Hex(0x6a5036);
constexpr Rgba metal = Rgba::Hex(0x4b4f52);
constexpr Rgba rust = Rgba::Hex(0x6b3b22);
constexpr Rgba barrelPaint = Rgba::Hex(0x3c4a3a);

// Wet blood is mixed by noise between bloodBright and bloodDark, so these two set the range of a
// splash.
constexpr Rgba blood = Rgba::Hex(0x8e1010);
constexpr Rgba bloodBright = Rgba::Hex(0xb41a16);
constexpr Rgba bloodDark = Rgba::Hex(0x420606);
constexpr Rgba meat = Rgba::Hex(0x9a3a34);
constexpr Rgba bone = Rgba::Hex(0xd8cdb4);

// The pair works together: gunMetal fills a body and gunEdge the thin strip of light along it,
// also on the barrel's bands.
constexpr Rgba gunMetal = Rgba::Hex(0x2d3034);
constexpr Rgba gunEdge = Rgba::Hex(0x5a5f66);
constexpr Rgba stock = Rgba::Hex(0x5a3b24);

constexpr Rgba uiPanel = Rgba::Hex(0x231f1e);
constexpr Rgba uiEdge = Rgba::Hex(0x5e1714);
constexpr Rgba uiLight = Rgba::Hex(0xb59c80);
constexpr Rgba gold = Rgba::Hex(0xc9a23c);

}  // namespace dh::artgen::palette
