#pragma once

#include "engine/scene/component.h"

#include <optional>
#include <string>

namespace cog {

class Image;
struct StatAdapter;
class Text;
class Wind_CardOne;

/// "+2" or "+2.5", with 0, 1 or else 2 decimals; nothing when the value did not rise at that precision.
std::optional<std::string> GainText(float from, float to, int decimals);

/// One row of a card's statistics, which tells how much its value has risen since the row was made.
class Stat_STD : public Component {
public:
    void Init(const StatAdapter& statAdapter, const Wind_CardOne& wind_CardOne);
    void UpdateStat(const StatAdapter& statAdapter);

    Image* myImage = nullptr;
    Text* tmp_title = nullptr;
    Text* tmp_text = nullptr;
    /// The gain and its holder.
    SceneObject* GOB_plus = nullptr;
    Text* tmp_plus = nullptr;

private:
    void ShowTexts(const StatAdapter& statAdapter);

    /// The value that gains are measured from.
    float beginZNACHENIE = -10000;
};

} // namespace cog
