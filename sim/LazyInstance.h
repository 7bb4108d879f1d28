#pragma once

#include <memory>

namespace elevator {

// Holder of a process-wide instance that is built on first use and can be torn down so that
// one process can run several days in turn. The held class befriends LazyInstance<T> so that
// its constructor can stay private.
template <typename T>
class LazyInstance {
  public:
    T& Get() {
        if (!instance) {
            // A constructor that throws leaves the holder empty; the next use tries again.
            instance.reset(new T());
        }
        return *instance;
    }

    // The instance if it has been built, without building it.
    T* Find() const { return instance.get(); }

    void Reset() { instance.reset(); }

  private:
    std::unique_ptr<T> instance;
};

}  // namespace elevator
