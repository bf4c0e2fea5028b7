#pragma once

#include "foundation/base/abstract_service.h"
#include "kits/registries/registry.h"

namespace cog {

/// A target that a cube of the same level destroys.
class IFigur {
public:
    virtual ~IFigur() = default;

    virtual int LevelFigur() const = 0;
    virtual void RegistationFigur() = 0;
    virtual Vector3 GetPos() const = 0;
    virtual void Dispose() = 0;
};

/// With the number of figures.
struct IOnChangeCountFigur : Hook<IOnChangeCountFigur, int> {};
struct IOnAllFigursDie : Hook<IOnAllFigursDie> {};

/// Counts and finds a scene's figures.
class IFigurManager {
public:
    virtual ~IFigurManager() = default;

    virtual int GetCountFigur() const = 0;
    /// Strikes it off and disposes of it.
    virtual void FigurDie(IFigur& figur) = 0;
    virtual void FigurAdd(IFigur& figur) = 0;
    /// Where the nearest figure of that level stands; the origin when none is less than 10 units away.
    virtual Vector3 FindByFigur(Vector3 fromPos, int LevelFigur) const = 0;

    ObserverList<IOnChangeCountFigur> OnChangeCountFigur;
    ObserverList<IOnAllFigursDie> OnAllFigursDie;
};

/// The registry of figures.
class FigurManager : public AbstractService<IFigurManager>, public IFigurManager {
public:
    int GetCountFigur() const override { return figurS.Count(); }
    void FigurDie(IFigur& figur) override;
    void FigurAdd(IFigur& figur) override { figurS.Add(figur); }
    Vector3 FindByFigur(Vector3 fromPos, int LevelFigur) const override;

private:
    Registry<IFigur, IOnChangeCountFigur, IOnAllFigursDie> figurS{OnChangeCountFigur, OnAllFigursDie};
};

} // namespace cog
