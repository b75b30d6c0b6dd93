/*
 * Builds the device objects that last as long as the renderer, and deletes them at the end
 * together with the textures and meshes still alive. The constructor checks the options, then
 * makes the multisampled frame buffer, the resolve buffer that is presented and read, the shadow
 * map, the white texture, the programs and the vertex arrays. Their names go into State, where the
 * drawing code finds them. Both ends call OpenGL ES, so the context must be current.
 */
#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "engine/render/render_state.h"

namespace velmora {

namespace {

// Looks at whichever framebuffer is bound, so it has to run after the attachments are in place and
// before another one is bound.
void CheckFrameBuffer(std::string_view name) {
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The {} framebuffer is incomplete (0x{:x})", name, status));
    }
}

}  // namespace

Renderer::Renderer(const RendererOptions& options) : state_(std::make_unique<State>()) {
    State& s = *state_;
    // Tested before the first device call, so rejected options create nothing on the device. A
    // shadow map side of 15 throws, 16 passes.
    if (options.size.width <= 0 || options.size.height <= 0 || options.shadowMapSize < 16) {
        throw std::invalid_argument("Renderer: the frame or the shadow map is empty");
    }
    s.options = options;
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // std::clamp needs its upper bound at or above the lower one, hence the inner max. With a
    // device limit of 4, a request for 8 becomes 4 and a request for 0 becomes 1.
    s.samples = std::clamp(options.multisamples, 1, std::max(1, static_cast<int>(maxSamples)));
    // Zero asks for single-sample storage. The device may round a count of 1 up to the next one it
    // supports, which would bring multisampling back.
    const GLsizei samples = s.samples > 1 ? s.samples : 0;
    const PixelSize size = options.size;

    glGenRenderbuffers(1, &s.colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, s.colorBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.width, size.height);
    glGenRenderbuffers(1, &s.depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, s.depthBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.width, size.height);
    glGenFramebuffers(1, &s.frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, s.frameBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, s.depthBuffer);
    CheckFrameBuffer("frame");

    // The resolve target has the same format as the multisampled one, as resolving demands.
    glGenRenderbuffers(1, &s.resolveColor);
    glBindRenderbuffer(GL_RENDERBUFFER, s.resolveColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
    glGenFramebuffers(1, &s.resolveBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, s.resolveBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.resolveColor);
    CheckFrameBuffer("resolve");
    // Gives the resolve buffer defined contents, opaque black, for a Present or ReadPixels that
    // comes before the first Render.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    glGenTextures(1, &s.shadowMap);
    glBindTexture(GL_TEXTURE_2D, s.shadowMap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, options.shadowMapSize, options.shadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A lookup now returns the result of comparing a reference depth with the stored one. Linear
    // filtering depends on this: with the comparison off, a linearly filtered depth texture counts
    // as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &s.shadowBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, s.shadowBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, s.shadowMap, 0);
    // The framebuffer has depth and no colour attachment, so drawing to and reading from colour
    // are switched off. The setting belongs to this framebuffer alone.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    CheckFrameBuffer("shadow");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &s.whiteTexture);
    glBindTexture(GL_TEXTURE_2D, s.whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    SetSampling({.smooth = false});

    // The index is the variant's bit mask: 0 is plain, 1 textured, 2 has point lights and 3 both.
    for (int variant = 0; variant < static_cast<int>(s.lit.size()); ++variant)
        s.lit[variant] = MakeLitProgram(variant);
    s.depth = MakeDepthProgram();
    s.particle = MakeParticleProgram();
    // Shifting gives slot counts of 1, 2, 4 and 8, so a draw with 3 textures takes index 2, the
    // program with 4 slots.
    for (int i = 0; i < kCanvasPrograms; ++i) s.canvas[i] = MakeCanvasProgram(1 << i);

    // Must exist before the first CreateMesh, which wires this buffer into the new mesh's vertex
    // array.
    glGenBuffers(1, &s.instanceBuffer);
    glGenVertexArrays(1, &s.particleArray);
    glGenBuffers(1, &s.particleVertices);
    glGenBuffers(1, &s.particleIndices);
    glBindVertexArray(s.particleArray);
    // An attribute pointer captures the buffer bound to GL_ARRAY_BUFFER when it is set, and the
    // vertex array remembers the element buffer. Both are therefore bound first, and refilling the
    // same buffers later needs no new setup.
    glBindBuffer(GL_ARRAY_BUFFER, s.particleVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.particleIndices);
    const auto stride = static_cast<GLsizei>(sizeof(ParticleVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ParticleVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ParticleVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(ParticleVertex, color)));

    glGenVertexArrays(1, &s.canvasArray);
    glGenBuffers(1, &s.canvasVertices);
    glGenBuffers(1, &s.canvasIndices);
    glBindVertexArray(s.canvasArray);
    glBindBuffer(GL_ARRAY_BUFFER, s.canvasVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.canvasIndices);
    const auto canvasStride = static_cast<GLsizei>(sizeof(CanvasVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, canvasStride,
                          reinterpret_cast<void*>(offsetof(CanvasVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, canvasStride,
                          reinterpret_cast<void*>(offsetof(CanvasVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, canvasStride,
                          reinterpret_cast<void*>(offsetof(CanvasVertex, color)));
    glEnableVertexAttribArray(3);
    // Clip, grey and slot travel with the vertices, so quads that differ in them can share one
    // draw.
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, canvasStride,
                          reinterpret_cast<void*>(offsetof(CanvasVertex, clip)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, canvasStride,
                          reinterpret_cast<void*>(offsetof(CanvasVertex, grey)));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 1, GL_FLOAT, GL_FALSE, canvasStride,
                          reinterpret_cast<void*>(offsetof(CanvasVertex, slot)));
    glBindVertexArray(0);
}

Renderer::~Renderer() {
    State& s = *state_;
    // A destroyed texture or mesh leaves a slot of zeros, and the glDelete calls ignore the name
    // 0, so the slots need no test.
    for (const TextureSlot& t : s.textures) glDeleteTextures(1, &t.id);
    for (const MeshSlot& m : s.meshes) {
        glDeleteVertexArrays(1, &m.vertexArray);
        glDeleteBuffers(1, &m.vertexBuffer);
        glDeleteBuffers(1, &m.indexBuffer);
    }
    const GLuint arrays[] = {s.particleArray, s.canvasArray};
    glDeleteVertexArrays(2, arrays);
    const GLuint buffers[] = {s.particleVertices, s.particleIndices, s.canvasVertices, s.canvasIndices,
                              s.instanceBuffer};
    glDeleteBuffers(5, buffers);
    for (const unsigned program : {s.depth.id, s.particle.id}) glDeleteProgram(program);
    for (const LitProgram& program : s.lit) glDeleteProgram(program.id);
    for (const CanvasProgram& program : s.canvas) glDeleteProgram(program.id);
    const GLuint textures[] = {s.shadowMap, s.whiteTexture};
    glDeleteTextures(2, textures);
    const GLuint frameBuffers[] = {s.frameBuffer, s.resolveBuffer, s.shadowBuffer};
    glDeleteFramebuffers(3, frameBuffers);
    const GLuint renderBuffers[] = {s.colorBuffer, s.depthBuffer, s.resolveColor};
    glDeleteRenderbuffers(3, renderBuffers);
}

}  // namespace velmora
