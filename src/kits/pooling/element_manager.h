#pragma once

#include "foundation/base/abstract_behaviour.h"
#include "foundation/base/abstract_service.h"

#include <map>

namespace cog {

class AbstractElement;

/// Holds the kinds of element.
struct ConfigElement {
    enum class TypeElement { not_ = 0, CasinoItemBuyCanvas = 20 };
};

/// Lends out reusable scene objects by kind. A kind without a template throws.
class IElementManager {
public:
    virtual ~IElementManager() = default;

    /// The element that came back last, or a new one, shown at a point of the world.
    virtual AbstractElement& Get_element(ConfigElement::TypeElement typeElement, Vector3 posMir) = 0;
    /// Takes it back; once for each `Get_element`.
    virtual void DoHide(AbstractElement& element) = 0;
};

/// Base of what the element service lends out.
class AbstractElement : public AbstractBehaviour {
public:
    /// Returns itself.
    void DoHide() { elementManager->DoHide(*this); }

    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    virtual void Do1() = 0;

    ConfigElement::TypeElement typeElement = ConfigElement::TypeElement::not_;
    /// For a template: the copies that wait from the start.
    int count = 10;

private:
    Injected<IElementManager> elementManager{this};
};

/// Its templates are the active elements below its object, one of each kind and each built by a recipe.
class ElementManager : public AbstractService<IElementManager>, public IElementManager {
public:
    AbstractElement& Get_element(ConfigElement::TypeElement typeElement, Vector3 posMir) override;
    void DoHide(AbstractElement& element) override;

    void OnWake() override;

private:
    void SetUp(AbstractElement& original);
    AbstractElement& Copy(const AbstractElement& original);
    std::vector<AbstractElement*>& FreeOf(ConfigElement::TypeElement typeElement);

    Injected<Container> diContainer{this};
    std::map<ConfigElement::TypeElement, AbstractElement*> Dictionary_Base;
    /// Stacks of the free elements.
    std::map<ConfigElement::TypeElement, std::vector<AbstractElement*>> Dictionary_Element;
};

} // namespace cog
