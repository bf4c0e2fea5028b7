#pragma once

#include "feedback/windows/wind.h"

namespace cog {

class ArenaSaver;
class ChestSaver;
class ChestSlotSaver;
class IDataMainManager;

/// One row of a result window.
class UI_winRewardOne : public Component {
public:
    /// Shows its content, and grows from nothing.
    void Reveal();

    Image* img_BG = nullptr;
    /// Hidden until the row is revealed.
    SceneObject* myCont = nullptr;
    /// An extra note, for a row that has one.
    SceneObject* myContText = nullptr;
    Image* myImage = nullptr;
    Text* myText = nullptr;
};

/// A window that tells, row by row, what the menu is about to grant or take for the match. It grants nothing.
class ResultWind : public AbstractWind {
public:
    void OnOpenWind() override { Run(Process1()); }
    void OnCloseWind() override {}

    UI_winRewardOne* winRewardOne_exes = nullptr;
    UI_winRewardOne* winRewardOne_cup = nullptr;

protected:
    /// In the order in which they appear.
    virtual std::vector<UI_winRewardOne*> Rows() const = 0;
    virtual void FillRows(int numberArena) = 0;

    Injected<ArenaSaver> arenaSaver{this};

private:
    Task Process1();

    Injected<IDataMainManager> dataMainManager{this};
};

/// The rewards of a won match.
class UI_WindWin2 : public ResultWind {
public:
    UI_winRewardOne* winRewardOne_gem = nullptr;
    UI_winRewardOne* winRewardOne_hamer = nullptr;
    /// Its text and its note say that the chest finds no free slot.
    UI_winRewardOne* winRewardOne_chest = nullptr;

private:
    std::vector<UI_winRewardOne*> Rows() const override;
    void FillRows(int numberArena) override;

    Injected<ChestSaver> chestSaver{this};
    Injected<ChestSlotSaver> chestSlotSaver{this};
};

/// What a lost match brings and costs.
class UI_WindLoss2 : public ResultWind {
private:
    std::vector<UI_winRewardOne*> Rows() const override { return {winRewardOne_exes, winRewardOne_cup}; }
    void FillRows(int numberArena) override;
};

} // namespace cog
