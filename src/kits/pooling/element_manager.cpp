/*
 * Keeps one hidden template and a stack of free copies for each kind. Waking registers the
 * templates and fills the stacks; Get_element then pops a copy, making one if the stack is empty,
 * and DoHide pushes it back.
 */
#include "kits/pooling/element_manager.h"

#include <fmt/format.h>

#include <stdexcept>

namespace cog {

void ElementManager::OnWake() {
    for (AbstractElement* original : Object().FindAllInChildren<AbstractElement>())
        SetUp(*original);
}

void ElementManager::SetUp(AbstractElement& original) {
    if (!Dictionary_Base.emplace(original.typeElement, &original).second)
        throw std::logic_error(original.Describe() + " is a second template of its kind");
    // Creates the stack even for a count of 0, so FreeOf knows the kind and the first request
    // makes a copy.
    std::vector<AbstractElement*>& free = Dictionary_Element[original.typeElement];
    for (int i = 0; i < original.count; ++i)
        free.emplace_back(&Copy(original))->Object().SetActive(false);
    // Copies take over the template's active state, so those made after this start hidden until
    // Get_element shows them.
    original.Object().SetActive(false);
}

AbstractElement& ElementManager::Copy(const AbstractElement& original) {
    const SceneObject& source = original.Object();
    const auto prepare = [&](SceneObject& copy) {
        copy.SetPosition(source.Position());
        copy.SetRotation({});
        copy.SetActive(source.IsActive());
    };
    return diContainer->Instantiate(source.AsTemplate(), &Object(), prepare).Get<AbstractElement>();
}

std::vector<AbstractElement*>& ElementManager::FreeOf(ConfigElement::TypeElement typeElement) {
    const auto entry = Dictionary_Element.find(typeElement);
    if (entry == Dictionary_Element.end())
        throw std::out_of_range(
            fmt::format("{} has no template of kind {}", Describe(), static_cast<int>(typeElement)));
    return entry->second;
}

AbstractElement& ElementManager::Get_element(ConfigElement::TypeElement typeElement, Vector3 posMir) {
    std::vector<AbstractElement*>& free = FreeOf(typeElement);
    if (free.empty())
        free.push_back(&Copy(*Dictionary_Base.at(typeElement)));
    AbstractElement& element = *free.back();
    free.pop_back();

    element.Object().SetPosition(posMir);
    element.Object().SetActive(true);
    // Comes last, so the hook finds the element active and already in place.
    element.OnShow();
    return element;
}

void ElementManager::DoHide(AbstractElement& element) {
    element.OnHide();
    // The borrower may have attached the element elsewhere, where it would share the fate of that
    // parent.
    element.Object().SetParent(Object());
    element.Object().SetActive(false);
    // A second return of the same element would stack it twice and lend it to two borrowers at
    // once.
    FreeOf(element.typeElement).push_back(&element);
}

} // namespace cog
