#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The encryption of save files: AES-256-GCM, with a checksum on top that tells damage from a wrong password.
namespace engine::cipher {

std::string Encrypt(std::string_view plain, std::string_view password);

/// Whether `bytes` are the undamaged result of `Encrypt`, whatever the password.
bool IsIntact(std::string_view bytes);

/// None when the password is wrong or the bytes were changed.
std::optional<std::string> Decrypt(std::string_view bytes, std::string_view password);

/// The random password kept in `file`, made on first use.
std::string StoredPassword(const std::filesystem::path& file);

}  // namespace engine::cipher
