#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// Only the first `from`, as a placeholder that a text holds once.
std::string ReplaceFirst(std::string text, std::string_view from, std::string_view to);

/// The tail of an error message, such as "; did you mean 'restTime'?". Empty without candidates.
std::string SuggestNearest(std::string_view wrong, const std::vector<std::string>& candidates);

}  // namespace engine
