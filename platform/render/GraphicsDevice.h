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

class Material;
class Shader;
class Texture2D;

// The GL side of drawing: programs, texture uploads, the frame's colour buffer and
// batched quads. It draws into its own framebuffer, so the last frame can still be read
// back after it was shown. Exists while a display is open.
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
    // World quads; `view` maps world x, y to clip space: clip = p * view.xy + view.zw.
    void DrawWorld(const std::vector<DrawQuad>& quads, const float view[4]);
    void DrawOverlay(const std::vector<OverlayQuad>& quads);
    // Copies the frame to the window's framebuffer.
    void EndFrame(int windowWidth, int windowHeight);

    // The last frame, RGBA8 rows bottom to top; false when nothing was drawn yet.
    bool ReadFrame(int& width, int& height, std::vector<std::uint8_t>& rgba) const;

    static void ReleaseTexture(unsigned id, unsigned generation);
    // A 1x1 white texture for untextured geometry.
    static const Texture2D* WhiteTexture();
    static const RenderStats& LastFrameStats();

private:
    struct Program;

    Program* ProgramFor(const Shader& shader);
    unsigned TextureFor(const Texture2D* texture);
    void Use(Program& program, const Material& material, const Texture2D* mainTexture, const float view[4]);
    void Flush(std::vector<DrawVertex>& vertices);
    void EnsureTarget(int width, int height);

    std::map<const Shader*, std::unique_ptr<Program>> programs;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    unsigned frameBuffer = 0;
    unsigned frameTexture = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    bool frameDrawn = false;
    bool npotMipmaps = false;
    unsigned generation = 0;
    RenderStats current;
};

}  // namespace dh
