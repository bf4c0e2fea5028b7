#pragma once

#include <bit>
#include <cstdint>

/// The published MS-NRBF object stream, as far as save files use it.
namespace cog::nrbf {

static_assert(std::endian::native == std::endian::little,
              "numbers are copied to and from the stream as they are");

enum class RecordType : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    BoxedPrimitive = 8,
    Reference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    ShortNullRun = 13,
    NullRun = 14,
    ObjectArray = 16,
};

/// What a member or an array item is declared to hold.
enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class PrimitiveType : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// The stream's code for a C++ type.
template <class T>
inline constexpr PrimitiveType primitiveType = PrimitiveType::None;
template <>
inline constexpr PrimitiveType primitiveType<bool> = PrimitiveType::Boolean;
template <>
inline constexpr PrimitiveType primitiveType<std::int16_t> = PrimitiveType::Int16;
template <>
inline constexpr PrimitiveType primitiveType<std::int32_t> = PrimitiveType::Int32;
template <>
inline constexpr PrimitiveType primitiveType<std::int64_t> = PrimitiveType::Int64;
template <>
inline constexpr PrimitiveType primitiveType<float> = PrimitiveType::Single;

template <class T>
concept Primitive = primitiveType<T> != PrimitiveType::None;

/// The shape of an array with one dimension that is counted from 0.
inline constexpr std::uint8_t singleArray = 0;

using ObjectId = std::int32_t;

} // namespace cog::nrbf
