#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/component/my_behaviour.h"
#include "engine/animation/animation.h"
#include "engine/base/run_static.h"
#include "engine/scene/delegate.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace velmora {

// Plays catalogue clips on an object one after another, each one clip length (scaled time) after the
// previous started, then calls back. A looping clip plays one cycle before the next replaces it; the
// last one goes on looping after the callback. A sequence whose object goes stops without calling
// back. A clip the catalogue lacks counts as one of length 0.
class MyAnimation {
public:
    // Object id to its clip player, for the objects still alive that have played a clip.
    static inline RunStatic<std::map<uint64_t, Ref<Animation>>> dic;

    // `Ani` holds at least one name.
    static void Create(SceneObject& go, bool isloop, Delegate<void()> callBack, std::vector<std::string> Ani);
    // One step: plays `ani`, which is `Ani[index]`.
    static void play(SceneObject& go, const std::string& ani, bool isloop, int index,
                     Delegate<void()> callBack, std::vector<std::string> Ani);
    // The object's clip player, added when it has none; looked up once.
    static Animation& GetAnimation(SceneObject& go);
};

// Plays its clips on its own object before its first frame, after `delay` seconds (unscaled with
// `isUnscaledTime`), and then calls `FinsihFun`.
class PlayAnimation : public Component {
public:
    std::vector<std::string> Ani;
    bool isloop = false;
    float delay = 0;
    bool isUnscaledTime = false;
    std::vector<Delegate<void()>> FinsihFun;

    static void Describe(TypeBuilder<PlayAnimation>& type);
    void PlayAni();
    void OnFirstFrame() override;

private:
    void Finished();
};

}  // namespace velmora
