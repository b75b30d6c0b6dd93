#pragma once

#include <any>

#include "core/component/my_behaviour.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphics.h"

namespace velmora {

// The combo meter: every piece that falls in refills it; when it drains the combo ends and its
// length joins the level's statistics. Pauses freeze the drain where it stands.
class ItemCombo : public MyBehaviour {
public:
    Ref<Label> m_Des;
    Ref<Image> m_Bar;   // fill: the part of the combo window still left
    float _nowPer = 0;  // the fill kept while paused; 0 when no combo runs

    static void Describe(TypeBuilder<ItemCombo>& type);
    void SetInit();
    void Btn_Close();

    void RegistEvent() override;
    void RemoveEvent() override;

    // Ends the running combo.
    void End();

private:
    void OnCombo(const std::any& obj);
    void OnHide(const std::any& obj);
    void OnPause(const std::any& obj);
    void OnResume(const std::any& obj);
    void Drain(float from, float seconds);
    bool Shown() const;
};

}  // namespace velmora
