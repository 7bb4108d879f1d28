#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace elevator {

// Some of a building's cars, by position (0 up), as one bit each: a car goes in or out in a
// few instructions, and the set is visited in car order.
class CarSet {
  public:
    // Makes room for cars 0 to `cars` - 1, none of them in the set; a car beyond them is
    // never in it.
    void Resize(std::size_t cars) { words.assign((cars + BitsPerWord - 1) / BitsPerWord, 0); }

    void Put(std::size_t position, bool in) {
        const std::size_t word = position / BitsPerWord;
        if (word < words.size()) {
            const std::uint64_t bit = std::uint64_t{1} << (position % BitsPerWord);
            words[word] = (words[word] & ~bit) | (in ? bit : 0);
        }
    }

    // Calls visit(position) for each car of the set in car order, while it returns true. The
    // visits see the set as it was when each word of 64 cars was reached.
    template <typename Visit>
    void VisitWhile(Visit&& visit) const {
        for (std::size_t word = 0; word < words.size(); ++word) {
            for (std::uint64_t bits = words[word]; bits != 0; bits &= bits - 1) {
                if (!visit(word * BitsPerWord + static_cast<std::size_t>(std::countr_zero(bits)))) {
                    return;
                }
            }
        }
    }

  private:
    static constexpr std::size_t BitsPerWord = 64;

    std::vector<std::uint64_t> words;
};

}  // namespace elevator
