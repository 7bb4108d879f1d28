#pragma once

#include <streambuf>

namespace elevator {

// A stream buffer that accepts everything and keeps nothing: a console nobody looks at.
class DiscardingBuffer final : public std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char* /*text*/, std::streamsize count) override { return count; }
};

}  // namespace elevator
