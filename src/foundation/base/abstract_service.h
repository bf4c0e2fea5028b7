#pragma once

#include "engine/injection/installer.h"
#include "foundation/base/observing.h"

namespace cog {

/// Base of every service: it binds itself as `T`, which is its own class or an interface that it implements.
///
///     class CellMM : public AbstractService<CellMM> {...};
///     class HodManager : public AbstractService<IHodManager>, public IHodManager {...};
template <class T>
class AbstractService : public Observing<Installer> {
public:
    /// An override calls this one first.
    void Install(Container& container) override { container.Bind<T>(Implementing<T>(*this)); }

    void ObserversClear() { Observers().Clear(); }
};

} // namespace cog
