#include "engine/scene/step_list.h"

#include "engine/scene/guard.h"

#include <algorithm>

namespace cog {
namespace {

int Depth(const SceneObject* object) {
    int depth = 0;
    while ((object = object->Parent()))
        ++depth;
    return depth;
}

/// Depth first: an object before its children, a child before its later siblings.
bool ComesBefore(const SceneObject* a, const SceneObject* b) {
    const int deeper = Depth(a) - Depth(b);
    for (int i = deeper; i > 0; --i)
        a = a->Parent();
    for (int i = deeper; i < 0; ++i)
        b = b->Parent();
    if (a == b)
        return deeper < 0;
    while (a->Parent() != b->Parent()) {
        a = a->Parent();
        b = b->Parent();
    }
    return a->SiblingIndex() < b->SiblingIndex();
}

bool ComesBefore(const Component& a, const Component& b) {
    if (&a.Object() != &b.Object())
        return ComesBefore(&a.Object(), &b.Object());
    const auto first = std::ranges::find_if(a.Object().Components(), [&](const auto& component) {
        return component.get() == &a || component.get() == &b;
    });
    return first->get() != &b;
}

} // namespace

void StepList::Offer(Component& component) {
    if (!Wants(component) || component.listedIn_ & step)
        return;
    component.listedIn_ |= step;
    members.emplace_back(component);
    isSorted = false;
}

void StepList::RunPass() {
    Tidy();
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        Component* component = members[i].Get();
        if (!component || !Wants(*component))
            continue;
        if (step == step::start)
            component->isStarted_ = true;
        if (component->isStarted_ || !(component->steps_ & step::start))
            Guarded(component, [&] { (component->*call)(); });
    }
}

bool StepList::Wants(const Component& component) const {
    return component.isRunning_ && component.steps_ & step && !(step == step::start && component.isStarted_);
}

void StepList::Tidy() {
    std::erase_if(members, [this](const Ref<Component>& member) {
        if (member && Wants(*member))
            return false;
        if (member)
            member->listedIn_ &= ~step;
        return true;
    });
    if (std::exchange(isSorted, true))
        return;
    std::ranges::sort(members, [this](const Ref<Component>& a, const Ref<Component>& b) {
        if (step == step::start && a->StartsFirst() != b->StartsFirst())
            return a->StartsFirst();
        return ComesBefore(*a, *b);
    });
}

} // namespace cog
