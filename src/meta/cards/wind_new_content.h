#pragma once

#include "engine/tween/tween.h"
#include "feedback/windows/wind.h"

namespace cog {

class Card_v1;
class IMetaAdapterMM;
struct NewContent;

/// Announces one thing that the last match unlocked. Only the player closes it.
class Wind_NewContent : public WindMetaOne {
public:
    void OnOpenWind() override { gobContinue->SetActive(true); }
    void OnCloseWind() override {}

    using WindMetaOne::UpdateParam;
    /// Shows this entry of the adapter's list of new content, if there is one.
    void UpdateParam(int index, int indexParam) override;

    Text* tmpTitle = nullptr;
    /// An entry is shown by one of these two.
    Card_v1* card_v1 = nullptr;
    Image* image_icon = nullptr;
    /// Holds the button that closes the window.
    SceneObject* gobContinue = nullptr;
    SceneObject* gobDescription = nullptr;
    Text* tmpDescription = nullptr;

private:
    void PopIn(const NewContent& content);

    Injected<IMetaAdapterMM> metaAdapterMM{this};
    Tween continueTimer;
};

} // namespace cog
