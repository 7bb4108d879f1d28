#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace elevator {

// The whole text of a regular file of bounded size, read without waiting. Whatever is no regular
// file (a directory, a named pipe, a device such as /dev/zero, a socket) is not read, and not
// even opened when its name says so already; a file past the bound is refused without reading
// more than the bound. So no name can hold the reader or make its memory grow.
class BoundedFile {
  public:
    enum class Outcome : std::uint8_t {
        Read,
        // It could not be opened or read: `error` says why.
        Failed,
        // It is no regular file: `kind` says what it is.
        NotRegular,
        // It holds more than the bound.
        TooLarge,
    };

    struct Contents {
        Outcome outcome = Outcome::Read;
        std::string text;
        // An errno value.
        int error = 0;
        // "a directory", "a named pipe", "a character device"...
        const char* kind = "";
    };

    static Contents Read(const std::string& path, std::size_t maxBytes);
};

}  // namespace elevator
