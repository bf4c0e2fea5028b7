#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace cog {

/// An open file of the operating system, closed when this ends. False when it could not be opened.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags)
        : number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (*this)
            ::close(number);
    }

    explicit operator bool() const { return number >= 0; }

    const int number;
};

} // namespace cog
