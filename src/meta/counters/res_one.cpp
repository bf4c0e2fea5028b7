/*
 * Keeps a text in step with one key of the store: a change of the key redraws it unless locked,
 * while a direct call does so regardless.
 */
#include "meta/counters/res_one.h"

#include "engine/text/text.h"
#include "meta/counters/res_cc.h"
#include "meta/entry/meta_mm.h"

namespace cog::META {

void ResOne::OnWake() {
    myText = &Object().GetInChildren<Text>();
}

void ResOne::Do(IOnChangeDataMain::Tag, DataMainPeremen key, const DataValue&, const DataValue&) {
    const bool isLocked = metaMM->resCC && metaMM->resCC->isLockUpdateInfoRes;
    if (key == dataMainPeremen && !isLocked)
        ShowStoredValue();
}

void ResOne::ShowStoredValue() {
    DataValue value = dataMainManager->GetDataMain(dataMainPeremen);
    // With 50 stored and 20 withheld it shows 30; with 10 stored it shows 0.
    if (const ResCC* resCC = metaMM->resCC; resCC && resCC->withheld.contains(dataMainPeremen)) {
        // The player may have spent it already, on an avatar.
        value = std::max(0, std::get<int>(value) - resCC->withheld.at(dataMainPeremen));
    }
    myText->SetText(ToText(value));
}

} // namespace cog::META
