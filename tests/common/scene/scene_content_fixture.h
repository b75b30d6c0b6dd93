/*
 * Points the catalogue's readers at the fixture's own world and maps, so that scene code can be
 * tested without real assets. A test adds templates as YAML text or fills the maps, and the code
 * under test then reaches those entries by name. Unknown names give null or an empty optional.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "common/scene/catalogue_reads.h"
#include "core/component/core_components.h"
#include "engine/base/data_node.h"
#include "engine/host/standard_modules.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace velmora {

// An engine whose catalogue serves the templates added here, each instance named "<name>(Clone)" as
// the catalogue names them, and clips, skeletons, sprites and materials from small maps.
class SceneContentTest : public testing::Test {
protected:
    // The readers capture the fixture and look names up when they are called, so a test may add
    // entries after construction. They must not be called once the fixture is gone.
    SceneContentTest() {
        RegisterEngineComponents();
        RegisterCoreComponents();
        *CatalogueReads::templates = [this](std::string_view name) -> SceneObject* {
            if (!world.HasTemplate(name)) return nullptr;
            SceneObject& made = world.Instantiate(name);
            made.SetName(std::string(name) + "(Clone)");
            return &made;
        };
        *CatalogueReads::audioClips = [this](std::string_view name) { return Find(clips, name); };
        *CatalogueReads::animationClips = [this](std::string_view name) { return Find(animations, name); };
        *CatalogueReads::skeletons = [this](std::string_view name) { return Find(skeletons, name); };
        *CatalogueReads::materials = [this](std::string_view name) { return Find(materials, name); };
        *CatalogueReads::sprites = [this](std::string_view name) -> std::optional<Sprite> {
            // This map has no transparent comparator, unlike the others, so the lookup needs a
            // real string.
            const auto found = sprites.find(std::string(name));
            if (found == sprites.end()) return std::nullopt;
            return found->second;
        };
    }

    void AddTemplate(const std::string& name, std::string_view yaml) {
        world.AddTemplate(name, DataNode::Parse(yaml, name + ".yaml"));
    }

    template <class T>
    static std::shared_ptr<T> Find(const std::map<std::string, std::shared_ptr<T>, std::less<>>& shelf,
                                   std::string_view name) {
        const auto found = shelf.find(name);
        return found == shelf.end() ? nullptr : found->second;
    }

    // Members are built in this order and destroyed in reverse: the log outlives the engine, and
    // `world` can be bound only once the engine exists.
    LogCapture log;
    TestEngine engine;
    World& world = engine.GetWorld();
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> animations;
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> skeletons;
    std::map<std::string, std::shared_ptr<MaterialAsset>, std::less<>> materials;
    std::map<std::string, Sprite> sprites;
};

}  // namespace velmora
