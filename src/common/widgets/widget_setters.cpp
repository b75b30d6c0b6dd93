/*
 * Applies plain values to widgets and scene objects. Setters given a Ref to a label, image, slider
 * or rect resolve it once and do nothing when it yields null. Sprites and materials are loaded by
 * id through CatalogueReads and then pass through the small helpers at the top. The list setters
 * compare each element's position with an index or a progress fraction. The namespaces differ in
 * SetSprite: Commonfun also resizes the widget to the sprite, CommonFunction only on request.
 */
#include "common/widgets/widget_setters.h"

#include <algorithm>

#include "common/scene/catalogue_reads.h"
#include "common/scene/show_hide.h"
#include "common/text/text_parsing.h"
#include "content/tables/Sound.h"
#include "core/sound/audio_control.h"

namespace velmora {
namespace {

constexpr std::string_view kGreyMaterial = "UI_Gray";

// The image shows only the grey look of materials; any other material draws as the default.
void SetMaterial(Image& image, const std::shared_ptr<MaterialAsset>& material) {
    // A null material switches the grey look off, which is how the callers below reset an image.
    image.grey = material && material->name == kGreyMaterial;
}

Sprite LoadedOrNone(std::string_view id) {
    // A failed load yields an empty sprite, so the former picture is cleared rather than left
    // showing.
    return CatalogueReads::LoadSprite(id).value_or(Sprite{});
}

void SetNativeSize(Image& image) {
    // A sprite without a name has no size to take over, so the rect keeps its former one.
    if (image.sprite.name.empty()) return;
    if (RectLayout* rect = image.Object().GetComponent<RectLayout>()) rect->SetSize(image.sprite.size);
}

float Clamped(float progress) {
    return std::clamp(progress, 0.0f, 1.0f);
}

}  // namespace

void Commonfun::PlayAudio(int SoundId) {
    AudioControl::Play(SoundInfo::GetInfoById(SoundId));
}

void Commonfun::SetLabel(const Ref<Label>& label, const std::string& content) {
    if (Label* live = label.Get()) live->text = content;
}

void Commonfun::SetLabel(const Ref<Label>& label, const std::string& content, bool isShow) {
    // Hiding empties the text; the label's object itself stays as it was.
    if (Label* live = label.Get()) live->text = isShow ? content : "";
}

void Commonfun::SetTMPGray(const Ref<Label>& TMP, bool isGray) {
    Label* live = TMP.Get();
    if (live && isGray) live->outlineColor = Color{0.5f, 0.5f, 0.5f, 1};
}

void Commonfun::SetImageGray(const Ref<Image>& image, bool isGray) {
    Image* live = image.Get();
    if (!live) return;
    SetMaterial(*live, isGray ? CatalogueReads::LoadMaterial(kGreyMaterial) : nullptr);
}

// Picks mat1 when isGray is set, otherwise mat2, where an empty mat2 means no material. Since
// SetMaterial looks only at the name, either one greys the image only if it is the grey material.
void Commonfun::SetImageMat(const Ref<Image>& image, bool isGray, std::string_view mat1,
                            std::string_view mat2) {
    Image* live = image.Get();
    if (!live) return;
    if (isGray) {
        SetMaterial(*live, CatalogueReads::LoadMaterial(mat1));
    } else {
        SetMaterial(*live, mat2.empty() ? nullptr : CatalogueReads::LoadMaterial(mat2));
    }
}

void Commonfun::SetColor(const Ref<Image>& image, bool iscolor, Color color1, Color color2) {
    if (Image* live = image.Get()) live->color = iscolor ? color1 : color2;
}

void Commonfun::SetSprite(const Ref<Image>& image, std::string_view id) {
    Image* live = image.Get();
    if (!live) return;
    live->sprite = LoadedOrNone(id);
    SetNativeSize(*live);
}

void Commonfun::SetSprite(const Ref<Image>& image, bool b, std::string_view id1, std::string_view id2) {
    Image* live = image.Get();
    if (!live) return;
    live->sprite = LoadedOrNone(b ? id1 : id2);
    SetNativeSize(*live);
}

// The index works as a count: with 5 images and index 2, images 0 and 1 get sprite1 and the others
// sprite2. The position is cast to int so that a negative index compares as below 0 and gives
// sprite2 throughout.
void Commonfun::SetSpriteProgressIndex(const std::vector<Ref<Image>>& list, std::string_view sprite1,
                                       std::string_view sprite2, int index) {
    for (size_t i = 0; i < list.size(); ++i)
        SetSprite(list[i], static_cast<int>(i) < index, sprite1, sprite2);
}

void Commonfun::SetSpriteProgressIndexGray(const std::vector<Ref<Image>>& list, int index) {
    // Here the elements from index onward are the grey ones: index 2 leaves the first two in
    // colour.
    for (size_t i = 0; i < list.size(); ++i) SetImageGray(list[i], static_cast<int>(i) >= index);
}

void Commonfun::SetFillAmount(const Ref<Image>& image, float value) {
    if (Image* live = image.Get()) live->fillAmount = value;
}

void Commonfun::SetSlider(const Ref<Slider>& slider, float value) {
    if (Slider* live = slider.Get()) live->SetValue(value);
}

void Commonfun::SetBar(const Ref<RectLayout>& rect, float value) {
    // Only the width changes; the present height is read back and kept.
    if (RectLayout* live = rect.Get()) live->SetSize({value, live->Size().y});
}

void Commonfun::ShowItem(const std::vector<Ref<SceneObject>>& list, int index) {
    // Exactly the element at index is shown, so an index outside the list hides them all.
    for (size_t i = 0; i < list.size(); ++i) list[i]->SetActive(static_cast<int>(i) == index);
}

void Commonfun::SetObjcetProgressIndex(const std::vector<Ref<SceneObject>>& objectLists, int index) {
    for (size_t i = 0; i < objectLists.size(); ++i) SetActive(static_cast<int>(i) < index, objectLists[i]);
}

void Commonfun::SetObjcetProgress(const std::vector<Ref<SceneObject>>& objectLists, float progress) {
    const float p = Clamped(progress);
    const float n = static_cast<float>(objectLists.size());
    for (size_t i = 0; i < objectLists.size(); ++i) {
        // Object i is shown once progress reaches the end of its share. With 4 objects the marks
        // are 0.25, 0.5, 0.75 and 1, so 0.5 shows the first two, 0 shows none and 1 shows all. An
        // empty list never reaches the division.
        SetActive(p >= (static_cast<float>(i) + 1) / n, objectLists[i]);
    }
}

void Commonfun::SetObjcetProgress2(const std::vector<Ref<SceneObject>>& objectLists, float progress) {
    const float p = Clamped(progress);
    const float n = static_cast<float>(objectLists.size());
    // The reverse of SetObjcetProgress, measured at the start of each share: with 4 objects the
    // marks are 0, 0.25, 0.5 and 0.75. Progress 0 shows all, 0.5 the last two and 1 none. At 0.3
    // object 1 is partly done and is shown by neither method.
    for (size_t i = 0; i < objectLists.size(); ++i) SetActive(p <= static_cast<float>(i) / n, objectLists[i]);
}

void CommonFunction::SetSprite(const Ref<Image>& image, std::string_view id) {
    if (Image* live = image.Get()) live->sprite = LoadedOrNone(id);
}

void CommonFunction::SetSprite(const Ref<Image>& image, std::string_view id, bool isPerfect) {
    Image* live = image.Get();
    if (!live) return;
    live->sprite = LoadedOrNone(id);
    if (isPerfect) SetNativeSize(*live);
}

void CommonFunction::SetMaskableGraphicAlpha(Graphic& graphic, float alpha) {
    graphic.color = graphic.color.WithAlpha(alpha);
}

void CommonFunction::SetRectTransformScale(RectLayout& target, Vec2 targetSize) {
    const Vec2 size = target.Size();
    // Reaches the target size by scaling and leaves the layout size alone: 100 by 100 with a
    // target of 200 by 50 gets scales 2 and 0.5. Both sides of the present size must be non-zero,
    // as they are divisors.
    target.GetTransform().SetLocalScale({targetSize.x / size.x, targetSize.y / size.y, 0});
}

void CommonFunction::SetChildsTextColor(SceneObject& parent, std::string_view color) {
    // Read once, before the loop, without alpha; a text that cannot be read turns the labels
    // white.
    const Color colour = CommonFunction::ConvertHexStringToColor(color, false);
    for (Label* label : parent.GetComponentsInChildren<Label>()) label->color = colour;
}

}  // namespace velmora
