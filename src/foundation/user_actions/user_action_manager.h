#pragma once

#include "foundation/base/abstract_behaviour.h"
#include "foundation/base/abstract_service.h"

#include <map>

namespace cog {

enum class TypeUserAction : std::int32_t { not_ = 0, Card = 10 };

/// A component that carries out one of the player's gestures.
class UserAction : public AbstractBehaviour {
public:
    virtual TypeUserAction Get_TypeUserAction() const = 0;
    /// Whether the gesture is in progress.
    virtual bool IS_Action() const = 0;
};

/// Hands out the scene's user actions by kind.
class IUserActionManager {
public:
    virtual ~IUserActionManager() = default;

    /// Looks for the actions again. Throws when two are of one kind.
    virtual void Init() = 0;
    /// Throws when there is none of this kind.
    virtual UserAction& Get_UserAction(TypeUserAction typeUserAction) const = 0;
};

/// Registers the actions that are active on and below its object when it is installed.
class UserActionManager : public AbstractService<IUserActionManager>, public IUserActionManager {
public:
    void Install(Container& container) override;
    void Init() override;
    UserAction& Get_UserAction(TypeUserAction typeUserAction) const override;

private:
    std::map<TypeUserAction, Ref<UserAction>> dict_TypeUserAction_UserAction;
};

} // namespace cog
