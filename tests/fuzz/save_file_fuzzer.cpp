#include "engine/storage/nrbf/reader.h"
#include "foundation/savers/record_list_format.h"
#include "foundation/store/store_format.h"

#include <array>
#include <cstdlib>

namespace cog {

enum class SampleKind {};

/// A record with a field of every type.
struct Sample {
    SampleKind kind{};
    bool flag = false;
    std::int32_t count = 0;
    std::int64_t time = 0;

    auto Fields() {
        return std::array{Field{"kind", &kind}, Field{"flag", &flag}, Field{"count", &count},
                          Field{"time", &time}};
    }
    bool operator==(const Sample&) const = default;
};

namespace {

// Whatever is accepted must also survive being saved and loaded again.

void ReadAsList(const nrbf::Document& document) {
    static RecordListFormat format = RecordListFormat::Of<Sample>();
    std::vector<Sample> records = format.Decode<Sample>(document);
    [&]() noexcept {
        if (format.Decode<Sample>(nrbf::Read(format.Encode(records))) != records)
            std::abort();
    }();
}

void ReadAsStore(const nrbf::Document& document) {
    const std::string saved = EncodeStore(DecodeStore(document));
    [&]() noexcept {
        if (EncodeStore(DecodeStore(nrbf::Read(saved))) != saved)
            std::abort();
    }();
}

} // namespace
} // namespace cog

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const auto read : {cog::ReadAsList, cog::ReadAsStore}) {
        try {
            read(cog::nrbf::Read({reinterpret_cast<const char*>(data), size}));
        } catch (const cog::nrbf::FormatError&) {
            // The one way in which a file may be refused.
        }
    }
    return 0;
}
