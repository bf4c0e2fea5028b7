/*
 * Holds the writer and the reader of the binary object format against streams put together by
 * hand. WriteBoxes makes one sample, which is compared byte for byte, read back, and cut short at
 * each possible length. The remaining tests give the reader streams that claim more than they
 * contain or break the rules, and expect a FormatError or no memory spent.
 */
#include "engine/storage/nrbf/reader.h"
#include "engine/storage/nrbf/writer.h"
#include "support/stream_bytes.h"

#include <gtest/gtest.h>

namespace cog::nrbf {
namespace {

const Class box{Type::Own("Box"), {{"count", Type::Of<int>()}, {"content", Type{}}}};

// The 302 places are two references and 300 nulls. The references name ids whose objects are
// written only afterwards, so a reader has to accept an id before it has met the object.
std::string WriteBoxes(const std::string& text) {
    Writer writer;
    writer.BeginArray(writer.Begin(), box.type, 302);
    const ObjectId first = writer.NewIds(2);
    writer.Reference(first);
    writer.Reference(first + 1);
    writer.Nulls(300);
    writer.BeginObject(first, box);
    writer.Plain(7);
    writer.String(text);
    writer.BeginObject(first + 1, box);
    writer.Plain(-8);
    writer.Boxed(1.0f);
    return std::string(writer.End());
}

TEST(Nrbf, TheWriterKeepsToThePublishedLayout) {
    // A length prefix carries seven bits a byte, so 200 letters need two bytes of it and 127 would
    // have needed one.
    const std::string text(200, 'x');
    StreamBytes expected;
    expected.Bytes({12}).Ints({2}).Texts({ownLibrary});
    expected.Bytes({7}).Ints({1}).Bytes({0}).Ints({1, 302}).Bytes({4}).Texts({"Box"}).Ints({2});
    // A run of 300 nulls doesn't fit the one-byte count used with record 13 further down, so
    // record 14 with a four-byte count is expected.
    expected.Bytes({9}).Ints({3}).Bytes({9}).Ints({4}).Bytes({14}).Ints({300});
    expected.Bytes({5})
        .Ints({3})
        .Texts({"Box"})
        .Ints({2})
        .Texts({"count", "content"})
        .Bytes({0, 2, 8})
        .Ints({2});
    expected.Ints({7}).Bytes({6}).Ints({5}).Texts({text});
    // The second box doesn't repeat its members: after its own id 4 it names object 3, which has
    // described the class already. The last number holds the bits of 1.0f.
    expected.Bytes({1}).Ints({4, 3, -8}).Bytes({8, 11}).Ints({0x3F800000});
    EXPECT_EQ(WriteBoxes(text), expected.End());
}

TEST(Nrbf, WhatWasWrittenIsReadAndNoShorterPartOfIt) {
    const std::string bytes = WriteBoxes("Zoë 🛡");
    const Document document = Read(bytes);
    const Array& boxes = document.ArrayOf(document.root);
    EXPECT_EQ(boxes.length, 302);
    // Nulls at the end count in `length` but are not stored, so an index into `items` has to be
    // checked against its size.
    ASSERT_EQ(boxes.items.size(), 2u);
    EXPECT_EQ(*document.FindString(document.InstanceOf(boxes.items[0], box.type)["content"]), "Zoë 🛡");
    EXPECT_EQ(Document::PrimitiveOf<int>(document.InstanceOf(boxes.items[1], box.type)["count"]), -8);
    EXPECT_THROW(document.InstanceOf(boxes.items[0], Type::Own("Crate")), FormatError);

    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(Read(bytes.substr(0, size)), FormatError) << size;
}

TEST(Nrbf, AHugeRunOfNullsTakesNoRoom) {
    const Document document =
        Read(StreamBytes().Bytes({16}).Ints({1, INT32_MAX}).Bytes({14}).Ints({INT32_MAX}).End());
    // The capacity shows that nothing was reserved for the claimed length, not merely that no item
    // was kept.
    EXPECT_EQ(document.ArrayOf(document.root).items.capacity(), 0u);
}

TEST(Nrbf, HostileStreamsAreRefused) {
    const auto array = [](int length) { return StreamBytes().Bytes({16}).Ints({1, length}); };
    const auto text = [] { return StreamBytes().Bytes({6}).Ints({1}); };
    // Each array holds only the next one, 99,999 deep and with distinct ids, so the depth is what
    // has to be refused. Reading it by plain recursion could use up the stack.
    StreamBytes nested;
    for (int id = 1; id < 100'000; ++id)
        nested.Bytes({16}).Ints({id, 1});

    const std::pair<const char*, StreamBytes> streams[] = {
        {"nesting without end", nested.Bytes({10})},
        {"a huge array without items", array(INT32_MAX)},
        {"a negative length", array(-1)},
        {"more nulls than places", array(2).Bytes({13, 3})},
        {"an empty run of nulls", array(1).Bytes({13, 0, 10})},
        {"one id twice", array(1).Bytes({6}).Ints({1}).Texts({"a"})},
        {"an unknown primitive", array(1).Bytes({8, 4})},
        {"a huge text", text().Bytes({255, 255, 255, 255, 7})},
        {"a text length without end", text().Bytes({128, 128, 128, 128, 128, 0})},
        {"a cut character", text().Texts({"\xC3"})},
        {"an overlong character", text().Texts({"\xC0\x80"})},
        {"a surrogate", text().Texts({"\xED\xA0\x80"})},
        {"a huge class", StreamBytes().Bytes({4}).Ints({1}).Texts({"A"}).Ints({INT32_MAX})},
        {"a class never described", StreamBytes().Bytes({1}).Ints({1, 1})},
        {"a remote call", StreamBytes().Bytes({21}).Ints({0})},
    };
    for (const auto& [what, stream] : streams)
        EXPECT_THROW(Read(stream.End()), FormatError) << what;
}

} // namespace
} // namespace cog::nrbf
