#include "app/launch_script.h"

#include "content/settings/settings_assets.h"
#include "core/log/my_debug.h"
#include "engine/host/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"
#include "gameplay/level/data.h"
#include "ui/loading/panel_loading.h"

namespace velmora {

void LaunchScript::MyStartRoutine(Routine routine) {
    LaunchScript* entry = _instance->Get();
    if (!entry) {
        MyDebug::LogRed("需要实例化<LaunchScript>脚本");
        return;
    }
    entry->StartRoutine(std::move(routine));
}

void LaunchScript::OnCreated() {
    *_instance = this;
    Time::SetTargetFrameRate(60);
    if (ConfigDev* dev = ConfigDev::i(); dev && dev->IsClear) {
        // Only the loaded copy forgets the flag, so a second entry component of this run keeps the
        // store, and the next cold start wipes it again.
        dev->IsClear = false;
        Preferences::DeleteAll();
    }
    if (PanelLoading* loading = PanelLoading::Create()) loading->SetInit();
}

void LaunchScript::OnFirstFrame() {
    if (*debugBuild) Singleton<Data>::i()->IsDebug = true;
    const bool debug = Singleton<Data>::i()->IsDebug;
    for (Component* component : Object().Components()) {
        if (component->Type() && component->Type()->Name() == "DevAssistantGUI") component->SetEnabled(debug);
    }
}

}  // namespace velmora
