#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/log/text_form.h"
#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/widgets.h"

namespace velmora {

// Filling interface widgets. A widget that is missing (null or destroyed) is left alone, so panels
// may fill optional parts of a template without testing first; the lines that say so want theirs.
namespace Commonfun {

// Plays the sound-table row of that id; id 1 is the button click. An unknown id plays nothing.
void PlayAudio(int SoundId);

void SetLabel(const Ref<Label>& label, const std::string& content);
// The text form of `obj`.
template <class T>
void SetLabel(const Ref<Label>& label, const T& obj) {
    if (Label* live = label.Get()) live->text = TextForm(obj);
}
// `content` when `isShow`, else "".
void SetLabel(const Ref<Label>& label, const std::string& content, bool isShow);
template <class T>
void SetTMPro(const Ref<Label>& label, const T& obj) {
    if (Label* live = label.Get()) live->text = TextForm(obj);
}
// Greys the outline; false changes nothing (nothing is restored).
void SetTMPGray(const Ref<Label>& TMP, bool isGray);

// The grey material "UI_Gray" when `isGray`, else no material (which also drops any other one).
void SetImageGray(const Ref<Image>& image, bool isGray);
// Material `mat1` when `isGray`, else `mat2`, or none when `mat2` is empty.
void SetImageMat(const Ref<Image>& image, bool isGray, std::string_view mat1, std::string_view mat2);
void SetColor(const Ref<Image>& image, bool iscolor, Color color1, Color color2);
// The catalogue sprite, and the image's rectangle takes the sprite's size. An unknown name clears the
// sprite and keeps the size.
void SetSprite(const Ref<Image>& image, std::string_view id);
// Sprite `id1` when `b`, else `id2`, then the sprite's own size.
void SetSprite(const Ref<Image>& image, bool b, std::string_view id1, std::string_view id2);
// Image i gets `sprite1` when i < index, else `sprite2`.
void SetSpriteProgressIndex(const std::vector<Ref<Image>>& list, std::string_view sprite1,
                            std::string_view sprite2, int index);
// Images from `index` on turn grey.
void SetSpriteProgressIndexGray(const std::vector<Ref<Image>>& list, int index);
void SetFillAmount(const Ref<Image>& image, float value);
void SetSlider(const Ref<Slider>& slider, float value);
// The width; the height stays.
void SetBar(const Ref<RectLayout>& rect, float value);

// Item i active exactly when i == index; the items must exist.
void ShowItem(const std::vector<Ref<SceneObject>>& list, int index);
// Item i active exactly when i < index.
void SetObjcetProgressIndex(const std::vector<Ref<SceneObject>>& objectLists, int index);
// With p the progress clamped to 0..1 and n items: item i active once p >= (i + 1) / n.
void SetObjcetProgress(const std::vector<Ref<SceneObject>>& objectLists, float progress);
// Item i active while p <= i / n.
void SetObjcetProgress2(const std::vector<Ref<SceneObject>>& objectLists, float progress);

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::SetFillAmount;
using Commonfun::SetImageGray;
using Commonfun::SetLabel;
using Commonfun::SetObjcetProgress;
using Commonfun::SetObjcetProgress2;
using Commonfun::SetObjcetProgressIndex;
using Commonfun::SetSlider;
using Commonfun::ShowItem;

// The sprite only; the size stays.
void SetSprite(const Ref<Image>& image, std::string_view id);
// The sprite, then its own size when `isPerfect`.
void SetSprite(const Ref<Image>& image, std::string_view id, bool isPerfect);
// Keeps the colour and takes `alpha`; the graphic must exist.
void SetMaskableGraphicAlpha(Graphic& graphic, float alpha);
// Local scale (targetSize.x / width, targetSize.y / height, 0).
void SetRectTransformScale(RectLayout& target, Vec2 targetSize);
// Every active label at or below `parent` takes the colour of the hexadecimal text "rrggbb".
void SetChildsTextColor(SceneObject& parent, std::string_view color);

}  // namespace CommonFunction
}  // namespace velmora
