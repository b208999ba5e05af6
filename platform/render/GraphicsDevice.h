#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/DrawList.h"
#include "platform/render/Overlay.h"
#include "platform/render/RenderStats.h"

namespace dh {

class HoleTable;
class Material;
class Shader;
class Texture2D;
class TextureAtlas;

// The GL side of drawing: programs, texture uploads, the frame's colour buffer and
// batched quads. It draws into its own framebuffer, so the last frame can still be read
// back after it was shown. Exists while a display is open.
// World sprites of the default and the hole shader, and the overlay's quads, all draw with
// one program from atlas pages, their holes read from a table, so a run of them in the
// sorted order is one call whatever their textures and holes; quads of any other shader
// draw as their material says.
class GraphicsDevice {
public:
    GraphicsDevice();
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    // False, with the reason logged, when the context lacks what drawing needs.
    bool Init();
    static GraphicsDevice* Current();

    // Starts a frame of `width` x `height` pixels cleared to `background`.
    void BeginFrame(int width, int height, Color background);
    // World quads in the order given; `view` maps world x, y to clip space:
    // clip = p * view.xy + view.zw.
    void DrawWorld(const DrawList& list, const float view[4]);
    void DrawOverlay(const std::vector<OverlayQuad>& quads);
    // Off: every world quad is drawn in a call of its own, the picture batching must match.
    void SetBatching(bool on) { batching = on; }
    // Copies the frame to the window's framebuffer.
    void EndFrame(int windowWidth, int windowHeight);

    // The last frame, RGBA8 rows bottom to top; false when nothing was drawn yet.
    bool ReadFrame(int& width, int& height, std::vector<std::uint8_t>& rgba) const;

    // Frees what the device holds for a texture that is going away.
    static void ReleaseTexture(const Texture2D& texture);
    // A 1x1 white texture for untextured geometry.
    static const Texture2D* WhiteTexture();
    static const RenderStats& LastFrameStats();

private:
    struct Program;
    // A world vertex: DrawVertex's fields, then the point in the sprite's own texture and
    // (hole table row or -1, texture width, texture height).
    struct WorldVertex {
        float x, y, u, v, r, g, b, a;
        float localU, localV;
        float holeRow, width, height;
    };
    // The scissor rectangle of a batch in frame pixels; `on` false draws unclipped.
    struct Clip {
        bool on = false;
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Clip&) const = default;
    };
    // A run of quads drawn in one call.
    struct Batch {
        std::size_t firstVertex = 0;
        std::size_t quads = 0;
        Program* program = nullptr;
        bool sprites = false;      // the shared sprite program
        unsigned mainTexture = 0;  // GL texture of the sprites' page (or own texture)
        const Texture2D* holes = nullptr;
        const Texture2D* blood = nullptr;
        const Material* material = nullptr;  // another shader's quads: theirs
        const Texture2D* texture = nullptr;
        Clip clip;
    };

    Program* ProgramFor(const Shader& shader);
    unsigned TextureFor(const Texture2D* texture);
    void Use(Program& program, const Material& material, const Texture2D* mainTexture, const float view[4]);
    void UseSprites(const Batch& batch, unsigned holeTable, const float view[4]);
    bool ReadsMipLevels(const Texture2D& texture, const std::array<DrawVertex, 4>& quad) const;
    void BeginPass(const float view[4]);
    void AddQuad(const std::array<DrawVertex, 4>& vertices, const Texture2D& texture, const Material* material,
                 const Clip& clip);
    void DrawBatches(const float view[4]);
    void EnsureTarget(int width, int height);

    std::map<const Shader*, std::unique_ptr<Program>> programs;
    std::unique_ptr<TextureAtlas> atlas;
    std::unique_ptr<HoleTable> holeTable;
    std::vector<WorldVertex> worldVertices;
    std::vector<Batch> batches;
    int maxTextureSize = 64;
    bool batching = true;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    unsigned frameBuffer = 0;
    unsigned frameTexture = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    bool frameDrawn = false;
    bool npotMipmaps = false;
    float pixelScale[2] = {1.0f, 1.0f};  // frame pixels per world unit in x and y
    unsigned generation = 0;
    RenderStats current;
};

}  // namespace dh
