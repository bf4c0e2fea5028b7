#pragma once

#include "foundation/savers/abstract_saver.h"

namespace cog {

enum class TypeQQQ { not_ = 0, qqq = 100, www = 200 };

/// What is saved about one kind.
struct QQQSave {
    TypeQQQ typeQQQ = TypeQQQ::not_;
    int nLevel_QQQ = 0;

    auto Fields() { return std::array{Field{"typeQQQ", &typeQQQ}, Field{"nLevel_QQQ", &nLevel_QQQ}}; }
};

/// What never changes about one kind.
struct QQQTable {
    TypeQQQ typeQQQ = TypeQQQ::not_;
    QQQSave QQQSaveBegin;
    std::string name_QQQ;
    int int_QQQ = 0;
};

struct IOnChangeQQQ : Hook<IOnChangeQQQ> {};

/// The pattern to copy for a new saver.
class QQQSaver : public AbstractSaver<TypeQQQ, QQQSave, QQQTable, QQQSaver> {
public:
    QQQSaver() : AbstractSaver(&QQQTable::typeQQQ, &QQQTable::QQQSaveBegin, &QQQSave::typeQQQ) {}

    bool Save() override { return SaveAndNotify(OnChangeQQQ); }

    const QQQTable& Get_QQQTable(TypeQQQ kind) const { return Get_Table(kind); }
    const std::vector<QQQTable>& Get_QQQTableS() const { return xxxTableS; }
    QQQSave& Get_QQQSave(TypeQQQ kind) { return Get_Save(kind); }
    std::vector<QQQSave>& Get_QQQSaveS() { return list_XXXSave; }

    ObserverList<IOnChangeQQQ> OnChangeQQQ;
};

} // namespace cog
