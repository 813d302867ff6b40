/*
 * Seals text under a password with AES-256-GCM and opens it again. Encrypt draws a random salt,
 * from which Transform derives key and nonce together with the stretched password, and wraps the
 * result with its tag and a checksum. Decrypt tests the checksum first, then cuts the parts out by
 * their fixed sizes and lets the tag decide. Unusable data or a wrong password gives nullopt,
 * while a failure of the library throws StorageError.
 */
#include "engine/storage/cipher.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/storage/disk.h"

namespace engine::cipher {
namespace {

// The layout: signature, salt, encrypted text, tag, and the SHA-256 of all those. The first form took the password as
// the key's secret; the second stretches it first, as a password chosen for a build is no random key.
constexpr std::string_view kSignature = "SEALED02", kLegacySignature = "SEALED01";
// Decrypt cuts both forms at the same offsets, which needs signatures of one length.
static_assert(kSignature.size() == kLegacySignature.size());
constexpr size_t kSaltSize = 32, kTagSize = 16, kChecksumSize = SHA256_DIGEST_LENGTH;
// 8 + 32 + 16 + 32 = 88 bytes, so a text of 100 bytes takes 188 and an empty one 88.
constexpr size_t kOverhead = kSignature.size() + kSaltSize + kTagSize + kChecksumSize;
constexpr size_t kPasswordSize = 16;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Also takes the pointers that SHA256 and HMAC return, which are null on failure.
void Require(bool succeeded) {
  if (!succeeded) throw StorageError("the encryption library failed");
}

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  Require(RAND_bytes(Bytes(bytes), static_cast<int>(count)) == 1);
  return bytes;
}

std::string WithChecksum(std::string_view bytes) {
  std::string checksum(kChecksumSize, '\0');
  Require(SHA256(Bytes(bytes), bytes.size(), Bytes(checksum)));
  return std::string(bytes) + checksum;
}

// Needs no password, so damage can be told from a wrong password. With fewer than 32 bytes the
// subtraction wraps, the whole input is hashed, and the longer result cannot match.
bool HasChecksum(std::string_view bytes) {
  return WithChecksum(bytes.substr(0, bytes.size() - kChecksumSize)) == bytes;
}

/// The password stretched by PBKDF2-HMAC-SHA256, once a run: every file's key is drawn from it.
struct Stretched {
  std::string password, secret;
};

// Holds the result for one password at a time, so switching between two repeats all the rounds.
// The reference returned is good until a call with another password.
const std::string& Stretch(std::string_view password) {
  constexpr int kRounds = 200'000;
  constexpr std::string_view kSalt = "quazrig save files";
  Stretched& held = PerRun<Stretched>();
  if (held.secret.empty() || held.password != password) {
    std::string secret(32, '\0');
    Require(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Bytes(kSalt),
                              static_cast<int>(kSalt.size()), kRounds, EVP_sha256(), static_cast<int>(secret.size()),
                              Bytes(secret)) == 1);
    // Stored only once the derivation has succeeded, so a throw leaves the former pair whole.
    held = {std::string(password), std::move(secret)};
  }
  return held.secret;
}

/// Encrypting fills `tag`; decrypting checks it.
std::optional<std::string> Transform(bool encrypt, std::string_view input, std::string_view password,
                                     std::string_view salt, std::string& tag, bool legacy = false) {
  // Each salt gives a new key and a new nonce.
  const std::string_view base = legacy ? password : std::string_view(Stretch(password));
  unsigned char secret[SHA512_DIGEST_LENGTH];
  // The salt goes in as the HMAC key and the password or its stretched form as the message;
  // swapping them would make existing files unreadable.
  Require(HMAC(EVP_sha512(), salt.data(), static_cast<int>(salt.size()), Bytes(base), base.size(), secret, nullptr));
  // Of the 64 bytes, the first 32 are the key; the nonce starts at byte 32, and GCM reads 12 bytes
  // of it by default.
  const unsigned char *key = secret, *nonce = secret + 32;

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  Require(context && EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key, nonce, encrypt) == 1);
  std::string output(input.size(), '\0');
  int written = 0;
  Require(EVP_CipherUpdate(context.get(), Bytes(output), &written, Bytes(input), static_cast<int>(input.size())) == 1);
  // Must be set before the final step, which compares it. The caller supplies a tag of kTagSize
  // bytes, both here and where it is filled.
  if (!encrypt) Require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1);
  // When decrypting, this means that the password, text or tag does not match, and the output so
  // far is dropped.
  if (EVP_CipherFinal_ex(context.get(), Bytes(output) + written, &written) != 1) return std::nullopt;
  if (encrypt) Require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
  return output;
}

}  // namespace

// The new salt makes two encryptions of the same text differ.
std::string Encrypt(std::string_view plain, std::string_view password) {
  const std::string salt = RandomBytes(kSaltSize);
  std::string tag(kTagSize, '\0');
  const auto encrypted = Transform(true, plain, password, salt, tag);
  // There is no tag to mismatch when encrypting, so an empty result can only be a failure of the
  // library.
  Require(encrypted.has_value());
  return WithChecksum(std::string(kSignature) + salt + *encrypted + tag);
}

bool IsIntact(std::string_view bytes) {
  return (bytes.starts_with(kSignature) || bytes.starts_with(kLegacySignature)) && bytes.size() >= kOverhead &&
         HasChecksum(bytes);
}

bool IsLegacy(std::string_view bytes) { return IsIntact(bytes) && bytes.starts_with(kLegacySignature); }

std::optional<std::string> Decrypt(std::string_view bytes, std::string_view password) {
  if (!IsIntact(bytes)) return std::nullopt;
  const std::string_view salt = bytes.substr(kSignature.size(), kSaltSize);
  // In a file of 188 bytes the salt starts at 8, the text fills 40 to 139, the tag starts at 140
  // and the checksum at 156.
  const std::string_view encrypted = bytes.substr(kSignature.size() + kSaltSize, bytes.size() - kOverhead);
  std::string tag(bytes.substr(bytes.size() - kChecksumSize - kTagSize, kTagSize));
  return Transform(false, encrypted, password, salt, tag, IsLegacy(bytes));
}

// Expects exactly 48 bytes, the password and its checksum. A storage error is logged and then
// treated as if no password were stored.
std::optional<std::string> LegacyPassword(const std::filesystem::path& file) {
  const auto isSound = [](const std::string& bytes) {
    return bytes.size() == kPasswordSize + kChecksumSize && HasChecksum(bytes);
  };
  try {
    if (const auto stored = ReadWithBackup(file, isSound)) return stored->substr(0, kPasswordSize);
  } catch (const StorageError& failure) {
    LogWarning("{}", failure.what());
  }
  return std::nullopt;
}

}  // namespace engine::cipher
