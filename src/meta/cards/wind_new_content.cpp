/*
 * Fills the window with one entry and springs its picture or card up from nothing, with any
 * description a second later. Each entry hides the continue button for two seconds.
 */
#include "meta/cards/wind_new_content.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "meta/cards/card_tiles.h"

namespace cog {
namespace {

Tween SpringUp(SceneObject& object, float scale) {
    return tween::Scale(object, scale, 2).Ease(Ease::OutElastic);
}

} // namespace

void Wind_NewContent::UpdateParam(int index, int) {
    const std::vector<NewContent>& list = metaAdapterMM->Get_list_NewContent();
    // Leaves before anything is hidden, the continue button included.
    if (index >= std::ssize(list))
        return;
    const NewContent& content = list.at(index);
    tmpTitle->SetText(content.title);
    tmpDescription->SetText(content.description);

    // Running tweens are killed before the reset, or a spring from the previous entry could
    // enlarge an object that this entry leaves hidden.
    for (SceneObject* object : {&card_v1->Object(), gobDescription, &image_icon->Object()}) {
        tween::Kill(*object);
        object->SetLocalScale(0);
    }
    PopIn(content);

    gobContinue->SetActive(false);
    // An older timer would bring the button back too early for this entry.
    continueTimer.Kill();
    continueTimer = tween::AfterReal(*this, 2, [this] { gobContinue->SetActive(true); });
}

void Wind_NewContent::PopIn(const NewContent& content) {
    if (content.typeNewContentMeta == TypeNewContentMeta::sprite) {
        image_icon->sprite = content.sprite_ifType;
        SpringUp(image_icon->Object(), 1);
    } else if (content.typeNewContentMeta == TypeNewContentMeta::card) {
        card_v1->Init(content.typeCardMeta_ifType);
        SpringUp(card_v1->Object(), 1.5f);
    }
    if (!content.description.empty())
        SpringUp(*gobDescription, 1).Delay(1);
}

} // namespace cog
