#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace elevator {

// The day's random engine: the 32-bit Mersenne Twister of the C++ standard, which gives from a
// seed the very numbers that std::mt19937 of that seed gives, so a seed keeps its day whatever
// draws from it; only cheaper, because it works out the next 624 numbers together, in loops the
// compiler vectorises, where the library's engine works on 64-bit words one number at a time.
class MersenneTwister {
  public:
    using result_type = std::uint32_t;

    static constexpr std::size_t StateSize = 624;
    static constexpr result_type DefaultSeed = 5489U;

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xffffffffU; }

    MersenneTwister() : MersenneTwister(DefaultSeed) {}
    explicit MersenneTwister(result_type seed);
    // Seeded as the library's engine is seeded from a seed sequence (std::seed_seq).
    template <typename SeedSequence>
    requires(!std::is_convertible_v<SeedSequence, result_type>) explicit MersenneTwister(
        SeedSequence& sequence) {
        sequence.generate(words.begin(), words.end());
        KeepNonZero();
    }

    result_type operator()() {
        if (next == StateSize) {
            Refill();
        }
        return numbers[next++];
    }

    // The next two numbers, as two calls give them.
    std::pair<result_type, result_type> NextTwo() {
        if (next + 2 <= StateSize) {
            next += 2;
            return {numbers[next - 2], numbers[next - 1]};
        }
        const result_type first = (*this)();
        return {first, (*this)()};
    }

    friend bool operator==(const MersenneTwister&, const MersenneTwister&) = default;

  private:
    // The state's next 624 words, and the numbers they give.
    void Refill();
    // A state of nothing but zeros would give only zeros; the standard seeds it otherwise.
    void KeepNonZero();

    std::array<result_type, StateSize> words{};
    std::array<result_type, StateSize> numbers{};
    // The next of `numbers` to give; all are given when it reaches StateSize.
    std::size_t next = StateSize;
};

}  // namespace elevator
