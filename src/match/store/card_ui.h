#pragma once

#include "engine/ui/pointer_events.h"
#include "foundation/base/abstract_behaviour.h"
#include "progress/savers/res_saver.h"

namespace cog {

class CanvasGroup;
class CardSaver;
class GameSettingMM;
class Image;
class IUserActionManager;
class Text;
class UserAction_Card;
struct CardTable;

/// A card in the store. It shows its price against the player's purse, and a press picks it up if the purse
/// covers it.
class CardUI : public AbstractBehaviour, public IOnChangeRes, public IPressHandler {
public:
    void Init(TypeCard typeCard1);

    /// The table's price, except that locked cells are opened for coins alone once the player has coins.
    int Price(TypeRes typeRes) const;
    /// Shows the prices as they stand now, and whether the player can pay them.
    void SetPrice();
    /// Pays for the card, without checking the purse, and saves.
    void UseCard();

    /// The frame that marks the card while it is dragged.
    void Set_Activ() { GOB_activ->SetActive(true); }
    void Set_InActiv() { GOB_activ->SetActive(false); }

    void OnEnable() override { Observe(resSaver->OnChangeRes); }
    void Do(IOnChangeRes::Tag) override { SetPrice(); }
    void OnPointerDown(const PointerEvent& event) override;

    Text* title = nullptr;
    /// Takes the card's colour.
    Image* imageMask = nullptr;
    Image* imageIcon = nullptr;
    SceneObject* GOB_activ = nullptr;
    /// What the icon stands in front of: land, or sea for the cards that are played there.
    Image* imageScenery = nullptr;
    Sprite spriteLand;
    Sprite spriteSea;

    /// One of these three shows, by the number of prices.
    SceneObject* GOB_priceFree = nullptr;
    SceneObject* GOB_price1 = nullptr;
    SceneObject* GOB_price2 = nullptr;
    Text* price1_text = nullptr;
    Image* price1_Image = nullptr;
    std::array<Text*, 2> price2_text{};
    std::array<Image*, 2> price2_Image{};

    /// The badge of what the card yields, and its pictures for what is not a resource.
    SceneObject* GOB_Result = nullptr;
    Image* image_Result = nullptr;
    Sprite spriteUpgrege;
    Sprite spriteUnit;
    Sprite spriteTower;

    TypeCard typeCard = TypeCard::not_;
    const CardTable* cardTable = nullptr;
    bool isCanBuy = true;

private:
    void SetRes(int price, Text& text, Image& image, TypeRes typeRes);
    void UseCard1(int price, TypeRes typeRes) { resSaver->Get_ResSave(typeRes).countRes -= price; }
    Sprite ResultSprite() const;

    Injected<CardSaver> cardSaver{this};
    Injected<ResSaver> resSaver{this};
    Injected<GameSettingMM> gameSettingMM{this};
    Injected<IUserActionManager> userActionManager{this};
    CanvasGroup* myCanvasGroup = nullptr;
    UserAction_Card* userAction_Card = nullptr;
};

} // namespace cog
