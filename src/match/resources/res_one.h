#pragma once

#include "foundation/base/abstract_behaviour.h"
#include "progress/savers/res_saver.h"

namespace cog {

class Text;

/// The counter of one resource. Its icon pops when the count rises.
class ResOne : public AbstractBehaviour, public IOnChangeRes {
public:
    /// Shows the count, or hides the counter of a resource that is not yet open.
    void init();

    void OnEnable() override;
    void Do(IOnChangeRes::Tag) override;

    TypeRes typeRes = TypeRes::not_;
    Text* myText = nullptr;
    SceneObject* TFM_icon = nullptr;

private:
    const ResSave& Record() const { return resSaver->Get_ResSave(typeRes); }
    void ShowCount();

    Injected<ResSaver> resSaver{this};
    int countResCurent = 0;
};

} // namespace cog
