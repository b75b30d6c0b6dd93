#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/graphics/graphics_assets.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"

namespace velmora {

// Turns the scene into the frame's draw list and, when there is a renderer, draws it. Without one
// (headless runs) the list is still built, so layout and drawing code run alike.
class RenderModule final : public EngineModule {
public:
    // Adds to the list after the scene's meshes: particles, trails, the canvas sequence. In the
    // order they were added.
    using Source = std::function<void(DrawList&)>;

    explicit RenderModule(Renderer* renderer = nullptr) : renderer_(renderer) {}

    void SetRenderer(Renderer* renderer) {
        renderer_ = renderer;
        ++rendererGeneration_;
    }
    // Changes whenever the renderer does, so that what was handed to an earlier one is handed again.
    uint64_t RendererGeneration() const { return rendererGeneration_; }
    Renderer* GetRenderer() const { return renderer_; }
    void AddSource(Source source) { sources_.push_back(std::move(source)); }

    void Draw() override;
    const DrawList& BuildDrawList();
    const DrawList& LastDrawList() const { return list_; }

    // Uploaded on first use and kept while the asset lives; none without a renderer.
    MeshHandle Upload(const std::shared_ptr<const MeshAsset>& mesh);
    TextureHandle Upload(const std::shared_ptr<const TextureAsset>& texture);

private:
    // An upload remembers its asset weakly, so that a new asset at a freed one's address is not
    // taken for it.
    template <class Handle>
    struct Upload_ {
        std::weak_ptr<const void> asset;
        Handle handle;
    };

    void AddScene();

    Renderer* renderer_;
    uint64_t rendererGeneration_ = 1;
    DrawList list_;
    std::vector<Source> sources_;
    std::map<const void*, Upload_<MeshHandle>> meshes_;
    std::map<const void*, Upload_<TextureHandle>> textures_;
};

namespace Graphics {

RenderModule* Module();
// The texture of an asset, uploaded once; none without a renderer.
TextureHandle Upload(const std::shared_ptr<const TextureAsset>& texture);

}  // namespace Graphics
}  // namespace velmora
