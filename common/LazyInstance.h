#pragma once

#include <memory>

namespace elevator {

// The process-wide instance of T: built on first use, held in a function-local static, torn
// down at exit or by Reset, so that one process can run several days in turn. T befriends
// LazyInstance<T> so that its constructor can stay private.
template <typename T>
class LazyInstance {
  public:
    static T& Get() {
        std::unique_ptr<T>& instance = Holder();
        if (!instance) {
            // A constructor that throws leaves the holder empty; the next use tries again.
            instance.reset(new T());
        }
        return *instance;
    }

    // The instance if it has been built, without building it.
    static T* Find() { return Holder().get(); }

    static void Reset() { Holder().reset(); }

  private:
    static std::unique_ptr<T>& Holder() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace elevator
