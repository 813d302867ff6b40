#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "drive/command.h"

namespace qz::drive {

class Driver;

/// Runs the file's lines; "-" is standard input. A failure's message starts with the file and line.
void RunScript(Driver& driver, const std::filesystem::path& file);

/// The words of a line: blanks part them, except in quotes, where \" and \\ are escapes. A # that starts a word starts
/// a comment.
std::vector<Word> SplitWords(const std::string& line);

}  // namespace qz::drive
