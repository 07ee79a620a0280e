// The names of image files and of disks, which can be any bytes, as text that GTK can show.

#pragma once

#include <string>

namespace NImageName {

// Always valid UTF-8, and empty only for an empty name.
std::string ToGUI(const std::string& fstrName);

}  // namespace NImageName
