/*
 * Turns the bytes of a stream into a `Document` in one pass. `ReadStream` takes top-level records
 * until the end record; `ReadObject` reads the contents of each, and `ReadRun` calls it again for
 * objects that lie inside others. Finished objects are stored by id, while references stay links,
 * so they may point forward to objects not read yet. Class descriptions are kept in `classes`,
 * because later instances name an earlier one instead of repeating it.
 */
#include "engine/storage/nrbf/reader.h"

#include "engine/storage/nrbf/cursor.h"

namespace cog::nrbf {
namespace {

/// Far beyond any save file. The first bounds the stack, the second what a run of null members can allocate.
constexpr int maxDepth = 16;
constexpr int maxMembers = 64;

void Require(bool condition, const char* failure) {
    if (!condition)
        throw FormatError(failure);
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : input(bytes) {}

    Document ReadStream() {
        ReadHeader();
        for (RecordType record = NextRecord(); record != RecordType::MessageEnd; record = NextRecord())
            ReadObject(record, 0);
        // A member is not moved out by a plain return, so without the move the whole document
        // would be copied. It leaves the reader spent.
        return std::move(document);
    }

private:
    /// One value, or a run of nulls.
    struct Run {
        Value value;
        std::int32_t count = 1;
    };

    void ReadHeader() {
        Require(input.Take<RecordType>() == RecordType::Header, "the header is missing");
        // The root is only noted here. Its object comes later, and a stream without it fails when
        // the caller asks for it.
        document.root = {input.Take<ObjectId>()};
        input.Take<ObjectId>(); // The headers of a remote call.
        const auto major = input.Take<std::int32_t>();
        const auto minor = input.Take<std::int32_t>();
        Require(major == 1 && minor == 0, "the version is unknown");
    }

    /// Libraries may precede any record. They are passed over, since classes are known by name alone.
    RecordType NextRecord() {
        // A loop, since several libraries may stand in a row.
        auto record = input.Take<RecordType>();
        for (; record == RecordType::Library; record = input.Take<RecordType>()) {
            input.Take<ObjectId>();
            input.TakeText();
        }
        return record;
    }

    Link ReadObject(RecordType record, int depth) {
        // Top-level objects have depth 0 and each nested one adds 1, so sixteen levels pass and
        // the seventeenth throws.
        Require(depth < maxDepth, "objects are nested too deeply");
        const auto id = input.Take<ObjectId>();
        switch (record) {
        case RecordType::String: return Add(id, std::string(input.TakeText()));
        case RecordType::ClassWithId: return Add(id, ReadMembers(KnownClass(id), depth));
        case RecordType::SystemClassWithMembersAndTypes:
            return Add(id, ReadMembers(ReadClass(id, BinaryType::SystemClass), depth));
        case RecordType::ClassWithMembersAndTypes:
            return Add(id, ReadMembers(ReadClass(id, BinaryType::Class), depth));
        case RecordType::Array: return Add(id, ReadTypedArray(depth));
        case RecordType::ObjectArray: return Add(id, ReadItems(input.TakeCount(), Type{}, depth));
        default: throw FormatError("a record is unknown or out of place");
        }
    }

    template <class Object>
    Link Add(ObjectId id, Object object) {
        // An object is stored after its contents, so nested objects enter the map before the one
        // around them. `emplace` keeps the first of two equal ids and reports the second.
        Require(document.objects.emplace(id, std::move(object)).second, "two objects share an id");
        return {id};
    }

    std::shared_ptr<const Class> ReadClass(ObjectId id, BinaryType kind) {
        // The name is stripped here once, which is what lets `Document::InstanceOf` compare it.
        Class type{{kind, {}, WithoutLibraries(input.TakeText())}};
        const std::int32_t count = input.TakeCount();
        Require(count <= maxMembers, "a class has too many members");
        for (int i = 0; i < count; ++i)
            type.members.push_back({std::string(input.TakeText())});
        // The format lists all names, then all kinds, then all details, so each needs a loop of
        // its own.
        for (Member& member : type.members)
            member.type.kind = input.Take<BinaryType>();
        for (Member& member : type.members)
            ReadTypeDetail(member.type);
        if (kind == BinaryType::Class)
            input.Take<ObjectId>(); // Its library.
        // Registered before the members are read, so that an object nested in this first instance
        // can already refer to its class.
        return classes[id] = std::make_shared<const Class>(std::move(type));
    }

    std::shared_ptr<const Class> KnownClass(ObjectId id) {
        const auto known = classes.find(input.Take<ObjectId>());
        Require(known != classes.end(), "a class is used before it is described");
        // The new instance's id is entered too, since a later record may name any earlier instance
        // of the class.
        return classes[id] = known->second;
    }

    void ReadTypeDetail(Type& type) {
        // The kind is a raw byte cast to the enumeration, so it may be out of range. An unknown
        // primitive code is caught only when `TakePrimitive` reads a value of it.
        Require(type.kind <= BinaryType::PrimitiveArray, "a member is of no known type");
        if (type.kind == BinaryType::Primitive || type.kind == BinaryType::PrimitiveArray)
            type.primitive = input.Take<PrimitiveType>();
        if (type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class)
            type.className = input.TakeText();
        if (type.kind == BinaryType::Class)
            input.Take<ObjectId>(); // Its library.
    }

    Instance ReadMembers(std::shared_ptr<const Class> type, int depth) {
        std::vector<Value> values;
        while (values.size() < type->members.size()) {
            // The next member's declared type decides how its value is read. One run may fill
            // several members: with two of five read, a run of three nulls completes the instance.
            const Run run =
                ReadRun(type->members[values.size()].type, type->members.size() - values.size(), depth);
            values.insert(values.end(), run.count, run.value);
        }
        return {std::move(type), std::move(values)};
    }

    Array ReadTypedArray(int depth) {
        // The shape byte comes before the number of dimensions, and `&&` keeps that order.
        Require(input.Take<std::uint8_t>() == singleArray && input.TakeCount() == 1,
                "an array is not a plain one");
        const std::int32_t length = input.TakeCount();
        Type itemType{input.Take<BinaryType>()};
        ReadTypeDetail(itemType);
        return ReadItems(length, itemType, depth);
    }

    Array ReadItems(std::int32_t length, const Type& itemType, int depth) {
        Array array{length};
        bool isPastNull = false;
        // Values after the first null are still read, to move the input on and to store nested
        // objects, but are not kept. With length 1000, three references and a run of 997 nulls,
        // the loop turns four times and keeps three items.
        for (std::int32_t left = length; left > 0;) {
            const Run run = ReadRun(itemType, left, depth);
            isPastNull |= std::holds_alternative<std::monostate>(run.value);
            // One push is enough, as only runs of nulls count more than one.
            if (!isPastNull)
                array.items.push_back(run.value);
            left -= run.count;
        }
        return array;
    }

    Run ReadRun(const Type& declared, std::size_t room, int depth) {
        // A declared primitive has no record byte in front of it; any other value does.
        if (declared.kind == BinaryType::Primitive)
            return {input.TakePrimitive(declared.primitive)};
        switch (const RecordType record = NextRecord()) {
        case RecordType::BoxedPrimitive: return {input.TakePrimitive(input.Take<PrimitiveType>())};
        case RecordType::Reference: return {Link{input.Take<ObjectId>()}};
        case RecordType::Null: return {};
        case RecordType::ShortNullRun: return Nulls(input.Take<std::uint8_t>(), room);
        case RecordType::NullRun: return Nulls(input.TakeCount(), room);
        default: return {ReadObject(record, depth + 1)};
        }
    }

    static Run Nulls(std::int32_t count, std::size_t room) {
        // `room` is what is still to be filled. A longer run would give an instance more values
        // than its class has members, and `Instance::Find` indexes one by the other.
        Require(count > 0 && std::size_t(count) <= room, "a run of nulls does not fit");
        return {{}, count};
    }

    Cursor input;
    Document document;
    /// By the id of each instance read so far.
    std::map<ObjectId, std::shared_ptr<const Class>> classes;
};

} // namespace

Document Read(std::string_view bytes) {
    return Reader(bytes).ReadStream();
}

} // namespace cog::nrbf
