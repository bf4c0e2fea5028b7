#pragma once

#include "engine/core/color.h"
#include "engine/graphics/sprite.h"
#include "foundation/savers/field.h"
#include "progress/kinds/meta_kinds.h"

#include <array>
#include <string>

namespace cog {

enum class TypeStatAdapter { not_ = 0, cardStd = 1 };

/// One row of a card's statistics.
struct StatAdapter {
    StatAdapter() = default;
    StatAdapter(TypeStatAdapter typeStatAdapter, std::string imgStat, std::string nameStat,
                std::string textStat);
    /// A row with a number, whose gain is shown after an upgrade.
    StatAdapter(TypeStatAdapter typeStatAdapter, std::string imgStat, std::string nameStat,
                std::string textStat, float veluePlus, int countZnakovPlus);

    TypeStatAdapter typeStatAdapter = TypeStatAdapter::not_;
    /// The key of its icon.
    std::string imgStat;
    std::string nameStat;
    std::string textStat;
    bool isPlus = false;
    float veluePlus = 0;
    /// The decimals of the gain.
    int countZnakovPlus = 0;
};

/// The face of a card.
struct InfoAdapter {
    int lvlCard = 0;
    bool isOpenCard = false;
    /// Whether it can be upgraded.
    bool isCanProkachka = false;
    Color bgColor = colors::clear;
    Sprite mainSprite;
    std::string title;
    std::string description;
};

/// A card's face together with its kind.
struct CardMetaTable : InfoAdapter {
    explicit CardMetaTable(TypeCardMeta typeCardMeta, InfoAdapter face = {.lvlCard = 1})
        : InfoAdapter(std::move(face)), typeCardMeta(typeCardMeta) {}

    /// The gems that the next level costs.
    int GetPrice_lvlCard() const;

    TypeCardMeta typeCardMeta;
};

template <>
inline constexpr std::string_view storedName<TypeCardMeta> = "META.TypeCardMeta";

/// The points collected towards a card's next level.
struct CardMetaSave {
    TypeCardMeta typeCardMeta = TypeCardMeta::not_;
    int upgradePoints = 0;

    auto Fields() {
        return std::array{Field{"typeCardMeta", &typeCardMeta}, Field{"upgradePoints", &upgradePoints}};
    }
};

template <>
inline constexpr std::string_view storedName<CardMetaSave> = "META.CardMetaSave";

enum class TypeNewContentMeta { not_ = 0, sprite = 1, card = 2, chest = 3 };

/// Something that a match unlocked, for the menu to announce with a picture or with a card.
struct NewContent {
    TypeNewContentMeta typeNewContentMeta = TypeNewContentMeta::not_;
    std::string title;
    std::string description;
    Sprite sprite_ifType;
    TypeCardMeta typeCardMeta_ifType = TypeCardMeta::not_;
};

} // namespace cog
