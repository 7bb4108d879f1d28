#pragma once

#include <memory>

namespace elevator {

// The instance of T for the day that the calling thread runs: built on first use, held by the
// thread, torn down when the thread ends or by Reset, so that one thread can run several days in
// turn and several threads can each run their own. T befriends LazyInstance<T> so that its
// constructor can stay private.
template <typename T>
class LazyInstance {
  public:
    static T& Get() {
        if (current == nullptr) {
            Build();
        }
        return *current;
    }

    // The instance if it has been built, without building it.
    static T* Find() { return current; }

    // Forgets the instance before it is torn down, so that nothing finds it half torn down.
    static void Reset() {
        current = nullptr;
        Owner().reset();
    }

  private:
    // Out of line, so that the many calls after the first stay a check and a load.
    [[gnu::noinline]] static void Build() {
        // A constructor that throws leaves the holder empty; the next use tries again.
        std::unique_ptr<T>& owner = Owner();
        owner.reset(new T());
        current = owner.get();
    }

    // Holds the instance and destroys it when the thread ends, forgetting it first as Reset
    // does.
    struct Holder {
        std::unique_ptr<T> instance;
        Holder() = default;
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;
        ~Holder() { current = nullptr; }
    };

    static std::unique_ptr<T>& Owner() {
        thread_local Holder holder;
        return holder.instance;
    }

    // The instance as a plain pointer beside its owner: a thread_local that needs neither
    // construction nor destruction is read with one load, without the check that a thread_local
    // with a destructor takes on every use.
    static inline thread_local T* current = nullptr;
};

}  // namespace elevator
