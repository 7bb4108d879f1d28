#pragma once

#include <memory>

namespace elevator {

// The instance of T for the day that the calling thread runs: built on first use, held in a
// function-local thread_local, torn down when the thread ends or by Reset, so that one thread
// can run several days in turn and several threads can each run their own. T befriends
// LazyInstance<T> so that its constructor can stay private.
template <typename T>
class LazyInstance {
  public:
    static T& Get() {
        std::unique_ptr<T>& instance = Holder();
        if (!instance) {
            Build(instance);
        }
        return *instance;
    }

    // The instance if it has been built, without building it.
    static T* Find() { return Holder().get(); }

    static void Reset() { Holder().reset(); }

  private:
    // Out of line, so that the many calls after the first stay a check and a load.
    [[gnu::noinline]] static void Build(std::unique_ptr<T>& instance) {
        // A constructor that throws leaves the holder empty; the next use tries again.
        instance.reset(new T());
    }

    static std::unique_ptr<T>& Holder() {
        thread_local std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace elevator
