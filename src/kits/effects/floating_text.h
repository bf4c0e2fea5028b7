#pragma once

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "foundation/states/scene_state.h"
#include "kits/pooling/live_set.h"
#include "kits/pooling/pooled.h"

namespace cog {

/// A text from a pool that rises in the world. What a form does not set stays as the last use left it.
class AbstractText : public Pooled<AbstractText> {
public:
    virtual void GoToUp(std::string_view textToUp) = 0;
    virtual void GoToUp(std::string_view textToUp, Color color) = 0;
    virtual void GoToUp(std::string_view textToUp, float sizeText, float HightAnim) = 0;
};

/// Shows texts that rise from a point, along the y axis of a parent (null: of the scene).
class ITextManager {
public:
    virtual ~ITextManager() = default;

    /// How far a text rises, and for how many seconds.
    virtual float hightAnim() const = 0;
    virtual float timeAmin() const = 0;
    /// Whether it fades out on the way.
    virtual bool isFade() const = 0;

    virtual void Creat(SceneObject* parent, Vector3 posMir, std::string_view textToUp) = 0;
    virtual void Creat(SceneObject* parent, Vector3 posMir, std::string_view textToUp, Color color) = 0;
    virtual void Creat(SceneObject* parent, Vector3 posMir, std::string_view textToUp, float sizeText,
                       float HightAnim) = 0;
    /// Does nothing to a text that is not live.
    virtual void Del(AbstractText& text) = 0;
};

/// Rises with its forward axis to the main camera, so its label belongs on a child that is turned round.
class TextStd : public AbstractText, public IOnUpdate {
public:
    void GoToUp(std::string_view textToUp) override { Rise(textToUp, textManager->hightAnim()); }
    void GoToUp(std::string_view textToUp, Color color) override;
    void GoToUp(std::string_view textToUp, float sizeText, float HightAnim) override;
    /// Turns to the camera.
    void Look();

    void Do(IOnUpdate::Tag, float) override { Look(); }
    void OnSpawned(ObjectPool& from) override;
    void OnDespawned() override;
    void OnWake() override;
    void OnEnable() override { Observe(sceneState->OnUpdate); }

private:
    void Rise(std::string_view textToUp, float height);

    Injected<ITextManager> textManager{this};
    Injected<ISceneState> sceneState{this};
    Text* tmp_Text = nullptr;
    Ref<SceneObject> TFM_cameraMain;
};

/// Fills the pool of texts.
class TextFactory : public PoolInstaller<AbstractText::Factory, 100> {
public:
    Template& PrefabText = prefab;
};

/// Keeps the texts that are on their way up.
class TextManager : public AbstractService<ITextManager>, public ITextManager {
public:
    float hightAnim() const override { return _hightAnim; }
    float timeAmin() const override { return _timeAmin; }
    bool isFade() const override { return _isFade; }

    void Creat(SceneObject* parent, Vector3 posMir, std::string_view textToUp) override {
        Launch(parent, posMir, textToUp);
    }
    void Creat(SceneObject* parent, Vector3 posMir, std::string_view textToUp, Color color) override {
        Launch(parent, posMir, textToUp, color);
    }
    void Creat(SceneObject* parent, Vector3 posMir, std::string_view textToUp, float sizeText,
               float HightAnim) override {
        Launch(parent, posMir, textToUp, sizeText, HightAnim);
    }
    void Del(AbstractText& text) override { ListText.Delete(text); }

    float _hightAnim = 2;
    float _timeAmin = 4;
    bool _isFade = false;
    LiveSet<AbstractText> ListText;

private:
    void Launch(SceneObject* parent, Vector3 posMir, const auto&... form) {
        AbstractText& text = textFactory->Create();
        text.Object().SetParent(parent ? *parent : text.Object().SceneRoot());
        text.Object().SetPosition(posMir);
        text.GoToUp(form...);
        ListText.Add(text);
    }

    Injected<AbstractText::Factory> textFactory{this};
};

} // namespace cog
