#include "population/MersenneTwister.h"

#include <algorithm>

namespace elevator {

namespace {

// The standard's mt19937: words of 32 bits, the recurrence's middle word 397 on, the twist's
// matrix and the tempering's shifts and masks, and the seeding's multiplier.
constexpr std::size_t Middle = 397;
constexpr std::uint32_t UpperBit = 0x80000000U;
constexpr std::uint32_t LowerBits = 0x7fffffffU;
constexpr std::uint32_t Matrix = 0x9908b0dfU;
constexpr std::uint32_t SeedMultiplier = 1812433253U;

// The word that follows `upper`'s top bit and `lower`'s others, `middle` after them.
constexpr std::uint32_t Twist(std::uint32_t upper, std::uint32_t lower, std::uint32_t middle) {
    const std::uint32_t joined = (upper & UpperBit) | (lower & LowerBits);
    return middle ^ (joined >> 1) ^ ((0U - (joined & 1U)) & Matrix);
}

constexpr std::uint32_t Temper(std::uint32_t word) {
    word ^= word >> 11;
    word ^= (word << 7) & 0x9d2c5680U;
    word ^= (word << 15) & 0xefc60000U;
    return word ^ (word >> 18);
}

}  // namespace

MersenneTwister::MersenneTwister(result_type seed) {
    words[0] = seed;
    for (std::size_t index = 1; index < StateSize; ++index) {
        const std::uint32_t before = words[index - 1];
        words[index] = SeedMultiplier * (before ^ (before >> 30)) + static_cast<result_type>(index);
    }
}

void MersenneTwister::KeepNonZero() {
    if ((words[0] & UpperBit) == 0U &&
        std::all_of(words.begin() + 1, words.end(), [](result_type word) { return word == 0U; })) {
        words[0] = UpperBit;
    }
}

void MersenneTwister::Refill() {
    // The words up to StateSize - Middle take their middle word from the old state, the rest
    // from the new; each loop reads each word before it writes it, and vectorises.
    for (std::size_t index = 0; index < StateSize - Middle; ++index) {
        words[index] = Twist(words[index], words[index + 1], words[index + Middle]);
        numbers[index] = Temper(words[index]);
    }
    for (std::size_t index = StateSize - Middle; index < StateSize - 1; ++index) {
        words[index] = Twist(words[index], words[index + 1], words[index + Middle - StateSize]);
        numbers[index] = Temper(words[index]);
    }
    words[StateSize - 1] = Twist(words[StateSize - 1], words[0], words[Middle - 1]);
    numbers[StateSize - 1] = Temper(words[StateSize - 1]);
    next = 0;
}

}  // namespace elevator
