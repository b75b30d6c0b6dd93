/*
 * Binds component classes to the strings under which templates and scenes ask for them. It is one
 * flat run of registrations for callbacks, layers, sound, playback and effects, and keeps no state
 * of its own. RegisterComponent is instantiated with the class itself, so a new entry also needs
 * the header that defines its class among the includes.
 */
#include "core/component/core_components.h"

#include "core/component/my_delegate.h"
#include "core/effects/effect_objects.h"
#include "core/effects/particle_scripts.h"
#include "core/effects/transform_scripts.h"
#include "core/layers/layer_control.h"
#include "core/layers/message_channels.h"
#include "core/playback/clip_sequences.h"
#include "core/playback/skeleton_playback.h"
#include "core/sound/audio_control.h"
#include "engine/scene/fields.h"

namespace velmora {

void RegisterCoreComponents() {
    // The strings are data that templates and scenes depend on: when a class is renamed, its
    // string has to stay, or they no longer find it. Spellings such as DestoryManager and
    // ItemRecieveFX are part of that data.
    RegisterComponent<MyDelegate>("MyDelegate");
    RegisterComponent<LayerControl>("LayerControl");
    RegisterComponent<MyLayer>("MyLayer");
    RegisterComponent<ChangeLayerState>("ChangeLayerState");
    RegisterComponent<GraphicRaycaster>("GraphicRaycaster");
    RegisterComponent<HideObjectManager>("HideObjectManager");
    RegisterComponent<DestoryManager>("DestoryManager");
    RegisterComponent<LayerEventManager>("LayerEventManager");
    RegisterComponent<AudioControl>("AudioControl");
    RegisterComponent<PlayAnimation>("PlayAnimation");
    RegisterComponent<PlaySpine>("PlaySpine");
    RegisterComponent<SpineEventSound>("SpineEventSound");
    RegisterComponent<SkeletonCallbacks>("SkeletonCallbacks");
    RegisterComponent<clearFX>("clearFX");
    RegisterComponent<ItemRecieveFX>("ItemRecieveFX");
    RegisterComponent<jiao_caidai4>("jiao_caidai4");
    RegisterComponent<SpineBlueBox>("SpineBlueBox");
    RegisterComponent<SpineGoldBox>("SpineGoldBox");
    RegisterComponent<SpineFangkuaibaoxiang>("SpineFangkuaibaoxiang");
    RegisterComponent<Rotate>("Rotate");
    RegisterComponent<InverseRotate>("InverseRotate");
    RegisterComponent<LookatCamera>("LookatCamera");
    RegisterComponent<LockPosition>("LockPosition");
    RegisterComponent<ParticleSystemSpeed>("ParticleSystemSpeed");
    RegisterComponent<ParticleSystemSetTime>("ParticleSystemSetTime");
    RegisterComponent<ParticleScaler>("ParticleScaler");
    RegisterComponent<ParticleSystemScaler>("ParticleSystemScaler");
}

}  // namespace velmora
