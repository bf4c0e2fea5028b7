/*
 * Runs a pooled text from launch to removal. The coloured and sized forms set their property and
 * then, like the plain one, end in Rise, whose movement hands the text back to the manager on
 * completion.
 */
#include "kits/effects/floating_text.h"

#include "engine/graphics/camera.h"
#include "engine/tween/renderer_tweens.h"
#include "kits/motion/towards.h"

namespace cog {

void TextStd::OnWake() {
    tmp_Text = &Object().GetInChildren<Text>();
    if (const Camera* camera = Camera::Main())
        TFM_cameraMain = camera->Object();
}

void TextStd::OnSpawned(ObjectPool& from) {
    AbstractText::OnSpawned(from);
    // The last use's fade runs on in the pool, but not into this use.
    tween::Kill(*tmp_Text);
}

void TextStd::OnDespawned() {
    AbstractText::OnDespawned();
    tween::Kill(Object());
}

void TextStd::GoToUp(std::string_view textToUp, Color color) {
    tmp_Text->color = color;
    GoToUp(textToUp);
}

void TextStd::GoToUp(std::string_view textToUp, float sizeText, float HightAnim) {
    tmp_Text->SetFontSize(sizeText);
    Rise(textToUp, HightAnim);
}

void TextStd::Look() {
    LookAt(Object(), TFM_cameraMain->Position());
}

void TextStd::Rise(std::string_view textToUp, float height) {
    tmp_Text->SetText(textToUp);
    Object().SetLocalRotation({});
    Look();

    const float seconds = textManager->timeAmin();
    if (textManager->isFade())
        tween::Fade(*tmp_Text, 0, seconds).From(1).Ease(Ease::InQuad);
    // Starts from the present local y, so parent and position must be set before: from 3, a height
    // of 2 ends at 5.
    tween::MoveLocalY(Object(), Object().LocalPosition().y + height, seconds)
        .Ease(Ease::OutQuad)
        .OnComplete([this] { textManager->Del(*this); });
}

} // namespace cog
