#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"

namespace velmora {

struct MeshAsset;
class MaterialAsset;

// The state of the running level. Countdowns tick only in `game`.
enum class GameState : int32_t { main = 0, game = 1, win = 2, fail = 3, settlement = 4 };

// One target of a wave: a piece kind and how many of it are wanted.
struct TargetInfo {
    int m_id = 0;
    int m_targetNum = 0;
    int m_collectNum = 0;

    bool IsColleted() const { return m_collectNum >= m_targetNum; }
    // Counts `_num` more and tells the target strip ("ItemTargetEventOnCollect" with this target).
    void Collect(int _num);
    // Never below 0.
    int LeftNum() const { return m_targetNum > m_collectNum ? m_targetNum - m_collectNum : 0; }
};

// The look of one piece kind, loaded once and shared by every piece of that kind for the run.
struct ModelData {
    std::shared_ptr<const MeshAsset> m_mesh;
    // `m_mesh` moved to centre its bounds, made by the first piece of the kind; one mesh for all
    // lets the renderer draw the kind's pieces together.
    std::shared_ptr<const MeshAsset> m_centred;
    std::vector<std::shared_ptr<MaterialAsset>> m_mater;
    Vec3 m_scale{1, 1, 1};
};

}  // namespace velmora
