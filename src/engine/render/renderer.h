#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/bitmap.h"
#include "engine/base/mesh_data.h"
#include "engine/render/draw_list.h"

namespace velmora {

class Window;

struct RendererOptions {
    PixelSize size{540, 960};  // the logical frame
    // Lowered to what the device offers; 1 turns it off. Four holds the look on the software
    // rasteriser too, which offers no count between one and four: one leaves the pieces' edges jagged.
    int multisamples = 4;
    int shadowMapSize = 1024;
};

struct TextureOptions {
    bool smooth = true;   // bilinear, else nearest
    bool repeat = false;  // wraps, else clamps to the edge
    bool mipmaps = false;
};

// Draws `DrawList`s with OpenGL ES 3.0 into a frame of the logical size. Needs the window's context
// current for its whole life. Every method throws `std::invalid_argument` on a handle that is not
// alive, and `std::runtime_error` when the device refuses.
class Renderer {
public:
    explicit Renderer(const RendererOptions& options = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    PixelSize Size() const;

    // The pixels are copied; the bitmap may go.
    TextureHandle CreateTexture(const Bitmap& bitmap, const TextureOptions& options = {});
    // Replaces the whole image; the size may change, as when a glyph atlas grows.
    void UpdateTexture(TextureHandle texture, const Bitmap& bitmap);
    // Replaces the pixels under `bitmap` placed with its top left corner at (x, y) from the top left.
    void UpdateTextureRegion(TextureHandle texture, int x, int y, const Bitmap& bitmap);
    PixelSize TextureSize(TextureHandle texture) const;
    void DestroyTexture(TextureHandle texture);

    // Throws `std::invalid_argument` for an index past the vertices or a count not a multiple of 3.
    MeshHandle CreateMesh(const MeshData& mesh);
    void DestroyMesh(MeshHandle mesh);

    // Draws a whole frame: the scene, then the canvas sequence over it. A list that shows what the
    // last one showed, with no mesh or texture made, changed or removed since, keeps the last frame.
    void Render(const DrawList& list);
    // Whether the last `Render` drew: false when it kept the frame before.
    bool Redrew() const;
    // Shows the last frame in the window, scaled to fit with bars. Swapping is the window's.
    void Present(const Window& window);
    // The last frame, top row first, opaque.
    Bitmap ReadPixels();

    // Waits until the device has carried out everything asked of it, so that a frame can be timed.
    void Finish();

    // How many draw calls the last `Render` made; shadow pass included.
    int DrawCalls() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

// Throws `std::filesystem::filesystem_error`.
void WritePng(const std::filesystem::path& path, const Bitmap& bitmap);

}  // namespace velmora
