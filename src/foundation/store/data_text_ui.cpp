#include "foundation/store/data_text_ui.h"

#include "engine/text/text.h"

namespace cog {

void DataTextUI::OnWake() {
    textCoin = &Object().GetInChildren<Text>();
}

void DataTextUI::OnEnable() {
    Observe(dataMainManager->OnChangeDataMain);
    // It heard of no write while it was disabled.
    Refresh();
}

void DataTextUI::Do(IOnChangeDataMain::Tag, DataMainPeremen key, const DataValue&, const DataValue&) {
    if (key == dataMainPeremen)
        Refresh();
}

void DataTextUI::Refresh() {
    textCoin->SetText(ToText(dataMainManager->GetDataMain(dataMainPeremen)));
}

} // namespace cog
