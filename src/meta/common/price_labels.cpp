/*
 * Writes text or a price into a label and lays out the label before the row around it, so that the
 * row can follow the label's new size.
 */
#include "meta/common/price_labels.h"

#include "engine/text/text.h"
#include "engine/ui/layout.h"
#include "meta/common/price_color.h"

namespace cog {

void SetTextInRow(Text& label, std::string_view text) {
    label.SetText(text);
    UiRect& rect = UiRect::Of(label.Object());
    RebuildLayout(rect);
    if (UiRect* row = rect.ParentRect())
        RebuildLayout(*row);
}

void ShowPrice(Text& label, int price, int balance) {
    label.color = PriceColor(price, balance);
    SetTextInRow(label, std::to_string(price));
}

} // namespace cog
