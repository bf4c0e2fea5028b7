/*
 * Indexes the user actions found below its object by kind, so lookups need no search. Installing
 * builds the index, and calling Init again rebuilds it from nothing.
 */
#include "foundation/user_actions/user_action_manager.h"

#include <stdexcept>

namespace cog {

void UserActionManager::Install(Container& container) {
    AbstractService::Install(container);
    Init();
}

void UserActionManager::Init() {
    dict_TypeUserAction_UserAction.clear();
    // A failed emplace keeps the first action and reports the second.
    for (UserAction* action : Object().FindAllInChildren<UserAction>())
        if (!dict_TypeUserAction_UserAction.emplace(action->Get_TypeUserAction(), action).second)
            throw std::logic_error(action->Describe() + " is a second user action of its kind");
}

UserAction& UserActionManager::Get_UserAction(TypeUserAction typeUserAction) const {
    return *dict_TypeUserAction_UserAction.at(typeUserAction);
}

} // namespace cog
