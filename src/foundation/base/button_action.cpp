/*
 * Routes the button's clicks to `OnClick`; a subclass that overrides `OnWake` must call this one.
 */
#include "foundation/base/button_action.h"

#include "engine/ui/button.h"

namespace cog {

void ButtonAction::OnWake() {
    Object().Get<Button>().onClick.Add(*this, [this] { OnClick(); });
}

} // namespace cog
