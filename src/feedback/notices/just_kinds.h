#pragma once

namespace cog {

/// The battle scene's notices.
enum class TypeUIJust {
    not_ = 0,
    Win_Battle = 11,
    Win_Arena = 12,
    Win_Continue = 13,
    Lost_Battle = 14,
    Lost_Continue = 15,
    Lost_Arena = 16,
    newTier = 17,
    Notion_Red = 301,
    Notion_Blue = 302,
    Home_cup = 500,
};

/// The menu scene's notices.
enum class TypeUIJustMeta {
    not_ = 0,
    newTierLiga = 10,
};

} // namespace cog
