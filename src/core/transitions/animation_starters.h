#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/delegate.h"
#include "engine/scene/fields.h"

namespace velmora {

// Components that start one value animation on their own object with values set on the template.
// Before its first frame a starter waits `delay` seconds (unscaled when `unIgnoreTime`), then starts
// its animation with the same `delay` again, so the motion begins 2 × `delay` after the first frame;
// values read from the object are read after the first wait. `FinsihFun` runs when the animation
// ends, which a looping one never does. An empty `curve` is linear. Each acts once per life.
class AniStarter : public Component {
public:
    float dur = 1;
    float delay = 0;
    Curve curve;
    bool loop = false;
    bool unIgnoreTime = false;
    std::vector<Delegate<void()>> FinsihFun;

    void OnFirstFrame() override;

protected:
    template <class T>
    static void DescribeStarter(TypeBuilder<T>& type) {
        type.Field("dur", &AniStarter::dur)
            .Field("delay", &AniStarter::delay)
            .Field("curve", &AniStarter::curve)
            .Field("loop", &AniStarter::loop)
            .Field("unIgnoreTime", &AniStarter::unIgnoreTime)
            .Field("FinsihFun", &AniStarter::FinsihFun);
    }
    // Starts the animation with the common tail made of the fields.
    virtual void Play() = 0;
    const Curve* CurveOrNone() const { return curve.Empty() ? nullptr : &curve; }
    Delegate<void()> Finished() { return {this, &AniStarter::Finish}; }

private:
    void Finish();
};

// Local Euler angles from their value at the start to `start`.
class CreateAniLocalRat : public AniStarter {
public:
    Vec3 start{0, 0, 0};

    static void Describe(TypeBuilder<CreateAniLocalRat>& type);

protected:
    void Play() override;
};

// Moves the local position by `start`.
class CreateAniOffect : public AniStarter {
public:
    Vec3 start{0, 0, 0};

    static void Describe(TypeBuilder<CreateAniOffect>& type);

protected:
    void Play() override;
};

// Uniform local scale from `start` to `end`.
class CreateAniScale : public AniStarter {
public:
    float start = 1;
    float end = 2;

    static void Describe(TypeBuilder<CreateAniScale>& type);

protected:
    void Play() override;
};

// Local scale y from `start` to `end`.
class CreateAniScaleY : public AniStarter {
public:
    float start = 1;
    float end = 2;

    static void Describe(TypeBuilder<CreateAniScaleY>& type);

protected:
    void Play() override;
};

// Makes the transitions, the marker and the starters known to templates.
void RegisterTransitionComponents();

}  // namespace velmora
