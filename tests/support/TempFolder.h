#pragma once

#include <filesystem>
#include <string>

namespace elevator {

// A fresh, empty folder, removed with everything in it when the object goes.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

    // The whole content of a file in the folder; empty if there is none.
    std::string Read(const char* name) const;
    bool Holds(const char* name) const;

  private:
    std::filesystem::path path;
};

}  // namespace elevator
