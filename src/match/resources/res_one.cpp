/*
 * Keeps a counter's text in step with the stored count, and remembers the number last shown to
 * tell a rise from a fall or a repeat.
 */
#include "match/resources/res_one.h"

#include "engine/text/text.h"
#include "engine/tween/tween.h"

namespace cog {

void ResOne::init() {
    ShowCount();
    Object().SetActive(Record().isOpenRes);
}

void ResOne::OnEnable() {
    Observe(resSaver->OnChangeRes);
    // What was in flight when the row was hidden has arrived unseen.
    ShowCount();
}

void ResOne::Do(IOnChangeRes::Tag) {
    const int count = Record().countRes;
    if (count == countResCurent)
        return;
    if (count > countResCurent) {
        // A second rise may come within the half second of the pop, so the old tween must not go
        // on scaling the icon.
        tween::Kill(*TFM_icon);
        tween::Scale(*TFM_icon, 1, 0.5f).From(Vector3(0.5f)).Ease(Ease::OutElastic);
    }
    ShowCount();
}

void ResOne::ShowCount() {
    countResCurent = Record().countRes;
    myText->SetText(std::to_string(countResCurent));
}

} // namespace cog
