#pragma once

#include <cstdint>
#include <string>

namespace cog {

/// Spells out an MS-NRBF stream by hand, so that the reader and the writer are held to the published format
/// and not merely to each other. It begins with the header.
class StreamBytes {
public:
    explicit StreamBytes(int rootId = 1) { Bytes({0}).Ints({rootId, -1, 1, 0}); }

    StreamBytes& Bytes(std::initializer_list<std::uint8_t> values) {
        bytes.append(values.begin(), values.end());
        return *this;
    }
    StreamBytes& Ints(std::initializer_list<std::int32_t> values) {
        bytes.append(reinterpret_cast<const char*>(values.begin()), values.size() * 4);
        return *this;
    }
    /// Each shorter than 16384 bytes.
    StreamBytes& Texts(std::initializer_list<std::string_view> texts) {
        for (const std::string_view text : texts) {
            if (text.size() >= 128)
                Bytes({std::uint8_t(text.size() | 128), std::uint8_t(text.size() >> 7)});
            else
                Bytes({std::uint8_t(text.size())});
            bytes += text;
        }
        return *this;
    }

    std::string End() const { return bytes + '\x0B'; }

private:
    std::string bytes;
};

} // namespace cog
