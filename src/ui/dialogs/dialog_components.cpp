/*
 * Ties each component class to a string equal to its class name, the key a template must use to
 * get it. The value labels register themselves through RegisterValueLabels, so one call to this
 * function covers both.
 */
#include "ui/dialogs/dialog_components.h"

#include "engine/scene/fields.h"
#include "ui/dialogs/panel_fail.h"
#include "ui/dialogs/panel_pause.h"
#include "ui/dialogs/panel_win.h"
#include "ui/guide/panel_guide.h"
#include "ui/labels/value_labels.h"
#include "ui/toasts/toask.h"

namespace velmora {

void RegisterDialogComponents() {
    RegisterComponent<ItemPointVedio>("ItemPointVedio");
    RegisterComponent<PanelWin>("PanelWin");
    RegisterComponent<PanelFail>("PanelFail");
    RegisterComponent<PanelPause>("PanelPause");
    RegisterComponent<PanelTimeIsUp>("PanelTimeIsUp");
    RegisterComponent<PanelGuide>("PanelGuide");
    RegisterComponent<Toask>("Toask");
    RegisterValueLabels();
}

}  // namespace velmora
