#pragma once

#include <filesystem>

namespace qz::drive {

class Driver;

/// Runs the file's lines; "-" is standard input. A failure's message starts with the file and line.
void RunScript(Driver& driver, const std::filesystem::path& file);

}  // namespace qz::drive
