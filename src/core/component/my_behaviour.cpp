#include "core/component/my_behaviour.h"

namespace velmora {

// The base catches nothing: a hook that throws ends the step, and the engine logs it.

void MyBehaviour::OnCreated() {
    OnAwake();
    RegistEvent();
}

void MyBehaviour::OnFirstFrame() {
    OnStart();
    OnInit();
}

void MyBehaviour::OnDestroyed() {
    RemoveEvent();
    if (DestroyCallBack) DestroyCallBack();
    Destroy();
}

}  // namespace velmora
