/*
 * Draws quads through OpenGL into an offscreen frame texture, then shows that texture in the
 * window. After Init, a frame runs from BeginFrame through DrawWorld and DrawOverlay to EndFrame.
 * Both drawing calls empty the shared vertices, batches and hole table in BeginPass, gather quads
 * with AddQuad and issue them in DrawBatches. Quads of the default and hole shaders share one
 * program and, where they can, atlas pages, so that neighbours in drawing order merge into one
 * draw call; other shaders run their own program with uniforms taken from the material. ReadFrame
 * reads the offscreen texture back.
 */
#include "platform/render/GraphicsDevice.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <set>

#include "platform/core/Log.h"
#include "platform/render/HoleTable.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureAtlas.h"

namespace dh {
namespace {

// Set by a successful Init; the static functions reach the device through it.
GraphicsDevice* activeDevice = nullptr;
// Raised by each successful Init. Textures carry the number of the device they were uploaded to,
// which tells a GL name of this device from a stale one.
unsigned lastGeneration = 0;
// Copied from `current` in EndFrame, so readers never see the counts of a half-drawn frame.
RenderStats lastFrame;
// Quads per draw call; 16-bit indices cap a batch at 65536 vertices.
constexpr int maxBatchQuads = 16384;

// Bound by name before each program is linked, so one vertex layout fits them all.
enum Attribute : GLuint { aPosition = 0, aUv = 1, aColor = 2, aLocal = 3, aHole = 4 };

// Texture units of the shared sprite program.
enum SpriteUnit : GLint { unitMain = 0, unitHoles = 1, unitBlood = 2, unitHoleTable = 3 };

std::unique_ptr<Texture2D> MakeSolid(Color c) {
    auto t = std::make_unique<Texture2D>(1, 1);
    t->SetPixel(0, 0, c);
    return t;
}

// Used for overlay quads without a texture, which then show their plain colour.
Texture2D& White() {
    static const auto t = MakeSolid(Color::White());
    return *t;
}

// Marks a missing main texture visibly.
Texture2D& Magenta() {
    static const auto t = MakeSolid(Color::Magenta());
    return *t;
}

// Fills the texture slots of absent holes, blood and other extra textures.
Texture2D& Transparent() {
    static const auto t = MakeSolid(Color::Clear());
    return *t;
}

const Material& DefaultMaterial() {
    static const Material m;
    return m;
}

// The hole shader's program draws every world sprite, holed or not.
const Shader& SpriteShader() {
    static const Shader* const holes = Shader::Find(Shader::holesName);
    return *holes;
}

// The default shader counts as well: its quads are drawn by the hole program with hole row -1, so
// plain and holed sprites can share a batch.
bool DrawnAsSprite(const Shader& shader) { return &shader == &Shader::Default() || &shader == &SpriteShader(); }

// A power of two has a single bit set: 8 & 7 is 0, while 6 & 5 is 4. Zero would pass the bit test,
// hence v > 0.
bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// Returns 0 with `error` filled on failure. The version line has to come first in the source, so
// shader texts must not bring their own.
GLuint Compile(GLenum kind, const std::string& source, const std::string& shaderName, std::string& error) {
    const std::string full = "#version 100\n" + source;
    const char* text = full.c_str();
    const GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok) return s;
    GLint length = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
    // The buffer holds at least one byte even when the driver reports no log; c_str() below then
    // ends the message at the first null.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    glGetShaderInfoLog(s, length, nullptr, log.data());
    error = "Shader '" + shaderName + "': " + (kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
            " stage failed to compile: " + log.c_str();
    glDeleteShader(s);
    return 0;
}

}  // namespace

// A shader that failed keeps its entry with `failed` set, so it is compiled and logged once rather
// than on every quad.
struct GraphicsDevice::Program {
    GLuint id = 0;
    bool failed = false;
    // Locations of -1 mean that the linked program has no such uniform.
    GLint view = -1;
    struct Uniform {
        // Held by pointer, so the shader's property list has to stay in place as long as the
        // program is cached.
        const ShaderProperty* property;
        GLint location;
        GLint sizeLocation;  // u<Name>Size of a texture, or -1
        int unit;
    };
    std::vector<Uniform> uniforms;
};

GraphicsDevice::GraphicsDevice() = default;

// Deletes GL objects, so the context they were made in must still be current.
GraphicsDevice::~GraphicsDevice() {
    for (auto& [shader, program] : programs)
        if (program->id) glDeleteProgram(program->id);
    // These textures are function statics and outlive the device. Their names are cleared so that
    // a later device uploads them afresh.
    for (Texture2D* t : {&White(), &Magenta(), &Transparent()}) {
        if (t->gpuTexture) glDeleteTextures(1, &t->gpuTexture);
        t->gpuTexture = 0;
        t->gpuRevision = 0;
    }
    atlas.reset();
    holeTable.reset();
    if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
    if (indexBuffer) glDeleteBuffers(1, &indexBuffer);
    if (frameTexture) glDeleteTextures(1, &frameTexture);
    if (frameBuffer) glDeleteFramebuffers(1, &frameBuffer);
    // A device initialised later may have taken the place already and must keep it.
    if (activeDevice == this) activeDevice = nullptr;
}

// Needs a current GL context. On false nothing has been created and the active device is
// unchanged.
bool GraphicsDevice::Init() {
    const int version = epoxy_gl_version();
    if (version < 20) {
        Log::Error("GraphicsDevice: OpenGL (ES) 2.0 or newer is needed, this context offers " +
                   std::to_string(version));
        return false;
    }
    // Plain ES 2.0 can neither mipmap nor repeat a texture whose sides are not powers of two;
    // TextureFor and ReadsMipLevels both go by this flag.
    npotMipmaps = epoxy_is_desktop_gl() || version >= 30;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    atlas = std::make_unique<TextureAtlas>(maxTextureSize);
    holeTable = std::make_unique<HoleTable>(maxTextureSize);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // The indices are the same for every batch, so they are written once: corners 0, 1, 2 and 0,
    // 2, 3 of each quad. The last quad starts at 16383 * 4 = 65532 and ends at 65535, the largest
    // 16-bit index.
    std::vector<GLushort> indices(static_cast<std::size_t>(maxBatchQuads) * 6);
    for (int q = 0; q < maxBatchQuads; ++q) {
        const auto base = static_cast<GLushort>(q * 4);
        const GLushort quad[6] = {base, static_cast<GLushort>(base + 1), static_cast<GLushort>(base + 2),
                                  base, static_cast<GLushort>(base + 2), static_cast<GLushort>(base + 3)};
        std::copy(quad, quad + 6, indices.begin() + q * 6);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    generation = ++lastGeneration;
    activeDevice = this;
    return true;
}

GraphicsDevice* GraphicsDevice::Current() { return activeDevice; }

// Does nothing without an active device. The generation checks matter because a new context may
// hand out the same numbers again, and a stale name would then delete some other texture. Page
// slot and own GL texture are stamped apart, since a texture may have either or both.
void GraphicsDevice::ReleaseTexture(const Texture2D& texture) {
    if (!activeDevice) return;
    if (texture.gpuTexture && activeDevice->generation == texture.gpuGeneration)
        glDeleteTextures(1, &texture.gpuTexture);
    if (activeDevice->atlas && activeDevice->generation == texture.atlas.generation)
        activeDevice->atlas->Release(texture.atlas.slot);
}

const Texture2D* GraphicsDevice::WhiteTexture() { return &White(); }

const RenderStats& GraphicsDevice::LastFrameStats() { return lastFrame; }

// Builds a program at the shader's first use and caches it by the shader's address. Null means
// that it failed, now or earlier.
GraphicsDevice::Program* GraphicsDevice::ProgramFor(const Shader& shader) {
    auto& slot = programs[&shader];
    if (slot) return slot->failed ? nullptr : slot.get();
    slot = std::make_unique<Program>();
    Program& p = *slot;
    std::string error;
    const GLuint vs = Compile(GL_VERTEX_SHADER, shader.VertexSource(), shader.Name(), error);
    // Skipped once the vertex stage has failed, so `error` keeps that stage's message.
    const GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, shader.FragmentSource(), shader.Name(), error) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        Log::Error(error);
        p.failed = true;
        return nullptr;
    }
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    // Attribute locations take effect at linking, so they must be bound before glLinkProgram.
    // Names the shader does not have do no harm.
    glBindAttribLocation(p.id, aPosition, "aPosition");
    glBindAttribLocation(p.id, aUv, "aUv");
    glBindAttribLocation(p.id, aColor, "aColor");
    glBindAttribLocation(p.id, aLocal, "aLocal");
    glBindAttribLocation(p.id, aHole, "aHole");
    glLinkProgram(p.id);
    // GL keeps attached shaders alive until the program goes, so they can be released here whether
    // or not linking worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &linked);
    if (!linked) {
        GLint length = 0;
        glGetProgramiv(p.id, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
        glGetProgramInfoLog(p.id, length, nullptr, log.data());
        Log::Error("Shader '" + shader.Name() + "' failed to link: " + log.c_str());
        glDeleteProgram(p.id);
        p.id = 0;
        p.failed = true;
        return nullptr;
    }
    p.view = glGetUniformLocation(p.id, "uView");
    // Each texture property with a uniform name takes the next unit in list order, even when the
    // program turns out not to use it.
    int unit = 0;
    for (const ShaderProperty& prop : shader.Properties()) {
        if (prop.uniform.empty()) continue;
        const GLint location = glGetUniformLocation(p.id, prop.uniform.c_str());
        GLint sizeLocation = -1;
        int texUnit = -1;
        if (prop.kind == ShaderPropertyKind::Texture) {
            texUnit = unit++;
            // For "_MainTex" the size uniform looked up is "uMainTexSize".
            const std::string bare = prop.uniform[0] == '_' ? prop.uniform.substr(1) : prop.uniform;
            sizeLocation = glGetUniformLocation(p.id, ("u" + bare + "Size").c_str());
        }
        // A texture stays in the list when just its size is used; Use then skips the sampler.
        if (location >= 0 || sizeLocation >= 0) p.uniforms.push_back({&prop, location, sizeLocation, texUnit});
    }
    return &p;
}

// Gives the GL name of the texture's own copy, outside the atlas, uploading it when it is new or
// its revision has changed. An upload leaves it bound on the active unit, but a cached name is
// returned without binding, so callers bind it themselves.
unsigned GraphicsDevice::TextureFor(const Texture2D* texture) {
    if (!texture) texture = &Magenta();
    if (texture->gpuGeneration != generation) {
        // The old name belongs to another device's context, so it is forgotten here rather than
        // deleted.
        texture->gpuTexture = 0;
        texture->gpuGeneration = generation;
    }
    if (texture->gpuTexture && texture->gpuRevision == texture->Revision()) return texture->gpuTexture;
    if (!texture->gpuTexture) glGenTextures(1, &texture->gpuTexture);
    glBindTexture(GL_TEXTURE_2D, texture->gpuTexture);
    // Where the context cannot mipmap or repeat such a size, the texture falls back to clamping
    // and a plain filter; it would otherwise be incomplete and sample as black.
    const bool pot = IsPowerOfTwo(texture->Width()) && IsPowerOfTwo(texture->Height());
    const bool mips = texture->MipMapped() && (pot || npotMipmaps);
    const bool repeat = texture->wrapMode == TextureWrapMode::Repeat && (pot || npotMipmaps);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const bool point = texture->filterMode == FilterMode::Point;
    // Wrap and filter modes are read during an upload, so changing them takes effect with the next
    // one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    GLint minFilter = point ? GL_NEAREST : GL_LINEAR;
    if (mips) {
        if (point) minFilter = GL_NEAREST_MIPMAP_NEAREST;
        else
            minFilter = texture->filterMode == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR
                                                                     : GL_LINEAR_MIPMAP_NEAREST;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->RawData().data());
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    texture->gpuRevision = texture->Revision();
    return texture->gpuTexture;
}

// Serves the batches outside the sprite program and the final copy to the window. It leaves unit 0
// active, on which EndFrame relies.
void GraphicsDevice::Use(Program& p, const Material& material, const Texture2D* mainTexture, const float view[4]) {
    glUseProgram(p.id);
    if (p.view >= 0) glUniform4f(p.view, view[0], view[1], view[2], view[3]);
    for (const auto& u : p.uniforms) {
        const std::string& name = u.property->name;
        switch (u.property->kind) {
        case ShaderPropertyKind::Float:
        // Integers go in as floats too, so the shader has to declare such a uniform as float.
        case ShaderPropertyKind::Int: glUniform1f(u.location, material.GetFloat(name)); break;
        case ShaderPropertyKind::Color: {
            const auto it = material.Colors().find(name);
            // A colour the material does not set is white, which leaves a product unchanged.
            const Color c = it != material.Colors().end() ? it->second : Color::White();
            glUniform4f(u.location, c.r, c.g, c.b, c.a);
            break;
        }
        case ShaderPropertyKind::Vector: {
            const Vector4 v = material.GetVector(name);
            glUniform4f(u.location, v.x, v.y, v.z, v.w);
            break;
        }
        case ShaderPropertyKind::Texture: {
            // The sprite's own texture is always "_MainTex"; a missing other texture adds nothing.
            const Texture2D* t = name == "_MainTex" ? mainTexture : material.GetTexture(name);
            if (!t) t = name == "_MainTex" ? &Magenta() : &Transparent();
            // The unit is made active first, so an upload inside TextureFor touches just the unit
            // that is about to be bound anyway.
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.unit));
            glBindTexture(GL_TEXTURE_2D, TextureFor(t));
            if (u.location >= 0) glUniform1i(u.location, u.unit);
            if (u.sizeLocation >= 0)
                glUniform2f(u.sizeLocation, static_cast<float>(t->Width()), static_cast<float>(t->Height()));
            break;
        }
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

// Keeps the same GL names and gives the texture new storage when the size changes, which discards
// the previous picture. The size is noted even for an incomplete buffer, so the error is logged
// once per size.
void GraphicsDevice::EnsureTarget(int width, int height) {
    if (frameBuffer && width == frameWidth && height == frameHeight) return;
    if (!frameBuffer) glGenFramebuffers(1, &frameBuffer);
    if (!frameTexture) glGenTextures(1, &frameTexture);
    glBindTexture(GL_TEXTURE_2D, frameTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameTexture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("GraphicsDevice: the frame buffer of " + std::to_string(width) + "x" + std::to_string(height) +
                   " is incomplete");
    frameWidth = width;
    frameHeight = height;
}

void GraphicsDevice::BeginFrame(int width, int height, Color background) {
    current.drawCalls = 0;
    current.sprites = 0;
    // A size of 0 becomes 1, so there is always a texture to draw into.
    EnsureTarget(std::max(width, 1), std::max(height, 1));
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glViewport(0, 0, frameWidth, frameHeight);
    glDisable(GL_SCISSOR_TEST);
    // The frame starts opaque whatever alpha the background has.
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // Alpha is blended with its own factors to keep the frame opaque: a sprite of alpha 0.5 over 1
    // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Sets the shared sprite program up for one batch. Tint and hole row are not set here, as they
// travel in the vertices.
void GraphicsDevice::UseSprites(const Batch& batch, unsigned holeTableTexture, const float view[4]) {
    Program& p = *batch.program;
    glUseProgram(p.id);
    if (p.view >= 0) glUniform4f(p.view, view[0], view[1], view[2], view[3]);
    const auto bind = [&](const char* uniform, GLint unit, unsigned texture) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform1i(glGetUniformLocation(p.id, uniform), unit);
    };
    const Texture2D* holes = batch.holes ? batch.holes : &Transparent();
    const Texture2D* blood = batch.blood ? batch.blood : &Transparent();
    // Uploads bind on the active unit, so all are done before any unit is set.
    const unsigned holesTexture = TextureFor(holes);
    const unsigned bloodTexture = TextureFor(blood);
    bind("_HoleTex", unitHoles, holesTexture);
    bind("_BloodTex", unitBlood, bloodTexture);
    bind("uHoleTable", unitHoleTable, holeTableTexture);
    // Bound last so that unit 0 is left active for later uploads.
    bind("_MainTex", unitMain, batch.mainTexture);
    glUniform2f(glGetUniformLocation(p.id, "uHoleTexSize"), static_cast<float>(holes->Width()),
                static_cast<float>(holes->Height()));
    glUniform2f(glGetUniformLocation(p.id, "uBloodTexSize"), static_cast<float>(blood->Width()),
                static_cast<float>(blood->Height()));
    glUniform1f(glGetUniformLocation(p.id, "uHoleRows"), static_cast<float>(std::max(holeTable->Height(), 1)));
}

// A texture's mip chain is read only where its texels come out smaller than pixels
// (GL's scale factor rho above 1); at or above their own size every filter reads the full
// level alone, which its page holds too. rho is the longer of the texel steps per pixel
// step along x and along y, from the quad's two edges at its first corner.
bool GraphicsDevice::ReadsMipLevels(const Texture2D& texture, const std::array<DrawVertex, 4>& quad) const {
    // Without a usable mip chain there is nothing to miss on an atlas page.
    const bool pot = IsPowerOfTwo(texture.Width()) && IsPowerOfTwo(texture.Height());
    if (!texture.MipMapped() || !(pot || npotMipmaps)) return false;
    const DrawVertex &p0 = quad[0], &p1 = quad[1], &p3 = quad[3];
    // The first corner's two edges in pixels: (a, b) to the lower right corner, (c, d) to the
    // upper left. A zero determinant means that they are parallel or empty.
    const float a = (p1.x - p0.x) * pixelScale[0], b = (p1.y - p0.y) * pixelScale[1];
    const float c = (p3.x - p0.x) * pixelScale[0], d = (p3.y - p0.y) * pixelScale[1];
    const float det = a * d - b * c;
    if (det == 0.0f) return false;  // covers no pixel
    const auto w = static_cast<float>(texture.Width()), h = static_cast<float>(texture.Height());
    // The same edges in texels; dividing through the pixel edges gives texels per pixel. A
    // 64-texel image on 32 pixels has u1 = 64, a = d = 32 and b = c = 0, so dudx = 64 * 32 / 1024
    // = 2 and mip levels are read; on 64 pixels it is 1 and they are not.
    const float u1 = (p1.u - p0.u) * w, v1 = (p1.v - p0.v) * h, u3 = (p3.u - p0.u) * w, v3 = (p3.v - p0.v) * h;
    const float dudx = (u1 * d - u3 * b) / det, dvdx = (v1 * d - v3 * b) / det;
    const float dudy = (u3 * a - u1 * c) / det, dvdy = (v3 * a - v1 * c) / det;
    // Float noise on a sprite drawn at exactly its size stays well inside the margin.
    constexpr float fullSize = 1.001f;
    // Squares are compared, which spares the square roots.
    return std::max(dudx * dudx + dvdx * dvdx, dudy * dudy + dvdy * dvdy) > fullSize * fullSize;
}

// Appends the quad's vertices, to the open batch when its state matches.
void GraphicsDevice::AddQuad(const std::array<DrawVertex, 4>& vertices, const Texture2D& texture,
                             const Material* material, const Clip& clip) {
    if (!material) material = &DefaultMaterial();
    Program* program = ProgramFor(material->GetShader());
    if (!program) {
        // A quad whose shader failed is still drawn, with the default material; it is dropped when
        // that has no program either.
        material = &DefaultMaterial();
        program = ProgramFor(material->GetShader());
    }
    if (!program) return;
    Batch next;
    // Counts if this quad opens a batch; when it joins the open one, `next` is discarded.
    next.firstVertex = worldVertices.size();
    next.sprites = DrawnAsSprite(material->GetShader());
    next.clip = clip;
    AtlasPlace place;
    // Stays -1 for a quad without holes; the row and the size go into each vertex.
    float holeRow = -1.0f;
    Color tint = Color::White();
    float width = static_cast<float>(texture.Width()), height = static_cast<float>(texture.Height());
    if (next.sprites) {
        next.program = ProgramFor(SpriteShader());
        if (!next.program) return;
        // A quad that reads mip levels, or whose texture gets no place in the atlas, uses the
        // texture's own GL copy in place of a page.
        if (ReadsMipLevels(texture, vertices) || !atlas->Place(texture, generation, place)) {
            place = {};
            place.page = TextureFor(&texture);
        }
        next.mainTexture = place.page;
        // The tint is multiplied into the vertices instead of set as a uniform, so materials that
        // differ in colour alone still share a batch.
        if (const auto it = material->Colors().find("_Color"); it != material->Colors().end()) tint = it->second;
        if (material->HasProperty("_HoleTex")) {
            next.holes = material->GetTexture("_HoleTex");
            next.blood = material->GetTexture("_BloodTex");
            // The row travels with the vertices, so sprites with different holes can share a draw
            // call as long as their hole and blood textures agree.
            holeRow = static_cast<float>(holeTable->Add(*material));
            // The material's own size replaces the texture's when both sides are positive.
            if (const float w = material->GetFloat("_WidthMainTex"), h = material->GetFloat("_HeightMainTex");
                w > 0.0f && h > 0.0f) {
                width = w;
                height = h;
            }
        }
    } else {
        next.program = program;
        next.material = material;
        next.texture = &texture;
    }
    // Just the last batch can take the quad: joining an earlier one would draw it beneath quads
    // that were added before it.
    Batch* open = batches.empty() ? nullptr : &batches.back();
    // A sprite without holes reads no hole texture, so it fits a batch of any.
    const bool holesFit = !open || holeRow < 0.0f || !open->holes ||
                          (open->holes == next.holes && open->blood == next.blood);
    // Each condition stands for state that is set once per draw call. Anything new that is set per
    // batch has to be compared here too, or quads would be drawn with their neighbour's state.
    const bool fits = batching && open && open->quads < static_cast<std::size_t>(maxBatchQuads) &&
                      open->program == next.program && open->sprites == next.sprites && open->clip == next.clip &&
                      (next.sprites ? open->mainTexture == next.mainTexture && holesFit
                                    : open->material == next.material && open->texture == next.texture);
    if (!fits) {
        batches.push_back(next);
        open = &batches.back();
    }
    // A batch opened by plain sprites takes the hole textures of the first holed one to join, and
    // from then on accepts no others.
    if (holeRow >= 0.0f && !open->holes) {
        open->holes = next.holes;
        open->blood = next.blood;
    }
    ++open->quads;
    for (const DrawVertex& v : vertices) {
        // Maps the quad's uvs into its place on the page: with u0 = 0.25 and du = 0.125, u = 1
        // becomes 0.375. The unmapped uvs go along as well, since hole lookups must not depend on
        // where the page put the image.
        worldVertices.push_back({v.x, v.y, place.u0 + v.u * place.du, place.v0 + v.v * place.dv, v.r * tint.r,
                                 v.g * tint.g, v.b * tint.b, v.a * tint.a, v.u, v.v, holeRow, width, height});
    }
}

// Needs the frame size from BeginFrame. Emptying the vectors keeps their storage for the next
// pass.
void GraphicsDevice::BeginPass(const float view[4]) {
    worldVertices.clear();
    batches.clear();
    holeTable->Clear();
    // Pixels per unit of the view. Clip space is 2 wide, hence the half: the overlay's 2 / 1280 on
    // a frame of 1280 gives exactly 1.
    pixelScale[0] = view[0] * static_cast<float>(frameWidth) * 0.5f;
    pixelScale[1] = view[1] * static_cast<float>(frameHeight) * 0.5f;
}

void GraphicsDevice::DrawBatches(const float view[4]) {
    if (worldVertices.empty()) return;
    // Uploaded after all quads of the pass have added their rows and before any batch sets its
    // texture units.
    const unsigned table = holeTable->Upload();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(worldVertices.size() * sizeof(WorldVertex)),
                 worldVertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    for (const GLuint a : {aPosition, aUv, aColor, aLocal, aHole}) glEnableVertexAttribArray(a);
    const auto stride = static_cast<GLsizei>(sizeof(WorldVertex));
    // Starts as no clipping, which matches GL's state here: BeginFrame and the end of this
    // function both switch the scissor test off.
    Clip scissor;
    for (const Batch& batch : batches) {
        if (batch.clip != scissor) {
            if (batch.clip.on) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height);
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            scissor = batch.clip;
        }
        if (batch.sprites) UseSprites(batch, table, view);
        else Use(*batch.program, *batch.material, batch.texture, view);
        // The shared indices start at 0 for each batch, so the attribute pointers move instead:
        // for a batch that begins at vertex 8, index 0 reads vertex 8.
        const std::size_t base = batch.firstVertex * sizeof(WorldVertex);
        const auto at = [&](std::size_t field) { return reinterpret_cast<const void*>(base + field); };
        glVertexAttribPointer(aPosition, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(WorldVertex, x)));
        glVertexAttribPointer(aUv, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(WorldVertex, u)));
        glVertexAttribPointer(aColor, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(WorldVertex, r)));
        glVertexAttribPointer(aLocal, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(WorldVertex, localU)));
        // Row, width and height are read as one attribute of three floats, so they must stay
        // adjacent in WorldVertex.
        glVertexAttribPointer(aHole, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(WorldVertex, holeRow)));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quads * 6), GL_UNSIGNED_SHORT, nullptr);
        ++current.drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    // The frame's own quad has no such fields; WebGL checks every enabled array.
    glDisableVertexAttribArray(aLocal);
    glDisableVertexAttribArray(aHole);
    glActiveTexture(GL_TEXTURE0);
}

// Expects a sorted list, because batches are formed and drawn in the list's order.
void GraphicsDevice::DrawWorld(const DrawList& list, const float view[4]) {
    BeginPass(view);
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const DrawQuad& q = list[i];
        AddQuad(q.vertices, q.texture ? *q.texture : Magenta(), q.material, Clip{});
        if (q.isSprite) ++current.sprites;
    }
    DrawBatches(view);
}

// The overlay draws with the world's sprite program and pages, so the HUD's texts and
// images batch as sprites do; the view maps frame pixels to clip space.
void GraphicsDevice::DrawOverlay(const std::vector<OverlayQuad>& quads) {
    // Scale, then offset: on a frame 1280 wide, x = 0 becomes -1 and x = 1280 becomes 1.
    const float view[4] = {2.0f / static_cast<float>(frameWidth), 2.0f / static_cast<float>(frameHeight), -1.0f, -1.0f};
    BeginPass(view);
    for (const OverlayQuad& q : quads) {
        Clip clip;
        if (q.clipped) {
            clip.on = true;
            // The scissor box takes whole pixels, so fractions are cut off. Its size is kept from
            // going negative, which glScissor rejects.
            clip.x = static_cast<int>(q.clipMin.x);
            clip.y = static_cast<int>(q.clipMin.y);
            clip.width = static_cast<int>(std::max(0.0f, q.clipMax.x - q.clipMin.x));
            clip.height = static_cast<int>(std::max(0.0f, q.clipMax.y - q.clipMin.y));
        }
        // Same corner order as the world's quads: lower left, lower right, upper right, upper
        // left.
        const Vector2 uv[4] = {q.uvMin, {q.uvMax.x, q.uvMin.y}, q.uvMax, {q.uvMin.x, q.uvMax.y}};
        std::array<DrawVertex, 4> vertices{};
        for (std::size_t i = 0; i < 4; ++i)
            vertices[i] = {q.corners[i].x, q.corners[i].y, uv[i].x,   uv[i].y,
                           q.color.r,      q.color.g,      q.color.b, q.color.a};
        AddQuad(vertices, q.texture ? *q.texture : White(), nullptr, clip);
    }
    DrawBatches(view);
}

void GraphicsDevice::EndFrame(int windowWidth, int windowHeight) {
    // Set before the copy to the window, so the frame can be read back even when that copy cannot
    // be drawn.
    frameDrawn = true;
    lastFrame = current;
    // Show the frame: one quad with the frame's texture over the whole window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    // The frame replaces what the window showed, without mixing.
    glDisable(GL_BLEND);
    Program* p = ProgramFor(Shader::Default());
    if (!p) return;
    glUseProgram(p->id);
    // Stretches the unit square over the window: 0 becomes -1 and 1 becomes 1, so a window of
    // another size scales the frame.
    const float view[4] = {2.0f, 2.0f, -1.0f, -1.0f};
    // White holds the main texture's slot because the frame is a bare GL name and no Texture2D.
    // The next line swaps it in on unit 0, so the main texture has to be the default shader's
    // first one.
    Use(*p, DefaultMaterial(), &White(), view);
    glBindTexture(GL_TEXTURE_2D, frameTexture);
    static constexpr std::array<DrawVertex, 4> quad = {
        DrawVertex{0, 0, 0, 0, 1, 1, 1, 1}, DrawVertex{1, 0, 1, 0, 1, 1, 1, 1}, DrawVertex{1, 1, 1, 1, 1, 1, 1, 1},
        DrawVertex{0, 1, 0, 1, 1, 1, 1, 1}};
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Overwrites the pass's vertices, which have been drawn by now; the next pass fills the buffer
    // again.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(quad)), quad.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glEnableVertexAttribArray(aPosition);
    glEnableVertexAttribArray(aUv);
    glEnableVertexAttribArray(aColor);
    const auto stride = static_cast<GLsizei>(sizeof(DrawVertex));
    glVertexAttribPointer(aPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(DrawVertex, x)));
    glVertexAttribPointer(aUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(DrawVertex, u)));
    glVertexAttribPointer(aColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(DrawVertex, r)));
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
    glEnable(GL_BLEND);
}

// False until a frame has been ended. Rows come bottom up, as GL reads them.
bool GraphicsDevice::ReadFrame(int& width, int& height, std::vector<std::uint8_t>& rgba) const {
    if (!frameDrawn) return false;
    width = frameWidth;
    height = frameHeight;
    rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    // Reads the offscreen frame rather than the window, so the result has the frame's size and
    // survives until the next BeginFrame.
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

}  // namespace dh
