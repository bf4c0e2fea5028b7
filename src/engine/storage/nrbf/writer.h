#pragma once

#include "engine/storage/nrbf/types.h"

namespace cog::nrbf {

/// Writes a stream record by record. After beginning an object, a structure or an array, the caller gives
/// each of its values in turn. A writer that is used again keeps its memory.
class Writer {
public:
    /// Starts a new stream and returns the id that its root object must take.
    ObjectId Begin();
    /// Ends the stream. The bytes last until the next `Begin`.
    std::string_view End();

    /// Reserves `count` ids in a row and returns the first.
    ObjectId NewIds(int count = 1);

    /// The class must stay where it is until the stream ends: that is how its later instances are recognised.
    void BeginObject(ObjectId id, const Class& type);
    /// A value that lies in place, and that nothing refers to.
    void BeginStructure(const Class& type) { BeginObject(-NewIds(), type); }
    void BeginArray(ObjectId id, const Type& itemType, int length);

    /// The value of a member that is declared as this primitive.
    template <Primitive T>
    void Plain(T value) {
        Put(value);
    }
    /// A primitive in a member that is declared as any object.
    template <Primitive T>
    void Boxed(T value) {
        Put(RecordType::BoxedPrimitive);
        Put(primitiveType<T>);
        Put(value);
    }
    void Enum(const Class& type, std::int32_t value);
    void String(std::string_view text);
    void Reference(ObjectId id);
    void Nulls(int count);

private:
    template <class T>
    void Put(T value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void PutText(std::string_view text);
    void PutTypeDetail(const Type& type);
    void PutClass(ObjectId id, const Class& type);

    std::string bytes;
    /// The classes described so far, each with the id of its first instance.
    std::vector<std::pair<const Class*, ObjectId>> described;
    ObjectId nextId = 0;
};

} // namespace cog::nrbf
