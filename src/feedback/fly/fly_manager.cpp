/*
 * Lends pooled elements to flying scripts and takes them back by their object. The list of active
 * elements drives the scene state, which is held at each hand-out and released when the last
 * element returns. OnWake has to run first, as it registers the targets and the originals that the
 * other methods look up.
 */
#include "feedback/fly/fly_manager.h"

#include <algorithm>

namespace cog {

template <class Kind, class Target>
void FlyService<Kind, Target>::OnWake() {
    const SceneObject& object = this->Object();
    sceneStateFly.FindUnder(object);
    for (const auto& [kind, anchor] : listFlyTarget)
        Dictionary_TypeTarget_TFM.Add(kind, anchor);
    for (IFlyer<Kind>* original : object.FindAllInChildren<IFlyer<Kind>>())
        pools.Register(original->typeUIFly(), *original);
}

template <class Kind, class Target>
auto FlyService<Kind, Target>::CreateFly(Kind typeUIFly) -> std::shared_ptr<Script> {
    return listFlyScript.emplace_back(std::make_shared<Script>(*this, typeUIFly));
}

template <class Kind, class Target>
void FlyService<Kind, Target>::DestroyFly(Script& flyScript) {
    const auto listed =
        std::ranges::find(listFlyScript, &flyScript, [](const auto& script) { return script.get(); });
    // A script that is no longer listed is left alone, so destroying it twice does nothing more.
    if (listed == listFlyScript.end())
        return;
    // Comes before the erase, which may drop the last reference to the script.
    flyScript.Destroy();
    listFlyScript.erase(listed);
}

template <class Kind, class Target>
IFlyer<Kind>& FlyService<Kind, Target>::Get_IFlyElem(Kind typeUIFly, Vector2 from_posPixel) {
    sceneStateFly.HoldOnTop();
    IFlyer<Kind>& element = pools.Take(typeUIFly);
    element.GetObject().SetActive(true);
    element.GetObject().SetPosition({from_posPixel, 0});
    element.OnShow();
    listActiv.push_back(&element);
    return element;
}

template <class Kind, class Target>
void FlyService<Kind, Target>::Put_GOB(SceneObject& object) {
    const auto out =
        std::ranges::find(listActiv, &object, [](auto* element) { return &element->GetObject(); });
    // An object that is not out is merely hidden, which keeps an element from entering the pool
    // twice.
    if (out == listActiv.end())
        return object.SetActive(false);
    pools.Return((*out)->typeUIFly(), **out);
    listActiv.erase(out);
    if (listActiv.empty())
        sceneStateFly.Release();
}

// The template bodies live in this file, so each pair of kinds used elsewhere has to be
// instantiated here.
template class FlyService<TypeUIFly, TypeUIFly_target>;
template class FlyService<TypeUIFlyMeta, TypeUIFlyMeta_target>;

} // namespace cog
