#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The encryption of save files: AES-256-GCM, with a checksum on top that tells damage from a wrong password. The key
/// comes from a password through PBKDF2, and from there, with each file's own salt, a key and nonce for that file.
namespace engine::cipher {

std::string Encrypt(std::string_view plain, std::string_view password);

/// Whether `bytes` are the undamaged result of `Encrypt`, or of the older form, whatever the password.
bool IsIntact(std::string_view bytes);
/// Whether they are of the older form, whose password was a random one kept beside the saves.
bool IsLegacy(std::string_view bytes);

/// None when the password is wrong or the bytes were changed. Reads both forms.
std::optional<std::string> Decrypt(std::string_view bytes, std::string_view password);

/// The random password that older builds kept in `file`; none when there is no sound one.
std::optional<std::string> LegacyPassword(const std::filesystem::path& file);

}  // namespace engine::cipher
