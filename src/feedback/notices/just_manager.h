#pragma once

#include "engine/tween/tween.h"
#include "feedback/binding/ui_elem_extension.h"
#include "feedback/common/held_state.h"
#include "feedback/common/kind_map.h"
#include "feedback/notices/just_kinds.h"

#include <algorithm>

namespace cog {

/// A notice: a banner that comes up over the scene for a moment.
template <class Kind>
class INotice : public virtual IUIElemExtension {
public:
    virtual Kind typeUIJust() const = 0;
    /// The menu's name for it.
    TypeUIJustMeta typeUIJustMeta() const
        requires std::same_as<Kind, TypeUIJustMeta>
    {
        return typeUIJust();
    }
    /// False from the moment it is told to hide, though it may still be on its way out.
    virtual bool IsShow() const = 0;
    virtual void DoShow() = 0;
    virtual void DoHide() = 0;
};

/// Shows and hides a scene's notices by kind. A kind that no notice has throws.
template <class Kind>
class INoticeService {
public:
    virtual ~INoticeService() = default;

    virtual void ShowUIJust(Kind typeUIJust) = 0;
    virtual void HideUIJust(Kind typeUIJust) = 0;

    /// Hands the notice, shown or not, a float, int, string, sprite or colour.
    void UpdateParam(Kind typeUIJust, const auto& value, int indexParam) {
        Notice(typeUIJust).UpdateParam(value, indexParam);
    }

protected:
    virtual INotice<Kind>& Notice(Kind typeUIJust) const = 0;
};

/// Owns the notices below it, active or not, and holds its state from the first show until a while after
/// the last hide.
template <class Kind>
class NoticeService : public AbstractService<INoticeService<Kind>>, public INoticeService<Kind> {
public:
    void OnWake() override {
        const SceneObject& object = this->Object();
        sceneStateJust.FindUnder(object);
        for (INotice<Kind>* notice : object.FindAllInChildren<INotice<Kind>>(Search::All))
            Dictionary_Type_IJust.Add(notice->typeUIJust(), notice)->Init();
    }

    void ShowUIJust(Kind typeUIJust) override {
        sceneStateJust.Hold();
        Notice(typeUIJust).DoShow();
    }

    void HideUIJust(Kind typeUIJust) override {
        Notice(typeUIJust).DoHide();
        tween::AfterReal(*this, lingerSeconds, [this] {
            if (std::ranges::none_of(Dictionary_Type_IJust,
                                     [](const auto& entry) { return entry.second->IsShow(); }))
                sceneStateJust.Release();
        });
    }

private:
    /// Long enough for any notice to finish leaving before its canvas goes.
    static constexpr float lingerSeconds = 3;

    INotice<Kind>& Notice(Kind typeUIJust) const override { return *Dictionary_Type_IJust.At(typeUIJust); }

    KindMap<Kind, INotice<Kind>*> Dictionary_Type_IJust;
    HeldState sceneStateJust{this};
};

using IJustElem = INotice<TypeUIJust>;
using IUIJustManager = INoticeService<TypeUIJust>;
using UIJustManager = NoticeService<TypeUIJust>;

using IJustMetaElem = INotice<TypeUIJustMeta>;
using IUIJustMetaMM = INoticeService<TypeUIJustMeta>;
using UIJustMetaMM = NoticeService<TypeUIJustMeta>;

} // namespace cog
