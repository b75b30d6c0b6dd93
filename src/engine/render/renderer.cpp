/*
 * Turns a draw list into a finished frame and passes that frame on to the window or a bitmap,
 * which can be written as a PNG file. Render leaves its result in the resolve buffer; Present and
 * ReadPixels take it from there. A digest of the list lets Render skip the drawing when nothing
 * has changed.
 */
#include "engine/render/renderer.h"

#include "engine/render/frame_digest.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/file_io.h"
#include "engine/render/render_state.h"
#include "engine/window/window.h"

namespace velmora {

PixelSize Renderer::Size() const {
    return state_->options.size;
}

void Renderer::Render(const DrawList& list) {
    State& s = *state_;
    const uint64_t digest = FrameDigest(list);
    // A texture can get new pixels while the list still names the same handle, so resource changes
    // are tracked beside the digest.
    s.redrew = !s.shown || s.resourcesChanged || digest != s.shownDigest;
    if (!s.redrew) {
        s.drawCalls = 0;
        return;
    }
    s.shownDigest = digest;
    s.shown = true;
    s.resourcesChanged = false;
    s.drawCalls = 0;
    // Clears and blits obey the scissor test, so one left on would cut the frame.
    glDisable(GL_SCISSOR_TEST);
    DrawScene(s, list);
    const PixelSize size = s.options.size;
    const auto resolve = [&s, size] {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, s.frameBuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.resolveBuffer);
        // Resolving multisampled storage demands equal source and target rectangles, so scaling
        // waits for Present.
        glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, size.width, size.height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    };
    // Quads gain nothing from extra samples but cost a blend for each, so without a mesh among them
    // (which needs the depth buffer) the canvas goes over the resolved frame.
    if (list.CanvasMeshes().empty()) {
        resolve();
        glBindFramebuffer(GL_FRAMEBUFFER, s.resolveBuffer);
        s.DrawCanvas(list);
    } else {
        // Canvas meshes need depth, which the resolve buffer has no attachment for, so here the
        // canvas is drawn before resolving.
        s.DrawCanvas(list);
        resolve();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::Present(const Window& window) {
    const State& s = *state_;
    const PixelSize drawable = window.DrawableSize();
    const Rect viewport = FitViewport(s.options.size, drawable);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawable.width, drawable.height);
    // A frame of the window's own size covers it and needs no filtering: a copy, and no bars to clear.
    const bool sameSize = drawable.width == s.options.size.width && drawable.height == s.options.size.height;
    if (!sameSize) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (viewport.width <= 0) return;
    // Changes the read side alone; the window stays the draw target.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.resolveBuffer);
    const auto x = static_cast<GLint>(viewport.x), y = static_cast<GLint>(viewport.y);
    glBlitFramebuffer(0, 0, s.options.size.width, s.options.size.height, x, y,
                      x + static_cast<GLint>(viewport.width), y + static_cast<GLint>(viewport.height),
                      GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap Renderer::ReadPixels() {
    const PixelSize size = state_->options.size;
    Bitmap bitmap(size.width, size.height);
    std::vector<uint8_t> rows(bitmap.pixels.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, state_->resolveBuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const size_t stride = size_t{4} * size.width;
    for (int y = 0; y < size.height; ++y) {
        // The device returns the bottom row first, so with 4 rows, output row 0 comes from row 3.
        std::copy_n(rows.data() + stride * (size.height - 1 - y), stride, bitmap.pixels.data() + stride * y);
    }
    // Blending can leave other alpha values in the frame, and the bitmap is to be opaque.
    for (size_t i = 3; i < bitmap.pixels.size(); i += 4) bitmap.pixels[i] = 255;
    return bitmap;
}

void Renderer::Finish() {
    glFinish();
}

int Renderer::DrawCalls() const {
    return state_->drawCalls;
}

bool Renderer::Redrew() const {
    return state_->redrew;
}

void WritePng(const std::filesystem::path& path, const Bitmap& bitmap) {
    // The image is encoded in full before ReplaceFile starts, so an encoding that throws leaves
    // the file untouched.
    ReplaceFile(path, EncodePng(bitmap));
}

}  // namespace velmora
