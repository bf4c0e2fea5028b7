/*
 * Saves the resources durably when the set of unlocked ones differs from the last successful save,
 * and quickly otherwise.
 */
#include "progress/savers/res_saver.h"

namespace cog {

bool ResSaver::Save() {
    std::uint64_t openBits = 0;
    for (const ResSave& record : list_XXXSave)
        openBits = openBits << 1 | record.isOpenRes;

    const bool isSaved =
        file.Save(list_XXXSave, openBits == savedOpenBits ? Durability::Quick : Durability::Durable);
    // A failed save keeps the old bits, so a fresh unlock still asks for a durable save next time.
    if (isSaved)
        savedOpenBits = openBits;
    OnChangeRes.Dispatch();
    return isSaved;
}

void ResSaver::ResetOnlyCount() {
    for (ResSave& record : list_XXXSave)
        record.countRes = 0;
    Save();
}

} // namespace cog
